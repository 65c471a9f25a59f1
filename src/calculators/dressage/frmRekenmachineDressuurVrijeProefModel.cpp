/*
 * Calculator model for free tests, with the per-judge sums delegated to vrijeproefjury. Form_Load
 * reads the current test's weights and judges, builds the marks, weights and seven-row summary
 * grids, restores the stored detail and computes. For each judge, the captions are packed into a
 * Juryvakken, computed and unpacked again. Means over the judges fill the three totals, and the
 * summary grid copies every judge's column plus the row means. bereken_alles runs through
 * berekend_ with a Rekenstand snapshot of everything it reads or writes. opslag recalculates, can
 * refuse on a total mismatch, then writes the schedule row and the detail string.
 */
#include "calculators/dressage/frmRekenmachineDressuurVrijeProefModel.h"

#include "calculators/dressage/Beslismoment.h"
#include "calculators/dressage/Rekenmachinekader.h"
#include "calculators/dressage/VrijeProefjury.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarToetsenbord.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "platform/VbColor.h"
#include "platform/VbKeys.h"

#include <algorithm>

using codeHippodar::huidige_proef;
using codeHippodar::roosterinfo;

namespace {

// Every caption is read back as a number through this helper, so all arithmetic parses text the
// same way.
double num(const QString& tekst)
{
    return rekenmachinekader::getal(tekst);
}

} // namespace

// The base model gets the help context 612.
frmRekenmachineDressuurVrijeProefModel::frmRekenmachineDressuurVrijeProefModel() : Rekenmachinemodel(HELPCONTEXT)
{
}

// ---------------------------------------------------------------- load

void frmRekenmachineDressuurVrijeProefModel::Form_Load()
{
    codeHippodar::geannuleerd = true;
    Caption = QStringLiteral("Rekenmachine 5 (") + codeHippodar::proevenlijst_naam + u')';
    lblToelichting[2] = QStringLiteral("1e vergissing is 1 straf%, 2e vergissing is 2 straf% (dus samen 3 straf%), "
                                       "tijdsoverschrijding is 2 straf%\r\nEr kunnen dus maximaal 5 straf% worden gegeven.");
    naamlabel = rekenmachinekader::naamregel(codeHippodar::huidige_rij);
    // Kept so that opslag can compare the newly computed final percentage against it.
    vorig_totaal = rekenmachinekader::vorig_totaal(codeHippodar::huidige_rij);
    chkHonderdtallen = codeHippodar::rekenmachine_honderdtallen;
    toon_toelichting();
    lees_juryleden();

    // The grids are built before the stored detail is restored, and the arithmetic runs last, on
    // the restored marks.
    bouw_grids(rekenmachinekader::aantal_kolommen(huidige_proef));
    herstel_detail();
    rasters_tonen({&eindgrid});
    bereken_alles();
    vul_lblProefID();
}

void frmRekenmachineDressuurVrijeProefModel::bouw_grids(int n)
{
    berekend_.vergeet(); // the weights read below are not in the remembered state
    const tPROEF& proef = huidige_proef;
    // The test's sums are copied into form fields so that they become part of the Rekenstand
    // snapshot.
    rekenproef_ = vrijeproefjury::proef_van(proef);
    laatste_paardkolom = rekenproef_.laatste_paardkolom;
    gewichtsom_paard = rekenproef_.gewichtsom_paard;
    gewichtsom_ruiter = rekenproef_.gewichtsom_ruiter;
    begin_rasters(n, Stap::halven);
    // The two extra parts are 1-based column numbers; for example, extra_onderdeel1 "4" colours
    // column index 3 light green as a decision moment.
    const double beslis1 = num(proef.extra_onderdeel1), beslis2 = num(proef.extra_onderdeel2);
    for (int c = 0; c < n; ++c) {
        grdGewichten.setTextMatrix(0, c, rekenproef_.gewichten[size_t(c)]);
        const bool beslis = c + 1 == beslis1 || c + 1 == beslis2;
        grdGewichten.set_cell_format(0, c, {beslis ? LICHTGROEN : vbcolor::vbWindowBackground, 0, false});
        // Each mark column is 300 twips wide.
        zet_kolom(c, 300);
        // Row 0 of the marks grid numbers the columns 1 to n.
        grdScores.setTextMatrix(0, c, QString::number(c + 1));
    }
    begin_invoer();
    lblTechGewicht = QString::number(gewichtsom_paard);
    lblArtGewicht = QString::number(gewichtsom_ruiter);

    // The summary grid has a header row plus six labelled rows, so rows 1 to 6 take regels[0] to
    // regels[5].
    bouw_eindgrid(eindgrid, 7, 2040, 630);
    const char16_t* regels[] = {u"Totaal beoordeling paard", u"Totaal beoordeling ruiter", u"Totaal resultaat",
                                u"Totaal score in %", u"Strafpunten in %", u"Eindresultaat in  %"};
    for (int r = 1; r <= 6; ++r)
        eindgrid.setTextMatrix(r, 0, QString::fromUtf16(regels[r - 1]));
}

