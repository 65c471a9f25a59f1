#include "core/codeHippodarRoostergrids.h"

#include <memory>

namespace codeHippodar {
namespace {

// Made on first use, so that no grid exists before the application object.
struct Grids {
    std::unique_ptr<FlexGrid> rooster, import;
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

void reset_roostergrids()
{
    Grids& g = grids();
    for (auto* slot : {&g.rooster, &g.import})
        slot->reset();
    g.bepaal_volgorde.leegmaken();
}

} // namespace codeHippodar
