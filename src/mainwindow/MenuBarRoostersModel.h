#pragma once
// The main window's menu bar as data: its items in order (caption, key, parent, icon, shortcut),
// each item's enabled state and check mark, and the command each key starts. The window builds
// its menu bar from the table and hands every choice to MenuBarRoosters_Click.
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <span>

namespace MenuBarRoostersTabel {

// Shortcut flags as the menu-bar control takes them.
constexpr int16_t vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4;

struct MenuItem {
    const char16_t* menu;    // key of the parent menu; u"" for a top-level menu
    const char16_t* caption; // u"-" for a separator
    const char16_t* sleutel; // separators have u"" or a key of their own
    const char16_t* icoon;   // key in ImageList1, or u""
    int16_t toetsvlaggen = 0; // Shift, Ctrl and Alt flags
    int16_t toetscode = 0;    // virtual key code, 0 for none
};

// The pop-up menu that the schedule grid shows.
inline constexpr char16_t popupmenu[] = u"mnuRegelPopup";

// All items in the order they are added, the pop-up's item last.
std::span<const MenuItem> menu_items();
// The image keys of ImageList1, in order.
std::span<const char16_t* const> imagelist_sleutels();

bool is_scheiding(const MenuItem& item);
// A top-level menu that has items of its own (its title starts no command).
bool heeft_items(const QString& menu);

} // namespace MenuBarRoostersTabel

class MenuBarRoostersModel {
public:
    using Commando = std::function<void()>;

    // Registers the commands that need no window: open and save, the View switches, the start
    // orders, the help index and the row pop-up's HC.
    MenuBarRoostersModel();

    // The command of a key; an item whose key has none stays disabled.
    void zet_commando(const QString& sleutel, Commando commando);
    bool heeft_commando(const QString& sleutel) const;

    // Menu titles, separators and "&Afsluiten" are always enabled; a command item when its
    // command exists and the rights allow it.
    bool Enabled(const QString& sleutel) const;
    bool Checked(const QString& sleutel) const;
    void setChecked(const QString& sleutel, bool aangevinkt);

    // Told with the key whenever an item's enabled state or check mark changed.
    std::function<void(const QString& sleutel)> item_gewijzigd;

    // Starts the command of exactly this key; other keys (titles, separators) do nothing.
    void MenuBarRoosters_Click(const QString& sleutel);
    // The quick buttons start the menu's commands; indexes 7 and 8 have no menu item.
    static QString snelknop_sleutel(int index);
    void snelknop_Click(int index);
    bool snelknop_Enabled(int index) const;

    // The sort by category only in a class-based schedule.
    void AfrmRoosters_menurechten();

    // Switches one View column on or off; not a change of the schedule data.
    static void toon_kolom_wisselen(const QString& sleutel);

private:
    std::map<QString, Commando> commandos_;
    std::map<QString, bool> vinkjes_;
    bool categorie_toegestaan_ = true;
};
