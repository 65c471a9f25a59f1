#pragma once
// What opening and saving a schedule needs of the main window: the grid reset and fill, the labels,
// the header line built from the grid, the selection colouring, the open-file dialog and the
// caption. The main window registers its implementation at start; tests register a fake.
#include <QString>
#include <cstdint>
#include <optional>

class FlexGrid;

namespace codeRoosterbestand {

class Roosterscherm {
public:
    virtual ~Roosterscherm() = default;

    // The application's title, which heads the caption and the lock question.
    virtual QString programmatitel() = 0;
    // Sets the main window's caption.
    virtual void zet_caption(const QString& caption) = 0;
    // Gives the schedule grid the focus.
    virtual void grid_focus() = 0;
    // Empties the grid, the per-entry tables, the class records, the header record and line and the
    // column flags.
    virtual void rooster_leegmaken(const QString& aanroeper) = 0;
    // Parses the header line into the header record and builds the grid's rows.
    virtual void vulrooster(const QString& aanroeper, FlexGrid& grid, const QString& roosterinfo_regel,
                            bool vlag) = 0;
    // The labels above the grid.
    virtual void vullabels() = 0;
    // Rebuilds `roosterinfo_regel` from the header record and the grid.
    virtual void maak_roosterinfo_regel(const QString& aanroeper, int16_t roosternummer) = 0;
    // Clears (wissen) or paints the grid's selection colouring.
    virtual void kleur_myFormGridSelectie(FlexGrid& grid, bool wissen) = 0;
    // The open-file dialog CmDialog1 in the folder with the filter ("description|pattern"); the
    // chosen path, or nothing on Cancel.
    virtual std::optional<QString> CmDialog1_ShowOpen(const QString& beginmap, const QString& filter) = 0;
};

void registreer_roosterscherm(Roosterscherm* scherm);
// The registered main window. Asking while none is registered stops the program with a message
// naming the mistake.
Roosterscherm& roosterscherm();

} // namespace codeRoosterbestand
