#pragma once
// What the lower layers need of the main window and of the modules above them. The main window
// registers its implementation before the start routine runs; tests register a recording double.
// Every service must be implemented: a call with nothing registered is a programming error, which
// the start routine finds at once.
#include <QString>
#include <cstdint>

class FlexGrid;
class QWidget;

class MainWindowServices {
public:
    virtual ~MainWindowServices() = default;

    // Creates the main window when it does not exist yet and shows it without waiting.
    virtual void toon_hoofdvenster() = 0;
    // Default geometry of the on-screen result window (kept by the screen-output module).
    virtual void scherm_positie_standaard() = 0;
    // Opens the file with the program the system associates with its type and reports a failure
    // itself; above 32 for success, else 0.
    virtual int32_t open_met_standaardprogramma(const QString& pad) = 0;
    // Shows help page `pagina` in the help viewer, at anchor `anker` (-1: none).
    virtual void toon_help(int16_t pagina, int16_t anker) = 0;

    // Fills the grid (the schedule grid or the import grid) from a header line; `melding` lets a
    // change of score notation be announced and acted on.
    virtual void vulrooster(const QString& naam, FlexGrid& grid, const QString& regel, bool melding) = 0;
    // The labels above the grid from the header record.
    virtual void vullabels() = 0;
    // The import/export timer on or off, and whether it is on. Work that must not be interrupted
    // by it uses TimersUit.
    virtual void AfrmRoosters_timers_enabled(bool aan) = 0;
    virtual bool AfrmRoosters_timers_enabled() const = 0;
    // Saves the working copy; false when it was not saved.
    virtual bool BestandOpslaanOpdracht(bool melding, const QString& soort) = 0;

    // The check mark of a menu item, found by its key ("mnuBeeldToonLive").
    virtual void MenuBarRoosters_Checked(const QString& sleutel, bool aangevinkt) = 0;
    // The round option buttons and their labels above the grid, index 1..3; places in twips on
    // the window.
    virtual void optActieveOmloop_Caption(int16_t index, const QString& tekst) = 0;
    virtual void optActieveOmloop_Move(int16_t index, int32_t links, int32_t boven) = 0;
    virtual void optActieveOmloop_Visible(int16_t index, bool zichtbaar) = 0;
    virtual void lblActieveOmloop_Move(int16_t index, int32_t links, int32_t boven) = 0;
    virtual void lblActieveOmloop_Visible(int16_t index, bool zichtbaar) = 0;
    // Recomputes the start times of the grid rows.
    virtual void bereken_starttijden() = 0;
    // Shows the number of participating combinations above the grid.
    virtual void toon_aantal_combinaties() = 0;
    // Determines the jump-off candidates, shows their counts and, with `tonen`, marks their rows.
    virtual void bepaal_barrage(const QString& naam, bool tonen) = 0;

    // The main window as owner of the windows the outputs show over it (nullptr when it is not there).
    virtual QWidget* hoofdvenster_eigenaar() = 0;
    // The caption of the label with the class descriptions of the open schedule.
    virtual QString lblRoosterRubriekOmschrijvingen_Caption() = 0;
    // Gives the keyboard focus to the schedule grid.
    virtual void grdRooster_SetFocus() = 0;
    // The ring-master label lblRingmeesterMutatie: shown or hidden, and its background (a Windows
    // colour value).
    virtual void lblRingmeesterMutatie_Visible(bool zichtbaar) = 0;
    virtual void lblRingmeesterMutatie_BackColor(int32_t kleur) = 0;
    // Whether the main window is minimized: the live page and the web run wait while it is.
    virtual bool AfrmRoosters_geminimaliseerd() const = 0;
    // The label on which automatic publication reports its problems: caption and text colour (a
    // Windows colour value).
    virtual void lblFTP_Caption(const QString& tekst) = 0;
    virtual void lblFTP_ForeColor(int32_t kleur) = 0;
};

void register_main_window_services(MainWindowServices* services);
// The registered services. Asking while none are registered stops the program with a message
// naming the mistake; the start routine asks first, so a program that forgot to register never
// gets past its start.
MainWindowServices& main_window_services();

// The main window's import/export timer off while the guard lives, then back as it was found.
class TimersUit {
public:
    TimersUit() : was_aan_(main_window_services().AfrmRoosters_timers_enabled())
    {
        main_window_services().AfrmRoosters_timers_enabled(false);
    }
    ~TimersUit() { main_window_services().AfrmRoosters_timers_enabled(was_aan_); }
    TimersUit(const TimersUit&) = delete;
    TimersUit& operator=(const TimersUit&) = delete;

private:
    bool was_aan_;
};
