/*
 * Writes the RTF document header, page header, footer and paragraph ends into an RTFbestand, and
 * keeps the palette that colour names are looked up in. rtf_documentkop must run first: it fills
 * kleurnamen with the "#RRGGBB" names of palette entries 6 to 145, which rtf_tekstkleur and
 * rtf_markeerkleur search. Colours are integers r + 256·g + 65536·b. rtf_afsluiten closes the
 * group the header opened, so it comes last.
 */
#include "output/codeRTF.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarProgrammatitel.h"
#include "core/codeStringbewerkingen.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "output/Eenheden.h"

namespace codeRTF {

// Indexes match the colour table: 6..130 hold the 125 mixed colours and 131..145 the greys; the
// entries from 146 on are never filled here.
std::array<QString, 201> kleurnamen;

void reset_kleurnamen() { kleurnamen.fill(QString()); }

namespace {

using codeStringbewerkingen::trim_blanks;

// A margin in twips: the text's leading number rounded to whole millimetres.
QString marge_twips(QString& marge)
{
    // An empty margin is written back as "20" into the caller's layout, so the layout stored below
    // carries the default too.
    if (marge.isEmpty())
        marge = QStringLiteral("20");
    int32_t mm = 0;
    conv::to_int32(conv::leading_number(marge), mm);
    return QString::number(Eenheden::mm_naar_twips(mm));
}

// rgb(0, 0, 255) is 16711680.
int32_t rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// Index of the first palette entry with this name, 0 when none.
int palet_index(const QString& naam)
{
    // Case-insensitive, so "#ff8000" finds "#FF8000"; no two entries of the palette have the same
    // colour.
    for (int i = 6; i <= 145; ++i)
        if (!kleurnamen[size_t(i)].isEmpty() && kleurnamen[size_t(i)].compare(naam, Qt::CaseInsensitive) == 0)
            return i;
    return 0;
}

} // namespace

void rtf_documentkop(RTFbestand& bestand, tOPMAAK& opmaak)
{
    const QString boven = marge_twips(opmaak.bovenmarge);
    const QString onder = marge_twips(opmaak.ondermarge);
    const QString links = marge_twips(opmaak.linkermarge);
    const QString rechts = marge_twips(opmaak.rechtermarge);
    bestand.zet_opmaak(opmaak);

    bestand.schrijf(QStringLiteral("{\\rtf1\\ansi"));
    // Both sizes are A4 in twips (210 × 297 mm); any papierstand other than "portrait" gives
    // landscape.
    bestand.schrijf(opmaak.papierstand == u"portrait" ? QStringLiteral("\\paperw11907\\paperh16840")
                                                      : QStringLiteral("\\paperw16840\\paperh11907\\lndscpsxn"));
    bestand.schrijf(QStringLiteral("\\margl") + links + QStringLiteral("\\margr") + rechts + QStringLiteral("\\margt") +
                    boven + QStringLiteral("\\margb") + onder);
    bestand.schrijf(QString());
    bestand.schrijf(QStringLiteral("{\\fonttbl{\\f0\\fswiss\\fcharset0\\fprq2 ") + opmaak.fontnaam +
                    QStringLiteral(";}{\\f1\\fnil\\fcharset2 Symbol;}{\\f2\\fscript\\fprq2\\fcharset0 Comic Sans MS;}}"));
    bestand.schrijf(QString());
    bestand.schrijf(QStringLiteral("{\\info{\\author ") + codeHippodar::programmatitel() + QStringLiteral("}}"));
    bestand.schrijf(QString());

    // The leading ";" makes entry 0 the reader's automatic colour; entries 1 to 5 are white,
    // white, the header row colour, grey and blue.
    QString tabel = QStringLiteral("{\\colortbl;");
    const int32_t wit = rgb(255, 255, 255);
    for (int32_t kleur : {wit, wit, codeHippodar::publicatie_instellingen.algemeen_koprijkleur, rgb(128, 128, 128),
                          rgb(0, 0, 255)})
        tabel += rtf_kleur(kleur) + u';';
    // Blue varies fastest: index 6 is black, 7 is (0,0,64), and in general index = 6 + 25·r + 5·g
    // + b over the level positions.
    const int niveaus[] = {0, 64, 128, 192, 255};
    int index = 6;
    for (int r : niveaus)
        for (int g : niveaus)
            for (int b : niveaus) {
                const int32_t kleur = rgb(r, g, b);
                kleurnamen[size_t(index++)] = kleur_naar_hex(kleur);
                tabel += rtf_kleur(kleur) + u';';
            }
    for (int n = 0; n <= 14; ++n) {
        // Greys from 15 to 239 in steps of 16.
        const int grijs = 16 * n + 15;
        const int32_t kleur = rgb(grijs, grijs, grijs);
        kleurnamen[size_t(index++)] = kleur_naar_hex(kleur);
        tabel += rtf_kleur(kleur) + u';';
    }
    tabel += u'}';
    bestand.schrijf(tabel);
}

void rtf_paginakop(RTFbestand& bestand, const QString& titel)
{
    const QString veld_begin = QStringLiteral("{\\field");
    // A field result of "1" is shown until the reader updates the fields.
    const QString veld_resultaat = QStringLiteral("{\\fldrslt {\\cs16\\lang1024\\langfe1024\\noproof 1}}");
    bestand.schrijf(QStringLiteral(
        "{\\header \\pard\\plain \\s15\\ql \\li0\\ri0\\widctlpar \\tqc\\tx4536\\tqr\\tx9072\\pvpara\\phmrg\\posxr\\posy0"
        "\\aspalpha\\aspnum\\faauto\\adjustright\\rin0\\lin0\\itap0 \\f0\\fs24\\lang1043\\langfe1043\\cgrid\\langnp1043 "
        "\\langfenp1043"));
    bestand.schrijf(QStringLiteral("\\f0\\fs18"));
    // PAGE and NUMPAGES with a "/" between them give the "page/pages" header.
    bestand.schrijf(veld_begin + QStringLiteral("{\\*\\fldinst{\\cs16 PAGE  }}") + veld_resultaat + u'}');
    bestand.schrijf(QStringLiteral("/"));
    bestand.schrijf(veld_begin + QStringLiteral("{\\*\\fldinst{\\cs16 NUMPAGES }}") + veld_resultaat + u'}');
    bestand.schrijf(QStringLiteral("{\\cs16 \\par }"));
    bestand.schrijf(QStringLiteral("\\pard \\s15\\ql \\li0\\ri360\\widctlpar\\tqc\\tx4536\\tqr\\tx9072\\aspalpha\\aspnum"
                                   "\\faauto\\adjustright\\rin360\\lin0\\itap0"));
    bestand.schrijf(QStringLiteral("{\\par }"));
    bestand.schrijf(QStringLiteral("}"));
    const QDateTime nu = codeHippodar::nu();
    // Plain numbers, not padded, as RTF control words take them.
    const QString tijd = QStringLiteral("\\yr%1\\mo%2\\dy%3\\hr%4\\min%5")
                             .arg(nu.date().year())
                             .arg(nu.date().month())
                             .arg(nu.date().day())
                             .arg(nu.time().hour())
                             .arg(nu.time().minute());
    bestand.schrijf(QStringLiteral("{\\info{\\title ") + titel + QStringLiteral("}{\\creatim") + tijd +
                    QStringLiteral("}}"));
}

void rtf_paginavoet(RTFbestand& bestand)
{
    using namespace codeHippodar;
    QString tekst = trim_blanks(wedstrijden[1].nummer + u' ' + wedstrijdinfo.wedstrijdplaats);
    tekst = trim_blanks(tekst + u' ' + datum_of_wedstrijddatum(roosterinfo.rdatum));
    bestand.schrijf(QStringLiteral("\\footery395"));
    bestand.schrijf(QStringLiteral("{\\footer \\pard\\plain \\f0\\fs16"));
    // The footer text is escaped; characters outside Windows-1252 are handled when the file is
    // saved.
    bestand.schrijf(QStringLiteral("{\\rtlch\\fcs1 \\af0 \\ltrch\\fcs0 ") + rtf_escape(tekst) + QStringLiteral("\\par}"));
    bestand.schrijf(QStringLiteral("}"));
}

void rtf_par(RTFbestand& bestand, int16_t aantal)
{
    for (int i = 0; i < aantal; ++i)
        bestand.schrijf(QStringLiteral("\\par"));
}

void rtf_afsluiten(RTFbestand& bestand) { bestand.schrijf(QStringLiteral("\\par}")); }

QString rtf_escape(const QString& tekst)
{
    QString uit;
    uit.reserve(tekst.size() + 8);
    for (const QChar c : tekst) {
        // Only backslash and braces are escaped here; other characters pass as they are.
        if (c == u'\\' || c == u'{' || c == u'}')
            uit += u'\\';
        uit += c;
    }
    return uit;
}

QString rtf_kleur(int32_t kleur)
{
    const int64_t k = kleur;
    // 16711680 gives red 0, green 0, blue 255.
    return QStringLiteral("\\red%1\\green%2\\blue%3").arg(k % 256).arg((k / 256) % 256).arg((k / 256) / 256);
}

QString kleur_naar_hex(int32_t kleur)
{
    const int64_t k = kleur;
    const auto hex = [](int64_t deel) { return QString::number(deel, 16).toUpper().rightJustified(2, u'0'); };
    // rgb(255, 128, 0) = 33023 gives "#FF8000".
    return u'#' + hex(k % 256) + hex((k / 256) % 256) + hex((k / 256) / 256);
}

QString rtf_tekstkleur(const QString& naam)
{
    const int i = palet_index(naam);
    // An unknown name falls back to entry 6, black; the trailing space ends the control word.
    return QStringLiteral("\\cf%1 ").arg(i > 0 ? i : 6);
}

QString rtf_markeerkleur(const QString& naam)
{
    // An unknown name gives \highlight0, which in RTF means no highlight.
    return QStringLiteral("\\highlight%1 ").arg(palet_index(naam));
}

} // namespace codeRTF
