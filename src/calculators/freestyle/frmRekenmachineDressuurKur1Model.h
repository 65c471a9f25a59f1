#pragma once
// "Rekenmachine 3" and "Rekenmachine 4", the calculators of the freestyle tests (types "K", "MK" and
// "K2", "MK2"), without their windows: the marks per judge and movement, technical and artistic
// totals, penalties, every judge's percentage, the means, the result table and the store into the
// schedule grid and the entry's detail string. The two calculators differ only in data (penalty
// boxes, keys, captions, widths) and in how a judge's totals take the penalties. The windows
// frmRekenmachineDressuurKur1 and frmRekenmachineDressuurKur2 show it; the batch recalculation and
// the rank per judge use it alone.
#include "calculators/dressage/Rekenmachinemodel.h"
#include "calculators/freestyle/Kurjury.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class frmRekenmachineDressuurKur1Model : public Rekenmachinemodel {
public:
    using Uitvoering = kurjury::Uitvoering;

    static constexpr int16_t HELPCONTEXT = 551;
    static constexpr int32_t AMBER = GEEL;
    static constexpr int32_t LICHTCYAAN = LICHTBLAUW;

    enum class Doel { grdScores, Textaaa, txtTechStraf, txtTechSubtotaal, txtArtStraf, txtArtSubtotaal, txtAftrek, txtStraf, btnOK };
    using Focus = Focusverzoek<Doel>;
    // The per-judge boxes that take keys.
    enum class Vak { txtTechStraf, txtTechSubtotaal, txtArtStraf, txtArtSubtotaal, txtAftrek, txtStraf };

    explicit frmRekenmachineDressuurKur1Model(Uitvoering uitvoering = Uitvoering::Kur1);

    const Uitvoering uitvoering;

    // ---- controls (index j = judge j; index 0 unused) ----
    FlexGrid eindgrid;
    Vakken txtTechSubtotaal, txtArtSubtotaal, lblPercentage;
    Vakken txtAftrek;                             // first calculator
    std::array<int, MAX_JURY + 1> chkTijdsoverschrijding{}; // first calculator
    Vakken txtTechStraf, txtArtStraf, txtStraf;   // second calculator
    QString lblTechGewicht, lblArtGewicht, lblTechPercentage, lblArtPercentage, lblEindPercentage;
    QString naamlabel, lblToelichting, chkHonderdtallen_Caption;
    QString lblTechStraf, lblTechSubtotaal, lblArtStraf, lblArtSubtotaal, lblStraf, lblTotaal;
    bool picTechStraf_Visible = false, picArtStraf_Visible = false, picStraf_Visible = false;
    int chkFocus = 0;

    // ---- form state ----
    QString eerdere_totaal, gewicht;
    int16_t laatste_techkolom = -1;
    int16_t techgewicht = 0, artgewicht = 0;
    QString strafsoort_tech, strafsoort_art, strafsoort_totaal;
    std::optional<Focus> focus; // set by a handler that moves the focus; the window takes it

    // ---- layout (twips) ----
    static constexpr int kolombreedte = 300;
    int grid_breedte() const;
    int eindgrid_kolom0() const { return uitvoering == Uitvoering::Kur1 ? 3000 : 2700; }
    int eindgrid_breedte() const { return 720 * aantal_juryleden + eindgrid_kolom0() + 765; }
    bool totalen_invoeren() const { return chkFocus == 1; }

    // ---- load and store ----
    void Form_Load() override;
    bool opslag(bool toon) override;
    QString percentage(int jurylid) const override;
    QString art_subtotaal(int jurylid) const override;
    static void registreer();

    // ---- arithmetic ----
    void bereken_subtotalen(int j);
    void bereken_jurypercentage(int j);
    void bereken_alle_juryleden();
    void bereken_gemiddelden();
    void vul_eindgrid();
    void herbereken(); // the three above, in order

    // ---- events ----
    void toon_toelichting() override;
    void grdScores_KeyDown(int& KeyCode, int Shift);
    void grdScores_KeyPress(int& KeyAscii);
    void grdGewichten_MouseMove(int kolom);
    // A key typed in a judge's box; the text is the box's text before the key.
    void vak_KeyPress(Vak vak, int j, int& KeyAscii, const QString& tekst);
    void vak_KeyUp(Vak vak, int j);
    void Textaaa_KeyPress(int j, int KeyAscii);
    void handel_keypress_af(Vak vak, int j);
    void chkFocus_Click(int waarde);
    void chkTijdsoverschrijding_Click(int j, int waarde);
    void btnVerplaatsregels_Click(int index);

private:
    void bouw_grids(int kolommen);
    // The judge's boxes that take the focus now, in tab order.
    std::vector<Vak> open_vakken() const;
    void na_rijeinde(bool voorbij);
    void markeer_getypt(int rij1, int rij2);
    // Judge j's boxes as the judge's arithmetic takes them, and back.
    kurjury::Juryvakken vakken(int j) const;
    void zet_vakken(int j, const kurjury::Juryvakken& vakken);
    // What Rekenmachinemodel asks of this calculator.
    QString omgezet_detail(const QString& detail) const override;
    bool herstel_item(int j, const QString& naam, const QString& waarde) override;
    void bewaar_jurylid(dressuurdetail::Schrijver& items, int j) const override;
    double getal(const QString& tekst) const override;
    void focus_op_scores(int rij) override { focus = Focus{Doel::grdScores, rij}; }

    kurjury::Proef rekenproef_;
    // A judge whose row has had no mark typed keeps the totals it was loaded or typed with.
    std::array<bool, MAX_JURY + 1> cijfer_getypt_{};
};
