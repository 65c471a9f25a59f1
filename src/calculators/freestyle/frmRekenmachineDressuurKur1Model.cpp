/*
 * Model behind "Rekenmachine 3" and "Rekenmachine 4". One class serves both, with uitvoering
 * choosing the Kur1 or Kur2 rules. Form_Load reads the current test and row, builds the grids from
 * the test's weights, restores the stored sheet and recomputes. Each judge's boxes are held in
 * parallel arrays indexed by judge number. vakken and zet_vakken copy them into and out of a
 * kurjury::Juryvakken so that all arithmetic runs in kurjury. Key and click handlers recompute
 * what they affect and leave the next focus target in focus for the window. opslag recomputes,
 * asks for confirmation when needed, then writes the final and artistic percentages into the grid
 * row and the sheet.
 */
#include "calculators/freestyle/frmRekenmachineDressuurKur1Model.h"

#include "calculators/dressage/Rekenmachinekader.h"
#include "calculators/freestyle/Kurjury.h"
#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarTekstrecords.h"
#include "core/codeHippodarToetsenbord.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "platform/VbKeys.h"

#include <QLocale>
#include <algorithm>

using codeHippodar::huidige_proef;
using codeHippodar::roosterinfo;

namespace {

using Model = frmRekenmachineDressuurKur1Model;
using kurjury::f3;
using kurjury::waarde;

// A value goes into a TAB-separated detail string: no TAB or line break inside it.
QString opslagwaarde(QString tekst)
{
    // Most values need no change, so they are returned untouched. Otherwise each TAB, CR or LF
    // becomes a space, so "a\tb" is stored as "a b".
    if (!tekst.contains(u'\t') && !tekst.contains(u'\r') && !tekst.contains(u'\n'))
        return tekst;
    for (const QChar teken : {u'\t', u'\r', u'\n'})
        tekst.replace(teken, u' ');
    return tekst;
}

} // namespace

frmRekenmachineDressuurKur1Model::frmRekenmachineDressuurKur1Model(Uitvoering u)
    : Rekenmachinemodel(HELPCONTEXT, {{}, true}), uitvoering(u)
{
}

// ---------------------------------------------------------------- load

