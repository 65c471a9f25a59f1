/*
 * Holds the spreadsheet a run fills in memory and the state its writers share: xls_applicatie,
 * xls_werkmap, xls_werkblad, xls_rijnummer and a per-run cache of picture facts. excel_starten
 * begins a run and the writers fill the sheets. excel_zichtbaar has codeExcelBestand write the
 * workbook and opens the file, and excel_vrijgeven ends the run, keeping its workbooks in
 * overgedragen_werkmappen. Werkblad::Cells creates a cell on first use; Werkblad::cel reads
 * without creating one.
 */
#include "publication/codeExcel.h"

#include "core/Conversions.h"
#include "core/MainWindowServices.h"
#include "core/codeHippodarBestandsfout.h"
#include "output/Afbeeldingen.h"
#include "output/Eenheden.h"
#include "platform/Ui.h"
#include "publication/codeExcelBestand.h"

#include <QHash>
#include <QImageReader>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <algorithm>
#include <cmath>

namespace codeExcel {

std::optional<Applicatie> xls_applicatie;
Werkmap* xls_werkmap = nullptr;
Werkblad* xls_werkblad = nullptr;
int32_t xls_rijnummer = 1;
std::deque<Werkmap> overgedragen_werkmappen;

namespace {

// Character 7 marks the line ends while a note is split into lines.
constexpr QChar regelteken(7);
constexpr double max_rijhoogte = 409;

// Pictures of the run, by file: the height in points and whether the file reads as a picture.
struct Beeld {
    double punten = 12.5;
    bool leesbaar = false;
};
// Keyed by file path; excel_starten, excel_vrijgeven and reset_excel empty it, so each run reads
// the files anew.
QHash<QString, Beeld> beelden;

// A file's height and readability are looked up once per run; later calls return the cached entry.
const Beeld& beeld(const QString& bestand)
{
    auto gevonden = beelden.constFind(bestand);
    if (gevonden == beelden.constEnd())
        gevonden = beelden.insert(bestand, {Afbeeldingen::afbeelding_hoogte_punten(bestand),
                                            QImageReader(bestand).size().isValid()});
    return *gevonden;
}

QString verwijder(QString tekst, const QStringList& delen)
{
    for (const QString& deel : delen)
        tekst.remove(deel, Qt::CaseInsensitive);
    return tekst;
}

// "A1", "AB12": column and row; nothing for any other text.
std::optional<std::pair<int32_t, int32_t>> lees_celadres(const QString& adres)
{
    // Allows optional "$" markers as in "$B$3", one to three letters and one to seven digits.
    static const QRegularExpression patroon(QStringLiteral("^\\$?([A-Za-z]{1,3})\\$?([0-9]{1,7})$"));
    const auto treffer = patroon.match(adres.trimmed());
    if (!treffer.hasMatch())
        return std::nullopt;
    int32_t kolom = 0;
    for (QChar letter : treffer.captured(1).toUpper())
        kolom = kolom * 26 + (letter.unicode() - u'A' + 1);
    const int32_t rij = treffer.captured(2).toInt();
    // A row of 0, as in "A0", matches the pattern but is refused.
    if (rij < 1)
        return std::nullopt;
    // The pair holds the row first, then the column.
    return std::pair{rij, kolom};
}

} // namespace

bool is_getaltekst(const QString& tekst)
{
    qsizetype i = tekst.startsWith(u'-') ? 1 : 0;
    const qsizetype begin = i;
    int cijfers = 0;
    int punten = 0;
    for (; i < tekst.size(); ++i) {
        const QChar c = tekst[i];
        if (c == u'.') {
            if (++punten > 1)
                return false;
        } else if (c >= u'0' && c <= u'9') {
            ++cijfers;
        } else {
            return false;
        }
    }
    if (cijfers == 0)
        return false;
    // "007" stays text; "0", "0.5" and "-0.5" are numbers.
    return !(tekst.size() > begin + 1 && tekst[begin] == u'0' && tekst[begin + 1] != u'.');
}

// Looks up without inserting, unlike Cells, so reading leaves the sheet unchanged.
const Cel* Werkblad::cel(int32_t rij, int32_t kolom) const
{
    const auto r = cellen.find(rij);
    if (r == cellen.end())
        return nullptr;
    const auto c = r->second.find(kolom);
    return c == r->second.end() ? nullptr : &c->second;
}

QString Werkblad::Value(int32_t rij, int32_t kolom) const
{
    const Cel* c = cel(rij, kolom);
    return c ? c->tekst : QString();
}

void Werkblad::zet_waarde(int32_t rij, int32_t kolom, const QString& tekst)
{
    Cel& c = Cells(rij, kolom);
    if (tekst.startsWith(u'\'')) {
        c.tekst = tekst.mid(1);
        c.getal = false;
        return;
    }
    const auto k = kolommen.find(kolom);
    // The cell's own format decides when it has one; only a cell without a format takes the
    // column's "@", so a cell formatted "0" in an "@" column still gets numbers.
    const bool als_tekst = c.getalnotatie == u"@" || (c.getalnotatie.isEmpty() && k != kolommen.end() && k->second.getalnotatie == u"@");
    c.tekst = tekst;
    c.getal = !als_tekst && is_getaltekst(tekst);
}

void Werkblad::Rows_Font_Bold(int32_t rij, bool vet)
{
    // Kept per row so that cells made later are bold too, through is_vet.
    rijvet[rij] = vet;
    const auto r = cellen.find(rij);
    if (r != cellen.end())
        for (auto& [kolom, c] : r->second)
            c.vet = vet;
}

bool Werkblad::is_vet(int32_t rij, int32_t kolom) const
{
    // A cell's own setting, even False, overrides its row.
    if (const Cel* c = cel(rij, kolom); c && c->vet)
        return *c->vet;
    const auto r = rijvet.find(rij);
    return r != rijvet.end() && r->second;
}

double Werkblad::RowHeight(int32_t rij) const
{
    const auto r = rijhoogtes.find(rij);
    return r == rijhoogtes.end() ? standaard_rijhoogte : r->second;
}

bool excel_starten()
{
    // Workbooks handed over by the previous run are dropped; xls_rijnummer is not reset here.
    overgedragen_werkmappen.clear();
    xls_applicatie.emplace();
    xls_werkmap = nullptr;
    xls_werkblad = nullptr;
    beelden.clear();
    return true;
}

bool excel_zichtbaar()
{
    if (!xls_applicatie || !xls_werkmap)
        return false;
    QStringList ingekort;
    const textfile::Result bewaard = codeExcelBestand::bewaar_werkmap(*xls_werkmap, xls_werkmap->bestand, ingekort);
    if (!bewaard.ok()) {
        codeHippodar::meld_fout_bestand_maken(bewaard.number, xls_werkmap->bestand, QString());
        return false;
    }
    if (!ingekort.isEmpty()) {
        const QString cellen = (ingekort.size() == 1 ? QStringLiteral("cel ") : QStringLiteral("de cellen "))
                               + ingekort.join(QStringLiteral(", "));
        Ui::instance().msgbox(QStringLiteral("De tekst van ") + cellen
                                  + QStringLiteral(" was langer dan een cel kan bevatten en is ingekort tot ")
                                  + QString::number(codeExcelBestand::max_celtekst) + QStringLiteral(" tekens."),
                              vb::vbOKOnly + vb::vbExclamation);
    }
    xls_applicatie->Visible = true;
    // The open command reports a missing program itself.
    (void)main_window_services().open_met_standaardprogramma(xls_werkmap->bestand);
    return true;
}

void excel_vrijgeven()
{
    // The pointers are cleared before the application that holds the workbooks goes.
    xls_werkblad = nullptr;
    xls_werkmap = nullptr;
    if (xls_applicatie)
        overgedragen_werkmappen = std::move(xls_applicatie->Workbooks);
    xls_applicatie.reset();
    beelden.clear();
}

// The lines of a note: the paragraph and line-break marks split it, tags are removed and entities
// decoded. None when the note shows nothing.
static std::vector<QString> html_naar_regels(const QString& html)
{
    // A note made only of "&nbsp;" and paragraph tags counts as showing nothing.
    const QString toets = verwijder(html, {QStringLiteral("&nbsp;"), QStringLiteral("<p>"), QStringLiteral("</p>")});
    if (toets.trimmed().isEmpty())
        return {};
    QString werk = html;
    werk.remove(QStringLiteral("<p>"), Qt::CaseInsensitive);
    // A paragraph end becomes two marks, so paragraphs are parted by an empty line:
    // "<p>a</p><p>b</p>" gives the lines "a", "" and "b".
    werk.replace(QStringLiteral("</p>"), QString(2, regelteken), Qt::CaseInsensitive);
    for (const char16_t* br : {u"<br />", u"<br/>", u"<br>"})
        werk.replace(QString::fromUtf16(br), QString(regelteken), Qt::CaseInsensitive);
    // Trailing marks are dropped so the note ends without empty lines.
    while (werk.endsWith(regelteken))
        werk.chop(1);
    std::vector<QString> regels;
    for (const QString& stuk : werk.split(regelteken)) {
        QString regel = QTextDocumentFragment::fromHtml(stuk).toPlainText();
        regel.replace(QChar(0xA0), u' ');
        regel.replace(QChar(QChar::ParagraphSeparator), u' ');
        regel.replace(QChar(QChar::LineSeparator), u' ');
        regels.push_back(regel.trimmed());
    }
    return regels;
}

void html_naar_cel(int32_t& kolom, const QString& html)
{
    if (!xls_werkblad)
        return;
    const std::vector<QString> regels = html_naar_regels(html);
    if (regels.empty())
        return;
    Werkblad& blad = *xls_werkblad;
    // Empty lines write nothing but still take their row, as each row is offset by the line's
    // index.
    for (size_t i = 0; i < regels.size(); ++i)
        if (!regels[i].isEmpty())
            blad.zet_waarde(xls_rijnummer + int32_t(i), kolom, QStringLiteral("'") + regels[i]);
    int32_t laatste = xls_rijnummer;
    // Scans at most 1000 rows down from the start row, and cells already filled below by other
    // writers also count. If every line was empty, laatste stays at the start row and the row
    // still moves one down.
    for (int32_t rij = xls_rijnummer; rij <= xls_rijnummer + 1000; ++rij)
        if (const Cel* c = blad.cel(rij, kolom); c && !c->leeg())
            laatste = rij;
    xls_rijnummer = laatste + 1;
}

void xls_vlag_invoegen(Werkblad& blad, int32_t rij, int32_t kolom, const QString& vlagbestand)
{
    const Beeld& vlag = beeld(vlagbestand);
    // The scale is 0.9 of the row height over the picture's height: a 15-point row and a 30-point
    // flag give 0.45.
    if (vlag.leesbaar)
        blad.afbeeldingen.push_back({rij, kolom, vlagbestand, blad.RowHeight(rij) * 0.9 / vlag.punten});
}

void xls_afbeelding_invoegen(Werkblad& blad, const QString& celadres, const QString& bestand, const QString& hoogte_mm)
{
    const auto adres = lees_celadres(celadres);
    if (!adres)
        return;
    const Beeld& logo = beeld(bestand);
    const double natuurlijk = conv::round_half_even(logo.punten);
    double doel = natuurlijk;
    if (!hoogte_mm.isEmpty()) {
        // The millimetres are rounded to a whole number and clamped to the int32_t range before
        // the conversion to points.
        const double mm = conv::round_half_even(conv::leading_number(hoogte_mm));
        doel = conv::round_half_even(Eenheden::mm_naar_punten(int32_t(std::clamp(mm, -1e9, 1e9))));
    }
    doel = std::min(doel, max_rijhoogte);
    // A height of 0 or less would hide the row: the row and the picture stay as they are.
    if (doel <= 0)
        return;
    // The row height is set even when the picture then turns out to be unreadable.
    blad.rijhoogtes[adres->first] = doel;
    // A natural height of 0 would divide by zero in the scale.
    if (!logo.leesbaar || natuurlijk <= 0)
        return;
    // E.g. a picture 50 points high and a target of 100 points give a scale of 2.
    blad.afbeeldingen.push_back({adres->first, adres->second, bestand, doel / natuurlijk});
}

void xls_cel_randen(Werkblad& blad, int32_t rij, int32_t kolom, const QString& gewicht, const QString& randen)
{
    const QString g = gewicht.toLower();
    // Any weight but "medium" and "thick" gives rand_dun.
    const int8_t dikte = g == u"medium" ? rand_middel : g == u"thick" ? rand_dik : rand_dun;
    const QString letters = randen.toUpper();
    const std::pair<QChar, Randzijde> zijden[] = {
        {u'L', rand_links}, {u'T', rand_boven}, {u'R', rand_rechts}, {u'B', rand_onder}};
    for (const auto& [letter, zijde] : zijden)
        if (letters.contains(letter))
            blad.Cells(rij, kolom).randen[zijde] = dikte;
}

void reset_excel()
{
    // Unlike excel_starten, this also puts xls_rijnummer back to 1 and leaves no application.
    overgedragen_werkmappen.clear();
    xls_werkblad = nullptr;
    xls_werkmap = nullptr;
    xls_applicatie.reset();
    xls_rijnummer = 1;
    beelden.clear();
}

} // namespace codeExcel
