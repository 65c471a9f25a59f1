#include "calculators/dressage/frmRekenmachineDressuurVrijeProefModel.h"

#include "calculators/dressage/Beslismoment.h"
#include "calculators/dressage/Dressuurdetail.h"
#include "calculators/dressage/Rekenmachinekader.h"
#include "core/Conversions.h"
#include "core/MainWindowServices.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarToetsenbord.h"
#include "core/codeNotatiesSecretariaat.h"
#include "core/codeStringbewerkingen.h"
#include "model/codeHippodarJuryScorestring.h"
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

// Every figure of this window: two decimals, 0 shown empty.
QString figuur(double waarde)
{
    return waarde == 0 ? QString() : rekenmachinekader::patroon(waarde, 2);
}

} // namespace

// ---------------------------------------------------------------- load

void frmRekenmachineDressuurVrijeProefModel::Form_Load()
{
    codeHippodar::geannuleerd = true;
    const tPROEF& proef = huidige_proef;
    Caption = QStringLiteral("Rekenmachine 5 (") + codeHippodar::proevenlijst_naam + u')';
    lblToelichting[2] = QStringLiteral("1e vergissing is 1 straf%, 2e vergissing is 2 straf% (dus samen 3 straf%), "
                                       "tijdsoverschrijding is 2 straf%\r\nEr kunnen dus maximaal 5 straf% worden gegeven.");
    naamlabel = rekenmachinekader::naamregel(codeHippodar::huidige_rij);
    vorig_totaal = rekenmachinekader::vorig_totaal(codeHippodar::huidige_rij);
    chkHonderdtallen = codeHippodar::rekenmachine_honderdtallen;
    toon_toelichting();
    aantal_juryleden = std::clamp<int>(roosterinfo.rajl, 0, MAX_JURY);
    for (int j = 1; j <= MAX_JURY; ++j)
        lblJury[size_t(j)] = j <= aantal_juryleden ? rekenmachinekader::jurylabel(j) : QString();

    bouw_grids(rekenmachinekader::aantal_kolommen(proef));
    herstel_detail();
    for (FlexGrid* raster : {&grdGewichten, &grdScores, &eindgrid})
        raster->setRedraw(true);
    bereken_alles();
    lblProefID = QStringLiteral("proef: ") + proef.proefid + QStringLiteral("  (max ") +
                 QString::number(proef.max_punten) + QStringLiteral(" ptn)");
}

void frmRekenmachineDressuurVrijeProefModel::bouw_grids(int n)
{
    berekend_.reset(); // the weights read below are not in the remembered state
    const tPROEF& proef = huidige_proef;
    laatste_paardkolom = proef.aantal_groep1 - 1;
    gewichtsom_paard = gewichtsom_ruiter = 0;
    gewichten_.assign(size_t(n), {});
    kolom_gesloten.assign(size_t(n), false);
    kolomstap.assign(size_t(n), Stap::halven);

    for (FlexGrid* raster : {&grdGewichten, &grdScores}) {
        raster->setRedraw(false);
        raster->setFixedRows(0);
        raster->setFixedCols(0);
        raster->setCols(n);
    }
    grdGewichten.setRows(1);
    grdScores.setRows(aantal_juryleden + 1);
    const double beslis1 = num(proef.extra_onderdeel1), beslis2 = num(proef.extra_onderdeel2);
    for (int c = 0; c < n; ++c) {
        const QString gewicht = rekenmachinekader::gewicht(proef, c);
        gewichten_[size_t(c)] = gewicht;
        grdGewichten.setTextMatrix(0, c, gewicht);
        rekenmachinekader::tel_gewicht_op(c > laatste_paardkolom ? gewichtsom_ruiter : gewichtsom_paard, num(gewicht));
        const bool beslis = c + 1 == beslis1 || c + 1 == beslis2;
        grdGewichten.set_cell_format(0, c, {beslis ? LICHTGROEN : vbcolor::vbWindowBackground, 0, false});
        for (FlexGrid* raster : {&grdGewichten, &grdScores}) {
            raster->setColWidth(c, 300);
            raster->setColAlignment(c, flex::flexAlignCenterCenter);
            raster->setFixedAlignment(c, flex::flexAlignCenterCenter);
        }
        grdScores.setTextMatrix(0, c, QString::number(c + 1));
    }
    grdScores.setFixedRows(1);
    grdScores.set_current_cell(1, 0);
    grdScores.clear_error();
    lblTechGewicht = QString::number(gewichtsom_paard);
    lblArtGewicht = QString::number(gewichtsom_ruiter);

    eindgrid.setRedraw(false);
    eindgrid.setFixedRows(0);
    eindgrid.setFixedCols(0);
    eindgrid.setRows(7);
    eindgrid.setCols(aantal_juryleden + 2);
    const int laatste = aantal_juryleden + 1;
    eindgrid.setColWidth(0, 2040);
    for (int j = 1; j <= aantal_juryleden; ++j) {
        eindgrid.setColWidth(j, 630);
        eindgrid.setTextMatrix(0, j, roosterinfo.rjp[size_t(j)]);
    }
    eindgrid.setColWidth(laatste, 750);
    eindgrid.setTextMatrix(0, laatste, QStringLiteral("gem."));
    const char16_t* regels[] = {u"Totaal beoordeling paard", u"Totaal beoordeling ruiter", u"Totaal resultaat",
                                u"Totaal score in %", u"Strafpunten in %", u"Eindresultaat in  %"};
    for (int r = 1; r <= 6; ++r)
        eindgrid.setTextMatrix(r, 0, QString::fromUtf16(regels[r - 1]));
    for (int c = 0; c <= laatste; ++c) {
        eindgrid.setColAlignment(c, c == 0 ? flex::flexAlignLeftCenter : flex::flexAlignCenterCenter);
        for (int r = 0; r < 7; ++r)
            if (c == 0 || c == laatste || r == 0 || r == 6)
                eindgrid.set_cell_format(r, c, {LICHTGEEL, 0, false});
    }
    eindgrid.set_cell_format(6, laatste, {LICHTBLAUW, 0, true});
}

