/*
 * Model of the calculator captioned "Rekenmachine 2", which registers for test type "7" and does
 * its arithmetic through jury2022. The marks grid splits into technical columns up to
 * laatste_techkolom and quality columns after them. Each judge j has boxes for the technical
 * penalty, the two subtotals, the percent deduction and the percentage, with a summary grid of
 * means beside them. Form_Load builds the grids from the test, restores the detail string and then
 * calls bereken_alles, which recomputes only when the state in Rekenstand has changed. Key
 * handlers flag the rows whose marks changed in volgt_cijfers_, so their points follow the marks.
 * opslag checks the entry, then writes the final percentage to the schedule and the detail string.
 */
#include "calculators/dressage/frmRekenmachineDressuur7Model.h"

#include "calculators/dressage/Jury2022.h"
#include "calculators/dressage/Rekenmachinekader.h"
#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarTekstrecords.h"
#include "core/codeHippodarToetsenbord.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "platform/VbColor.h"
#include "platform/VbKeys.h"

#include <algorithm>
#include <memory>

using codeHippodar::huidige_proef;
using codeHippodar::roosterinfo;

namespace {

double num(const QString& tekst)
{
    return rekenmachinekader::getal(tekst);
}

using jury2022::procent;

} // namespace

frmRekenmachineDressuur7Model::frmRekenmachineDressuur7Model() : Rekenmachinemodel(HELPCONTEXT, {{}, true})
{
}

// ---------------------------------------------------------------- load

void frmRekenmachineDressuur7Model::Form_Load()
{
    // The window counts as cancelled until a store runs begin_opslag, so closing it without
    // storing leaves it cancelled.
    codeHippodar::geannuleerd = true;
    tPROEF& proef = huidige_proef;
    Caption = rekenmachinekader::titel(QStringLiteral("Rekenmachine 2"));
    // The hint is shown on the test's own step flags, before the defaults below.
    toon_toelichting();
    naamlabel = rekenmachinekader::naamregel(codeHippodar::huidige_rij);
    vorig_totaal = rekenmachinekader::vorig_totaal(codeHippodar::huidige_rij);
    // A group that allows neither halves nor tenths gets a default: halves for the technical
    // group, tenths for the quality group.
    if (!proef.groep1_halven && !proef.groep1_tienden)
        proef.groep1_halven = true;
    if (!proef.groep2_halven && !proef.groep2_tienden)
        proef.groep2_tienden = true;

    chkFocus = codeHippodar::rekenmachine_focus;
    // Checking the box shows the hint again, now on the default steps.
    if (codeHippodar::rekenmachine_honderdtallen != chkHonderdtallen) {
        chkHonderdtallen = codeHippodar::rekenmachine_honderdtallen;
        toon_toelichting();
    }

    lees_juryleden();

    bouw_grids(rekenmachinekader::aantal_kolommen(proef));
    // Restores into grids that bouw_grids has already sized, before rasters_tonen redraws them.
    herstel_detail();
    rasters_tonen({&eindgrid});

    vul_lblProefID();
    // Rows 1 to 8 of the summary grid, in the order vul_eindgrid fills them; row 3 stays an empty
    // separator, and row 0 holds the captions.
    const char16_t* regels[] = {u"Technical points",  u"Quality points",   u"",
                                u"Technical score in %", u"Quality score in %", u"TOTAL score in %",
                                u"Penalty in %",      u"FINAL score in %"};
    for (int r = 1; r <= 8; ++r)
        eindgrid.setTextMatrix(r, 0, QString::fromUtf16(regels[r - 1]));
    zet_invoermodus();
    // Last, so that a store without changes finds the grids as the computation left them.
    bereken_alles();
}

