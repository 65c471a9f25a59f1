/*
 * Implements the standard-test calculator on top of Rekenmachinemodel and standaardjury. Form_Load
 * reads the current test and builds the grids through bouw_grids, which sets rekenproef_, the
 * column weights that every later call to standaardjury uses. It then restores the detail string
 * and computes every judge and the final result. Each key handler passes the key to a Cijferinvoer
 * and then recomputes only the rows it touched, through na_raster_toets or directly. opslag
 * recomputes everything and writes the result into the schedule grid and the detail string.
 * vul_gewichtsom_aan may fill huidige_proef's weight sum and maximum, and every percentage in this
 * file reads that shared state.
 */
#include "calculators/dressage/frmRekenmachineDressuurModel.h"

#include "calculators/dressage/Beslismoment.h"
#include "calculators/dressage/Rekenmachinekader.h"
#include "calculators/dressage/Standaardjury.h"
#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarToetsenbord.h"
#include "core/codeStringbewerkingen.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "platform/Ui.h"
#include "platform/VbColor.h"
#include "platform/VbKeys.h"

#include <algorithm>

using codeHippodar::huidige_proef;
using codeHippodar::roosterinfo;
using codeStringbewerkingen::filter_toets;

namespace {

// Every box and cell text in this file is read through this one parser, so sums and the
// control-line comparison parse numbers the same way.
double waarde(const QString& tekst)
{
    return rekenmachinekader::getal(tekst);
}

} // namespace

frmRekenmachineDressuurModel::frmRekenmachineDressuurModel() : Rekenmachinemodel(HELPCONTEXT)
{
}

// ---------------------------------------------------------------- load

void frmRekenmachineDressuurModel::Form_Load()
{
    codeHippodar::geannuleerd = true;
    const tPROEF& proef = huidige_proef;

    Caption = rekenmachinekader::titel(QStringLiteral("Rekenmachine 1"));
    stap_groep1 = stap_tekst(stap_uit(proef.groep1_tienden, proef.groep1_halven));
    stap_groep2 = stap_tekst(stap_uit(proef.groep2_tienden, proef.groep2_halven));
    // The hundreds checkbox appears as soon as either group steps finer than whole marks. For
    // example, groep1 "helen" with groep2 "halven" makes it visible.
    chkHonderdtallen_Visible = stap_groep1 != u"helen" || stap_groep2 != u"helen";
    aantal_groep1_ = proef.aantal_groep1;
    procentaftrek = proef.straf_procent;
    const QString soort = proef.soort.toUpper();
    // Only D4 and M4 set the whole-mark keys to "01234". Every other type leaves the string empty.
    regels_.helen_toetsen = soort == u"D4" || soort == u"M4" ? QStringLiteral("01234") : QString();

    lblNaam = rekenmachinekader::naamregel(codeHippodar::huidige_rij);
    vorig_totaal = rekenmachinekader::vorig_totaal(codeHippodar::huidige_rij);

    chkFocus = codeHippodar::rekenmachine_focus;
    chkHonderdtallen = codeHippodar::rekenmachine_honderdtallen;

    lees_juryleden();

    // runo picks the notation that bereken_eindtotaal fills in the same order: 0 is total then
    // percentage, 1 is average then total, 2 is percentage then total. Any other value leaves both
    // labels unchanged.
    switch (roosterinfo.runo) {
    case 0: lblEindtotaal1 = QStringLiteral("Totaal"); lblEindtotaal2 = QStringLiteral("Percentage"); break;
    case 1: lblEindtotaal1 = QStringLiteral("Gemiddelde"); lblEindtotaal2 = QStringLiteral("Totaal"); break;
    case 2: lblEindtotaal1 = QStringLiteral("Percentage"); lblEindtotaal2 = QStringLiteral("Totaal"); break;
    default: break;
    }

    // bouw_grids must run before herstel_detail, because restored items and the arithmetic rely on
    // rekenproef_ and the per-column arrays it sets up.
    bouw_grids(rekenmachinekader::aantal_kolommen(proef));
    herstel_detail();
    // Views are told once, not per restored mark.
    rasters_tonen({&grdControle});
    begin_invoer();
    toon_toelichting();

    // After restoring, every judge and the final result are recomputed unforced, so the boxes show
    // values derived from the restored marks.
    bereken_alle_juryleden();
    bereken_eindtotaal();

    vul_lblProefID();
    chkControle = codeHippodar::rekenmachine_controle;
    zet_invoermodus();
}

