/*
 * Prints one row of the start list through the shared printer, moving printer_cel_x across the
 * line cell by cell. The column layout is rebuilt from the publication settings on every call. Row
 * 0 becomes the caption row; any other row becomes an entry row. An entry row takes its texts from
 * the schedule grid, from the entry's record found through its inr cell, or from the shared
 * helpers in codeAfdrukkolommen. Flag columns are drawn as images, which are loaded once per
 * country code and kept until vergeet_maten clears them.
 */
#include "output/codeStartlijstrij.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarAfdrukhulp.h"
#include "model/codeCelteksten.h"
#include "model/codeHippodarKolomschakelaars.h"
#include "model/codeRoosterregels.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "output/Afbeeldingen.h"
#include "output/Deelnemerkolommen.h"
#include "output/Landen.h"
#include "output/codeAfdrukkolommen.h"
#include "platform/Printer.h"

#include <QHash>
#include <cmath>
#include <optional>
#include <vector>

namespace codeStartlijstrij {

using namespace codeHippodar;
using codeAfdrukkolommen::Celdef;
using codeAfdrukkolommen::Celtekst;
using codeAfdrukkolommen::Kolom;
using codeAfdrukkolommen::veld;

namespace {

// A loaded flag with its size in twips, as picFlag measured it when it was loaded.
struct Vlagbeeld {
    QImage afbeelding;
    int32_t breedte = 0;
    int32_t hoogte = 0;
};
// Keyed by country abbreviation. An empty optional records that no flag could be loaded, so a
// failed country is not tried again until vergeet_maten runs.
QHash<QString, std::optional<Vlagbeeld>> vlaggen;

// The pair passed to deel_in is 22 and 22 with two lines a row, else 23 and 21. The score columns
// run k = 1..6, so puntenkolomvlag[0] is not read here.
std::vector<Celdef> kolommen_van_de_rij()
{
    const auto& v = publicatie_instellingen;
    const bool twee = v.algemeen_dubbeleregels;
    codeAfdrukkolommen::Kolomindeling indeling;
    // The sample text only sets the column's width; the leading true always includes the column.
    indeling.vast(true, Kolom::Start, "99--12:00  ");
    const bool menner = roosterinfo.rdis == u"MD" || roosterinfo.rdis == u"MV";
    Deelnemerkolommen::deel_in(indeling, false, {twee ? 22 : 23, twee ? 22 : 21}, menner);
    for (int k = 1; k <= 6; ++k)
        indeling.vast(v.puntenkolomvlag[size_t(k)], Kolom::Punten, "124.00  ", k);
    return indeling.verdeeld();
}

QString cel(const FlexGrid& grid, int rij, int16_t kolom)
{
    return grid.TextMatrix(rij, kolom);
}


// Start and score captions come right-aligned from grid row 0. With two lines a row, the horse
// caption comes from codeCelteksten instead of the grid. Every other kind falls back to vaste_kop.
Celtekst kop(const Celdef& c, const FlexGrid& grid)
{
    const auto& k = kolommen;
    switch (c.soort) {
    case Kolom::Start: return {cel(grid, 0, k.nr), "R"};
    case Kolom::Paard:
        return {publicatie_instellingen.algemeen_dubbeleregels ? codeCelteksten::celtekst_paard_stamboek_kop(false)
                                                               : cel(grid, 0, k.paard)};
    case Kolom::Punten: return {cel(grid, 0, k.a[size_t(c.k)]), "R"};
    default: return codeAfdrukkolommen::vaste_kop(c.soort);
    }
}

// The entry data inhoud needs. record stays empty when inr is outside 0..MAX_INSCHRIJVINGEN, and
// pauze is set when the inr cell reads "P".
struct Invoer {
    int rij = 0;
    int32_t inr = 0;
    QString record;
    bool pauze = false;
    bool hc = false;
};

// Cells returned with a third field of false (start, rubric and scores) are printed even on a
// blank row. Other cells are blanked there when the row is blank.
Celtekst inhoud(const Celdef& c, const FlexGrid& grid, const Invoer& in)
{
    const auto& k = kolommen;
    const auto g = [&](int16_t kolom) { return cel(grid, in.rij, kolom); };
    switch (c.soort) {
    case Kolom::Start: return {g(k.nr), "R", false};
    // A pause row prints its rider cell as it stands, with no HC prefix.
    case Kolom::Ruiter: return {in.pauze ? g(k.ruiter) : (in.hc ? QStringLiteral("(HC) ") : QString()) + g(k.ruiter)};
    case Kolom::Paard:
        if (in.pauze)
            return {};
        return {publicatie_instellingen.algemeen_dubbeleregels
                    ? codeCelteksten::celtekst_paard_stamboek(in.record, false)
                    : veld("pa", in.record)};
    case Kolom::Geslacht: return {veld("di_gs", in.record).toUpper(), "C"};
    case Kolom::RubriekID: return {veld("rub", in.record), "L", false};
    // The schedule kind chooses the source. D, AD and MD use the test of the entry's regel, and S
    // and MV use the rubric or schedule test. Any other kind leaves the cell empty.
    case Kolom::Proef: {
        const QString& d = roosterinfo.rdis;
        if (d == u"D" || d == u"AD" || d == u"MD")
            return {proefid_van_regel(int16_t(in.inr))};
        if (d == u"S" || d == u"MV")
            return {codeRoosterregels::proefid_rubriek_of_rooster(int16_t(in.inr))};
        return {};
    }
    case Kolom::Punten: return {g(k.a[size_t(c.k)]), "R", false};
    default: return codeAfdrukkolommen::gedeelde_tekst(c.soort, grid, in.rij, in.inr, in.record);
    }
}

// The returned reference points into the QHash. It is used at once, because a later insert may
// move the stored values.
const std::optional<Vlagbeeld>& vlag_van(const QString& code)
{
    auto gevonden = vlaggen.find(code);
    if (gevonden != vlaggen.end())
        return *gevonden;
    std::optional<Vlagbeeld> beeld;
    const QString bestand = Landen::land_vlagbestand(code);
    int32_t b = -1;
    int32_t h = -1;
    // A flag is cached only when a file name exists, the load succeeds and picFlag is not empty.
    // Any failure stores an empty optional. The stored size is picFlag's, not b and h.
    if (!bestand.isEmpty() &&
        Afbeeldingen::laad_afbeelding(Afbeeldingen::picFlag, bestand, b, h, 0xFFFFFF) &&
        !Afbeeldingen::picFlag.leeg())
        beeld = Vlagbeeld{Afbeeldingen::picFlag.afbeelding, Afbeeldingen::picFlag.breedte_twips(),
                          Afbeeldingen::picFlag.hoogte_twips()};
    return *vlaggen.insert(code, beeld);
}

// A blank row draws no flag but still moves on by the cell width, so the later columns stay in
// place.
void print_vlag(const Celdef& c, const Invoer& in, bool blanco)
{
    if (blanco)
        printer_cel_x += c.breedte;
    else
        print_vlagcel(c.breedte, in.record);
}

} // namespace

void print_vlagcel(int32_t celbreedte, const QString& record)
{
    const auto& beeld = vlag_van(Landen::land_afkorting(veld("ld", record)));
    if (beeld) {
        Printer& p = printer();
        // Example: a 300 by 200 twip flag at factor 0.6 becomes 180 by 120. In a 600-wide cell at
        // x 1000, it is drawn at 1000 + (600 − 180) / 2 = 1210.
        const double factor = publicatie_instellingen.algemeen_dubbeleregels ? 0.8 : 0.6;
        const double b = std::floor(beeld->breedte * factor);
        const double h = std::floor(beeld->hoogte * factor);
        const double x = conv::round_half_even(printer_cel_x + (celbreedte - b) / 2);
        const double y = conv::round_half_even(p.CurrentY + (p.TextHeight() - h) / 2);
        p.PaintPicture(beeld->afbeelding, x, y, b, h);
    }
    // The cell is passed even when no flag was drawn.
    printer_cel_x += celbreedte;
}

void vergeet_maten()
{
    vlaggen.clear();
}

void printer_celkader(int32_t& celx, int32_t celbreedte, int16_t regel)
{
    Printer& p = printer();
    const double x0 = celx;
    // y0 is the floored current line. CurrentY is set back to it at the end, so the text of the
    // cell starts on the framed line.
    const double y0 = std::floor(p.CurrentY);
    const double x1 = x0 + celbreedte;
    const double y1 = std::floor(y0 + p.TextHeight());
    const QColor oud = p.ForeColor;
    p.ForeColor = Qt::black;
    const bool twee = publicatie_instellingen.algemeen_dubbeleregels;
    if (!twee || regel == 1)
        p.Line(x0, y0, x1, y0);
    p.Line(x1, y0, x1, y1);
    if (!twee || regel == 2)
        p.Line(x1, y1, x0, y1);
    p.Line(x0, y1, x0, y0);
    p.ForeColor = oud;
    p.CurrentY = y0;
    celx = int32_t(x1);
}

void print_koprij(const std::vector<Celdef>& cellen, const std::function<Celtekst(const Celdef&)>& kop, double grootte)
{
    Printer& p = printer();
    const auto& v = publicatie_instellingen;
    p.FontBold = true;
    for (const auto& c : cellen) {
        const Celtekst t = kop(c);
        print_uitgelijnd(printer_cel_x, c.breedte, t.tekst, QString::fromLatin1(t.uitlijning), false);
    }
    codeAfdrukkolommen::regel_einde(grootte);
    // The second caption line is bold exactly when the first entry line is not.
    if (v.algemeen_dubbeleregels) {
        p.FontBold = !v.algemeen_eersteregelbold;
        p.FontSize = grootte * 0.75;
        codeAfdrukkolommen::print_tweede_regel(cellen, codeCelteksten::celtekst_eigenaar_fokker_kop(false),
                                               codeCelteksten::celtekst_dier_kop(false));
        codeAfdrukkolommen::regel_einde(grootte);
    }
}

void naarPRINTER_startlijstrij(int16_t rij, const FlexGrid& grid, bool hc)
{
    Printer& p = printer();
    const auto& v = publicatie_instellingen;
    const bool twee = v.algemeen_dubbeleregels;
    const double fs = p.FontSize;
    p.FontBold = false;
    const std::vector<Celdef> cellen = kolommen_van_de_rij();

    // Backgrounds and frames for the whole row go down before any text; rij == 0 selects the
    // caption form.
    codeAfdrukkolommen::print_achtergrond_en_kaders(cellen, rij == 0);

    if (rij == 0) {
        print_koprij(cellen, [&grid](const Celdef& c) { return kop(c, grid); }, fs);
        return;
    }

    Invoer in;
    in.rij = rij;
    in.hc = hc;
    const QString inr_cel = cel(grid, rij, kolommen.inr);
    in.pauze = inr_cel == u"P";
    in.inr = conv::text_to_int32(inr_cel);
    // The range check keeps regelrecords from being indexed outside its bounds. Out of range,
    // record stays empty.
    if (in.inr >= 0 && in.inr <= MAX_INSCHRIJVINGEN)
        in.record = regelrecords[size_t(in.inr)];
    // A rider cell starting with '*' blanks the row, unless deelnemerszonderstartkaart is set.
    const bool blanco = cel(grid, rij, kolommen.ruiter).startsWith(u'*') && !v.deelnemerszonderstartkaart;

    // The first line of an entry is bold only with two lines a row and algemeen_eersteregelbold
    // set.
    p.FontBold = twee && v.algemeen_eersteregelbold;
    for (const auto& c : cellen) {
        if (c.soort == Kolom::Vlag) {
            print_vlag(c, in, blanco);
            continue;
        }
        const Celtekst t = inhoud(c, grid, in);
        print_uitgelijnd(printer_cel_x, c.breedte, t.tekst, QString::fromLatin1(t.uitlijning),
                         blanco && t.blanco_baar);
    }
    codeAfdrukkolommen::regel_einde(fs);
    if (twee) {
        p.FontBold = false;
        p.FontSize = fs * 0.75;
        // The second line uses three quarters of the font size. A blank row gets empty owner and
        // animal texts there.
        codeAfdrukkolommen::print_tweede_regel(
            cellen, blanco ? QString() : codeCelteksten::celtekst_eigenaar_fokker(in.record, false),
            blanco ? QString() : codeCelteksten::celtekst_dier(in.record, false));
        codeAfdrukkolommen::regel_einde(fs);
    }
}

} // namespace codeStartlijstrij