void frmRekenmachineDressuurKur1Model::Form_Load()
{
    codeHippodar::geannuleerd = true;
    const tPROEF& proef = huidige_proef;
    const bool kur2 = uitvoering == Uitvoering::Kur2;

    Caption = rekenmachinekader::titel(kur2 ? QStringLiteral("Rekenmachine 4") : QStringLiteral("Rekenmachine 3"));
    naamlabel = rekenmachinekader::naamregel(codeHippodar::huidige_rij);
    eerdere_totaal = rekenmachinekader::vorig_totaal(codeHippodar::huidige_rij);
    chkFocus = codeHippodar::rekenmachine_focus;
    chkHonderdtallen = codeHippodar::rekenmachine_honderdtallen;
    // chkHonderdtallen is set just above because toon_toelichting uses it for its input hints.
    toon_toelichting();

    // The judge count must be known before bouw_grids colours judge rows and sizes eindgrid.
    lees_juryleden();

    rekenproef_ = kurjury::proef_van(proef, uitvoering);
    strafsoort_tech = rekenproef_.strafsoort_tech;
    strafsoort_art = rekenproef_.strafsoort_art;
    strafsoort_totaal = rekenproef_.strafsoort_totaal;
    // In Kur1 proef_van leaves all three types empty, so no penalty box is shown.
    picTechStraf_Visible = !strafsoort_tech.isEmpty();
    picArtStraf_Visible = !strafsoort_art.isEmpty();
    picStraf_Visible = !strafsoort_totaal.isEmpty();
    const QString nl = QStringLiteral("\r\n");
    lblTechStraf = strafsoort_tech == u"@"   ? QStringLiteral("Tech.") + nl + QStringLiteral("straf") + nl + QStringLiteral("abs.")
                   : strafsoort_tech == u"%" ? QStringLiteral("Tech.") + nl + QStringLiteral("straf") + nl + QStringLiteral("%")
                                             : QStringLiteral("Tech. straf %");
    lblArtStraf = strafsoort_art == u"@"   ? QStringLiteral("Art.") + nl + QStringLiteral("straf") + nl + QStringLiteral("abs.")
                  : strafsoort_art == u"%" ? QStringLiteral("Art.") + nl + QStringLiteral("straf") + nl + QStringLiteral("%")
                                           : QStringLiteral("Art. straf %");
    lblTechSubtotaal = QStringLiteral("Tech.") + nl + QStringLiteral("tot.") + nl + QStringLiteral("abs.");
    lblArtSubtotaal = QStringLiteral("Art.") + nl + QStringLiteral("tot.") + nl + QStringLiteral("abs.");
    lblStraf = strafsoort_totaal == u"a"   ? QStringLiteral("Straf") + nl + QStringLiteral("abs.")
               : strafsoort_totaal == u"p" ? QStringLiteral("Straf") + nl + QStringLiteral("%")
                                           : QStringLiteral("Straf %");
    lblTotaal = QStringLiteral("Totaal") + nl + QStringLiteral("%");

    // The grids are sized before the stored sheet is restored into them, and herbereken then runs
    // on the restored values.
    bouw_grids(int(rekenproef_.gewichten.size()));
    herstel_detail();
    herbereken();

    vul_lblProefID();
    // Row labels; rows 4 and 5 name the part's divisor in the secretary's own notation.
    const QString komma = QLocale().decimalPoint();
    // The divisor is the part sum over ten. For example, techgewicht 125 gives 12.5, written with
    // the locale's decimal separator.
    const auto deler = [&](int16_t som) { return conv::number_text(som / 10.0).replace(u'.', komma); };
    // Index 0 is the header row and row 3 is a spacer. Row 7's "Straf%" label appears only in
    // Kur1, the only case in which vul_eindgrid fills that row.
    const QStringList labels{QString(),
                             QStringLiteral("Totaal technische presentatie"),
                             QStringLiteral("Totaal artistieke presentatie"),
                             QString(),
                             QStringLiteral("Totaal technische presentatie/") + deler(techgewicht),
                             QStringLiteral("Totaal artistieke presentatie/") + deler(artgewicht),
                             QStringLiteral("Eindresultaat (max 200)"),
                             kur2 ? QString() : QStringLiteral("Straf%"),
                             QStringLiteral("Eindresultaat in %")};
    for (int r = 1; r < 9; ++r)
        eindgrid.setTextMatrix(r, 0, labels[r]);
    rasters_tonen({&eindgrid});
}