void frmRekenmachineDressuurModel::bouw_grids(int n)
{
    const tPROEF& proef = huidige_proef;
    const size_t kolommen = size_t(n);
    // rekenproef_.gewichten is indexed by column below, so it must hold at least n entries.
    rekenproef_ = standaardjury::proef_van(proef);
    controle_gesloten.assign(kolommen, false);
    controle_rood.assign(kolommen, false);
    kolombreedte.assign(kolommen, 0);
    begin_rasters(n, Stap::helen, {&grdControle});
    grdControle.setRows(1);
    grdGewichten.setBackColor(vbcolor::vb3DLight);

    // extra_onderdeel1/2 name 1-based column numbers. Column c matches when c + 1 equals one of
    // them, so "5" colours the header of column 4 light green.
    const double beslis1 = waarde(proef.extra_onderdeel1);
    const double beslis2 = waarde(proef.extra_onderdeel2);
    int teller = 0;
    for (int c = 0; c < n; ++c) {
        const QString gewicht_tekst = rekenmachinekader::gewicht(proef, c);
        const double gewicht = rekenproef_.gewichten[size_t(c)];
        const Stap stap = stap_uit(c < proef.aantal_groep1 ? proef.groep1_tienden : proef.groep2_tienden,
                                   c < proef.aantal_groep1 ? proef.groep1_halven : proef.groep2_halven);
        kolomstap[size_t(c)] = stap;
        // Widths in twips: 240 for a column of weight 0, 270 for whole marks, 300 for halves or
        // tenths.
        const int breedte = gewicht == 0 ? 240 : stap == Stap::helen ? 270 : 300;
        kolombreedte[size_t(c)] = breedte;
        zet_kolom(c, breedte, {&grdControle});
        grdGewichten.setTextMatrix(0, c, gewicht_tekst);
        if (gewicht > 1)
            grdGewichten.set_cell_format(0, c, {GEEL, 0, false});
        // Only weighted columns are numbered. With weights 1, 0, 2 the headers become "1",
        // unchanged, "2".
        if (gewicht > 0)
            grdScores.setTextMatrix(0, c, QString::number(++teller));
        if (c + 1 == beslis1 || c + 1 == beslis2)
            grdScores.set_cell_format(0, c, {LICHTGROEN, 0, false});
        // A weight-0 column is closed in both grids and greyed in every judge row.
        if (gewicht == 0) {
            kolom_gesloten[size_t(c)] = true;
            controle_gesloten[size_t(c)] = true;
            for (int j = 1; j < grdScores.Rows(); ++j)
                grdScores.set_cell_format(j, c, {vbcolor::vb3DLight, 0, false});
            grdControle.set_cell_format(0, c, {vbcolor::vb3DLight, 0, false});
        }
    }
    // The control line is typed from its first movement on.
    grdControle.set_current_cell(0, 0);
}

bool frmRekenmachineDressuurModel::herstel_item(int j, const QString& naam, const QString& waarde)
{
    standaardjury::Juryvakken v = vakken(j);
    // The item is restored into a copy of judge j's boxes, and the copy is written back whether or
    // not it was kept. The return value says only whether standaardjury took the item.
    const bool gehouden = standaardjury::herstel_item(v, rekenproef_, naam, waarde, huidige_proef.max_punten);
    zet_vakken(j, v);
    return gehouden;
}

// Index 0 is the control line. The field order here must match the assignments in zet_vakken.
standaardjury::Juryvakken frmRekenmachineDressuurModel::vakken(int index) const
{
    const size_t i = size_t(index);
    return {txtAftrek[i], txtAftrekPerc[i], txtSubtotaal[i], txtTotaal[i], txtPercentage[i]};
}