void frmRekenmachineDressuur7Model::bouw_grids(int n)
{
    berekend_.vergeet(); // the weights read below are not in the remembered state
    const tPROEF& proef = huidige_proef;
    // The weights, the penalty flags and the group split are copied into fields here, because
    // rekenstand reads those fields.
    rekenproef_ = jury2022::proef_van(proef);
    laatste_techkolom = rekenproef_.laatste_techkolom;
    gewichtsom_tech = rekenproef_.gewichtsom_tech;
    gewichtsom_kwal = rekenproef_.gewichtsom_kwal;
    begin_rasters(n, Stap::helen);
    for (int c = 0; c < n; ++c) {
        const QString gewicht = rekenmachinekader::gewicht(proef, c);
        const bool tech = c <= laatste_techkolom;
        // Each column's step comes from the flags of its own group.
        kolomstap[size_t(c)] = tech ? stap_uit(proef.groep1_tienden, proef.groep1_halven)
                                    : stap_uit(proef.groep2_tienden, proef.groep2_halven);
        grdGewichten.setTextMatrix(0, c, gewicht);
        const double w = rekenproef_.gewicht[size_t(c)];
        // A column counts as a penalty column when it is flagged or its weight is negative. It is
        // shaded red in the weights row and in every judge's cell of that column.
        const bool straf = rekenproef_.straf[size_t(c)] || w < 0;
        if (straf)
            grdGewichten.set_cell_format(0, c, {LICHTROOD, 0, false});
        // A weight above 1 is shaded yellow.
        if (w > 1)
            grdGewichten.set_cell_format(0, c, {GEEL, 0, false});
        // Each column is 300 twips wide, the same width grid_breedte reckons with.
        zet_kolom(c, 300);
        grdScores.setTextMatrix(0, c, QString::number(c + 1));
        if (straf)
            for (int j = 1; j <= aantal_juryleden; ++j)
                grdScores.set_cell_format(j, c, {LICHTROOD, 0, false});
    }
    begin_invoer();
    // Nine rows: the caption row and the eight rows of results. The label column is 2100 twips
    // wide and each judge's column 720.
    bouw_eindgrid(eindgrid, 9, 2100, 720);
}

QString frmRekenmachineDressuur7Model::omgezet_detail(const QString& detail) const
{
    return jury2022::omgezet_detail(detail, huidige_proef, aantal_juryleden);
}

bool frmRekenmachineDressuur7Model::herstel_item(int j, const QString& naam, const QString& waarde)
{
    // All five boxes go through jury2022 together and are written back, even when the item names
    // only one of them.
    jury2022::Juryvakken v = vakken(j);
    const bool gehouden = jury2022::herstel_item(v, naam, waarde);
    zet_vakken(j, v);
    return gehouden;
}

jury2022::Juryvakken frmRekenmachineDressuur7Model::vakken(int j) const
{
    const size_t i = size_t(j);
    return {txtTechStraf[i], txtTechSubtotaal[i], txtArtSubtotaal[i], txtAftrekPerc[i], txtPercentage[i]};
}

void frmRekenmachineDressuur7Model::zet_vakken(int j, const jury2022::Juryvakken& v)
{
    const size_t i = size_t(j);
    txtTechStraf[i] = v.techstraf;
    txtTechSubtotaal[i] = v.techsubtotaal;
    txtArtSubtotaal[i] = v.artsubtotaal;
    txtAftrekPerc[i] = v.aftrekperc;
    txtPercentage[i] = v.percentage;
}

void frmRekenmachineDressuur7Model::registreer()
{
    registreer_voor<frmRekenmachineDressuur7Model>({u"7"}, jury2022::jurywaarden);
}

QString frmRekenmachineDressuur7Model::percentage(int jurylid) const
{
    // Index 0, the control line, is allowed; any index out of range gives an empty text.
    return jurylid >= 0 && jurylid <= MAX_JURY ? txtPercentage[size_t(jurylid)] : QString();
}

int frmRekenmachineDressuur7Model::grid_breedte() const
{
    // Example: 20 columns give 6015, so the minimum of 6600 applies; 25 columns give 7515.
    return std::max(15 + 300 * grdGewichten.Cols(), 6600);
}

bool frmRekenmachineDressuur7Model::strafkolom(int kolom) const
{
    // Only the penalty flag counts here, not a negative weight as in bouw_grids, so a column
    // shaded red for its weight alone gets no tooltip.
    return kolom >= 0 && size_t(kolom) < rekenproef_.straf.size() && rekenproef_.straf[size_t(kolom)];
}

// ---------------------------------------------------------------- arithmetic

void frmRekenmachineDressuur7Model::bereken_subtotalen(int j)
{
    // When totals are typed in directly the subtotals are not derived from the marks. The judge
    // must also have a row in the marks grid.
    if (totalen_invoeren() || j < 1 || j > MAX_JURY || j >= grdScores.Rows())
        return;
    jury2022::Juryvakken v = vakken(j);
    jury2022::bereken_subtotalen(v, rekenproef_, cijfers(grdScores, j), volgt_cijfers_[size_t(j)]);
    zet_vakken(j, v);
}