void frmRekenmachineDressuurKur1Model::bouw_grids(int n)
{
    const tPROEF& proef = huidige_proef;
    laatste_techkolom = rekenproef_.laatste_techkolom;
    techgewicht = rekenproef_.techgewicht;
    artgewicht = rekenproef_.artgewicht;
    begin_rasters(n, Stap::helen);

    for (int c = 0; c < n; ++c) {
        gewicht = rekenproef_.gewichten[size_t(c)];
        const bool tech = c <= laatste_techkolom;
        // Each column's entry step follows its own part's setting for tenths or halves.
        kolomstap[size_t(c)] = tech ? stap_uit(proef.groep1_tienden, proef.groep1_halven)
                                     : stap_uit(proef.groep2_tienden, proef.groep2_halven);
        zet_kolom(c, kolombreedte);
        grdGewichten.setTextMatrix(0, c, gewicht);
        grdScores.setTextMatrix(0, c, QString::number(c + 1));
        // Penalty columns are tinted light red in the weight row and in every judge row. Weights
        // above 1 are tinted amber.
        if (kurjury::is_strafkolom(rekenproef_, c)) {
            grdGewichten.set_cell_format(0, c, {LICHTROOD, 0, false});
            for (int j = 1; j <= aantal_juryleden; ++j)
                grdScores.set_cell_format(j, c, {LICHTROOD, 0, false});
        } else if (rekenproef_.gewichtwaarden[size_t(c)] > 1) {
            grdGewichten.set_cell_format(0, c, {AMBER, 0, false});
        }
    }
    lblTechGewicht = QString::number(techgewicht);
    lblArtGewicht = QString::number(artgewicht);
    // With no judges there is no data row to freeze a header above, and the current cell falls
    // back to row 0.
    grdScores.setFixedRows(aantal_juryleden >= 1 ? 1 : 0);
    grdScores.set_current_cell(std::min(1, grdScores.Rows() - 1), 0);

    eindgrid.setRedraw(false);
    eindgrid.setRows(9);
    // Column 0 holds the labels, columns 1 to n hold the judges, and the last column holds the
    // means. With 3 judges the grid has 5 columns and the means are in column 4.
    eindgrid.setCols(aantal_juryleden + 2);
    eindgrid.setFixedRows(1);
    eindgrid.setFixedCols(1);
    for (int c = 1; c < eindgrid.Cols(); ++c) {
        eindgrid.setColAlignment(c, flex::flexAlignRightCenter);
        eindgrid.setFixedAlignment(c, flex::flexAlignCenterCenter);
    }
    eindgridkader(eindgrid, eindgrid_kolom0(), 720);
    // The artistic mean stands out as the final one does.
    eindgrid.set_cell_format(5, eindgrid.Cols() - 1, {LICHTCYAAN, 0, true});
}

QString frmRekenmachineDressuurKur1Model::omgezet_detail(const QString& detail) const
{
    // This passes the calculator's own test, Kur variant and judge count to kurjury's conversion.
    return kurjury::omgezet_detail(detail, huidige_proef, uitvoering, aantal_juryleden);
}

bool frmRekenmachineDressuurKur1Model::herstel_item(int j, const QString& naam, const QString& w)
{
    // The judge's boxes are copied out, changed by kurjury and written back, so each field stays
    // in its array.
    kurjury::Juryvakken v = vakken(j);
    const bool gehouden = kurjury::herstel_item(v, uitvoering, naam, w);
    zet_vakken(j, v);
    return gehouden;
}

kurjury::Juryvakken frmRekenmachineDressuurKur1Model::vakken(int j) const
{
    const size_t i = size_t(j);
    // The brace order must follow the field order of Juryvakken, because this aggregate
    // initialisation matches fields by position.
    return {txtTechSubtotaal[i], txtArtSubtotaal[i], lblPercentage[i], txtAftrek[i], chkTijdsoverschrijding[i],
            txtTechStraf[i], txtArtStraf[i], txtStraf[i]};
}

void frmRekenmachineDressuurKur1Model::zet_vakken(int j, const kurjury::Juryvakken& v)
{
    const size_t i = size_t(j);
    txtTechSubtotaal[i] = v.techsubtotaal;
    txtArtSubtotaal[i] = v.artsubtotaal;
    lblPercentage[i] = v.percentage;
    txtAftrek[i] = v.aftrek;
    chkTijdsoverschrijding[i] = v.tijdsoverschrijding;
    txtTechStraf[i] = v.techstraf;
    txtArtStraf[i] = v.artstraf;
    txtStraf[i] = v.straf;
}

void frmRekenmachineDressuurKur1Model::registreer()
{
    // Types "K" and "MK" open Rekenmachine 3, and "K2" and "MK2" open Rekenmachine 4. Each
    // registration also supplies the windowless judge values from jurywaarden.
    registreer_voor<frmRekenmachineDressuurKur1Model, Uitvoering::Kur1>(
        {u"K", u"MK"}, [](const QString& detail, const tPROEF& proef, const DressuurRekenomgeving& omgeving) {
            return kurjury::jurywaarden(detail, proef, omgeving, Uitvoering::Kur1);
        });
    registreer_voor<frmRekenmachineDressuurKur1Model, Uitvoering::Kur2>(
        {u"K2", u"MK2"}, [](const QString& detail, const tPROEF& proef, const DressuurRekenomgeving& omgeving) {
            return kurjury::jurywaarden(detail, proef, omgeving, Uitvoering::Kur2);
        });
}

