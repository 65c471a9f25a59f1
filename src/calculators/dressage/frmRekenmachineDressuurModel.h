#pragma once
// "Rekenmachine 1", the calculator of the standard dressage tests (types "D", "D4", "A", "M", "M4"),
// without its window: the marks of each judge per movement, the deductions, every judge's total and
// percentage, the final result in the schedule's notation, the control line, and the store into the
// schedule grid and the entry's detail string. The window frmRekenmachineDressuur shows it; the
// batch recalculation and the rank per judge use it alone.
#include "calculators/dressage/Cijferinvoer.h"
#include "model/codeHippodarDressuurRekenmachine.h"
#include "platform/FlexGrid.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class frmRekenmachineDressuurModel : public DressuurRekenmachine {
public:
    static constexpr int MAX_JURY = 5;
    static constexpr int16_t HELPCONTEXT = 610;
    static constexpr int32_t LICHTROOD = 0xA0A0FF;   // RGB(255, 160, 160)
    static constexpr int32_t LICHTGROEN = 0xBBFFBB;  // RGB(187, 255, 187)
    static constexpr int32_t GEEL = 0x00E0FF;        // RGB(255, 224, 0)

    // Where the focus goes next; the window moves it.
    enum class Doel { grdScores, grdControle, Textaaa, txtAftrek, txtAftrekPerc, txtTotaal, btnControle, btnOK };
    struct Focus {
        Doel doel;
        int index = 0;
        bool operator==(const Focus&) const = default;
    };

    frmRekenmachineDressuurModel();

    // ---- controls (index 0 of the box arrays is the control line, j judge j) ----
    FlexGrid grdScores, grdGewichten, grdControle;
    std::vector<bool> kolom_gesloten;    // grdScores: columns of weight 0 take no marks
    std::vector<bool> controle_gesloten; // grdControle: opened for good by "Wis" and the comparison
    std::vector<Stap> kolomstap;
    std::vector<int> kolombreedte; // twips
    using Vakken = std::array<QString, MAX_JURY + 1>;
    Vakken txtAftrek, txtSubtotaal, txtAftrekPerc, txtTotaal, txtPercentage, lblJury;
    QString txtEindtotaal1, txtEindtotaal2, lblEindtotaal1, lblEindtotaal2, lblEindGemiddelde, lblEindPercentage;
    QString Caption, lblNaam, lblProefID, lblToelichting, txtAlgemeneNotitie;
    QString chkHonderdtallen_Caption;
    bool chkHonderdtallen_Visible = false;
    int chkFocus = 0, chkHonderdtallen = 0, chkControle = 0;
    QString grdGewichten_ToolTipText;
    // The control line's cells and boxes that differ from the chosen judge (light red).
    std::vector<bool> controle_rood;
    struct Controlevakken {
        bool aftrek = false, subtotaal = false, aftrekperc = false, totaal = false, percentage = false;
    } controlevak_rood;

    // ---- form state ----
    QString vorig_totaal, stap_groep1, stap_groep2;
    int aantal_juryleden = 0; // rows laid out: rajl, at most five
    bool procentaftrek = false;
    std::optional<Focus> focus; // set by a handler that moves the focus; the window takes it

    // ---- what the window shows ----
    bool totalen_invoeren() const { return chkFocus == 1; }
    bool controleregel_zichtbaar() const { return chkControle == 1; }
    int grid_breedte() const; // twips: the three grids' width

    // ---- load and store ----
    void Form_Load() override;
    bool opslag(bool controleren) override;
    const FlexGrid& scores() const override { return grdScores; }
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
    void toon_toelichting();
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
    void chkHonderdtallen_Click(int waarde);
    void chkControle_Click(int waarde);
    void btnControle_Click();
    void btnVerplaatsregels_Click(int index);
    void grdGewichten_MouseMove(int kolom);
    void btnHelp_Click();
    void btnNotitie_Click_voor(); // hands the note to the note window
    void btnNotitie_Click_na();   // takes it back

private:
    void bouw_grids(int n);
    void herstel_detail();
    Stap stap_van(int kolom) const;
    Stap stap_totalen() const;
    void na_raster_toets(bool scores, int rij1, int rij2, bool geleegd);
    double gewichtwaarde(int kolom) const;
    void reken_rij(const FlexGrid& raster, int rij, int index, bool geforceerd);
    void deductie_keypress(int index, int& KeyAscii, const QString& tekst);

    Invoerregels regels_;
    std::vector<double> gewichten_;
    Cijferinvoer scores_invoer_{grdScores, kolom_gesloten, kolomstap, regels_};
    Cijferinvoer controle_invoer_{grdControle, controle_gesloten, kolomstap, regels_};
    int16_t aantal_groep1_ = 0;
    bool vanuit_perc_ = false; // Enter came from a percentage deduction box
};