void frmRekenmachineDressuurModel::zet_vakken(int index, const standaardjury::Juryvakken& v)
{
    const size_t i = size_t(index);
    txtAftrek[i] = v.aftrek;
    txtAftrekPerc[i] = v.aftrekperc;
    txtSubtotaal[i] = v.subtotaal;
    txtTotaal[i] = v.totaal;
    txtPercentage[i] = v.percentage;
}

void frmRekenmachineDressuurModel::registreer()
{
    registreer_voor<frmRekenmachineDressuurModel>({u"D", u"D4", u"A", u"M", u"M4"}, standaardjury::jurywaarden);
}

QString frmRekenmachineDressuurModel::percentage(int jurylid) const
{
    // An index out of range gives an empty string. Index 0 returns the control line's percentage.
    return jurylid >= 0 && jurylid <= MAX_JURY ? txtPercentage[size_t(jurylid)] : QString();
}

int frmRekenmachineDressuurModel::grid_breedte() const
{
    // 15 twips plus every column width, with a floor of 6600. For example, 20 columns of 270 give
    // 5415, so the result is 6600.
    int breedte = 15;
    for (const int b : kolombreedte)
        breedte += b;
    return std::max(breedte, 6600);
}

Stap frmRekenmachineDressuurModel::stap_totalen() const
{
    // The finest step of the two groups wins: tenths over halves over whole marks. Halves with
    // tenths gives tienden.
    if (stap_groep1 == u"tienden" || stap_groep2 == u"tienden")
        return Stap::tienden;
    if (stap_groep1 == u"halven" || stap_groep2 == u"halven")
        return Stap::halven;
    return Stap::helen;
}

// ---------------------------------------------------------------- arithmetic

void frmRekenmachineDressuurModel::reken_rij(const FlexGrid& raster, int rij, int index, bool geforceerd)
{
    // A bad index or row is ignored silently, leaving the boxes as they were.
    if (index < 0 || index > MAX_JURY || rij < 0 || rij >= raster.Rows())
        return;
    standaardjury::Juryvakken v = vakken(index);
    standaardjury::reken(v, rekenproef_, cijfers(raster, rij), huidige_proef.max_punten, geforceerd);
    zet_vakken(index, v);
}

void frmRekenmachineDressuurModel::bereken_jurylid(int rij, bool geforceerd)
{
    // Row 0 of grdScores is the header, so row j is judge j and the row number doubles as the box
    // index.
    if (rij >= 1)
        reken_rij(grdScores, rij, rij, geforceerd);
}

void frmRekenmachineDressuurModel::bereken_alle_juryleden()
{
    for (int j = 1; j < grdScores.Rows(); ++j)
        bereken_jurylid(j, false);
}

void frmRekenmachineDressuurModel::bereken_controleregel(int rij, bool geforceerd)
{
    reken_rij(grdControle, rij, 0, geforceerd);
}

// The range includes 0, so the control line's total can be set as well.
void frmRekenmachineDressuurModel::zet_txtTotaal(int index, const QString& tekst)
{
    if (index < 0 || index > MAX_JURY)
        return;
    standaardjury::Juryvakken v = vakken(index);
    standaardjury::zet_totaal(v, tekst, huidige_proef.max_punten);
    zet_vakken(index, v);
}

// A test without weights counts every column once.
static void vul_gewichtsom_aan(int kolommen)
{
    // This applies only to a test without a weight sum. The sum becomes the column count and the
    // maximum becomes 10 per column: 12 columns give 12 and 120. If either value does not fit
    // int16, for example 3277 columns giving 32770, nothing changes. The change is written into
    // the global huidige_proef.
    if (huidige_proef.som_gewichten != 0)
        return;
    int16_t som = 0, maximum = 0;
    if (conv::to_int16(kolommen, som) && conv::to_int16(10.0 * kolommen, maximum)) {
        huidige_proef.som_gewichten = som;
        huidige_proef.max_punten = maximum;
    }
}