QString frmRekenmachineDressuurKur1Model::percentage(int jurylid) const
{
    // A judge number outside 1..MAX_JURY gives an empty string.
    return jurylid >= 1 && jurylid <= MAX_JURY ? lblPercentage[size_t(jurylid)] : QString();
}

QString frmRekenmachineDressuurKur1Model::art_subtotaal(int jurylid) const
{
    return jurylid >= 1 && jurylid <= MAX_JURY ? txtArtSubtotaal[size_t(jurylid)] : QString();
}

int frmRekenmachineDressuurKur1Model::grid_breedte() const
{
    const int breedte = 15 + kolombreedte * grdGewichten.Cols();
    // In Kur2 the grid is at least 6015 twips wide. If kolombreedte were 300, ten columns would
    // give 3015, which is raised to 6015.
    return uitvoering == Uitvoering::Kur2 ? std::max(breedte, 6015) : breedte;
}

double frmRekenmachineDressuurKur1Model::getal(const QString& tekst) const
{
    return waarde(tekst);
}

// ---------------------------------------------------------------- arithmetic

void frmRekenmachineDressuurKur1Model::bereken_subtotalen(int j)
{
    // This does nothing while totals are typed by hand, or when judge j has no row in the scores
    // grid.
    if (totalen_invoeren() || j < 1 || j > MAX_JURY || j >= grdScores.Rows())
        return;
    kurjury::Juryvakken v = vakken(j);
    kurjury::bereken_subtotalen(v, rekenproef_, cijfers(grdScores, j), cijfer_getypt_[size_t(j)]);
    zet_vakken(j, v);
}

void frmRekenmachineDressuurKur1Model::bereken_jurypercentage(int j)
{
    if (j < 1 || j > MAX_JURY)
        return;
    kurjury::Juryvakken v = vakken(j);
    kurjury::bereken_percentage(v, rekenproef_);
    zet_vakken(j, v);
}

void frmRekenmachineDressuurKur1Model::bereken_alle_juryleden()
{
    // Rows 1 to Rows - 1 of grdScores are the judge rows.
    for (int j = 1; j < grdScores.Rows(); ++j) {
        bereken_subtotalen(j);
        bereken_jurypercentage(j);
    }
}

void frmRekenmachineDressuurKur1Model::bereken_gemiddelden()
{
    double st = 0, sa = 0, sp = 0;
    int n = 0;
    for (int j = 1; j <= aantal_juryleden; ++j) {
        const size_t i = size_t(j);
        // A judge with no percentage is left out of all three means.
        if (lblPercentage[i].trimmed().isEmpty())
            continue;
        st += waarde(txtTechSubtotaal[i]);
        sa += waarde(txtArtSubtotaal[i]);
        sp += waarde(lblPercentage[i]);
        ++n;
    }
    if (n == 0) {
        lblTechPercentage.clear();
        lblArtPercentage.clear();
        lblEindPercentage.clear();
        return;
    }
    // A part's mean percentage is ten times the mean subtotal over the part sum. Subtotals 700 and
    // 720 with techgewicht 100 give 71.000.
    lblTechPercentage = techgewicht != 0 ? f3(10 * (st / techgewicht / n)) : QString();
    lblArtPercentage = artgewicht != 0 ? f3(10 * (sa / artgewicht / n)) : QString();
    lblEindPercentage = f3(sp / n);
}

