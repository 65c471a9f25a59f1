#pragma once
// What the models of the dressage and freestyle calculators hold and do alike: the weights and
// marks grids with their mark entry, the judges' labels, the caption and the test line, the note
// and the help, the entry's detail string read back and written, the questions of a checked store,
// and a judge's marks moved to another row. Each calculator derives from it and keeps what its own
// test type lays out, computes and shows differently.
#include "calculators/dressage/Cijferinvoer.h"
#include "calculators/dressage/Dressuurdetail.h"
#include "model/codeHippodarDressuurRekenmachine.h"
#include "platform/FlexGrid.h"

#include <QString>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

// A handler's request to move the focus: one of the calculator's own controls and its index (a
// judge, or 0); the window moves it.
template <class Doel>
struct Focusverzoek {
    Doel doel;
    int index = 0;
    bool operator==(const Focusverzoek&) const = default;
};

// Runs a full computation only when what it reads or writes (Stand) changed since it last ran:
// the computation is idempotent, so on the state it left behind it would give that state again.
template <class Stand>
class Rekengeheugen {
public:
    template <class Lees, class Reken>
    void zo_nodig(Lees stand, Reken reken)
    {
        if (laatste_ && *laatste_ == stand())
            return;
        reken();
        laatste_ = stand();
    }
    void vergeet() { laatste_.reset(); }

private:
    std::optional<Stand> laatste_;
};

class Rekenmachinemodel : public DressuurRekenmachine {
public:
    static constexpr int MAX_JURY = 5;
    static constexpr int32_t LICHTROOD = 0xA0A0FF;  // RGB(255, 160, 160)
    static constexpr int32_t LICHTGROEN = 0xBBFFBB; // RGB(187, 255, 187)
    static constexpr int32_t GEEL = 0x00E0FF;       // RGB(255, 224, 0)
    static constexpr int32_t LICHTGEEL = 0xC0FFFF;  // RGB(255, 255, 192)
    static constexpr int32_t LICHTBLAUW = 0xFFFFC0; // RGB(192, 255, 255)

    using Vakken = std::array<QString, MAX_JURY + 1>; // index j: judge j

    // ---- controls ----
    FlexGrid grdScores, grdGewichten;
    std::vector<bool> kolom_gesloten; // grdScores: columns that take no marks
    std::vector<Stap> kolomstap;
    Vakken lblJury;
    QString Caption, lblProefID, txtAlgemeneNotitie, grdGewichten_ToolTipText;
    int chkHonderdtallen = 0;

    // ---- form state ----
    int aantal_juryleden = 0; // rajl, at most five

    const FlexGrid& scores() const override { return grdScores; }

    // ---- events ----
    virtual void toon_toelichting() = 0;
    void chkHonderdtallen_Click(int waarde);
    void btnHelp_Click();
    void btnNotitie_Click_voor(); // hands the note to the note window
    void btnNotitie_Click_na();   // takes it back

protected:
    explicit Rekenmachinemodel(int16_t helpcontext, Invoerregels regels = {});

    // Makes the calculator of Model (built with args) and its judges' values known for each test type.
    template <class Model, auto... args>
    static void registreer_voor(std::initializer_list<const char16_t*> soorten, DressuurJurywaardenFunctie jurywaarden)
    {
        for (const char16_t* soort : soorten)
            codeHippodar::registreer_dressuur_rekenmachine(
                QString::fromUtf16(soort), []() -> std::unique_ptr<DressuurRekenmachine> { return std::make_unique<Model>(args...); },
                jurywaarden);
    }

    // ---- load ----
    // The judges the schedule names (at most five) and their labels.
    void lees_juryleden();
    // "proef: <id>  (max <points> ptn)".
    void vul_lblProefID();
    // n columns of the given step and open, in the weights grid (one row), the marks grid (a row
    // per judge and the numbering row) and extra; no fixed rows or columns yet and not redrawn
    // until rasters_tonen.
    void begin_rasters(int n, Stap stap, std::initializer_list<FlexGrid*> extra = {});
    // Column c of the weights and marks grids (and extra), breedte twips wide and centred.
    void zet_kolom(int c, int breedte, std::initializer_list<FlexGrid*> extra = {});
    // The numbering row fixed, and the entry on the first judge's first mark.
    void begin_invoer();
    void rasters_tonen(std::initializer_list<FlexGrid*> extra);
    // A summary grid without fixed cells: the label column kolom0 wide, left-aligned, then a
    // centred column per judge and one for the means (see eindgridkader).
    void bouw_eindgrid(FlexGrid& eindgrid, int rijen, int kolom0, int jurybreedte);
    // The summary grid's captions and shading: each judge's position over its column and "gem."
    // over the means; the label column, the caption row, the means and the results from row 6 on
    // light yellow, the final mean bold on light blue.
    void eindgridkader(FlexGrid& eindgrid, int kolom0, int jurybreedte);

    // The note and each judge's values from the entry's detail string: a movement column's mark
    // into grdScores, any other item to herstel_item.
    void herstel_detail();
    // A row of marks as the judges' arithmetic reads it.
    static std::vector<QString> cijfers(const FlexGrid& raster, int rij);
    // An older detail string in the present layout; the string itself when it needs no change.
    virtual QString omgezet_detail(const QString& detail) const { return detail; }
    // Keeps a stored item of judge j that is no movement column; false for an item the calculator
    // does not keep, which is then read as a column when it names one.
    virtual bool herstel_item(int j, const QString& naam, const QString& waarde) = 0;

    // ---- store ----
    // A store starts so: the window is not cancelled, the schedule has changed, and the
    // two-digit entry is kept for the next calculator.
    void begin_opslag();
    // The first question of a checked store: true to go on (no earlier total, the same total, or Yes).
    bool totaal_akkoord(const QString& eind, const QString& vorig) const;
    // Judge j typed some mark in columns van to tot and left one of a positive weight empty.
    bool onvolledig(int j, int van, int tot) const;
    // The question when judge j left marks empty: true to go on.
    bool ingevuld_akkoord(int j) const;
    // The entry's detail string: per judge the items bewaar_jurylid gives, then the note.
    void bewaar_detail() const;
    virtual void bewaar_jurylid(dressuurdetail::Schrijver& items, int j) const = 0;
    // A number as the calculator reads its texts.
    virtual double getal(const QString& tekst) const;

    // ---- entry ----
    virtual void focus_op_scores(int rij) = 0;
    // On from judge j's last box to the next judge's first mark.
    void naar_volgende_jurylid(int j);
    // A key in a box of numbers with one decimal point: true for Enter, which the caller handles;
    // any other key is filtered in place (0 refuses it).
    static bool vaktoets(int& KeyAscii, const QString& tekst);
    // The row the current judge's marks move to, a row up (index 0) or down; nothing at an edge.
    std::optional<int> verplaatsing(int index) const;
    // Moves the marks of row van to row naar, which becomes the current row.
    void verplaats_scores(int van, int naar);

    Invoerregels regels_;
    Cijferinvoer invoer_{grdScores, kolom_gesloten, kolomstap, regels_};

private:
    int16_t helpcontext_;
};
