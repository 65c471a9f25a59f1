#pragma once
// "Rekenmachine 2", the calculator of the 2022 tests (type "7"), without its window: per judge the
// technical marks and the quality marks, each a percentage of its own maximum, the technical
// penalty, the points, the penalty and the judge's final %, the means over the judges and the
// summary table, and the store into score column 1 and the entry's detail string.
#include "calculators/dressage/Jury2022.h"
#include "calculators/dressage/Rekenmachinemodel.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class frmRekenmachineDressuur7Model : public Rekenmachinemodel {
public:
    static constexpr int16_t HELPCONTEXT = 611;

    enum class Doel { grdScores, Textaaa, txtAftrekPerc, volgende, btnOK };
    using Focus = Focusverzoek<Doel>;

    frmRekenmachineDressuur7Model();

    // ---- controls (index j = judge j; index 0 unused); every column takes marks ----
    FlexGrid eindgrid;
    Vakken txtTechStraf, txtTechSubtotaal, txtArtSubtotaal, txtAftrekPerc, txtPercentage;
    QString lblTechTotaal, lblArtTotaal, lblStrafTotaal, lblEindPercentage;
    QString naamlabel, lblToelichting, chkHonderdtallen_Caption;
    int chkFocus = 0;

    // ---- form state ----
    QString vorig_totaal;
    int laatste_techkolom = -1;
    int gewichtsom_tech = 0, gewichtsom_kwal = 0;
    std::optional<Focus> focus; // set by a handler that moves the focus; the window takes it

    bool totalen_invoeren() const { return chkFocus == 1; }
    int grid_breedte() const; // twips

    // ---- load and store ----
    void Form_Load() override;
    bool opslag(bool controleren) override;
    QString percentage(int jurylid) const override;
    static void registreer();

    // ---- arithmetic ----
    void bereken_subtotalen(int j);
    void bereken_jurypercentage(int j);
    void bereken_alle_juryleden();
    void bereken_eindtotalen();
    void vul_eindgrid();

    // ---- events ----
    void toon_toelichting() override;
    void zet_invoermodus();
    void grdScores_KeyDown(int& KeyCode, int Shift);
    void grdScores_KeyPress(int& KeyAscii);
    void Textaaa_KeyPress(int index, int KeyAscii);
    // Per-judge boxes: the box's text before the key.
    void txtTechStraf_KeyPress(int index, int& KeyAscii);
    void txtTechSubtotaal_KeyPress(int index, int& KeyAscii);
    void txtArtSubtotaal_KeyPress(int index, int& KeyAscii);
    void txtAftrekPerc_KeyPress(int index, int& KeyAscii);
    void txtTechStraf_KeyUp(int index);
    void txtSubtotaal_KeyUp(int index); // technical and quality points alike
    void txtAftrekPerc_KeyUp(int index);
    void chkFocus_Click(int waarde);
    void btnVerplaatsregels_Click(int index);
    void grdGewichten_MouseMove(int kolom);

private:
    void bouw_grids(int n);
    void bereken_alles();
    std::vector<QStringList> juryrijen() const;
    void na_raster_toets(const Invoeruitkomst& uitkomst, const std::vector<QStringList>& voor);
    void box_keypress(int index, int& KeyAscii, const Vakken& vakken);
    // Judge j's boxes as the judge's arithmetic takes them, and back.
    jury2022::Juryvakken vakken(int j) const;
    void zet_vakken(int j, const jury2022::Juryvakken& vakken);
    bool strafkolom(int kolom) const;
    // What Rekenmachinemodel asks of this calculator.
    QString omgezet_detail(const QString& detail) const override;
    bool herstel_item(int j, const QString& naam, const QString& waarde) override;
    void bewaar_jurylid(dressuurdetail::Schrijver& items, int j) const override;
    void focus_op_scores(int rij) override { focus = Focus{Doel::grdScores, rij}; }

    // Everything bereken_alles reads or writes.
    struct Rekenstand {
        uint64_t scores = 0, eindgrid = 0; // grid revisions
        Vakken techstraf, techsubtotaal, artsubtotaal, aftrekperc, percentage;
        std::array<QString, 4> totalen;
        std::array<bool, MAX_JURY + 1> volgt_cijfers{};
        int focus = 0, gewichtsom_tech = 0, gewichtsom_kwal = 0, laatste_techkolom = 0, aantal_juryleden = 0;
        bool operator==(const Rekenstand&) const = default;
    };
    Rekenstand rekenstand() const;
    Rekengeheugen<Rekenstand> berekend_;

    jury2022::Proef rekenproef_;
    // A judge whose row holds no mark keeps the points it has until a mark of it is typed.
    std::array<bool, MAX_JURY + 1> volgt_cijfers_{};
};