void frmRekenmachineDressuurKur1Model::vul_eindgrid()
{
    if (eindgrid.Rows() < 9)
        return;
    for (int j = 1; j <= aantal_juryleden; ++j) {
        const size_t i = size_t(j);
        // deel resets p to 0 for an empty total, so row 6 then adds only the other part.
        const auto deel = [](const QString& totaal, int16_t som, double& p) {
            p = 0;
            if (totaal.isEmpty() || som == 0)
                return QString();
            p = 10 * waarde(totaal) / som;
            return f3(p);
        };
        double t = 0, a = 0;
        eindgrid.setTextMatrix(1, j, txtTechSubtotaal[i]);
        eindgrid.setTextMatrix(2, j, txtArtSubtotaal[i]);
        eindgrid.setTextMatrix(4, j, deel(txtTechSubtotaal[i], techgewicht, t));
        eindgrid.setTextMatrix(5, j, deel(txtArtSubtotaal[i], artgewicht, a));
        eindgrid.setTextMatrix(6, j, lblPercentage[i].isEmpty() ? QString() : f3(t + a));
        if (uitvoering == Uitvoering::Kur1)
            eindgrid.setTextMatrix(7, j, txtAftrek[i]);
        eindgrid.setTextMatrix(8, j, lblPercentage[i]);
    }
    const int gem = eindgrid.Cols() - 1;
    // The last column shows the mean of the judges' non-empty cells in each listed row. Row 7, the
    // deduction, gets no mean.
    for (const int r : {1, 2, 4, 5, 6, 8}) {
        double som = 0;
        int n = 0;
        for (int j = 1; j <= aantal_juryleden; ++j)
            if (!eindgrid.TextMatrix(r, j).trimmed().isEmpty()) {
                som += waarde(eindgrid.TextMatrix(r, j));
                ++n;
            }
        eindgrid.setTextMatrix(r, gem, n == 0 ? QString() : f3(som / n));
    }
}

void frmRekenmachineDressuurKur1Model::herbereken()
{
    // The order matters: the means read each judge's boxes, and eindgrid reads both the boxes and
    // the means.
    bereken_alle_juryleden();
    bereken_gemiddelden();
    vul_eindgrid();
}

// ---------------------------------------------------------------- store

bool frmRekenmachineDressuurKur1Model::opslag(bool toon)
{
    using namespace codeHippodar;
    begin_opslag();
    rekenmachine_focus = int16_t(chkFocus);
    // The recompute comes before the checks so that the stored values match what is on screen.
    herbereken();

    // When toon is set, a refused total check or a judge not confirmed as filled returns false
    // before anything is written.
    if (toon) {
        if (!totaal_akkoord(lblEindPercentage, eerdere_totaal))
            return false;
        for (int j = 1; j <= aantal_juryleden; ++j)
            if (!ingevuld_akkoord(j))
                return false;
    }

    FlexGrid& rooster = grdRooster();
    const int rij = huidige_rij;
    // The grid row gets the final percentage and the artistic mean. An entry number that is not
    // valid stops before the sheet is saved but still returns true.
    rooster.setTextMatrix(rij, kolommen.a[1], lblEindPercentage);
    rooster.setTextMatrix(rij, kolommen.a[2], lblArtPercentage);
    rooster.clear_error();
    // Without a valid entry number there is no detail string to keep the sheet in.
    if (!rekenmachinekader::geldig_inr(huidige_inr))
        return true;

    bewaar_detail();
    return true;
}

void frmRekenmachineDressuurKur1Model::bewaar_jurylid(dressuurdetail::Schrijver& items, int j) const
{
    const size_t i = size_t(j);
    for (int c = 0; c < grdScores.Cols(); ++c)
        items.voeg_toe(j, c, opslagwaarde(grdScores.TextMatrix(j, c)));
    // These names mirror herstel_item. "m" carries txtStraf in Kur2 and txtAftrek in Kur1. "o" is
    // written as 1 only when the time fault box is exactly 1.
    if (uitvoering == Uitvoering::Kur2) {
        items.voeg_toe(j, QStringLiteral("ts"), opslagwaarde(txtTechStraf[i]));
        items.voeg_toe(j, QStringLiteral("t"), opslagwaarde(txtTechSubtotaal[i]));
        items.voeg_toe(j, QStringLiteral("as"), opslagwaarde(txtArtStraf[i]));
        items.voeg_toe(j, QStringLiteral("a"), opslagwaarde(txtArtSubtotaal[i]));
        items.voeg_toe(j, QStringLiteral("m"), opslagwaarde(txtStraf[i]));
    } else {
        items.voeg_toe(j, QStringLiteral("t"), opslagwaarde(txtTechSubtotaal[i]));
        items.voeg_toe(j, QStringLiteral("a"), opslagwaarde(txtArtSubtotaal[i]));
        items.voeg_toe(j, QStringLiteral("o"), QString::number(chkTijdsoverschrijding[i] == 1 ? 1 : 0));
        items.voeg_toe(j, QStringLiteral("m"), opslagwaarde(txtAftrek[i]));
    }
    items.voeg_toe(j, QStringLiteral("s"), opslagwaarde(lblPercentage[i]));
}