void frmRekenmachineDressuur7Model::bereken_jurypercentage(int j)
{
    if (j < 1 || j > MAX_JURY)
        return;
    jury2022::Juryvakken v = vakken(j);
    jury2022::bereken_percentage(v, rekenproef_);
    zet_vakken(j, v);
}

void frmRekenmachineDressuur7Model::bereken_alle_juryleden()
{
    // Rows from 1 onward are the judge rows; row 0 holds the numbering.
    for (int j = 1; j < grdScores.Rows(); ++j) {
        bereken_subtotalen(j);
        bereken_jurypercentage(j);
    }
}

void frmRekenmachineDressuur7Model::bereken_eindtotalen()
{
    double st = 0, sq = 0, sp = 0;
    int nt = 0, nq = 0, np = 0;
    for (int j = 1; j <= aantal_juryleden; ++j) {
        const size_t i = size_t(j);
        // A part is averaged only over the judges who have a subtotal for it, and only when the
        // test has weights for that part.
        if (gewichtsom_tech != 0 && !txtTechSubtotaal[i].trimmed().isEmpty()) {
            st += num(txtTechSubtotaal[i]);
            ++nt;
        }
        if (gewichtsom_kwal != 0 && !txtArtSubtotaal[i].trimmed().isEmpty()) {
            sq += num(txtArtSubtotaal[i]);
            ++nq;
        }
        if (!txtAftrekPerc[i].trimmed().isEmpty()) {
            sp += num(txtAftrekPerc[i]);
            ++np;
        }
    }
    // A percent deduction alone shows no final figures.
    if (nt == 0 && nq == 0) {
        lblTechTotaal.clear();
        lblArtTotaal.clear();
        lblStrafTotaal.clear();
        lblEindPercentage.clear();
        return;
    }
    // Example: technical subtotals of 140 and 150 with a weight sum of 20 give 290 / 20 / 2 * 10 =
    // 72.5.
    const double tp = nt > 0 ? st / gewichtsom_tech / nt * 10 : 0;
    const double qp = nq > 0 ? sq / gewichtsom_kwal / nq * 10 : 0;
    const double pp = np > 0 ? sp / np : 0;
    lblTechTotaal = nt > 0 ? procent(tp) : QString();
    lblArtTotaal = nq > 0 ? procent(qp) : QString();
    lblStrafTotaal = np > 0 ? procent(pp) : QString();
    // A part without judge values counts as 0; a part the test does not have is left out.
    const int delen = (gewichtsom_tech != 0 ? 1 : 0) + (gewichtsom_kwal != 0 ? 1 : 0);
    // Example: 72.5 and 70 over two parts, less a deduction of 1, give 71.25 - 1 = 70.25. A test
    // without quality weights gives the technical percentage less the deduction.
    lblEindPercentage = procent((tp + qp) / std::max(delen, 1) - pp);
}

void frmRekenmachineDressuur7Model::vul_eindgrid()
{
    // Judges fill columns 1 up to the one before the last, and the last column holds the means.
    const int laatste = eindgrid.Cols() - 1;
    if (laatste < 1 || eindgrid.Rows() < 9)
        return;
    // Only the points rows take their mean over the judges' cells.
    std::array<std::vector<QString>, 3> rijen;
    for (auto& rij : rijen)
        rij.reserve(size_t(std::max(aantal_juryleden, 0)));
    // Judges beyond the grid's judge columns are left out.
    for (int j = 1; j <= aantal_juryleden && j < laatste; ++j) {
        const size_t i = size_t(j);
        const auto deel = [](const QString& pnt, int som) {
            // Example: 140 points at a technical weight sum of 20 give 10 * 140 / 20 = 70.
            return pnt.trimmed().isEmpty() || som == 0 ? QString() : procent(10 * num(pnt) / som);
        };
        const QString tech = deel(txtTechSubtotaal[i], gewichtsom_tech);
        const QString kwal = deel(txtArtSubtotaal[i], gewichtsom_kwal);
        // The total is only shown for a judge who has a percentage.
        const QString totaal = txtPercentage[i].trimmed().isEmpty() ? QString() : rekenmachinekader::gemiddelde({tech, kwal});
        // The position in this list is the summary row; rows 0 and 3 stay empty.
        const QString cellen[9] = {{}, txtTechSubtotaal[i], txtArtSubtotaal[i], {}, tech, kwal, totaal, txtAftrekPerc[i], txtPercentage[i]};
        for (int r = 1; r <= 8; ++r)
            eindgrid.setTextMatrix(r, j, cellen[r]);
        // Only the points rows collect the judges' cells; the other means come from
        // bereken_eindtotalen.
        rijen[1].push_back(cellen[1]);
        rijen[2].push_back(cellen[2]);
    }
    eindgrid.setTextMatrix(1, laatste, rekenmachinekader::gemiddelde(rijen[1]));
    eindgrid.setTextMatrix(2, laatste, rekenmachinekader::gemiddelde(rijen[2]));
    eindgrid.setTextMatrix(4, laatste, lblTechTotaal);
    eindgrid.setTextMatrix(5, laatste, lblArtTotaal);
    eindgrid.setTextMatrix(6, laatste, rekenmachinekader::gemiddelde({lblTechTotaal, lblArtTotaal}));
    eindgrid.setTextMatrix(7, laatste, lblStrafTotaal);
    eindgrid.setTextMatrix(8, laatste, lblEindPercentage);
}