void frmRekenmachineDressuurVrijeProefModel::herstel_detail()
{
    if (!rekenmachinekader::geldig_inr(codeHippodar::huidige_inr))
        return;
    const dressuurdetail::Detail detail =
        dressuurdetail::lees(codeHippodar::haal_scores_dressuur(codeHippodar::huidige_inr, codeHippodar::roosternummer));
    if (detail.heeft_notitie)
        txtAlgemeneNotitie = detail.notitie;
    for (const dressuurdetail::Juryitem& item : detail.items) {
        const int j = item.jurylid;
        if (j < 1 || j > grdScores.Rows() - 1)
            continue;
        int kolom = 0;
        // A movement column starts with a digit, which no named suffix does.
        if (!item.achtervoegsel.isEmpty() && item.achtervoegsel[0].isDigit()) {
            if (dressuurdetail::kolom_van(item.achtervoegsel, kolom) && kolom >= 0 && kolom < grdScores.Cols())
                grdScores.setTextMatrix(j, kolom, item.waarde);
        } else if (item.achtervoegsel == u"m")
            txtAftrek[size_t(j)] = item.waarde;
        else if (item.achtervoegsel == u"s")
            lblPercentage[size_t(j)] = item.waarde;
        else if (dressuurdetail::kolom_van(item.achtervoegsel, kolom) && kolom >= 0 && kolom < grdScores.Cols())
            grdScores.setTextMatrix(j, kolom, item.waarde);
    }
}

void frmRekenmachineDressuurVrijeProefModel::registreer()
{
    codeHippodar::registreer_dressuur_rekenmachine(QStringLiteral("V"), []() -> std::unique_ptr<DressuurRekenmachine> {
        return std::make_unique<frmRekenmachineDressuurVrijeProefModel>();
    });
}

QString frmRekenmachineDressuurVrijeProefModel::percentage(int jurylid) const
{
    return jurylid >= 0 && jurylid <= MAX_JURY ? lblPercentage[size_t(jurylid)] : QString();
}

QString frmRekenmachineDressuurVrijeProefModel::tech_subtotaal(int jurylid) const
{
    return jurylid >= 0 && jurylid <= MAX_JURY ? lblTechSubtotaal[size_t(jurylid)] : QString();
}

// ---------------------------------------------------------------- arithmetic

void frmRekenmachineDressuurVrijeProefModel::bereken_jurylid(int j)
{
    if (j < 1 || j > MAX_JURY || j >= grdScores.Rows())
        return;
    const size_t i = size_t(j);
    double paard = 0, ruiter = 0;
    for (int c = 0; c < grdScores.Cols(); ++c) {
        const double m = num(grdScores.TextMatrix(j, c));
        const bool paardgroep = c <= laatste_paardkolom;
        double& som = paardgroep ? paard : ruiter;
        if (gewichten_[size_t(c)] == u"-%")
            som -= m * (paardgroep ? gewichtsom_paard : gewichtsom_ruiter) / 10.0;
        else
            som += m * num(gewichten_[size_t(c)]);
    }
    const int gewichtsom = gewichtsom_paard + gewichtsom_ruiter;
    // Without weights there is no percentage: every figure stays empty.
    const double score = gewichtsom != 0 ? (paard + ruiter) * 10 / gewichtsom : 0;
    const double eind = gewichtsom != 0 ? score - num(txtAftrek[i]) : 0;
    lblTechSubtotaal[i] = gewichtsom != 0 ? figuur(paard) : QString();
    lblArtSubtotaal[i] = gewichtsom != 0 ? figuur(ruiter) : QString();
    lblPercSubtotaal[i] = figuur(score);
    lblPercentage[i] = figuur(eind);
}