// ---------------------------------------------------------------- entry

void frmRekenmachineDressuurKur1Model::toon_toelichting()
{
    const tPROEF& p = huidige_proef;
    const bool kur2 = uitvoering == Uitvoering::Kur2;
    // Tenths win over halves when both are set.
    const QString tech = p.groep1_tienden  ? QStringLiteral("Voor de technische onderdelen mogen tiende punten worden gegeven.")
                         : p.groep1_halven ? QStringLiteral("Voor de technische onderdelen mogen halve punten worden gegeven.")
                                           : QStringLiteral("Voor de technische onderdelen mogen alleen hele punten worden gegeven");
    const QString art = p.groep2_tienden  ? QStringLiteral("Voor de artistieke onderdelen mogen tiende punten worden gegeven.")
                        : p.groep2_halven ? QStringLiteral("Voor de artistieke onderdelen mogen halve punten worden gegeven.")
                                          : QStringLiteral("Voor de artistieke onderdelen mogen alleen hele punten worden gegeven.");
    // Kur2 places the two sentences on separate lines, and Kur1 joins them with a space.
    lblToelichting = tech + (kur2 ? QStringLiteral("\r\n") : QStringLiteral(" ")) + art +
                     rekenmachinekader::invoerhints_groep1(p, chkHonderdtallen == 1);
    chkHonderdtallen_Caption = rekenmachinekader::honderdtallen_tekst(stap_uit(p.groep1_tienden, p.groep1_halven));
}

void frmRekenmachineDressuurKur1Model::markeer_getypt(int rij1, int rij2)
{
    // The range is clamped to judge rows 1..MAX_JURY, and a reversed range marks nothing. A marked
    // judge gets its subtotals recomputed even after its last mark is cleared.
    for (int r = std::max(rij1, 1); r <= std::min(rij2, int(MAX_JURY)); ++r)
        cijfer_getypt_[size_t(r)] = true;
}

void frmRekenmachineDressuurKur1Model::na_rijeinde(bool voorbij)
{
    // This acts only when input has just passed the row's end stop.
    if (!voorbij)
        return;
    const int rij = grdScores.Row();
    // The second calculator goes on from the row's end stop straight to the overall penalty.
    if (uitvoering == Uitvoering::Kur2 && picStraf_Visible)
        focus = Focus{Doel::txtStraf, rij};
    else
        focus = Focus{Doel::Textaaa, rij};
}

void frmRekenmachineDressuurKur1Model::grdScores_KeyDown(int& KeyCode, int Shift)
{
    // The keypad's 0 sends Insert while NumLock is off: then it enters the ten.
    const Invoeruitkomst uitkomst = invoer_.KeyDown(KeyCode, Shift, codeHippodar::numlock_uit());
    // Every row between Row and RowSel is marked, whether or not its cells changed.
    markeer_getypt(std::min(grdScores.Row(), grdScores.RowSel()), std::max(grdScores.Row(), grdScores.RowSel()));
    na_rijeinde(uitkomst.naar_plaatshouder);
    herbereken();
}

