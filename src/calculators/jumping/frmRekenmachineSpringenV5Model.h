#pragma once
// The jumping and driving calculator without its window: one round of one entry (the schedule
// grid's current row and codeHippodar::actieve_omloop) loaded from the entry's score string, the
// obstacle grid, the boxes with their recomputation chain, the result codes, the store and the
// moves to another combination or round. The window copies the texts in and out and forwards its
// events; tests drive this class alone.
#include "calculators/jumping/tSPRINGVARIANT.h"
#include "platform/FlexGrid.h"

#include <QHash>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

class QWidget;

// A text box: its text and whether the program has locked it (shown grey, not typed into).
struct Tekstvak {
    QString Text;
    bool Locked = false;
};

class frmRekenmachineSpringenV5Model {
public:
    explicit frmRekenmachineSpringenV5Model(const tSPRINGVARIANT& variant = variant_v5());

    // The note window over the calculator: the note after OK, nothing after Cancel. The window
    // library registers it at start.
    using NotitieVenster = std::optional<QString> (*)(QWidget* eigenaar, const QString& notitie);
    static void registreer_notitie_venster(NotitieVenster opener);

    // Form-level state.
    bool scores_gewijzigd = false;
    QString tabelsoort;
    int16_t manier = 0;
    QString jurypart;
    QString toegestane_tijd;
    QString strafpunten_per_seconden;

    // Window and labels.
    QString Caption;
    QString lblCombinatie, lblDierGegegevens, lblKlasseCategorie;
    QString lblToegestaneTijd, lblStrafpuntenPerSeconden;
    QString sevFrameNavigatie; // caption: the round
    QString frameHindernissen = QStringLiteral("Strafpunten en strafseconden per hindernis/overtreding");
    QString framePunten;
    QString lblPunten = QStringLiteral("Totaal");
    // The code label: the code it carries and the explanation it shows.
    QString lblCode_code, lblCode;
    std::array<QString, 4> lblStijlSubtotaal; // 1..3
    std::array<QString, 3> lblJong2Subtotaal; // 1..2
    std::array<QString, 5> btnCode_caption, btnCode_tooltip; // 0..4

    // Boxes, numbered groups from 1.
    std::array<Tekstvak, 4> txtStijl;
    Tekstvak txtStijlTotaal, txtTipTop;
    std::array<Tekstvak, 5> txtJongePaarden;
    Tekstvak txtJongSubTotaal, txtJongTotaal;
    std::array<Tekstvak, 3> txtJongePaarden2;
    Tekstvak txtJong2Totaal;
    Tekstvak txtPunten;
    Tekstvak txtSpringFouten, txtTijdFouten, txtFoutenTotaal;
    Tekstvak txtBasisTijd, txtStrafTijd, txtEindTijd;
    Tekstvak txtEindTotaal;
    Tekstvak txtAlgemeneNotitie;

    // The obstacle grid and the style criteria grids 1..3 (element 0 unused).
    FlexGrid gridHindernissen;
    std::array<FlexGrid, 4> grdStijl;

    // Shown frames and panels.
    bool frameRijstijl_Visible = false, frameJongePaarden1_Visible = false, frameJongePaarden2_Visible = false,
         frameFouten_Visible = false, framePunten_Visible = false, frameEindTotaal_Visible = false;
    bool picToegestaneTijd_Visible = false, picStrafpuntenPerSeconden_Visible = false;
    bool btnHelp_Visible = false;

    // Places of the controls that a load moves, in twips, by control name, and the window's inner
    // height and width.
    QHash<QString, QRect> plaatsing;
    int Hoogte = 0, Breedte = 0;

    // The control that gets the focus after an event ("" keeps it), by its name as in naam_van().
    QString ActiveControl;
    // Set by OK and Cancel when the window is to close.
    bool gesloten = false;
    // Owner of the dialogs the calculator opens (the window; nullptr without one).
    QWidget* eigenaar = nullptr;

    // Loading.
    void Form_Load();
    void laad_omloop();

    // Boxes: a text typed or pasted by the secretary (TABs and line breaks become blanks outside the
    // note), a text set by the program, and the keys a box receives.
    void tekst_getypt(Tekstvak& vak, const QString& tekst);
    void zet_tekst(Tekstvak& vak, const QString& tekst);
    // A typed character through the box's filter; Enter (13) moves the focus and becomes 0.
    void KeyPress(Tekstvak& vak, int& KeyAscii);

    // Obstacle grid.
    void gridHindernissen_KeyDown(int& KeyCode, int Shift);
    void gridHindernissen_KeyPress(int& KeyAscii);
    // Button 1 left, 2 right; the cell under the pointer.
    void gridHindernissen_MouseUp(int Button, int rij, int kolom);
    void bereken_hindernistotalen();
    void vergrendel_foutvelden();

    // Style criteria grids: a click on the grid's current cell.
    void grdStijl_Click(int index);

    // Computations.
    void bereken_eindtijd();
    void bereken_tijdfouten();
    void bereken_totalen();

    // Codes, store, moving and closing.
    void btnCode_Click(int index);
    bool frmRekenmachineSpringen_opslag(bool controleer);
    void btnNavigate_Click(int index);
    // Alt with an arrow key moves; true (and KeyCode 0) when the key was taken.
    bool handel_navigatietoets_af(int& KeyCode, int Shift);
    void Form_KeyDown(int& KeyCode, int Shift);
    void btnOK_Click();
    void btnCancel_Click();
    void btnHelp_Click();
    void toon_help_tabel();
    void btnNotitie_Click();

    // The name of a box as its window names the control ("txtStijl(2)", "txtBasisTijd"), and back.
    QString naam_van(const Tekstvak& vak) const;
    Tekstvak* vak_van_naam(const QString& naam);

    const tSPRINGVARIANT& variant() const { return variant_; }

private:
    void richt_stijlgrids_in();
    void richt_hindernisgrid_in();
    void plaats_frames();
    void wis_omloop();
    void lees_omloop(const QString& scoresregel);
    void na_hinderniswijziging();
    QString discipline() const;
    bool voor_1_april_2024() const;
    QString toetsklasse(const Tekstvak& vak) const;
    // The control that Enter in the box moves to by the fixed path ("" for none).
    QString volgende_na_enter(const Tekstvak& vak) const;
    bool tarief_bruikbaar() const;
    bool controleer_cijfers();
    void kleur_rooster_selectie();

    const tSPRINGVARIANT& variant_;
};