bool frmRekenmachineDressuurVrijeProefModel::herstel_item(int j, const QString& naam, const QString& waarde)
{
    // A restored item is applied to a copy of judge j's boxes, which is then written back; the
    // return says whether vrijeproefjury kept it.
    vrijeproefjury::Juryvakken v = vakken(j);
    const bool gehouden = vrijeproefjury::herstel_item(v, naam, waarde);
    zet_vakken(j, v);
    return gehouden;
}

vrijeproefjury::Juryvakken frmRekenmachineDressuurVrijeProefModel::vakken(int j) const
{
    const size_t i = size_t(j);
    // The field order here must match zet_vakken, since each Juryvakken field maps to one caption
    // array.
    return {txtAftrek[i], lblTechSubtotaal[i], lblArtSubtotaal[i], lblPercSubtotaal[i], lblPercentage[i]};
}

void frmRekenmachineDressuurVrijeProefModel::zet_vakken(int j, const vrijeproefjury::Juryvakken& v)
{
    const size_t i = size_t(j);
    txtAftrek[i] = v.aftrek;
    lblTechSubtotaal[i] = v.techsubtotaal;
    lblArtSubtotaal[i] = v.artsubtotaal;
    lblPercSubtotaal[i] = v.percsubtotaal;
    lblPercentage[i] = v.percentage;
}

void frmRekenmachineDressuurVrijeProefModel::registreer()
{
    // Registers this calculator for test type "V", with vrijeproefjury::jurywaarden as its
    // per-judge values.
    registreer_voor<frmRekenmachineDressuurVrijeProefModel>({u"V"}, vrijeproefjury::jurywaarden);
}

QString frmRekenmachineDressuurVrijeProefModel::percentage(int jurylid) const
{
    // Out-of-range judges give an empty string; index 0 is accepted and returns the unused slot.
    return jurylid >= 0 && jurylid <= MAX_JURY ? lblPercentage[size_t(jurylid)] : QString();
}

QString frmRekenmachineDressuurVrijeProefModel::tech_subtotaal(int jurylid) const
{
    return jurylid >= 0 && jurylid <= MAX_JURY ? lblTechSubtotaal[size_t(jurylid)] : QString();
}

// ---------------------------------------------------------------- arithmetic

void frmRekenmachineDressuurVrijeProefModel::bereken_jurylid(int j)
{
    // Judge j's marks are read from row j, so j must also be an existing row of grdScores.
    if (j < 1 || j > MAX_JURY || j >= grdScores.Rows())
        return;
    vrijeproefjury::Juryvakken v = vakken(j);
    vrijeproefjury::bereken(v, rekenproef_, cijfers(grdScores, j));
    zet_vakken(j, v);
}

void frmRekenmachineDressuurVrijeProefModel::bereken_alle_juryleden()
{
    // The loop runs over the grid's rows; bereken_jurylid drops any row above MAX_JURY.
    for (int j = 1; j < grdScores.Rows(); ++j)
        bereken_jurylid(j);
}

void frmRekenmachineDressuurVrijeProefModel::bereken_eindtotalen()
{
    // The mean of the judges' captions that are not empty, read back as shown.
    const auto gemiddelde = [this](const Vakken& vakken, double& uit) {
        double som = 0;
        int aantal = 0;
        // Blank captions are skipped rather than counted as zero: for "60.00", "" and "70.00", som
        // is 130 and aantal is 2, giving a mean of 65.
        for (int j = 1; j <= aantal_juryleden; ++j)
            if (!vakken[size_t(j)].trimmed().isEmpty()) {
                som += num(vakken[size_t(j)]);
                ++aantal;
            }
        uit = aantal > 0 ? som / aantal : 0;
        return aantal > 0;
    };
    double paard = 0, ruiter = 0, eind = 0;
    // A total needs at least one judge and a nonzero weight sum, which keeps the division below
    // from hitting zero.
    const bool p = gemiddelde(lblTechSubtotaal, paard) && gewichtsom_paard != 0;
    const bool r = gemiddelde(lblArtSubtotaal, ruiter) && gewichtsom_ruiter != 0;
    const bool e = gemiddelde(lblPercentage, eind);
    // The mean is scaled by 10 and divided by the weight sum: a mean of 150 with weight sum 20
    // gives 75, shown with two decimals.
    lblPaardTotaal = p ? rekenmachinekader::patroon(10 * paard / gewichtsom_paard, 2) : QString();
    lblRuiterTotaal = r ? rekenmachinekader::patroon(10 * ruiter / gewichtsom_ruiter, 2) : QString();
    lblEindPercentage = e ? rekenmachinekader::patroon(eind, 2) : QString();
}

