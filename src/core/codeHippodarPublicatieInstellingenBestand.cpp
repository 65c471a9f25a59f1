/*
 * Describes the publication settings file as one table of key lines that serves both writing and
 * reading. publicatieregels binds each key to a field of the given record or of the two global
 * layouts; the writer turns that table into the file's lines, and the reader fills the bound
 * fields from a file's lines. After a read, margins that came out empty are set back to "20", and
 * each step of the read is reported through the test messages.
 */
#include "core/codeHippodarPublicatieInstellingenBestand.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarBestandsfout.h"
#include "core/codeHippodarTestboodschap.h"
#include "core/tOPMAAK.h"
#include "platform/TextFile.h"
#include "platform/Ui.h"


namespace codeHippodar {
namespace {

// Appends the six lines of one layout, each key being the kind followed by the field
// ("uitslag_logo"); the four margins and the logo height default to "20", the logo to an empty
// text.
void opmaakregels(Instellingstabel& tabel, const QString& soort, tOPMAAK& opmaak)
{
    const QString twintig = QStringLiteral("20");
    tabel.push_back(tekstregel(soort + QStringLiteral("_bovenmarge"), opmaak.bovenmarge, twintig));
    tabel.push_back(tekstregel(soort + QStringLiteral("_ondermarge"), opmaak.ondermarge, twintig));
    tabel.push_back(tekstregel(soort + QStringLiteral("_linkermarge"), opmaak.linkermarge, twintig));
    tabel.push_back(tekstregel(soort + QStringLiteral("_rechtermarge"), opmaak.rechtermarge, twintig));
    tabel.push_back(tekstregel(soort + QStringLiteral("_logo"), opmaak.logo, QString()));
    tabel.push_back(tekstregel(soort + QStringLiteral("_logohoogte"), opmaak.logohoogte, twintig));
}

// Only the four margins are filled in; an empty logo or logo height stays empty.
void lege_marges_aanvullen(tOPMAAK& opmaak)
{
    for (QString* marge : {&opmaak.bovenmarge, &opmaak.ondermarge, &opmaak.linkermarge, &opmaak.rechtermarge})
        if (marge->isEmpty())
            *marge = QStringLiteral("20");
}

} // namespace

// The order of the lines here is the order of the lines in the written file: 34 column flags, 18
// single settings, then twelve layout lines, 64 in all.
Instellingstabel publicatieregels(tPublicatieInstellingen& p)
{
    const QString waar = QStringLiteral("True");
    const QString onwaar = QStringLiteral("False");
    Instellingstabel t;
    // Each pair points into `p`, so the lines made from it refer to the record's fields rather
    // than to copies of their values.
    const std::pair<const char*, bool*> kolomvlaggen[] = {
        {"hoofdstelkolomvlag", &p.hoofdstelkolomvlag},
        {"inschrijfkolomvlag", &p.inschrijfkolomvlag},
        {"combinatiekolomvlag", &p.combinatiekolomvlag},
        {"ruiternaamkolomvlag", &p.ruiternaamkolomvlag},
        {"ruiterknhsnummerkolomvlag", &p.ruiterknhsnummerkolomvlag},
        {"diernaamkolomvlag", &p.diernaamkolomvlag},
        {"diergeslachtkolomvlag", &p.diergeslachtkolomvlag},
        {"dierkleurkolomvlag", &p.dierkleurkolomvlag},
        {"dierjaarkolomvlag", &p.dierjaarkolomvlag},
        {"dierleeftijdkolomvlag", &p.dierleeftijdkolomvlag},
        {"diervaderkolomvlag", &p.diervaderkolomvlag},
        {"diervadermoederkolomvlag", &p.diervadermoederkolomvlag},
        {"diereigenaarkolomvlag", &p.diereigenaarkolomvlag},
        {"dierfokkerkolomvlag", &p.dierfokkerkolomvlag},
        {"dierstamboekkolomvlag", &p.dierstamboekkolomvlag},
        {"dierfeinummerkolomvlag", &p.dierfeinummerkolomvlag},
        {"dierchipnummerkolomvlag", &p.dierchipnummerkolomvlag},
        {"klassekolomvlag", &p.klassekolomvlag},
        {"categoriekolomvlag", &p.categoriekolomvlag},
        {"rubriekidkolomvlag", &p.rubriekidkolomvlag},
        {"factuurvoldaankolomvlag", &p.factuurvoldaankolomvlag},
        {"spoorbreedtekolomvlag", &p.spoorbreedtekolomvlag},
        {"proefnummerkolomvlag", &p.proefnummerkolomvlag},
        {"verenigingkolomvlag", &p.verenigingkolomvlag},
        {"kringkolomvlag", &p.kringkolomvlag},
        {"verplaatskolomvlag", &p.verplaatskolomvlag},
        {"woonplaatskolomvlag", &p.woonplaatskolomvlag},
        {"landafkortingkolomvlag", &p.landafkortingkolomvlag},
        {"landvoluitkolomvlag", &p.landvoluitkolomvlag},
        {"landvlagkolomvlag", &p.landvlagkolomvlag},
        {"toonjuryscoreskolomvlag", &p.toonjuryscoreskolomvlag},
        {"toonjuryrangordeskolomvlag", &p.toonjuryrangordeskolomvlag},
        {"zuiverheidkolomvlag", &p.zuiverheidkolomvlag},
        {"prijzengeldkolomvlag", &p.prijzengeldkolomvlag},
    };
    // The column flags get no default argument, unlike most of the flags below.
    for (const auto& [sleutel, veld] : kolomvlaggen)
        t.push_back(vlagregel(QString::fromLatin1(sleutel), *veld));
    t.push_back(tekstregel(QStringLiteral("papierstand"), p.papierstand));
    t.push_back(vlagregel(QStringLiteral("aanvangstijdvermeldenvlag"), p.aanvangstijdvermeldenvlag, waar));
    t.push_back(vlagregel(QStringLiteral("parcoursverkennenvermeldenvlag"), p.parcoursverkennenvermeldenvlag, waar));
    t.push_back(vlagregel(QStringLiteral("juryledenvermeldenvlag"), p.juryledenvermeldenvlag, waar));
    t.push_back(vlagregel(QStringLiteral("schrijversvermeldenvlag"), p.schrijversvermeldenvlag, waar));
    t.push_back(vlagregel(QStringLiteral("proevenvermeldenvlag"), p.proevenvermeldenvlag, onwaar));
    t.push_back(vlagregel(QStringLiteral("notitiessecretariaatvlag"), p.notitiessecretariaatvlag, onwaar));
    t.push_back(vlagregel(QStringLiteral("deelnemerszonderstartkaart"), p.deelnemerszonderstartkaart));
    t.push_back(vlagregel(QStringLiteral("deelnemersmethc"), p.deelnemersmethc));
    t.push_back(vlagregel(QStringLiteral("jurykladlijst"), p.jurykladlijst, onwaar));
    t.push_back(vlagregel(QStringLiteral("algemeen_pubdatumtijd"), p.algemeen_pubdatumtijd, waar));
    t.push_back(vlagregel(QStringLiteral("algemeen_dubbeleregels"), p.algemeen_dubbeleregels, onwaar));
    t.push_back(vlagregel(QStringLiteral("algemeen_eersteregelbold"), p.algemeen_eersteregelbold, waar));
    t.push_back(vlagregel(QStringLiteral("algemeen_koprijkleuren"), p.algemeen_koprijkleuren, waar));
    t.push_back(kleurregel(QStringLiteral("algemeen_koprijkleur"), p.algemeen_koprijkleur, QStringLiteral("14737632")));
    t.push_back(vlagregel(QStringLiteral("algemeen_tabellijnen"), p.algemeen_tabellijnen, waar));
    t.push_back(tekstregel(QStringLiteral("algemeen_fontname"), p.algemeen_fontname, QStringLiteral("Arial")));
    t.push_back(tekstregel(QStringLiteral("algemeen_fontsize"), p.algemeen_fontsize, QStringLiteral("10")));
    // The layouts come from the global codeOpmaak records, not from `p`, so every table describes
    // the current layouts whatever record is passed.
    opmaakregels(t, QStringLiteral("startlijst"), codeOpmaak::opmaak_startlijst);
    opmaakregels(t, QStringLiteral("uitslag"), codeOpmaak::opmaak_uitslag);
    return t;
}

textfile::Result schrijf_publicatie_instellingen(const tPublicatieInstellingen& p, const QString& pad)
{
    const Zandloper zandloper;
    // publicatieregels needs a record it may bind to, and `p` is const; the copy serves only to
    // produce the lines.
    tPublicatieInstellingen kopie = p;
    // A failed write keeps the old file.
    return textfile::save_lines(pad, instellingsregels_schrijven(publicatieregels(kopie)));
}

void haal_inigegevens_beperkt(const QString& pad)
{
    const Zandloper zandloper;
    QString fout;
    // The test messages mark the read's start (0), each line error (1, with its key) and its end
    // (2, with the file error if any); `fout` stays empty unless the file cannot be read.
    testboodschap(QStringLiteral("codeHippodar: Sub haal_inigegevens_beperkt 0"), fout);
    const textfile::ReadResult bestand = textfile::read_lines(pad);
    if (bestand.ok()) {
        // The table is bound to the global `publicatie_instellingen` and the layouts, so the read
        // writes straight into them.
        Instellingstabel tabel = publicatieregels(publicatie_instellingen);
        // The key "algemeen_pubdatumtijd" is handed to niet_teruglezen before the read starts.
        niet_teruglezen(tabel, {QStringLiteral("algemeen_pubdatumtijd")});
        instellingsregels_lezen(bestand.lines, tabel, [](const QString& sleutel, const QString& regelfout) {
            // A copy, because testboodschap receives its message text by non-const reference.
            QString lopend = regelfout;
            testboodschap(QStringLiteral("codeHippodar: Sub haal_inigegevens_beperkt 1: ") + sleutel, lopend);
        });
        // Runs only after a successful read; a file with an empty margin line would otherwise
        // leave that margin empty.
        lege_marges_aanvullen(codeOpmaak::opmaak_startlijst);
        lege_marges_aanvullen(codeOpmaak::opmaak_uitslag);
    } else {
        // An unreadable file leaves the settings and the layouts untouched; its error description
        // goes out in the closing test message.
        fout = foutbeschrijving(bestand.number);
    }
    testboodschap(QStringLiteral("codeHippodar: Sub haal_inigegevens_beperkt 2"), fout);
}

} // namespace codeHippodar
