/*
 * Builds the start list of the open schedule as one rich-text document and opens it in the word
 * processor. startlijst_naar_tekstverwerker records the grid selection, lets the options dialog
 * confirm, fills the shared publication settings for a start list, and composes the whole document
 * in memory. It then saves the document through opslaan, which a test can redirect with
 * zet_documentschrijver_voor_test. Only a save that succeeds starts the word processor.
 */
#include "mainwindow/AfrmRoostersTekstverwerker.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarStartlijstpunten.h"
#include "core/codeHippodarTekstverwerker.h"
#include "core/tOPMAAK.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "output/RTFbestand.h"
#include "output/Uitvoeropties.h"
#include "output/codeRTF.h"
#include "output/codeRTFHtml.h"
#include "output/codeRTFPagina.h"
#include "output/codeRTFStartlijst.h"
#include "platform/Ui.h"

namespace AfrmRoostersTekstverwerker {

using namespace codeHippodar;
using namespace codeRTF;

namespace {

// Empty unless a test has set it; while set, it takes the place of RTFbestand::opslaan for every
// save.
Documentschrijver documentschrijver;

textfile::Result opslaan(const RTFbestand& bestand, const QString& pad)
{
    return documentschrijver ? documentschrijver(bestand, pad) : bestand.opslaan(pad);
}

// The output settings of a start list: rider and horse always, no totals or prize money, and the
// score columns of the method when the scores are wanted.
void instellingen_voor_startlijst()
{
    // Writes the shared publication settings, so the values set here stay in force after the call.
    auto& v = publicatie_instellingen;
    v.lijstsoort = QStringLiteral("startlijst");
    v.voorkolomvlag1 = false;
    v.voorkolomvlag2 = true;
    v.ruiternaamkolomvlag = true;
    v.diernaamkolomvlag = true;
    // Indexes 1..6 are used and index 0 is left as it was.
    for (size_t k = 1; k <= 6; ++k)
        v.puntenkolomvlag[k] = v.totaalkolomvlag[k] = false;
    v.prijzengeldkolomvlag = false;
    v.vrijveldkolomvlag[1] = v.vrijveldkolomvlag[2] = false;
    // The short-circuit means the question about scores on the start list is only asked when the
    // list is not a jury sheet list.
    const bool punten = v.jurykladlijst || vraag_punten_op_startlijst() == u"yes";
    if (punten)
        for (int k = 1; k <= startlijst_puntenkolommen(roosterinfo.rcom); ++k)
            v.puntenkolomvlag[size_t(k)] = true;
}

} // namespace

QString startlijst_bestandsnaam(int16_t roosternummer)
{
    // Prefixing "000" before taking the right three characters pads short numbers. For example, 7
    // gives "0007" and then "007", and 1234 gives "0001234" and then "234".
    return QStringLiteral("startlijst") + (QStringLiteral("000") + QString::number(roosternummer)).right(3) +
           QStringLiteral(".rtf");
}

int startlijst_puntenkolommen(int16_t rcom)
{
    switch (rcom) {
    case 0: case 7: case 12: case 13: case 15:
        return 3;
    case 1: case 2: case 3: case 5: case 8: case 10: case 16: case 17: case 19: case 20: case 22: case 23:
        return 4;
    case 4:
        return 2;
    case 6: case 9: case 11: case 14: case 18: case 21:
        return 6;
    default:
        return 0;
    }
}

void zet_documentschrijver_voor_test(Documentschrijver schrijver)
{
    documentschrijver = std::move(schrijver);
}

void startlijst_naar_tekstverwerker(QWidget* venster)
{
    auto& v = publicatie_instellingen;
    // As the grid holds them: the range may run from high to low.
    v.selectie_vanaf = int16_t(grdRooster().Row());
    v.selectie_tot = int16_t(grdRooster().RowSel());
    // Cancelling the dialog ends the call with no document written.
    if (!Uitvoeropties::toon_uitvoeropties(QStringLiteral("tekstverwerker_startlijst"), venster))
        return;

    // Each schedule number has its own file in the documents folder, and a later run overwrites
    // it.
    const QString pad = haal_documentenmap() + startlijst_bestandsnaam(roosternummer);
    instellingen_voor_startlijst();
    // A reference to the shared start-list layout, so the paper orientation and font set here
    // persist in it.
    tOPMAAK& opmaak = codeOpmaak::opmaak_startlijst;
    opmaak.papierstand = v.papierstand;
    opmaak.fontnaam = v.algemeen_fontname;

    // The document is made whole in memory and saved in one go, so a failed save keeps the last one.
    RTFbestand bestand;
    rtf_documentkop(bestand, opmaak);
    rtf_paginakop(bestand, QStringLiteral("Startlijst"));
    rtf_paginavoet(bestand);
    rtf_logo(bestand, opmaak);
    rtf_titel(bestand, QStringLiteral("STARTLIJST"));
    if (wedstrijdinfo.wedstrijdtekstbovenstartlijsten)
        rtf_tekstblok(bestand, wedstrijdinfo.wedstrijdtekst);
    // A copy carries the schedule's own logo, so the shared layout keeps the general logo drawn
    // just before.
    tOPMAAK eigen_logo = opmaak;
    eigen_logo.logo = roosterinfo.rlogo;
    eigen_logo.logohoogte = roosterinfo.rlogohoogte;
    eigen_logo.logopositie = roosterinfo.rlogopositie;
    rtf_logo(bestand, eigen_logo);
    startlijst_naar_RTF(bestand, grdRooster());
    rtf_par(bestand, 3);
    rtf_afsluiten(bestand);

    // On a failed save the message treats the file as in use, and the word processor is not
    // started.
    if (!opslaan(bestand, pad).ok()) {
        Ui::instance().msgbox(QStringLiteral("De tekstverwerker kan niet worden gestart, het bestand '") + pad +
                                  QStringLiteral("' is al in gebruik."),
                              vb::vbOKOnly);
        return;
    }
    start_tekstverwerker(pad);
}

} // namespace AfrmRoostersTekstverwerker