void frmRekenmachineDressuurKur1Model::grdScores_KeyPress(int& KeyAscii)
{
    // The cell is captured before KeyPress because the input may move the cursor. A judge is
    // marked only when that cell's text actually changed.
    const int rij = grdScores.Row();
    const QString voor = grdScores.TextMatrix(rij, grdScores.Col());
    const int kolom = grdScores.Col();
    const Invoeruitkomst uitkomst = invoer_.KeyPress(KeyAscii, chkHonderdtallen == 1);
    if (grdScores.TextMatrix(rij, kolom) != voor)
        markeer_getypt(rij, rij);
    na_rijeinde(uitkomst.naar_plaatshouder);
    herbereken();
}

void frmRekenmachineDressuurKur1Model::grdGewichten_MouseMove(int kolom)
{
    grdGewichten_ToolTipText.clear();
    // A tooltip appears only over "-%" columns. Technical columns get the faults text and artistic
    // columns the time-fault text.
    if (kolom < 0 || kolom >= grdGewichten.Cols() || grdGewichten.TextMatrix(0, kolom) != u"-%")
        return;
    grdGewichten_ToolTipText = kolom <= laatste_techkolom
                                   ? QStringLiteral("penalty percentage technical faults (0.5, 1.0, etc.)")
                                   : QStringLiteral("penalty percentage time fault (0.5)");
}

std::vector<Model::Vak> frmRekenmachineDressuurKur1Model::open_vakken() const
{
    const bool totalen = totalen_invoeren();
    // Kur1 opens only the deduction box, or, with hand totals, the two subtotals and then the
    // deduction.
    if (uitvoering == Uitvoering::Kur1)
        return totalen ? std::vector<Vak>{Vak::txtTechSubtotaal, Vak::txtArtSubtotaal, Vak::txtAftrek} : std::vector<Vak>{Vak::txtAftrek};
    // The Kur2 tab order is technical, then artistic, then overall. For example, no hand totals
    // with types "@", empty and "p" give txtTechStraf followed by txtStraf.
    std::vector<Vak> open;
    if (!totalen && picTechStraf_Visible)
        open.push_back(Vak::txtTechStraf);
    if (totalen)
        open.push_back(Vak::txtTechSubtotaal);
    if (!totalen && picArtStraf_Visible)
        open.push_back(Vak::txtArtStraf);
    if (totalen)
        open.push_back(Vak::txtArtSubtotaal);
    if (picStraf_Visible)
        open.push_back(Vak::txtStraf);
    return open;
}

void frmRekenmachineDressuurKur1Model::vak_KeyPress(Vak vak, int j, int& KeyAscii, const QString& tekst)
{
    // A key accepted by vaktoets is swallowed by setting KeyAscii to 0, and focus then moves on.
    if (j < 1 || j > MAX_JURY || !vaktoets(KeyAscii, tekst))
        return;
    KeyAscii = 0;
    handel_keypress_af(vak, j);
}

void frmRekenmachineDressuurKur1Model::handel_keypress_af(Vak vak, int j)
{
    if (j < 1 || j > MAX_JURY)
        return;
    const auto doel_van = [](Vak v) {
        switch (v) {
        case Vak::txtTechStraf: return Doel::txtTechStraf;
        case Vak::txtTechSubtotaal: return Doel::txtTechSubtotaal;
        case Vak::txtArtStraf: return Doel::txtArtStraf;
        case Vak::txtArtSubtotaal: return Doel::txtArtSubtotaal;
        case Vak::txtAftrek: return Doel::txtAftrek;
        case Vak::txtStraf: return Doel::txtStraf;
        }
        return Doel::btnOK;
    };
    // On to the judge's next open box in tab order.
    const std::vector<Vak> open = open_vakken();
    const auto hier = std::find(open.begin(), open.end(), vak);
    if (hier != open.end() && hier + 1 != open.end()) {
        focus = Focus{doel_van(*(hier + 1)), j};
        return;
    }
    // After the judge's last open box, the last judge goes to OK. With hand totals the next judge
    // starts at the first open box, and otherwise naar_volgende_jurylid decides.
    if (j >= aantal_juryleden) {
        focus = Focus{Doel::btnOK, 0};
        return;
    }
    if (totalen_invoeren()) {
        focus = open.empty() ? Focus{Doel::btnOK, 0} : Focus{doel_van(open.front()), j + 1};
        return;
    }
    naar_volgende_jurylid(j);
}