void frmRekenmachineDressuur7Model::bereken_alles()
{
    // The state is read before the computation to compare it and after it to remember it, so a
    // call without changes does nothing.
    berekend_.zo_nodig([this] { return rekenstand(); }, [this] {
        bereken_alle_juryleden();
        bereken_eindtotalen();
        vul_eindgrid();
    });
}

frmRekenmachineDressuur7Model::Rekenstand frmRekenmachineDressuur7Model::rekenstand() const
{
    // The grids' revision counters take in every cell edit, and the outputs themselves are part of
    // the state, so a changed output also forces the next run.
    return {grdScores.revision(),
            eindgrid.revision(),
            txtTechStraf,
            txtTechSubtotaal,
            txtArtSubtotaal,
            txtAftrekPerc,
            txtPercentage,
            {lblTechTotaal, lblArtTotaal, lblStrafTotaal, lblEindPercentage},
            volgt_cijfers_,
            chkFocus,
            gewichtsom_tech,
            gewichtsom_kwal,
            laatste_techkolom,
            aantal_juryleden};
}

// ---------------------------------------------------------------- store

bool frmRekenmachineDressuur7Model::opslag(bool controleren)
{
    using namespace codeHippodar;
    begin_opslag();
    // The focus choice is kept for the next calculator.
    rekenmachine_focus = int16_t(chkFocus);
    // Makes the final percentage current before it is checked and stored.
    bereken_alles();

    if (controleren) {
        if (!totaal_akkoord(lblEindPercentage, vorig_totaal))
            return false;
        QStringList regels;
        for (int j = 1; j <= aantal_juryleden; ++j) {
            const QString bij = QStringLiteral("Bij ") + lblJury[size_t(j)];
            // The technical columns run from 0 to laatste_techkolom and the quality columns from
            // there to the last. Each judge gives at most one line per part, and all the lines go
            // into a single question.
            if (onvolledig(j, 0, laatste_techkolom))
                regels.append(bij + QStringLiteral(" zijn 1 of meer punten van de technical score niet ingevuld."));
            if (onvolledig(j, laatste_techkolom + 1, grdScores.Cols() - 1))
                regels.append(bij + QStringLiteral(" zijn 1 of meer punten van de quality scores niet ingevuld."));
        }
        if (!regels.isEmpty() && !rekenmachinekader::doorgaan(regels.join(QStringLiteral("\r\n"))))
            return false;
    }

    // Without a valid entry number there is no detail string to keep the marks in: nothing is stored.
    if (!rekenmachinekader::geldig_inr(huidige_inr))
        return true;
    // The final percentage goes into the schedule's column kolommen.a[1] for the current row.
    grdRooster().setTextMatrix(huidige_rij, kolommen.a[1], lblEindPercentage);
    bewaar_detail();
    return true;
}