void frmRekenmachineDressuurVrijeProefModel::bereken_alle_juryleden()
{
    for (int j = 1; j < grdScores.Rows(); ++j)
        bereken_jurylid(j);
}

void frmRekenmachineDressuurVrijeProefModel::bereken_eindtotalen()
{
    // The mean of the judges' captions that are not empty, read back as shown.
    const auto gemiddelde = [this](const Vakken& vakken, double& uit) {
        double som = 0;
        int aantal = 0;
        for (int j = 1; j <= aantal_juryleden; ++j)
            if (!vakken[size_t(j)].trimmed().isEmpty()) {
                som += num(vakken[size_t(j)]);
                ++aantal;
            }
        uit = aantal > 0 ? som / aantal : 0;
        return aantal > 0;
    };
    double paard = 0, ruiter = 0, eind = 0;
    const bool p = gemiddelde(lblTechSubtotaal, paard) && gewichtsom_paard != 0;
    const bool r = gemiddelde(lblArtSubtotaal, ruiter) && gewichtsom_ruiter != 0;
    const bool e = gemiddelde(lblPercentage, eind);
    lblPaardTotaal = p ? rekenmachinekader::patroon(10 * paard / gewichtsom_paard, 2) : QString();
    lblRuiterTotaal = r ? rekenmachinekader::patroon(10 * ruiter / gewichtsom_ruiter, 2) : QString();
    lblEindPercentage = e ? rekenmachinekader::patroon(eind, 2) : QString();
}

void frmRekenmachineDressuurVrijeProefModel::vul_eindgrid()
{
    const int laatste = eindgrid.Cols() - 1;
    if (laatste < 1 || eindgrid.Rows() < 7)
        return;
    std::array<std::vector<QString>, 7> rijen;
    for (auto& rij : rijen)
        rij.reserve(size_t(std::max(aantal_juryleden, 0)));
    for (int j = 1; j <= aantal_juryleden && j < laatste; ++j) {
        const size_t i = size_t(j);
        const QString totaal =
            rekenmachinekader::patroon(num(lblTechSubtotaal[i]) + num(lblArtSubtotaal[i]), 2);
        const QString cellen[7] = {{}, lblTechSubtotaal[i], lblArtSubtotaal[i], totaal, lblPercSubtotaal[i], txtAftrek[i], lblPercentage[i]};
        for (int r = 1; r <= 6; ++r) {
            eindgrid.setTextMatrix(r, j, cellen[r]);
            rijen[size_t(r)].push_back(cellen[r]);
        }
    }
    for (int r = 1; r <= 6; ++r)
        eindgrid.setTextMatrix(r, laatste, rekenmachinekader::gemiddelde(rijen[size_t(r)]));
}

void frmRekenmachineDressuurVrijeProefModel::bereken_alles()
{
    // Computing is idempotent: on the state it left behind it gives that state again.
    if (berekend_ && *berekend_ == rekenstand())
        return;
    bereken_alle_juryleden();
    bereken_eindtotalen();
    vul_eindgrid();
    berekend_ = rekenstand();
}

frmRekenmachineDressuurVrijeProefModel::Rekenstand frmRekenmachineDressuurVrijeProefModel::rekenstand() const
{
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
    geannuleerd = false;
    gewijzigd = true;
    rekenmachine_honderdtallen = int16_t(chkHonderdtallen);
    bereken_alles();
    if (controleren && !vorig_totaal.trimmed().isEmpty() && num(lblEindPercentage) != num(vorig_totaal) &&
        !rekenmachinekader::doorgaan(QStringLiteral("Het totaal wijkt af van het eerdere totaal.")))
        return false;

    // Without a valid entry number there is no detail string to keep the marks in: nothing is stored.
    if (!rekenmachinekader::geldig_inr(huidige_inr))
        return true;
    FlexGrid& rooster = grdRooster();
    const int rij = huidige_rij;
    rooster.setTextMatrix(rij, kolommen.a[1], lblEindPercentage);
    rooster.setTextMatrix(rij, kolommen.a[2], lblPaardTotaal);
    std::vector<int> met_percentage;
    for (int j = 1; j <= aantal_juryleden; ++j)
        if (!lblPercentage[size_t(j)].trimmed().isEmpty())
            met_percentage.push_back(j);
    // Always percentages, whatever the schedule's notation.
    if (const auto w = beslismomentwaarde(grdScores, huidige_proef.extra_onderdeel1, met_percentage, 2))
        rooster.setTextMatrix(rij, kolommen.a[3], *w);
    if (const auto w = beslismomentwaarde(grdScores, huidige_proef.extra_onderdeel2, met_percentage, 2))
        rooster.setTextMatrix(rij, kolommen.a[4], *w);

    dressuurdetail::Schrijver items;
    for (int j = 1; j <= aantal_juryleden; ++j) {
        for (int c = 0; c < grdScores.Cols(); ++c)
            items.voeg_toe(j, c, grdScores.TextMatrix(j, c));
        items.voeg_toe(j, QStringLiteral("m"), txtAftrek[size_t(j)]);
        items.voeg_toe(j, QStringLiteral("s"), lblPercentage[size_t(j)]);
    }
    items.notitie(txtAlgemeneNotitie);
    wis_scores_dressuur(huidige_inr, roosternummer);
    zet_scores_dressuur(huidige_inr, roosternummer, items.tekst());
    return true;
}