void frmRekenmachineDressuurModel::bereken_eindtotaal()
{
    double som = 0;
    int aantal = 0;
    // An empty total is skipped, not counted as zero. Totals 150, "", 160 give som 310, aantal 2
    // and an average of 155.
    for (int j = 1; j <= aantal_juryleden; ++j)
        if (!txtTotaal[size_t(j)].trimmed().isEmpty()) {
            som += waarde(txtTotaal[size_t(j)]);
            ++aantal;
        }
    // This runs before the denominator is taken, so a test without weights has a maximum by then.
    vul_gewichtsom_aan(grdScores.Cols());
    if (aantal == 0) {
        txtEindtotaal1.clear();
        txtEindtotaal2.clear();
        lblEindGemiddelde.clear();
        lblEindPercentage.clear();
        return;
    }
    const QString totaal = rekenmachinekader::getaltekst(som);
    const QString gemiddelde = rekenmachinekader::patroon(som / aantal, 2);
    // A maximum of 200 with two judges and som 310 gives 100 * 310 / 400 = 77.5, formatted to 3
    // decimals.
    const double noemer = double(huidige_proef.max_punten) * aantal;
    // Without a maximum the percentage cannot be taken; the boxes that show it keep their text.
    const std::optional<QString> procent =
        noemer != 0 ? std::optional(rekenmachinekader::patroon(100 * som / noemer, 3)) : std::nullopt;
    switch (roosterinfo.runo) {
    case 0:
        txtEindtotaal1 = totaal;
        txtEindtotaal2 = procent.value_or(txtEindtotaal2);
        break;
    case 1:
        txtEindtotaal1 = gemiddelde;
        txtEindtotaal2 = totaal;
        break;
    case 2:
        txtEindtotaal1 = procent.value_or(txtEindtotaal1);
        txtEindtotaal2 = totaal;
        break;
    default: break;
    }
    // The average is always shown. The percentage label keeps its old text when there is no
    // maximum.
    lblEindPercentage = procent.value_or(lblEindPercentage);
    lblEindGemiddelde = gemiddelde;
}

// ---------------------------------------------------------------- store

bool frmRekenmachineDressuurModel::opslag(bool controleren)
{
    using namespace codeHippodar;
    FlexGrid& rooster = grdRooster();
    // The error state is cleared first, so the check near the end reports only errors from this
    // store.
    rooster.clear_error();
    begin_opslag();
    // Both settings are saved before the checks, so they persist even when the store is refused.
    rekenmachine_focus = int16_t(chkFocus);
    rekenmachine_controle = int16_t(chkControle);

    // Refusals come in this order: the total against the previous total, each judge's
    // ingevuld_akkoord, then a judge total above the maximum that the user declines to accept.
    if (controleren) {
        if (!totaal_akkoord(txtEindtotaal1, vorig_totaal))
            return false;
        for (int j = 1; j <= aantal_juryleden; ++j) {
            if (!ingevuld_akkoord(j))
                return false;
            vul_gewichtsom_aan(grdScores.Cols());
            if (!txtTotaal[size_t(j)].isEmpty() && waarde(txtTotaal[size_t(j)]) > huidige_proef.max_punten &&
                !rekenmachinekader::doorgaan(QStringLiteral("Het subtotaal bij ") + lblJury[size_t(j)] +
                                             QStringLiteral(" is groter dan het maximaal aantal te halen punten.")))
                return false;
        }
    }

    // Without a valid entry number there is no detail string to keep the marks in: nothing is stored.
    if (!rekenmachinekader::geldig_inr(huidige_inr))
        return true;

    // Everything is recomputed just before writing, so the stored values follow from the current
    // marks.
    bereken_alle_juryleden();
    bereken_eindtotaal();

    const int rij = huidige_rij;
    rooster.setTextMatrix(rij, kolommen.a[1], txtEindtotaal1);

    bewaar_detail();

    // Only judges with a total are passed on. A value that beslismomentwaarde does not give leaves
    // that schedule column untouched.
    std::vector<int> met_totaal;
    for (int j = 1; j <= aantal_juryleden; ++j)
        if (!txtTotaal[size_t(j)].trimmed().isEmpty())
            met_totaal.push_back(j);
    if (const auto w = beslismomentwaarde(grdScores, huidige_proef.extra_onderdeel1, met_totaal, roosterinfo.runo))
        rooster.setTextMatrix(rij, kolommen.a[2], *w);
    if (const auto w = beslismomentwaarde(grdScores, huidige_proef.extra_onderdeel2, met_totaal, roosterinfo.runo))
        rooster.setTextMatrix(rij, kolommen.a[3], *w);

    QString jury1;
    // Column a[4] gets judge 1's result only with at least two judges and rhjd 1; otherwise it is
    // written empty. With runo 2 it is a percentage: a total of 150 with a maximum of 200 gives
    // 100 * 150 / 200 = 75, formatted to 3 decimals. Commas become points.
    if (roosterinfo.rajl >= 2 && roosterinfo.rhjd == 1) {
        if (roosterinfo.runo == 0 || roosterinfo.runo == 1) {
            jury1 = txtTotaal[1];
        } else if (roosterinfo.runo == 2) {
            vul_gewichtsom_aan(grdScores.Cols());
            if (huidige_proef.max_punten != 0)
                jury1 = rekenmachinekader::patroon(100 * waarde(txtTotaal[1]) / huidige_proef.max_punten, 3);
        }
    }
    rooster.setTextMatrix(rij, kolommen.a[4], jury1.replace(u',', u'.'));

    // A grid error is shown to the user, but the store still returns true.
    if (rooster.error_number() != 0) {
        Ui::instance().msgbox(QStringLiteral("frmRekenmachineDressuur\r\nError %1: %2")
                                  .arg(rooster.error_number())
                                  .arg(rooster.error_description()));
        rooster.clear_error();
    }
    return true;
}

