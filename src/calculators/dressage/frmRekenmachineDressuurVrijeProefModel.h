#pragma once
// "Rekenmachine 5", the calculator of the free tests (type "V"), without its window: per judge the
// horse and rider marks in halves, the points, the score %, the penalty % and the final %, the
// means over the judges and the summary grid, and the store into score columns 1 to 4 and the
// entry's detail string. Every figure is kept as a caption with two decimals.
#include "calculators/dressage/Cijferinvoer.h"
#include "model/codeHippodarDressuurRekenmachine.h"
#include "platform/FlexGrid.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class frmRekenmachineDressuurVrijeProefModel : public DressuurRekenmachine {
public:
    static constexpr int MAX_JURY = 5;
    static constexpr int16_t HELPCONTEXT = 612;
    static constexpr int32_t LICHTGROEN = 0xBBFFBB; // RGB(187, 255, 187)
    static constexpr int32_t LICHTGEEL = 0xC0FFFF;  // RGB(255, 255, 192)
    static constexpr int32_t LICHTBLAUW = 0xFFFFC0; // RGB(192, 255, 255)

    enum class Doel { grdScores, Textaaa, txtAftrek, btnOK };
    struct Focus {
        Doel doel;
        int index = 0;
        bool operator==(const Focus&) const = default;
    };

    // ---- controls (index j = judge j; index 0 unused) ----
    FlexGrid grdScores, grdGewichten, eindgrid;
    std::vector<bool> kolom_gesloten; // none
    std::vector<Stap> kolomstap;      // halves throughout
    using Vakken = std::array<QString, MAX_JURY + 1>;
    Vakken txtAftrek, lblTechSubtotaal, lblArtSubtotaal, lblPercSubtotaal, lblPercentage, lblJury;
    QString lblTechGewicht, lblArtGewicht, lblPaardTotaal, lblRuiterTotaal, lblEindPercentage;
    QString Caption, naamlabel, lblProefID, txtAlgemeneNotitie, grdGewichten_ToolTipText;
    std::array<QString, 3> lblToelichting; // 1: the entry hint, 2: the penalty help
    int chkHonderdtallen = 0;

    // ---- form state ----
    QString vorig_totaal;
    int laatste_paardkolom = -1;
    int gewichtsom_paard = 0, gewichtsom_ruiter = 0;
    int aantal_juryleden = 0;
    std::optional<Focus> focus;

    // ---- load and store ----
    void Form_Load() override;
    bool opslag(bool controleren) override;
    const FlexGrid& scores() const override { return grdScores; }
    QString percentage(int jurylid) const override;
    QString tech_subtotaal(int jurylid) const override;
    static void registreer();

    // ---- arithmetic ----
    void bereken_jurylid(int j);
    void bereken_alle_juryleden();
    void bereken_eindtotalen();
    void vul_eindgrid();

    // ---- events ----
    void toon_toelichting();
    void grdScores_KeyDown(int& KeyCode, int Shift);
    void grdScores_KeyPress(int& KeyAscii);
    void Textaaa_KeyPress(int index, int KeyAscii);
    void txtAftrek_KeyPress(int index, int& KeyAscii);
    void txtAftrek_KeyUp(int index);
    void chkHonderdtallen_Click(int waarde);
    void grdGewichten_MouseMove(int kolom);
    void btnHelp_Click();
    void btnNotitie_Click_voor();
    void btnNotitie_Click_na();

private:
    void bouw_grids(int n);
    void herstel_detail();
    void bereken_alles();
    void na_raster_toets(const Invoeruitkomst& uitkomst);

    // Everything bereken_alles reads or writes, as it stood when the computation last ran: while it
    // still stands so (the window may have copied values in since), computing again changes nothing.
    struct Rekenstand {
        uint64_t scores = 0, eindgrid = 0; // grid revisions
        Vakken aftrek, techsubtotaal, artsubtotaal, percsubtotaal, percentage;
        std::array<QString, 3> totalen;
        int laatste_paardkolom = 0, gewichtsom_paard = 0, gewichtsom_ruiter = 0, aantal_juryleden = 0;
        bool operator==(const Rekenstand&) const = default;
    };
    Rekenstand rekenstand() const;
    std::optional<Rekenstand> berekend_;

    Invoerregels regels_;
    std::vector<QString> gewichten_;
    Cijferinvoer invoer_{grdScores, kolom_gesloten, kolomstap, regels_};
};