// ---------------------------------------------------------------- entry

void frmRekenmachineDressuurVrijeProefModel::toon_toelichting()
{
    lblToelichting[1] = chkHonderdtallen == 1
                            ? QStringLiteral("Voer scores in als 00 05 10 15 20, etc. (er is geen <Enter> nodig).")
                            : QStringLiteral("Voer scores in als 0<Enter>0.5<Enter>1<Enter>1.5<Enter> etc.");
}

void frmRekenmachineDressuurVrijeProefModel::na_raster_toets(const Invoeruitkomst& uitkomst)
{
    if (uitkomst.naar_plaatshouder)
        focus = Focus{Doel::Textaaa, grdScores.Row()};
    bereken_alles();
}

void frmRekenmachineDressuurVrijeProefModel::grdScores_KeyDown(int& KeyCode, int Shift)
{
    na_raster_toets(invoer_.KeyDown(KeyCode, Shift, codeHippodar::numlock_aan()));
}

void frmRekenmachineDressuurVrijeProefModel::grdScores_KeyPress(int& KeyAscii)
{
    na_raster_toets(invoer_.KeyPress(KeyAscii, chkHonderdtallen == 1));
}

void frmRekenmachineDressuurVrijeProefModel::Textaaa_KeyPress(int index, int KeyAscii)
{
    if (KeyAscii == vbkeys::vbKeyReturn)
        focus = Focus{Doel::txtAftrek, index};
}

void frmRekenmachineDressuurVrijeProefModel::txtAftrek_KeyPress(int index, int& KeyAscii)
{
    if (index < 1 || index > MAX_JURY)
        return;
    if (KeyAscii == vbkeys::vbKeyReturn) {
        if (index != aantal_juryleden) {
            grdScores.set_current_cell(index + 1, 0);
            focus = Focus{Doel::grdScores, index + 1};
        } else {
            KeyAscii = 0;
            focus = Focus{Doel::btnOK, 0};
        }
        return;
    }
    int16_t code = int16_t(KeyAscii);
    codeStringbewerkingen::filter_toets(QStringLiteral("cijfers-1punt"), code, txtAftrek[size_t(index)]);
    KeyAscii = code;
}

void frmRekenmachineDressuurVrijeProefModel::txtAftrek_KeyUp(int index)
{
    bereken_jurylid(index);
    bereken_eindtotalen();
    vul_eindgrid();
}

void frmRekenmachineDressuurVrijeProefModel::chkHonderdtallen_Click(int waarde)
{
    chkHonderdtallen = waarde;
    toon_toelichting();
    focus = Focus{Doel::grdScores, grdScores.Row()};
}

void frmRekenmachineDressuurVrijeProefModel::grdGewichten_MouseMove(int kolom)
{
    grdGewichten_ToolTipText.clear();
    if (kolom >= 0 && size_t(kolom) < gewichten_.size() && gewichten_[size_t(kolom)] == u"-%")
        grdGewichten_ToolTipText = kolom > laatste_paardkolom
                                       ? QStringLiteral("penalty percentage (0.5, 1.0, etc.)")
                                       : QStringLiteral("penalty percentage rider faults (0.5, 1.0, etc.)");
}

void frmRekenmachineDressuurVrijeProefModel::btnHelp_Click()
{
    main_window_services().toon_help(HELPCONTEXT, -1);
}

void frmRekenmachineDressuurVrijeProefModel::btnNotitie_Click_voor()
{
    codeNotatiesSecretariaat::notitie_secretariaat = txtAlgemeneNotitie;
}

void frmRekenmachineDressuurVrijeProefModel::btnNotitie_Click_na()
{
    txtAlgemeneNotitie = codeNotatiesSecretariaat::notitie_secretariaat;
}