// Only what was typed: empty marks and boxes are left out.
void frmRekenmachineDressuurModel::bewaar_jurylid(dressuurdetail::Schrijver& items, int j) const
{
    // Marks are keyed by column index. "m" is the deduction, "s" is the total, and "n" is the
    // percentage deduction, kept only for tests that have one.
    const size_t i = size_t(j);
    for (int c = 0; c < grdScores.Cols(); ++c)
        if (!grdScores.TextMatrix(j, c).isEmpty())
            items.voeg_toe(j, c, grdScores.TextMatrix(j, c));
    if (!txtAftrek[i].isEmpty())
        items.voeg_toe(j, QStringLiteral("m"), txtAftrek[i]);
    if (procentaftrek && !txtAftrekPerc[i].isEmpty())
        items.voeg_toe(j, QStringLiteral("n"), txtAftrekPerc[i]);
    if (!txtTotaal[i].isEmpty())
        items.voeg_toe(j, QStringLiteral("s"), txtTotaal[i]);
}

// ---------------------------------------------------------------- entry

void frmRekenmachineDressuurModel::toon_toelichting()
{
    // The hint follows the step of the current column's group: columns before aantal_groep1_
    // belong to group 1.
    const QString groep = grdScores.Col() < aantal_groep1_ ? stap_groep1 : stap_groep2;
    const Stap stap = groep == u"halven" ? Stap::halven : groep == u"tienden" ? Stap::tienden : Stap::helen;
    chkHonderdtallen_Caption = rekenmachinekader::honderdtallen_tekst(stap);
    lblToelichting = rekenmachinekader::invoerhint(stap, chkHonderdtallen == 1) + QStringLiteral("\r\n") +
                     (aantal_juryleden < 2
                          ? QStringLiteral("Geef een <Enter> in het 'Straf' vakje om af te sluiten.")
                          : QStringLiteral("Geef een <Enter> in het 'Straf' vakje om naar de volgende rij te gaan."));
}

void frmRekenmachineDressuurModel::zet_invoermodus()
{
    // Totals-only entry greys both mark grids.
    const int32_t kleur = totalen_invoeren() ? vbcolor::vb3DLight : vbcolor::vbWindowBackground;
    grdScores.setBackColor(kleur);
    grdControle.setBackColor(kleur);
}

void frmRekenmachineDressuurModel::na_raster_toets(bool scores, int rij1, int rij2, bool geleegd)
{
    // Rows start at 1, so a selection that includes the header never computes row 0. The control
    // line is always row 0 and is compared after each change.
    if (scores) {
        for (int r = std::max(rij1, 1); r <= rij2; ++r)
            bereken_jurylid(r, geleegd);
        bereken_eindtotaal();
    } else {
        bereken_controleregel(0, geleegd);
        vergelijk_controleregel();
    }
}