void frmRekenmachineDressuur7Model::bewaar_jurylid(dressuurdetail::Schrijver& items, int j) const
{
    const size_t i = size_t(j);
    // Every column is written, the empty ones included. The "as" item is always written empty.
    for (int c = 0; c < grdScores.Cols(); ++c)
        items.voeg_toe(j, c, grdScores.TextMatrix(j, c));
    items.voeg_toe(j, QStringLiteral("ts"), txtTechStraf[i]);
    items.voeg_toe(j, QStringLiteral("t"), txtTechSubtotaal[i]);
    items.voeg_toe(j, QStringLiteral("as"), {});
    items.voeg_toe(j, QStringLiteral("a"), txtArtSubtotaal[i]);
    items.voeg_toe(j, QStringLiteral("m"), txtAftrekPerc[i]);
    items.voeg_toe(j, QStringLiteral("s"), txtPercentage[i]);
}

// ---------------------------------------------------------------- entry

void frmRekenmachineDressuur7Model::toon_toelichting()
{
    const tPROEF& p = huidige_proef;
    QString tech = QStringLiteral("Voor de technical scores mogen alleen hele punten worden gegeven");
    // Tenths win over halves when both are set.
    if (p.groep1_tienden)
        tech = QStringLiteral("Voor de technical score mogen tiende punten worden gegeven.");
    else if (p.groep1_halven)
        tech = QStringLiteral("Voor de technical score mogen halve punten worden gegeven.");
    QString kwal = QStringLiteral("Voor de quality score mogen alleen hele punten worden gegeven.");
    if (p.groep2_tienden)
        kwal = QStringLiteral("Voor de quality score mogen mogen tiende punten worden gegeven.");
    else if (p.groep2_halven)
        kwal = QStringLiteral("Voor de quality score mogen  mogen halve punten worden gegeven.");
    lblToelichting = tech + u' ' + kwal + rekenmachinekader::invoerhints_groep1(p, chkHonderdtallen == 1);
    // The checkbox caption follows the technical group only: tenths when that group allows them,
    // otherwise halves.
    chkHonderdtallen_Caption = rekenmachinekader::honderdtallen_tekst(p.groep1_tienden ? Stap::tienden : Stap::halven);
}

void frmRekenmachineDressuur7Model::zet_invoermodus()
{
    // The grid's background colour shows whether totals are typed in or derived from the marks.
    grdScores.setBackColor(totalen_invoeren() ? vbcolor::vb3DLight : vbcolor::vbWindowBackground);
}

std::vector<QStringList> frmRekenmachineDressuur7Model::juryrijen() const
{
    // The rows are indexed by grid row, so index 0 stays an empty list.
    std::vector<QStringList> rijen(size_t(grdScores.Rows()));
    for (int r = 1; r < grdScores.Rows(); ++r)
        for (int c = 0; c < grdScores.Cols(); ++c)
            rijen[size_t(r)].append(grdScores.TextMatrix(r, c));
    return rijen;
}

void frmRekenmachineDressuur7Model::na_raster_toets(const Invoeruitkomst& uitkomst, const std::vector<QStringList>& voor)
{
    if (uitkomst.naar_plaatshouder)
        focus = Focus{Doel::Textaaa, grdScores.Row()};
    const std::vector<QStringList> na = juryrijen();
    // Any judge row whose marks changed under the key gets its points following the marks from
    // then on. Rows past the fifth judge are skipped.
    for (size_t r = 1; r < na.size() && r <= MAX_JURY; ++r)
        if (r >= voor.size() || na[r] != voor[r])
            volgt_cijfers_[r] = true;
    bereken_alles();
}

void frmRekenmachineDressuur7Model::grdScores_KeyDown(int& KeyCode, int Shift)
{
    // Snapshot taken before the key, so na_raster_toets can see which rows changed.
    const std::vector<QStringList> voor = juryrijen();
    na_raster_toets(invoer_.KeyDown(KeyCode, Shift, codeHippodar::numlock_aan()), voor);
}

void frmRekenmachineDressuur7Model::grdScores_KeyPress(int& KeyAscii)
{
    const std::vector<QStringList> voor = juryrijen();
    na_raster_toets(invoer_.KeyPress(KeyAscii, chkHonderdtallen == 1), voor);
}

void frmRekenmachineDressuur7Model::Textaaa_KeyPress(int index, int KeyAscii)
{
    // Enter moves on to the same judge's percent deduction.
    if (KeyAscii == vbkeys::vbKeyReturn)
        focus = Focus{Doel::txtAftrekPerc, index};
}

