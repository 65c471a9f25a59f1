/*
 * Turns one result line, or a header when the row is 0, into one or two tab-separated texts and
 * writes them to the current sheet. xls_rijteksten gets its columns from kolommen_voor, which
 * caches a Kolommen layout in huidige until manier, mex or dubbel changes or a header arrives.
 * Fields come in this order: fixed columns, the score block, then the prize and free fields. Each
 * field is preceded by a tab, so field 0 after splitting is empty and writing starts at column 1.
 * The markers $flag: and $2decimalen: make schrijf_regel1 insert a flag picture or a two-decimal
 * number; reset_uitslagrij clears both caches for each new workbook.
 */
#include "publication/codeExcelUitslagrij.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarStatuscodes.h"
#include "core/codeHippodarTekstrecords.h"
#include "core/codeHippodarVertaal.h"
#include "model/codeHippodarKolomkoppen.h"
#include "model/codeHippodarProcentscore.h"
#include "model/codeHippodarResultaathulpen.h"
#include "model/codePuntenkolommen.h"
#include "model/tROOSTERINFO.h"
#include "output/codeUitslag.h"
#include "platform/FlexGrid.h"
#include "publication/codeExcel.h"
#include "publication/codeUitslagkolommen.h"
#include "ranking/codeRangPerJury.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>
#include <optional>