void frmRekenmachineDressuurKur1Model::vak_KeyUp(Vak vak, int j)
{
    if (j < 1 || j > MAX_JURY)
        return;
    // Penalty boxes change the subtotals, while typed subtotals change only the percentage. Only
    // the deduction and overall-penalty boxes also refresh eindgrid here.
    switch (vak) {
    case Vak::txtTechStraf:
    case Vak::txtArtStraf:
        bereken_subtotalen(j);
        bereken_jurypercentage(j);
        bereken_gemiddelden();
        break;
    case Vak::txtTechSubtotaal:
    case Vak::txtArtSubtotaal:
        bereken_jurypercentage(j);
        bereken_gemiddelden();
        break;
    case Vak::txtAftrek:
        bereken_subtotalen(j);
        bereken_jurypercentage(j);
        bereken_gemiddelden();
        vul_eindgrid();
        break;
    case Vak::txtStraf:
        bereken_jurypercentage(j);
        bereken_gemiddelden();
        vul_eindgrid();
        break;
    }
}

void frmRekenmachineDressuurKur1Model::Textaaa_KeyPress(int j, int KeyAscii)
{
    if (j < 1 || j > MAX_JURY)
        return;
    // In Kur1 only Return moves on, to the judge's deduction box.
    if (uitvoering == Uitvoering::Kur1) {
        if (KeyAscii == vbkeys::vbKeyReturn)
            focus = Focus{Doel::txtAftrek, j};
        return;
    }
    // Any key goes on to the judge's first open box.
    const std::vector<Vak> open = open_vakken();
    // With no open box, handel_keypress_af is handed txtStraf. Since the empty list has no next
    // box, focus goes to the next judge or to OK.
    if (open.empty())
        handel_keypress_af(Vak::txtStraf, j);
    else if (open.front() == Vak::txtTechStraf)
        focus = Focus{Doel::txtTechStraf, j};
    else if (open.front() == Vak::txtArtStraf)
        focus = Focus{Doel::txtArtStraf, j};
    else if (open.front() == Vak::txtTechSubtotaal)
        focus = Focus{Doel::txtTechSubtotaal, j};
    else
        focus = Focus{Doel::txtStraf, j};
}

void frmRekenmachineDressuurKur1Model::chkFocus_Click(int waarde_)
{
    chkFocus = waarde_;
    // The choice is also written to the shared setting, which Form_Load reads the next time a
    // calculator opens.
    codeHippodar::rekenmachine_focus = int16_t(waarde_);
}

void frmRekenmachineDressuurKur1Model::chkTijdsoverschrijding_Click(int j, int waarde_)
{
    // A time-fault click is ignored while totals are typed by hand.
    if (j < 1 || j > MAX_JURY || totalen_invoeren())
        return;
    chkTijdsoverschrijding[size_t(j)] = waarde_;
    bereken_subtotalen(j);
    bereken_jurypercentage(j);
    bereken_gemiddelden();
    vul_eindgrid();
}

void frmRekenmachineDressuurKur1Model::btnVerplaatsregels_Click(int index)
{
    // The current row is taken before the move. Scores, typed flags and the hand-entered penalty
    // boxes of this calculator are swapped, and herbereken then recomputes from the moved marks.
    const int r = grdScores.Row();
    const std::optional<int> naar = verplaatsing(index);
    if (!naar)
        return;
    verplaats_scores(r, *naar);
    const size_t a = size_t(r), b = size_t(*naar);
    std::swap(cijfer_getypt_[a], cijfer_getypt_[b]);
    if (uitvoering == Uitvoering::Kur1) {
        std::swap(txtAftrek[a], txtAftrek[b]);
    } else {
        std::swap(txtTechStraf[a], txtTechStraf[b]);
        std::swap(txtArtStraf[a], txtArtStraf[b]);
        std::swap(txtStraf[a], txtStraf[b]);
    }
    herbereken();
}