void frmRekenmachineDressuurVrijeProefModel::vul_eindgrid()
{
    // The last column holds the means, so judges fill columns 1 to laatste - 1 and never overwrite
    // it.
    const int laatste = eindgrid.Cols() - 1;
    if (laatste < 1 || eindgrid.Rows() < 7)
        return;
    std::array<std::vector<QString>, 7> rijen;
    for (auto& rij : rijen)
        rij.reserve(size_t(std::max(aantal_juryleden, 0)));
    for (int j = 1; j <= aantal_juryleden && j < laatste; ++j) {
        const size_t i = size_t(j);
        // Per judge, the total is the horse subtotal plus the rider subtotal, reformatted to two
        // decimals.
        const QString totaal =
            rekenmachinekader::patroon(num(lblTechSubtotaal[i]) + num(lblArtSubtotaal[i]), 2);
        // Element 0 stays empty so that cellen[r] lines up with summary row r; row 5 shows the
        // judge's penalty box.
        const QString cellen[7] = {{}, lblTechSubtotaal[i], lblArtSubtotaal[i], totaal, lblPercSubtotaal[i], txtAftrek[i], lblPercentage[i]};
        for (int r = 1; r <= 6; ++r) {
            eindgrid.setTextMatrix(r, j, cellen[r]);
            // Each row's texts are collected for its mean; rijen[0] stays unused.
            rijen[size_t(r)].push_back(cellen[r]);
        }
    }
    for (int r = 1; r <= 6; ++r)
        eindgrid.setTextMatrix(r, laatste, rekenmachinekader::gemiddelde(rijen[size_t(r)]));
}

void frmRekenmachineDressuurVrijeProefModel::bereken_alles()
{
    // The snapshot lambda and the recomputation go to berekend_ together; all three steps run in
    // order, since the totals read the judges' captions and the grid reads both.
    berekend_.zo_nodig([this] { return rekenstand(); }, [this] {
        bereken_alle_juryleden();
        bereken_eindtotalen();
        vul_eindgrid();
    });
}

frmRekenmachineDressuurVrijeProefModel::Rekenstand frmRekenmachineDressuurVrijeProefModel::rekenstand() const
{
    // Grid revisions stand in for the marks, while the captions, totals, weight sums and judge
    // count are copied in full.
    return {grdScores.revision(),
            eindgrid.revision(),
            txtAftrek,
            lblTechSubtotaal,
            lblArtSubtotaal,
            lblPercSubtotaal,
            lblPercentage,
            {lblPaardTotaal, lblRuiterTotaal, lblEindPercentage},
            laatste_paardkolom,
            gewichtsom_paard,
            gewichtsom_ruiter,
            aantal_juryleden};
}

// ---------------------------------------------------------------- store

bool frmRekenmachineDressuurVrijeProefModel::opslag(bool controleren)
{
    using namespace codeHippodar;
    // Recalculating before the check makes sure the stored captions match the current marks.
    begin_opslag();
    bereken_alles();
    // With controleren set, a final percentage that totaal_akkoord rejects against vorig_totaal
    // returns false before anything is written.
    if (controleren && !totaal_akkoord(lblEindPercentage, vorig_totaal))
        return false;

    // Without a valid entry number there is no detail string to keep the marks in: nothing is stored.
    if (!rekenmachinekader::geldig_inr(huidige_inr))
        return true;
    FlexGrid& rooster = grdRooster();
    const int rij = huidige_rij;
    // Score column 1 takes the final percentage and column 2 takes the horse total.
    rooster.setTextMatrix(rij, kolommen.a[1], lblEindPercentage);
    rooster.setTextMatrix(rij, kolommen.a[2], lblPaardTotaal);
    // Only judges showing a final percentage count towards the decision-moment values.
    std::vector<int> met_percentage;
    for (int j = 1; j <= aantal_juryleden; ++j)
        if (!lblPercentage[size_t(j)].trimmed().isEmpty())
            met_percentage.push_back(j);
    // Always percentages, whatever the schedule's notation.
    if (const auto w = beslismomentwaarde(grdScores, huidige_proef.extra_onderdeel1, met_percentage, 2))
        rooster.setTextMatrix(rij, kolommen.a[3], *w);
    if (const auto w = beslismomentwaarde(grdScores, huidige_proef.extra_onderdeel2, met_percentage, 2))
        rooster.setTextMatrix(rij, kolommen.a[4], *w);
    // The detail string is written last, after the schedule cells.
    bewaar_detail();
    return true;
}

