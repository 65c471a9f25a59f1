// The web result page of the generated schedules of 4,000 entries in 300 classes (at most 101
// groups ranked), written and queued for upload as the web publication run does every 30 seconds:
// jumping, and dressage with five judges. The secretary fills in the FTP settings (Settings
// window), saves the columns of the web page as the upload profile (output options of "save as
// HTML", then cancelled), ticks "Uitslag uploaden naar eigen website" and marks the entry in the
// ring and the next one in the Live column.
#include "EchtRooster.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarPaden.h"
#include "core/tFTPINSTELLINGEN.h"
#include "mainwindow/ui/AfrmRoosters.h"
#include "platform/TextFile.h"
#include "publication/codeHTMLUitslag.h"
#include "publication/codePublicatielijst.h"
#include "publication/codeWebPublicatie.h"

#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace codeHippodar;

const QStringList velden{QStringLiteral("chkInschrijf"),      QStringLiteral("chkVereniging"),
                           QStringLiteral("chkLandAfkorting"),  QStringLiteral("chkPrijzengeld"),
                           QStringLiteral("chkToonJuryScores"), QStringLiteral("chkToonJuryRangordes")};

void klik(QDialog& dialoog, const char* knop)
{
    if (auto* k = dialoog.findChild<QPushButton*>(QLatin1String(knop)))
        k->click();
}

void ftp_instellingen_invullen()
{
    echtrooster::beantwoord({[](QDialog& instellingen) {
        const std::pair<const char*, const char*> vakken[] = {
            {"txtFTPurl", "ftp.example.org"}, {"txtFTPusername", "ring"}, {"txtFTPpassword", "geheim"}};
        for (const auto& [naam, tekst] : vakken)
            if (auto* vak = instellingen.findChild<QLineEdit*>(QLatin1String(naam)))
                vak->setText(QLatin1String(tekst));
    }});
    echtrooster::venster().MenuBarRoosters_Click(QStringLiteral("mnuBestandInstellingen"));
}

QString uploadprofiel() { return paden[PAD_LIJSTEN] + QStringLiteral("PublicatieUitslag.ini"); }

void uploadprofiel_opslaan()
{
    QFile::remove(uploadprofiel());
    echtrooster::beantwoord({[](QDialog& opties) {
        echtrooster::vink_aan(opties, velden);
        klik(opties, "btnSavePublicatieInstellingen");
        klik(opties, "btnCancel");
    }});
    echtrooster::venster().snelknop_Click(7);
}

bool klaar_voor_publicatie(benchmark::State& state, const char* rooster)
{
    if (!echtrooster::open(state, rooster))
        return false;
    if (codeFTP::ftp_instellingen.ftp_url.isEmpty())
        ftp_instellingen_invullen();
    uploadprofiel_opslaan();
    AfrmRoosters& venster = echtrooster::venster();
    if (!venster.chkWeb[1]->isChecked())
        venster.chkWeb[1]->click();
    const bool gemarkeerd = echtrooster::markeer_live_en_nieuw();
    echtrooster::beantwoord({});
    if (codeFTP::ftp_instellingen.ftp_url.isEmpty() || !QFile::exists(uploadprofiel()) || !gemarkeerd) {
        state.SkipWithError("the FTP settings, the upload profile or the live marks were not taken");
        return false;
    }
    return true;
}

// Shows what the run ranked: the tables and lines of the page written last.
void tel_pagina(benchmark::State& state)
{
    const QStringList regels = textfile::read_lines(codeHTMLUitslag::voorgestelde_naam(paden[PAD_HTML])).lines;
    state.counters["tabellen"] = double(regels.count(QStringLiteral("</table>")));
    state.counters["regels"] = double(regels.size());
}

void webuitslag(benchmark::State& state, const char* rooster)
{
    if (!klaar_voor_publicatie(state, rooster))
        return;
    for (auto _ : state) {
        codeWebPublicatie::publiceer_web_uitslag(&echtrooster::venster());
        codePublicatielijst::lstFTPfilesExtern.clear();
    }
    tel_pagina(state);
}

void BM_WebuitslagSpringen(benchmark::State& state) { webuitslag(state, echtrooster::springen); }
BENCHMARK(BM_WebuitslagSpringen)->Unit(benchmark::kMillisecond);

void BM_WebuitslagDressuurVijfJuryleden(benchmark::State& state) { webuitslag(state, echtrooster::dressuur); }
BENCHMARK(BM_WebuitslagDressuurVijfJuryleden)->Unit(benchmark::kMillisecond);

} // namespace

VELDORINE_BENCHMARK_MAIN();