void frmRekenmachineDressuurModel::grdScores_KeyDown(int& KeyCode, int Shift)
{
    const Invoeruitkomst uitkomst = invoer_.KeyDown(KeyCode, Shift, codeHippodar::numlock_aan());
    if (uitkomst.naar_plaatshouder)
        focus = Focus{Doel::Textaaa, grdScores.Row()};
    // A key can act on a selection of rows, so every row between Row and RowSel is recomputed, in
    // either direction.
    na_raster_toets(true, std::min(grdScores.Row(), grdScores.RowSel()), std::max(grdScores.Row(), grdScores.RowSel()),
                    uitkomst.geleegd);
}

void frmRekenmachineDressuurModel::grdScores_KeyPress(int& KeyAscii)
{
    const Invoeruitkomst uitkomst = invoer_.KeyPress(KeyAscii, chkHonderdtallen == 1);
    if (uitkomst.naar_plaatshouder)
        focus = Focus{Doel::Textaaa, grdScores.Row()};
    na_raster_toets(true, grdScores.Row(), grdScores.Row(), uitkomst.geleegd);
}

void frmRekenmachineDressuurModel::grdControle_KeyDown(int& KeyCode, int Shift)
{
    const Invoeruitkomst uitkomst = controle_invoer_.KeyDown(KeyCode, Shift, codeHippodar::numlock_aan());
    if (uitkomst.naar_plaatshouder)
        focus = Focus{Doel::Textaaa, 0};
    na_raster_toets(false, 0, 0, uitkomst.geleegd);
}

void frmRekenmachineDressuurModel::grdControle_KeyPress(int& KeyAscii)
{
    const Invoeruitkomst uitkomst = controle_invoer_.KeyPress(KeyAscii, chkHonderdtallen == 1);
    if (uitkomst.naar_plaatshouder)
        focus = Focus{Doel::Textaaa, 0};
    na_raster_toets(false, 0, 0, uitkomst.geleegd);
}

void frmRekenmachineDressuurModel::Textaaa_KeyPress(int index)
{
    // Any key in a placeholder box sends the focus to the deduction box of the same index.
    focus = Focus{Doel::txtAftrek, index};
}

void frmRekenmachineDressuurModel::deductie_keypress(int index, int& KeyAscii, const QString& tekst)
{
    // When vaktoets accepts the key, the key is consumed and handled as finishing the box.
    // Otherwise the box takes the key as usual.
    if (!vaktoets(KeyAscii, tekst))
        return;
    KeyAscii = 0;
    handel_keypress_af(index);
}

void frmRekenmachineDressuurModel::txtAftrek_KeyPress(int index, int& KeyAscii)
{
    if (index < 0 || index > MAX_JURY)
        return;
    // Records which box finished, so handel_keypress_af knows whether the percentage box comes
    // next.
    vanuit_perc_ = false;
    deductie_keypress(index, KeyAscii, txtAftrek[size_t(index)]);
}

void frmRekenmachineDressuurModel::txtAftrekPerc_KeyPress(int index, int& KeyAscii)
{
    if (index < 0 || index > MAX_JURY)
        return;
    vanuit_perc_ = true;
    deductie_keypress(index, KeyAscii, txtAftrekPerc[size_t(index)]);
}

void frmRekenmachineDressuurModel::handel_keypress_af(int index)
{
    // The percentage deduction box follows the absolute one of the same row when the test has one.
    if (!vanuit_perc_ && procentaftrek && !totalen_invoeren()) {
        focus = Focus{Doel::txtAftrekPerc, index};
        return;
    }
    // A row that is not the last judge moves on to the next judge. After the last judge the focus
    // goes to the control button when the control line is shown and totals entry is off, otherwise
    // to OK.
    if (index != aantal_juryleden) {
        naar_volgende_jurylid(index);
        return;
    }
    focus = Focus{controleregel_zichtbaar() && !totalen_invoeren() ? Doel::btnControle : Doel::btnOK, 0};
}