void frmRekenmachineDressuurVrijeProefModel::bewaar_jurylid(dressuurdetail::Schrijver& items, int j) const
{
    // Every column of the judge's marks row is stored under its column index; "m" holds the
    // penalty and "s" the final percentage.
    for (int c = 0; c < grdScores.Cols(); ++c)
        items.voeg_toe(j, c, grdScores.TextMatrix(j, c));
    items.voeg_toe(j, QStringLiteral("m"), txtAftrek[size_t(j)]);
    items.voeg_toe(j, QStringLiteral("s"), lblPercentage[size_t(j)]);
}

// ---------------------------------------------------------------- entry

void frmRekenmachineDressuurVrijeProefModel::toon_toelichting()
{
    // The entry hint depends on whether the hundreds checkbox is ticked.
    lblToelichting[1] = rekenmachinekader::invoerhint(Stap::halven, chkHonderdtallen == 1);
}

void frmRekenmachineDressuurVrijeProefModel::na_raster_toets(const Invoeruitkomst& uitkomst)
{
    // After a row's last mark, the focus goes to that judge's focus stop.
    if (uitkomst.naar_plaatshouder)
        focus = Focus{Doel::Textaaa, grdScores.Row()};
    bereken_alles();
}

void frmRekenmachineDressuurVrijeProefModel::grdScores_KeyDown(int& KeyCode, int Shift)
{
    // The Num Lock state is passed along with the key.
    na_raster_toets(invoer_.KeyDown(KeyCode, Shift, codeHippodar::numlock_aan()));
}

void frmRekenmachineDressuurVrijeProefModel::grdScores_KeyPress(int& KeyAscii)
{
    na_raster_toets(invoer_.KeyPress(KeyAscii, chkHonderdtallen == 1));
}

void frmRekenmachineDressuurVrijeProefModel::Textaaa_KeyPress(int index, int KeyAscii)
{
    // Return on a judge's focus stop moves the focus on to that judge's penalty box.
    if (KeyAscii == vbkeys::vbKeyReturn)
        focus = Focus{Doel::txtAftrek, index};
}

void frmRekenmachineDressuurVrijeProefModel::txtAftrek_KeyPress(int index, int& KeyAscii)
{
    if (index < 1 || index > MAX_JURY || !vaktoets(KeyAscii, txtAftrek[size_t(index)]))
        return;
    // Only a key that vaktoets accepts on the penalty box moves on: to the next judge, or from the
    // last judge to OK.
    if (index != aantal_juryleden) {
        naar_volgende_jurylid(index);
    } else {
        // Setting KeyAscii to 0 eats the key, so the window types nothing into the box.
        KeyAscii = 0;
        focus = Focus{Doel::btnOK, 0};
    }
}

void frmRekenmachineDressuurVrijeProefModel::txtAftrek_KeyUp(int index)
{
    // A single judge is recalculated directly, followed by the totals and the summary grid,
    // without going through berekend_.
    bereken_jurylid(index);
    bereken_eindtotalen();
    vul_eindgrid();
}

void frmRekenmachineDressuurVrijeProefModel::grdGewichten_MouseMove(int kolom)
{
    // The tooltip is cleared first, so that any column whose weight is not "-%" shows none.
    grdGewichten_ToolTipText.clear();
    // Columns after laatste_paardkolom get the plain penalty text, and the others get the
    // rider-faults text.
    if (kolom >= 0 && size_t(kolom) < rekenproef_.gewichten.size() && rekenproef_.gewichten[size_t(kolom)] == u"-%")
        grdGewichten_ToolTipText = kolom > laatste_paardkolom
                                       ? QStringLiteral("penalty percentage (0.5, 1.0, etc.)")
                                       : QStringLiteral("penalty percentage rider faults (0.5, 1.0, etc.)");
}
