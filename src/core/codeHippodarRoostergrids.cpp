#include "core/codeHippodarRoostergrids.h"

#include <memory>

namespace codeHippodar {
namespace {

// Made on first use, so that no grid exists before the application object.
struct Grids {
    std::unique_ptr<FlexGrid> rooster, import, rang_per_jury;
    Sorteertabel bepaal_volgorde;
};

Grids& grids()
{
    static Grids g;
    return g;
}

FlexGrid& grid(std::unique_ptr<FlexGrid>& slot)
{
    if (!slot)
        slot = std::make_unique<FlexGrid>();
    return *slot;
}

} // namespace

FlexGrid& grdRooster() { return grid(grids().rooster); }
FlexGrid& grdImport() { return grid(grids().import); }
Sorteertabel& grdBepaalVolgorde() { return grids().bepaal_volgorde; }
FlexGrid& grdRangPerJury() { return grid(grids().rang_per_jury); }

void reset_roostergrids()
{
    Grids& g = grids();
    for (auto* slot : {&g.rooster, &g.import, &g.rang_per_jury})
        slot->reset();
    g.bepaal_volgorde.leegmaken();
}

} // namespace codeHippodar
