/*
 * Puts the state of every module back to its start values by calling each module's own reset
 * function in turn. The calls are independent: none passes a result to another. A module that
 * gains state of its own needs its reset added here. Without it, that state leaks from one test
 * into the next, both for tests using the SchoneToestand fixture and for tests calling reset()
 * directly.
 */
#include "support/SchoneToestand.h"

#include "calculators/jumping/frmMinimarathonStraffenModel.h"
#include "core/codeHippodar.h"
#include "files/codeImportLog.h"
#include "files/codeRingmeester.h"
#include "files/codeRoosterbestandVervolgaanroepen.h"
#include "mainwindow/AfrmRoostersTimerImportExport.h"
#include "mainwindow/codeHelp.h"
#include "model/codeKolomTypen.h"
#include "model/codeRubrieken.h"
#include "model/tLOG.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "output/Afbeeldingen.h"
#include "output/Uitvoeropties.h"
#include "output/codeRTF.h"
#include "output/codeRTFTabelrij.h"
#include "output/codeRTFVlag.h"
#include "platform/Keyring.h"
#include "publication/codeExcel.h"
#include "publication/codeExcelUitslagrij.h"
#include "publication/codeHTMLnaarXHTML.h"
#include "publication/codeMonitor.h"
#include "platform/VbRnd.h"
#include "publication/codeWebPublicatie.h"
#include "publication/codeMonitor.h"
#include "publication/codeHTMLCellen.h"
#include "publication/codeHuidigeCombinatie.h"
#include "publication/codePublicatielijst.h"
#include "ranking/codeBarrage.h"
#include "ranking/codeRangPerJury.h"
#include "ranking/codeUitgesloten.h"

// Static and free of fixture state, so SetUp, TearDown and tests without the fixture all run the
// same list.
void SchoneToestand::reset()
{
    keyring::reset_keyring();
    vbrnd::reset_rnd();
    codeHippodar::reset_programmatoestand();
    codeHippodar::reset_roosterinfo();
    codeHippodar::reset_wedstrijdgegevens();
    codeHippodar::reset_proeven();
    codeRubrieken::reset_rubrieken();
    codeKolomTypen::reset_kolomtypen();
    codeWijzigingenlog::reset_wijzigingenlog();
    codeUitgesloten::reset_uitsluiting();
    codeBarrage::reset_labels();
    codeBarrage::reset_bepaling();
    codeRangPerJury::reset_RangPerJury();
    codeRoosterbestand::reset_vervolgaanroepen();
    codeRingmeester::reset_ringmeester_rapport();
    codeMinimarathon::reset_minimarathon_keuze();
    Uitvoeropties::reset_uitvoersoort();
    codeRTF::reset_kleurnamen();
    codeRTF::reset_tabelrij();
    codeRTF::vergeet_rtf_vlaggen();
    Afbeeldingen::reset_afbeeldingen();
    codeMonitor::reset_monitor();
    codeHelp::reset_help();
    codeWebPublicatie::reset_webpublicatie();
    codeHTML::vlaggen_vergeten();
    codePublicatielijst::reset_publicatielijst();
    codeHuidigeCombinatie::reset_huidige_combinatie();
    codeImportLog::importlog_legen();
    AfrmRoostersTimerImportExport::reset_timer_import_export();
    codeHTMLnaarXHTML::reset_xhtml();
    codeExcel::reset_excel();
    codeExcelUitslagrij::reset_uitslagrij();
    codeMonitor::reset_monitor();
}