void frmRekenmachineDressuur7Model::box_keypress(int index, int& KeyAscii, const Vakken& vakken)
{
    // vaktoets returns true only for Enter. That key is then swallowed and the focus goes to the
    // next control; other keys are filtered by vaktoets itself.
    if (index < 1 || index > MAX_JURY || !vaktoets(KeyAscii, vakken[size_t(index)]))
        return;
    KeyAscii = 0;
    focus = Focus{Doel::volgende, index};
}

void frmRekenmachineDressuur7Model::txtTechStraf_KeyPress(int index, int& KeyAscii)
{
    box_keypress(index, KeyAscii, txtTechStraf);
}

void frmRekenmachineDressuur7Model::txtTechSubtotaal_KeyPress(int index, int& KeyAscii)
{
    box_keypress(index, KeyAscii, txtTechSubtotaal);
}

void frmRekenmachineDressuur7Model::txtArtSubtotaal_KeyPress(int index, int& KeyAscii)
{
    box_keypress(index, KeyAscii, txtArtSubtotaal);
}

void frmRekenmachineDressuur7Model::txtAftrekPerc_KeyPress(int index, int& KeyAscii)
{
    // Taken before box_keypress, which sets KeyAscii to 0 on Enter.
    const bool enter = KeyAscii == vbkeys::vbKeyReturn;
    box_keypress(index, KeyAscii, txtAftrekPerc);
    // The last judge, and any judge while totals are typed in, gets no jump to the next judge.
    if (enter && index >= 1 && index < aantal_juryleden && !totalen_invoeren())
        naar_volgende_jurylid(index);
}

void frmRekenmachineDressuur7Model::txtTechStraf_KeyUp(int index)
{
    // These handlers compute directly, without going through berekend_; only txtAftrekPerc_KeyUp
    // also refreshes the summary grid.
    bereken_subtotalen(index);
    bereken_jurypercentage(index);
    bereken_eindtotalen();
}

void frmRekenmachineDressuur7Model::txtSubtotaal_KeyUp(int index)
{
    bereken_jurypercentage(index);
    bereken_eindtotalen();
}

void frmRekenmachineDressuur7Model::txtAftrekPerc_KeyUp(int index)
{
    bereken_subtotalen(index);
    bereken_jurypercentage(index);
    bereken_eindtotalen();
    vul_eindgrid();
}

void frmRekenmachineDressuur7Model::chkFocus_Click(int waarde)
{
    chkFocus = waarde;
    // The setting is kept for the next calculator at once, not only on store.
    codeHippodar::rekenmachine_focus = int16_t(waarde);
    zet_invoermodus();
}

void frmRekenmachineDressuur7Model::btnVerplaatsregels_Click(int index)
{
    const int r = grdScores.Row();
    const std::optional<int> naar = verplaatsing(index);
    if (!naar)
        return;
    const int t = *naar;
    const auto heeft_cijfers = [this](int rij) {
        for (int c = 0; c < grdScores.Cols(); ++c)
            if (!grdScores.TextMatrix(rij, c).trimmed().isEmpty())
                return true;
        return false;
    };
    // Points that came from marks follow the marks, also into a row that is left without them.
    const bool volgen = heeft_cijfers(r) || heeft_cijfers(t) || volgt_cijfers_[size_t(r)] || volgt_cijfers_[size_t(t)];
    verplaats_scores(r, t);
    // The penalty and the deduction are swapped with the row. Subtotals and percentages are
    // derived again by bereken_alles.
    std::swap(txtTechStraf[size_t(r)], txtTechStraf[size_t(t)]);
    std::swap(txtAftrekPerc[size_t(r)], txtAftrekPerc[size_t(t)]);
    volgt_cijfers_[size_t(r)] = volgt_cijfers_[size_t(t)] = volgen;
    bereken_alles();
}

void frmRekenmachineDressuur7Model::grdGewichten_MouseMove(int kolom)
{
    // Cleared first, so a column that is no penalty column shows no tooltip.
    grdGewichten_ToolTipText.clear();
    if (strafkolom(kolom))
        grdGewichten_ToolTipText = kolom <= laatste_techkolom
                                       ? QStringLiteral("penalty percentage technical faults (0.5, 1.0, etc.)")
                                       : QStringLiteral("penalty percentage quality faults (0.5, 1.0, etc.)");
}
