#pragma once
// "Rekenmachine 5", the calculator of the free tests (type "V"), without its window: per judge the
// horse and rider marks in halves, the points, the score %, the penalty % and the final %, the
// means over the judges and the summary grid, and the store into score columns 1 to 4 and the
// entry's detail string. Every figure is kept as a caption with two decimals.
#include "calculators/dressage/Rekenmachinemodel.h"
#include "calculators/dressage/VrijeProefjury.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class frmRekenmachineDressuurVrijeProefModel : public Rekenmachinemodel {
public:
    static constexpr int16_t HELPCONTEXT = 612;

    enum class Doel { grdScores, Textaaa, txtAftrek, btnOK };
    using Focus = Focusverzoek<Doel>;

    frmRekenmachineDressuurVrijeProefModel();

    // ---- controls (index j = judge j; index 0 unused); kolomstap: halves throughout ----
    FlexGrid eindgrid;
    Vakken txtAftrek, lblTechSubtotaal, lblArtSubtotaal, lblPercSubtotaal, lblPercentage;
    QString lblTechGewicht, lblArtGewicht, lblPaardTotaal, lblRuiterTotaal, lblEindPercentage;
    QString naamlabel;
    std::array<QString, 3> lblToelichting; // 1: the entry hint, 2: the penalty help

    // ---- form state ----
    QString vorig_totaal;
    int laatste_paardkolom = -1;
    int gewichtsom_paard = 0, gewichtsom_ruiter = 0;
    std::optional<Focus> focus;

    // ---- load and store ----
    void Form_Load() override;
    bool opslag(bool controleren) override;
    QString percentage(int jurylid) const override;
    QString tech_subtotaal(int jurylid) const override;
    static void registreer();

    // ---- arithmetic ----
    void bereken_jurylid(int j);
    void bereken_alle_juryleden();
    void bereken_eindtotalen();
    void vul_eindgrid();

    // ---- events ----
    void toon_toelichting() override;
    void grdScores_KeyDown(int& KeyCode, int Shift);
    void grdScores_KeyPress(int& KeyAscii);
    void Textaaa_KeyPress(int index, int KeyAscii);
    void txtAftrek_KeyPress(int index, int& KeyAscii);
    void txtAftrek_KeyUp(int index);
    void grdGewichten_MouseMove(int kolom);

private:
    void bouw_grids(int n);
    void bereken_alles();
    void na_raster_toets(const Invoeruitkomst& uitkomst);
    // Judge j's boxes and captions as the judge's arithmetic takes them, and back.
    vrijeproefjury::Juryvakken vakken(int j) const;
    void zet_vakken(int j, const vrijeproefjury::Juryvakken& vakken);
    // What Rekenmachinemodel asks of this calculator.
    bool herstel_item(int j, const QString& naam, const QString& waarde) override;
    void bewaar_jurylid(dressuurdetail::Schrijver& items, int j) const override;
    void focus_op_scores(int rij) override { focus = Focus{Doel::grdScores, rij}; }

    // Everything bereken_alles reads or writes.
    struct Rekenstand {
        uint64_t scores = 0, eindgrid = 0; // grid revisions
        Vakken aftrek, techsubtotaal, artsubtotaal, percsubtotaal, percentage;
        std::array<QString, 3> totalen;
        int laatste_paardkolom = 0, gewichtsom_paard = 0, gewichtsom_ruiter = 0, aantal_juryleden = 0;
        bool operator==(const Rekenstand&) const = default;
    };
    Rekenstand rekenstand() const;
    Rekengeheugen<Rekenstand> berekend_;

    vrijeproefjury::Proef rekenproef_;
};