void frmRekenmachineDressuurModel::txtAftrek_KeyUp(int index)
{
    // Index 0 is the control line, which is recomputed forced and then compared. A judge row is
    // recomputed forced together with the final result.
    if (index < 1) {
        bereken_controleregel(0, true);
        vergelijk_controleregel();
    } else {
        bereken_jurylid(index, true);
        bereken_eindtotaal();
    }
}

void frmRekenmachineDressuurModel::txtTotaal_KeyPress(int index, int& KeyAscii, Tekstvak& vak)
{
    // The handler acts only in totals entry, and Backspace always passes to the box untouched.
    if (!totalen_invoeren() || index < 0 || index > MAX_JURY || KeyAscii == vbkeys::vbKeyBack)
        return;
    // Enter moves to the next judge's total, or to OK after the last judge.
    if (KeyAscii == vbkeys::vbKeyReturn) {
        KeyAscii = 0;
        focus = index >= aantal_juryleden ? Focus{Doel::btnOK, 0} : Focus{Doel::txtTotaal, index + 1};
        return;
    }
    const Stap stap = stap_totalen();
    int16_t code = int16_t(KeyAscii);
    // Whole steps allow only digits. Halves and tenths also allow one point. A whole-step key that
    // passes the filter is left for the box to insert.
    filter_toets(stap == Stap::helen ? QStringLiteral("cijfers") : QStringLiteral("cijfers-1punt"), code, vak.tekst);
    KeyAscii = code;
    if (stap == Stap::helen || code == 0)
        return;
    // For halves and tenths the model inserts the character itself. It replaces the selection and
    // puts the caret after it. Clamping keeps a stale selection inside the text: "12" at caret 2
    // with '.' gives "12.", with the caret at 3.
    const Tekstvak oud = vak;
    const int begin = std::clamp(vak.sel_start, 0, int(vak.tekst.size()));
    vak.tekst.replace(begin, std::clamp(vak.sel_lengte, 0, int(vak.tekst.size()) - begin), QChar(code));
    vak.sel_start = begin + 1;
    vak.sel_lengte = 0;
    KeyAscii = 0;
    // Halves must stay a multiple of 0.5: "12.5" is kept, while "12.3" restores the old text and
    // beeps.
    if (stap == Stap::halven && !codeStringbewerkingen::is_veelvoud_van_stap(waarde(vak.tekst), QStringLiteral("0.5"))) {
        vak = oud;
        Ui::instance().beep();
        return;
    }
    // The accepted text goes through zet_txtTotaal so the judge's percentage follows.
    zet_txtTotaal(index, vak.tekst);
}

void frmRekenmachineDressuurModel::txtTotaal_KeyUp(int)
{
    // Only the final result is recomputed, because the judge's own total was already set during
    // KeyPress.
    bereken_eindtotaal();
}

void frmRekenmachineDressuurModel::chkFocus_Click(int waarde)
{
    chkFocus = waarde;
    // The setting is stored globally at once. chkControle is stored only by opslag.
    codeHippodar::rekenmachine_focus = int16_t(waarde);
    zet_invoermodus();
}

void frmRekenmachineDressuurModel::chkControle_Click(int waarde)
{
    chkControle = waarde;
    if (controleregel_zichtbaar())
        focus = Focus{Doel::grdControle, 0};
}

void frmRekenmachineDressuurModel::btnControle_Click()
{
    // Clearing resets the control line's five boxes, its cells and its red flags. It also reopens
    // every column, including weight-0 columns.
    for (QString* vak : {&txtAftrek[0], &txtSubtotaal[0], &txtAftrekPerc[0], &txtTotaal[0], &txtPercentage[0]})
        vak->clear();
    controlevak_rood = {};
    grdControle.Clear();
    std::fill(controle_gesloten.begin(), controle_gesloten.end(), false);
    std::fill(controle_rood.begin(), controle_rood.end(), false);
    grdControle.set_current_cell(0, 0);
    focus = Focus{Doel::grdControle, 0};
}

