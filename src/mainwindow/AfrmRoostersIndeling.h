#pragma once
// The main window's layout without widgets: from the window's inner size and the controls' design
// places (twips) to each control's place, and the position timer that keeps the round controls
// over their columns, feeds the upload queue and widens columns dragged too narrow.
#include <QString>
#include <cstdint>

class FlexGrid;

namespace AfrmRoostersIndeling {

struct Plaats {
    int32_t links = 0, boven = 0, breedte = 0, hoogte = 0;
    bool operator==(const Plaats&) const = default;
};

// The controls the layout moves, in design places on input and computed places on output.
struct Controls {
    Plaats Line[5]; // index 1..4
    Plaats lblRingmeesterMutatie;
    Plaats grdRooster;
    Plaats statusbalk;
    Plaats frameRoosterinstellingen;
    Plaats picContainer;
    Plaats lblRoosterRubriekOmschrijvingen, lblRoosterDagTijd, lblRoosterRingNaam, lblRoosterPrijzenklassen;
    Plaats Picture1;
    Plaats lblCombinatie;
};

constexpr int32_t minimale_breedte = 13800;
constexpr int32_t minimale_gridhoogte = 1600;

// The places after a resize to the inner size given (twips). Tops and lefts of the design stay;
// no size, however extreme, overflows: every result is kept within the 32-bit range.
Controls indeling(double binnenbreedte, double binnenhoogte, const Controls& ontwerp);

// The position timer's state and tick.
class TimerPosition {
public:
    int16_t teller = 0;

    // True when the grid's width, left column or a column width differs from the previous call.
    bool grid_indeling_gewijzigd(const FlexGrid& grid);
    // One 100 ms tick on the schedule grid.
    void TimerPosition_Timer(FlexGrid& grid);

private:
    bool gezien_ = false;
    int32_t breedte_ = 0;
    int leftcol_ = 0;
    QString breedtes_;
};

// A visible column narrower than its minimum gets the minimum; hidden ones stay.
void kolombreedtes_herstellen(FlexGrid& grid);

} // namespace AfrmRoostersIndeling