namespace codeExcelUitslagrij {

using namespace codeHippodar;
using codeExcel::xls_rijnummer;
using codeExcel::xls_werkblad;
using codeUitslagkolommen::Kolomsoort;
using codeUitslagkolommen::Uitslagkolom;
using K = Kolomsoort;

namespace {

const QString tab = QStringLiteral("\t");
// Prefixes on a field's text that change how schrijf_regel1 writes the cell; the marker itself is
// never written.
const QString vlagmerk = QStringLiteral("$flag:");
const QString decimalenmerk = QStringLiteral("$2decimalen:");

// A column of the sheet before its score block: one of the published result's, or the rider number
// (nullopt) that only the sheet has.
using Vastekolom = std::optional<Uitslagkolom>;

// The column layout of one table, reused for its lines until kolommen_voor rebuilds it.
struct Kolommen {
    codeUitslagkolommen::Kolomkeuze keuze;
    std::vector<Vastekolom> vast;  // rank to flag, with the rider number
    std::vector<Uitslagkolom> na;  // prize and free fields, after the score block
    int16_t decimalen = 0;         // of the judges' totals of the table
};

// huidige is the cached layout; standaard is the cached default column width. Both stay set until
// reset_uitslagrij.
std::optional<Kolommen> huidige;
std::optional<double> standaard;

// The score block header treats these rcom values as dressage, while scoreblok_regel decides from
// rdis instead.
bool is_dressuur_methode(int16_t rcom)
{
    return rcom == 0 || rcom == 7 || rcom == 12 || rcom == 13 || rcom == 15;
}

bool is_dressuur_discipline(const QString& rdis)
{
    return rdis == u"D" || rdis == u"AD" || rdis == u"MD";
}

const Kolommen& kolommen_voor(int16_t manier, int16_t mex, bool kop)
{
    const auto keuze = codeUitslagkolommen::huidige_kolomkeuze(manier, mex);
    // The layout is rebuilt for a header, when nothing is cached, or when the column choice
    // differs in manier, mex or dubbel.
    if (kop || !huidige || huidige->keuze.manier != keuze.manier || huidige->keuze.mex != keuze.mex ||
        huidige->keuze.dubbel != keuze.dubbel) {
        Kolommen k;
        k.keuze = keuze;
        // The rider number column exists only with its flag. It goes before the first column whose
        // kind compares greater than K::vader, or at the end if no such column comes.
        bool rijnummer_geplaatst = !publicatie_instellingen.ruiterknhsnummerkolomvlag;
        for (const Uitslagkolom& kolom : codeUitslagkolommen::uitslagkolommen(keuze)) {
            // Score, judge and total columns are left out here, because the scoreblok functions
            // write them.
            if (kolom.soort == K::score || kolom.soort == K::jury || kolom.soort == K::totaal)
                continue;
            if (kolom.soort == K::prijs || kolom.soort == K::vrijveld) {
                k.na.push_back(kolom);
                continue;
            }
            if (!rijnummer_geplaatst && kolom.soort > K::vader) {
                k.vast.push_back(std::nullopt);
                rijnummer_geplaatst = true;
            }
            k.vast.push_back(kolom);
        }
        if (!rijnummer_geplaatst)
            k.vast.push_back(std::nullopt);
        // The decimals stay those of the table's caption call.
        k.decimalen = huidige && !kop ? huidige->decimalen
                      : codeUitslag::in_startvolgorde() ? codePuntenkolommen::bepaal_max_decimalen_rooster()
                                                        : codePuntenkolommen::bepaal_max_decimalen_volgorde();
        huidige = std::move(k);
    }
    return *huidige;
}

QString vaste_kop(const Vastekolom& kolom, const codeUitslagkolommen::Kolomkeuze& keuze, const QString& rang)
{
    // nullopt is the rider number column.
    if (!kolom)
        return vertaal(QStringLiteral("pe_nr"));
    if (kolom->soort == K::vader)
        return vertaal(QStringLiteral("Vader"));
    // The flag column's header is the translation of an empty text.
    if (kolom->soort == K::vlag)
        return vertaal(QString());
    return codeUitslagkolommen::kolomkop(*kolom, keuze, rang);
}

QString vaste_cel(const Vastekolom& kolom, const codeUitslagkolommen::Kolomkeuze& keuze,
                  const codeUitslagkolommen::Uitslagregel& regel)
{
    // The rider number is the trimmed pe_nr field of the line's record.
    if (!kolom)
        return haal_veld(QStringLiteral("pe_nr"), regel.record, tab).trimmed();
    switch (kolom->soort) {
    case K::rang: return regel.rang;
    // The height gets the decimal marker so it is written with the "0.00" format.
    case K::hoogte: return decimalenmerk + grdRooster().TextMatrix(regel.rij, kolommen.hoogte);
    case K::factuur:
        // "V" when the line has an entry and its restbedrag cell in the grid is empty; otherwise
        // nothing.
        return regel.inr != 0 && grdRooster().TextMatrix(regel.rij, kolommen.restbedrag).isEmpty() ? QStringLiteral("V")
                                                                                                   : QString();
    case K::vlag: return vlagmerk + codeUitslagkolommen::celtekst(*kolom, keuze, regel, false);
    default: return codeUitslagkolommen::celtekst(*kolom, keuze, regel, false);
    }
}

QString juryrang(int16_t inr, int16_t jurylid)
{
    const QString rang = codeRangPerJury::haal_RangPerJury(inr, jurylid);
    // Empty when the judge has no rank; otherwise rank 3 gives "'(3)".
    return rang.isEmpty() ? QString() : QStringLiteral("'(") + rang + u')';
}

// For jumping methods, the score and total headers follow the column list. For dressage methods, a
// notation, each judge's position with an optional "(r)", and the three purity headers are
// written.
void scoreblok_kop(QString& regel, const Kolommen& k)
{
    const auto& v = publicatie_instellingen;
    const tROOSTERINFO& info = roosterinfo;
    if (!is_dressuur_methode(info.rcom)) {
        for (const Uitslagkolom& kolom : codeUitslagkolommen::uitslagkolommen(k.keuze))
            if (kolom.soort == K::score || kolom.soort == K::totaal)
                xls_veld_toevoegen(regel, codeUitslagkolommen::kolomkop(kolom, k.keuze, QString()), false);
        return;
    }
    const char16_t* notaties[] = {u"ptn.", u"gem.", u"prc."};
    // runo 0, 1 or 2 chooses "ptn.", "gem." or "prc."; any other value gives no notation field.
    if (info.runo >= 0 && info.runo <= 2)
        xls_veld_toevoegen(regel, vertaal(QString::fromUtf16(notaties[info.runo])), false);
    if (toon_juryscores(info))
        for (size_t j = 1; j <= size_t(std::clamp<int16_t>(info.rajl, 0, 5)); ++j) {
            xls_veld_toevoegen(regel, info.rjp[j], false);
            if (v.toonjuryrangordeskolomvlag && !k.keuze.dubbel)
                xls_veld_toevoegen(regel, QStringLiteral("(r)"), false);
        }
    if (v.zuiverheidkolomvlag)
        for (const char16_t* xq : {u"xq1", u"xq2", u"xq3"})
            xls_veld_toevoegen(regel, vertaal(QString::fromUtf16(xq)), false);
}

void scoreblok_regel(QString& regel, const Kolommen& k, const codeUitslagkolommen::Uitslagregel& r)
{
    const auto& v = publicatie_instellingen;
    const tROOSTERINFO& info = roosterinfo;
    const FlexGrid& grid = grdRooster();
    if (is_dressuur_discipline(info.rdis)) {
        QString score = grid.TextMatrix(r.rij, kolommen.a[1]);
        // For an HC rider a score is shown as "HC" unless it is empty or "NG".
        if (r.hc && !score.isEmpty() && score != u"NG")
            score = QStringLiteral("HC");
        xls_veld_toevoegen(regel, score, false);
        if (toon_juryscores(info))
            for (int16_t j = 1; j <= std::clamp<int16_t>(info.rajl, 0, 5); ++j) {
                xls_veld_toevoegen(
                    regel, r.hc ? QString() : codeUitslag::juryscore_tekst(r.inr, j, k.decimalen).replace(u',', u'.'),
                    false);
                if (v.toonjuryrangordeskolomvlag && !k.keuze.dubbel)
                    xls_veld_toevoegen(regel, r.hc ? QString() : juryrang(r.inr, j), false);
            }
        if (v.zuiverheidkolomvlag)
            for (size_t a = 2; a <= 4; ++a)
                xls_veld_toevoegen(regel, r.hc ? QString() : grid.TextMatrix(r.rij, kolommen.a[a]), false);
        return;
    }
    // Six point columns, each with a flag. Totals follow each pair: after column 2 totals 1 and 2,
    // after 4 totals 3 and 4, after 6 totals 5 and 6.
    for (int16_t kk = 1; kk <= 6; ++kk) {
        if (v.puntenkolomvlag[size_t(kk)]) {
            QString tekst = grid.TextMatrix(r.rij, kolommen.a[size_t(kk)]);
            // For HC the first point column shows "HC" and the others become empty, unless the
            // text means not started.
            if (r.hc && !tekst.isEmpty() && !is_niet_gestart(tekst))
                tekst = kk == 1 ? QStringLiteral("HC") : QString();
            // The text passes through score_naar_procent before it is added.
            score_naar_procent(tekst, k.keuze.manier, r.inr, kk);
            xls_veld_toevoegen(regel, tekst, false);
        }
        if (kk % 2 == 0)
            for (int16_t t = int16_t(kk - 1); t <= kk; ++t)
                if (v.totaalkolomvlag[size_t(t)])
                    xls_veld_toevoegen(regel, r.hc ? QString() : grid.TextMatrix(r.rij, kolommen.b[size_t(t)]), false);
    }
}

// The second line's score block: empty fields, the judges' ranks of an entry.
void scoreblok_regel2(QString& regel, const codeUitslagkolommen::Uitslagregel* r)
{
    const auto& v = publicatie_instellingen;
    const tROOSTERINFO& info = roosterinfo;
    // For jumping methods the second line gets one empty field for each point and total column
    // that scoreblok_regel writes, so the columns stay aligned.
    if (!is_dressuur_methode(info.rcom)) {
        for (int16_t kk = 1; kk <= 6; ++kk) {
            if (v.puntenkolomvlag[size_t(kk)])
                xls_veld_toevoegen(regel, QString(), false);
            if (kk % 2 == 0)
                for (int16_t t = int16_t(kk - 1); t <= kk; ++t)
                    if (v.totaalkolomvlag[size_t(t)])
                        xls_veld_toevoegen(regel, QString(), false);
        }
        return;
    }
    // A line (r set) always gets one field here, and the header (r null) gets one only when runo
    // is 0..2.
    if (r || (info.runo >= 0 && info.runo <= 2))
        xls_veld_toevoegen(regel, QString(), false);
    // Judge fields appear in the header whenever judge scores are shown, but on a line only for a
    // dressage discipline. They hold ranks only with the rank flag and not for HC.
    const bool juryleden = toon_juryscores(info) && (!r || is_dressuur_discipline(info.rdis));
    if (juryleden)
        for (int16_t j = 1; j <= std::clamp<int16_t>(info.rajl, 0, 5); ++j)
            xls_veld_toevoegen(regel, r && !r->hc && v.toonjuryrangordeskolomvlag ? juryrang(r->inr, j) : QString(), false);
    if (v.zuiverheidkolomvlag)
        for (int i = 0; i < 3; ++i)
            xls_veld_toevoegen(regel, QString(), false);
}

bool is_vlagcode(const QString& code)
{
    // Accepts only 1 to 5 letters or digits. Any other code inserts no picture, which keeps the
    // code to a plain name before it is joined into the flags path.
    static const QRegularExpression patroon(QStringLiteral("^[A-Za-z0-9]{1,5}$"));
    return patroon.match(code).hasMatch();
}

// Sets each column's width from its header text. Listed short headers are centred, and the "Cat."
// column gets the text format "@".
void kolommen_instellen(const QStringList& velden)
{
    codeExcel::Werkblad& blad = *xls_werkblad;
    const QString cat = vertaal(QStringLiteral("Cat."));
    const QString gecentreerd[] = {vertaal(QStringLiteral("gs")), vertaal(QStringLiteral("Kl.")), cat,
                                   vertaal(QStringLiteral("Fac.")), vertaal(QStringLiteral("P.nr.")),
                                   QStringLiteral("(r)")};
    // Index 0 is skipped because the text starts with a tab, which makes field 0 empty.
    for (int k = 1; k < velden.size(); ++k) {
        codeExcel::Kolom& kolom = blad.kolommen[k];
        kolom.breedte = kolombreedte(velden[k]);
        if (std::find(std::begin(gecentreerd), std::end(gecentreerd), velden[k]) != std::end(gecentreerd))
            kolom.gecentreerd = true;
        if (velden[k] == cat)
            kolom.getalnotatie = QStringLiteral("@");
    }
}

void schrijf_regel1(const QString& tekst, bool kop)
{
    const auto& v = publicatie_instellingen;
    codeExcel::Werkblad& blad = *xls_werkblad;
    ++xls_rijnummer;
    const QStringList velden = tekst.split(tab);
    for (int k = 1; k < velden.size(); ++k) {
        const QString& veld = velden[k];
        // A flag field writes a picture and no text. A code that fails is_vlagcode leaves the cell
        // empty, though its formatting still applies.
        if (veld.startsWith(vlagmerk)) {
            const QString code = veld.mid(vlagmerk.size());
            if (is_vlagcode(code))
                codeExcel::xls_vlag_invoegen(blad, xls_rijnummer, k, paden[PAD_FLAGS] + code + QStringLiteral(".gif"));
        } else if (veld.startsWith(decimalenmerk)) {
            // The number format is set before the value, without the marker, is written.
            blad.Cells(xls_rijnummer, k).getalnotatie = QStringLiteral("0.00");
            blad.zet_waarde(xls_rijnummer, k, veld.mid(decimalenmerk.size()));
        } else {
            blad.zet_waarde(xls_rijnummer, k, veld);
        }
        codeExcel::Cel& cel = blad.Cells(xls_rijnummer, k);
        if (kop) {
            cel.vet = true;
            if (v.algemeen_koprijkleuren)
                cel.achtergrond = v.algemeen_koprijkleur;
        } else if (v.algemeen_dubbeleregels && v.algemeen_eersteregelbold) {
            cel.vet = true;
        }
        if (v.algemeen_tabellijnen)
            codeExcel::xls_cel_randen(blad, xls_rijnummer, k, QStringLiteral("thin"),
                                      v.algemeen_dubbeleregels ? QStringLiteral("TLR") : QStringLiteral("TLRB"));
    }
}

void schrijf_regel2(const QString& tekst, bool kop)
{
    const auto& v = publicatie_instellingen;
    codeExcel::Werkblad& blad = *xls_werkblad;
    ++xls_rijnummer;
    const QStringList velden = tekst.split(tab);
    for (int k = 1; k < velden.size(); ++k) {
        blad.zet_waarde(xls_rijnummer, k, velden[k]);
        codeExcel::Cel& cel = blad.Cells(xls_rijnummer, k);
        if (kop) {
            // The header's second line is bold exactly when the first-line-bold setting is off.
            cel.vet = !v.algemeen_eersteregelbold;
            if (v.algemeen_koprijkleuren)
                cel.achtergrond = v.algemeen_koprijkleur;
        }
        if (v.algemeen_tabellijnen)
            codeExcel::xls_cel_randen(blad, xls_rijnummer, k, QStringLiteral("thin"), QStringLiteral("LRB"));
    }
}

} // namespace

// The tab is always added, so a field with leeg set still takes its column. The text is trimmed
// before it is added.
void xls_veld_toevoegen(QString& regel, const QString& tekst, bool leeg)
{
    regel += tab;
    if (!leeg)
        regel += tekst.trimmed();
}

Rijteksten xls_rijteksten(const QString& rang, int16_t manier, int16_t mex, int32_t rij, bool hc, const QString& prijs)
{
    // Row 0 asks for the header, which also makes kolommen_voor rebuild the layout.
    const bool kop = rij == 0;
    const Kolommen& k = kolommen_voor(manier, mex, kop);
    Rijteksten uit;
    if (kop) {
        for (const Vastekolom& kolom : k.vast)
            xls_veld_toevoegen(uit.regel1, vaste_kop(kolom, k.keuze, rang), false);
        scoreblok_kop(uit.regel1, k);
        for (const Uitslagkolom& kolom : k.na)
            xls_veld_toevoegen(uit.regel1, codeUitslagkolommen::kolomkop(kolom, k.keuze, rang), false);
        // The second header line has one field for each first-line column: second captions for
        // fixed columns, and blanks for the score block and the trailing fields.
        if (k.keuze.dubbel) {
            for (const Vastekolom& kolom : k.vast)
                xls_veld_toevoegen(uit.regel2, kolom ? codeUitslagkolommen::kolomkop2(*kolom) : QString(), false);
            scoreblok_regel2(uit.regel2, nullptr);
            for (size_t i = 0; i < k.na.size(); ++i)
                xls_veld_toevoegen(uit.regel2, QString(), false);
        }
        return uit;
    }
    // The line is read from grid row rij, and then rank, prize, HC and the table's decimals are
    // filled in from the arguments and the layout.
    codeUitslagkolommen::Uitslagregel r = codeUitslagkolommen::lees_uitslagregel(rij);
    r.rang = rang;
    r.prijs = prijs;
    r.hc = hc;
    r.decimalen = k.decimalen;
    for (const Vastekolom& kolom : k.vast)
        xls_veld_toevoegen(uit.regel1, vaste_cel(kolom, k.keuze, r), false);
    scoreblok_regel(uit.regel1, k, r);
    for (const Uitslagkolom& kolom : k.na)
        xls_veld_toevoegen(uit.regel1, kolom.soort == K::prijs ? prijs : codeUitslagkolommen::celtekst(kolom, k.keuze, r, false),
                           false);
    if (k.keuze.dubbel) {
        // Only rider and horse columns have second-line text; every other column stays blank.
        for (const Vastekolom& kolom : k.vast)
            xls_veld_toevoegen(uit.regel2,
                               kolom && (kolom->soort == K::ruiter || kolom->soort == K::paard)
                                   ? codeUitslagkolommen::celtekst2(*kolom, r)
                                   : QString(),
                               false);
        scoreblok_regel2(uit.regel2, &r);
        for (size_t i = 0; i < k.na.size(); ++i)
            xls_veld_toevoegen(uit.regel2, QString(), false);
    }
    return uit;
}

void naarXLSbestand_uitslagrij(const QString& rang, int16_t manier, int16_t mex, int32_t rij, bool hc, const QString& prijs)
{
    // Without a sheet nothing is written and the row counter does not move.
    if (!xls_werkblad)
        return;
    const bool kop = rij == 0;
    const Rijteksten teksten = xls_rijteksten(rang, manier, mex, rij, hc, prijs);
    // Each header resets the widths and alignment of its columns before its rows are written.
    if (kop)
        kolommen_instellen(teksten.regel1.split(tab));
    schrijf_regel1(teksten.regel1, kop);
    // The second line is written only with the double-lines setting. An empty regel2 still takes a
    // row.
    if (publicatie_instellingen.algemeen_dubbeleregels)
        schrijf_regel2(teksten.regel2, kop);
}

// Looks up a width by the translated header text. The horse header comes from the cached column
// choice, and any header not in the table gets standaardbreedte.
double kolombreedte(const QString& kop)
{
    const std::pair<QString, double> tabel[] = {
        {vertaal(QStringLiteral("Comb.nr.")), 11},
        {vertaal(QStringLiteral("Ruiter")), 30},
        {huidige ? codeUitslagkolommen::kolomkop({K::paard}, huidige->keuze, QString()) : QString(), 30},
        {vertaal(QStringLiteral("Vader")), 30},
        {vertaal(QStringLiteral("pe_nr")), 7},
        {vertaal(QStringLiteral("hin/spr")), 7},
        {vertaal(QStringLiteral("P.nr.")), 7},
        {vertaal(QStringLiteral("RubriekID")), 12},
        {vertaal(QStringLiteral("Vereniging")), 30},
        {vertaal(QStringLiteral("Kring")), 30},
        {vertaal(QStringLiteral("Ver.plaats")), 18},
        {vertaal(QStringLiteral("Woonplaats")), 18},
        {vertaal(QStringLiteral("Land v. herkomst")), 18},
        {vrijveld_omschrijving[1], 18},
        {vrijveld_omschrijving[2], 18},
        {QStringLiteral("(r)"), 4},
    };
    for (const auto& [tekst, breedte] : tabel)
        if (tekst == kop)
            return breedte;
    return standaardbreedte();
}

double standaardbreedte()
{
    if (!standaard) {
        QFont letter(publicatie_instellingen.algemeen_fontname);
        letter.setPointSizeF(11);
        // Measured at 96 dpi whatever the screen, as the sheet's widths must not depend on it.
        QImage apparaat(1, 1, QImage::Format_RGB32);
        apparaat.setDotsPerMeterX(3780);
        apparaat.setDotsPerMeterY(3780);
        const double pixels = QFontMetricsF(letter, &apparaat).horizontalAdvance(QStringLiteral("000,0"));
        // Measured once and cached; for example 35 pixels gives 7 × 525 / 567 ≈ 6.48.
        standaard = 7 * (pixels * 15) / 567;
    }
    return *standaard;
}

// Must run before a new workbook, so the layout and the width follow the current settings and
// font.
void reset_uitslagrij()
{
    huidige.reset();
    standaard.reset();
}

} // namespace codeExcelUitslagrij
