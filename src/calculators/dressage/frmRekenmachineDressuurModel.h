#pragma once
// "Rekenmachine 1", the calculator of the standard dressage tests (types "D", "D4", "A", "M", "M4"),
// without its window: the marks of each judge per movement, the deductions, every judge's total and
// percentage, the final result in the schedule's notation, the control line, and the store into the
// schedule grid and the entry's detail string. The window frmRekenmachineDressuur shows it; the
// batch recalculation and the rank per judge use it alone.
#include "calculators/dressage/Rekenmachinemodel.h"
#include "calculators/dressage/Standaardjury.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class frmRekenmachineDressuurModel : public Rekenmachinemodel {
public:
    static constexpr int16_t HELPCONTEXT = 610;

    enum class Doel { grdScores, grdControle, Textaaa, txtAftrek, txtAftrekPerc, txtTotaal, btnControle, btnOK };
    using Focus = Focusverzoek<Doel>;

    frmRekenmachineDressuurModel();

    // ---- controls (index 0 of the box arrays is the control line, j judge j); kolom_gesloten:
    // columns of weight 0 take no marks ----
    FlexGrid grdControle;
    std::vector<bool> controle_gesloten; // grdControle: opened for good by "Wis" and the comparison
    std::vector<int> kolombreedte;       // twips
    Vakken txtAftrek, txtSubtotaal, txtAftrekPerc, txtTotaal, txtPercentage;
    QString txtEindtotaal1, txtEindtotaal2, lblEindtotaal1, lblEindtotaal2, lblEindGemiddelde, lblEindPercentage;
    QString lblNaam, lblToelichting, chkHonderdtallen_Caption;
    bool chkHonderdtallen_Visible = false;
    int chkFocus = 0, chkControle = 0;
    // The control line's cells and boxes that differ from the chosen judge (light red).
    std::vector<bool> controle_rood;
    struct Controlevakken {
        bool aftrek = false, subtotaal = false, aftrekperc = false, totaal = false, percentage = false;
    } controlevak_rood;

    // ---- form state ----
    QString vorig_totaal, stap_groep1, stap_groep2;
    bool procentaftrek = false;
    std::optional<Focus> focus; // set by a handler that moves the focus; the window takes it

    // ---- what the window shows ----
    bool totalen_invoeren() const { return chkFocus == 1; }
    bool controleregel_zichtbaar() const { return chkControle == 1; }
    int grid_breedte() const; // twips: the three grids' width

    // ---- load and store ----
    void Form_Load() override;
    bool opslag(bool controleren) override;
    QString percentage(int jurylid) const override;
    static void registreer();

    // ---- arithmetic ----
    void bereken_jurylid(int rij, bool geforceerd);
    void bereken_alle_juryleden();
    void bereken_eindtotaal();
    void bereken_controleregel(int rij, bool geforceerd);
    void vergelijk_controleregel();
    // Every write of a total goes through here: the percentage follows it.
    void zet_txtTotaal(int index, const QString& tekst);

    // ---- events ----
    void toon_toelichting() override;
    void zet_invoermodus();
    void grdScores_KeyDown(int& KeyCode, int Shift);
    void grdScores_KeyPress(int& KeyAscii);
    void grdControle_KeyDown(int& KeyCode, int Shift);
    void grdControle_KeyPress(int& KeyAscii);
    void Textaaa_KeyPress(int index);
    // Deduction boxes; the model holds each box's text as typed so far.
    void txtAftrek_KeyPress(int index, int& KeyAscii);
    void txtAftrekPerc_KeyPress(int index, int& KeyAscii);
    void txtAftrek_KeyUp(int index);
    void handel_keypress_af(int index);
    // Totals-only entry: the box's text and selection, changed in place.
    struct Tekstvak {
        QString tekst;
        int sel_start = 0;
        int sel_lengte = 0;
    };
    void txtTotaal_KeyPress(int index, int& KeyAscii, Tekstvak& vak);
    void txtTotaal_KeyUp(int index);
    void chkFocus_Click(int waarde);
    void chkControle_Click(int waarde);
    void btnControle_Click();
    void btnVerplaatsregels_Click(int index);
    void grdGewichten_MouseMove(int kolom);

private:
    void bouw_grids(int n);
    Stap stap_totalen() const;
    void na_raster_toets(bool scores, int rij1, int rij2, bool geleegd);
    void reken_rij(const FlexGrid& raster, int rij, int index, bool geforceerd);
    // The boxes of index (0: the control line) as the judge's arithmetic takes them, and back.
    standaardjury::Juryvakken vakken(int index) const;
    void zet_vakken(int index, const standaardjury::Juryvakken& vakken);
    void deductie_keypress(int index, int& KeyAscii, const QString& tekst);
    // What Rekenmachinemodel asks of this calculator.
    bool herstel_item(int j, const QString& naam, const QString& waarde) override;
    void bewaar_jurylid(dressuurdetail::Schrijver& items, int j) const override;
    void focus_op_scores(int rij) override { focus = Focus{Doel::grdScores, rij}; }

    standaardjury::Proef rekenproef_;
    Cijferinvoer controle_invoer_{grdControle, controle_gesloten, kolomstap, regels_};
    int16_t aantal_groep1_ = 0;
    bool vanuit_perc_ = false; // Enter came from a percentage deduction box
};