void frmRekenmachineDressuurModel::vergelijk_controleregel()
{
    // The judge row with marks that differs least from the filled control cells is chosen, and a
    // tie keeps the earlier judge. For example, judge 1 with 3 differences and judge 2 with 1
    // gives judge 2. With no filled judge row, beste stays 0 and every cell turns white.
    int beste = 0, minste = 100;
    for (int j = 1; j < grdScores.Rows(); ++j) {
        int gevuld = 0, verschillen = 0;
        for (int c = 0; c < grdScores.Cols(); ++c) {
            const QString a = grdScores.TextMatrix(j, c);
            const QString b = grdControle.TextMatrix(0, c);
            if (!a.isEmpty())
                ++gevuld;
            if (!b.isEmpty() && waarde(b) != waarde(a))
                ++verschillen;
        }
        if (gevuld > 0 && verschillen < minste) {
            minste = verschillen;
            beste = j;
        }
    }
    // Each column is reopened here as well, and coloured red only where it differs from the chosen
    // judge.
    for (int c = 0; c < grdControle.Cols(); ++c) {
        const QString b = grdControle.TextMatrix(0, c);
        const bool rood = beste >= 1 && !b.isEmpty() && waarde(b) != waarde(grdScores.TextMatrix(beste, c));
        controle_rood[size_t(c)] = rood;
        controle_gesloten[size_t(c)] = false;
        grdControle.set_cell_format(0, c, {rood ? LICHTROOD : vbcolor::vbWindowBackground, 0, false});
    }
    controlevak_rood = {};
    if (beste < 1)
        return;
    const size_t j = size_t(beste);
    const auto verschilt = [j](const Vakken& vakken) { return waarde(vakken[0]) != waarde(vakken[j]); };
    // A deduction box turns red when it differs and the control line has a value. Subtotal, total
    // and percentage also turn red when a deduction above them differs, but only when their
    // control box is filled. The percentage deduction affects only total and percentage.
    const bool aftrek_anders = verschilt(txtAftrek);
    controlevak_rood.aftrek = aftrek_anders && !txtAftrek[0].isEmpty();
    if (!txtSubtotaal[0].isEmpty())
        controlevak_rood.subtotaal = verschilt(txtSubtotaal) || aftrek_anders;
    const bool perc_anders = verschilt(txtAftrekPerc);
    controlevak_rood.aftrekperc = perc_anders && !txtAftrekPerc[0].isEmpty();
    if (!txtTotaal[0].isEmpty())
        controlevak_rood.totaal = verschilt(txtTotaal) || aftrek_anders || perc_anders;
    if (!txtPercentage[0].isEmpty())
        controlevak_rood.percentage = verschilt(txtPercentage) || aftrek_anders || perc_anders;
}

void frmRekenmachineDressuurModel::btnVerplaatsregels_Click(int index)
{
    const int r = grdScores.Row();
    if (const std::optional<int> naar = verplaatsing(index)) {
        verplaats_scores(r, *naar);
        // Deductions and percentages are swapped directly. The totals go through zet_txtTotaal,
        // and a's total is copied first because the first call overwrites it. Subtotals come from
        // the recomputation that follows, which runs even when no move happens.
        const size_t a = size_t(r), b = size_t(*naar);
        std::swap(txtAftrek[a], txtAftrek[b]);
        std::swap(txtAftrekPerc[a], txtAftrekPerc[b]);
        std::swap(txtPercentage[a], txtPercentage[b]);
        const QString totaal_a = txtTotaal[a];
        zet_txtTotaal(int(a), txtTotaal[b]);
        zet_txtTotaal(int(b), totaal_a);
    }
    bereken_alle_juryleden();
    bereken_eindtotaal();
}

void frmRekenmachineDressuurModel::grdGewichten_MouseMove(int kolom)
{
    // Only a header cell reading "-%" gets a tooltip. Every other cell clears it.
    grdGewichten_ToolTipText = grdGewichten.TextMatrix(0, kolom) == u"-%"
                                   ? QStringLiteral("penalty percentage (0.5, 1.0, etc.)")
                                   : QString();
    grdGewichten.clear_error();
}
