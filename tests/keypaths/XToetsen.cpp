/*
 * Turns text or a named key combination into XTest key events. Each character or name becomes a
 * KeySym and then a keycode, with a flag for whether Shift is needed. `druk` presses the
 * modifiers, then the key, and releases them in reverse order. The delays travel with the events
 * so the server spaces them. Both entry points end with `XSync`, so every event has reached the
 * server on return.
 */
#include "XToetsen.h"

#include <QStringList>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <vector>

namespace xtoetsen {

namespace {

// A person types about ten keys a second; the server holds each key back this long after the one
// before, so the program meets them at a pace it can meet on a desktop, without the test sleeping.
constexpr unsigned long tussenpoos_ms = 25;

// A code of 0 means no key on the current keyboard produces the symbol; callers skip it.
struct Aanslag {
    KeyCode code = 0;
    bool shift = false;
};

Aanslag aanslag(Display* display, KeySym sym)
{
    Aanslag a;
    a.code = XKeysymToKeycode(display, sym);
    if (a.code != 0)
        a.shift = XkbKeycodeToKeysym(display, a.code, 0, 0) != sym && XkbKeycodeToKeysym(display, a.code, 0, 1) == sym;
    return a;
}

void druk(Display* display, const std::vector<KeyCode>& modifiers, KeyCode code)
{
    for (const KeyCode m : modifiers)
        XTestFakeKeyEvent(display, m, True, tussenpoos_ms);
    XTestFakeKeyEvent(display, code, True, modifiers.empty() ? tussenpoos_ms : 0);
    XTestFakeKeyEvent(display, code, False, 0);
    for (auto m = modifiers.rbegin(); m != modifiers.rend(); ++m)
        XTestFakeKeyEvent(display, *m, False, 0);
}

KeySym teken_naar_keysym(QChar teken)
{
    switch (teken.unicode()) {
    case u'\n': return XK_Return;
    case u'\t': return XK_Tab;
    case u'\b': return XK_BackSpace;
    case 0x1b: return XK_Escape;
    // For code points below 0x100 the X keysym equals the character code; other characters become
    // NoSymbol and are skipped.
    default: return teken.unicode() < 0x100 ? KeySym(teken.unicode()) : NoSymbol;
    }
}

} // namespace

void typ(Display* display, const QString& tekst)
{
    const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
    for (const QChar teken : tekst) {
        const Aanslag a = aanslag(display, teken_naar_keysym(teken));
        if (a.code == 0)
            continue;
        druk(display, a.shift ? std::vector<KeyCode>{shift} : std::vector<KeyCode>{}, a.code);
    }
    XSync(display, False);
}

void toets(Display* display, const QString& combinatie)
{
    std::vector<KeyCode> modifiers;
    const QStringList delen = combinatie.split(u'+');
    // Every part but the last is a modifier, and unknown names are dropped: "ctrl+o" presses
    // Control with "o".
    for (qsizetype i = 0; i + 1 < delen.size(); ++i) {
        const QString m = delen[i].toLower();
        const KeySym sym = m == u"ctrl" ? XK_Control_L : m == u"shift" ? XK_Shift_L : m == u"alt" ? XK_Alt_L : NoSymbol;
        if (sym != NoSymbol)
            modifiers.push_back(XKeysymToKeycode(display, sym));
    }
    const QString naam = delen.last();
    // A single character goes through the table above, and longer names through X's names: "F5"
    // becomes XK_F5 and "Tab" XK_Tab.
    KeySym sym = naam.size() == 1 ? teken_naar_keysym(naam[0]) : XStringToKeysym(naam.toLatin1().constData());
    const Aanslag a = aanslag(display, sym);
    if (a.code == 0)
        return;
    // A key that needs Shift, like "shift+A" or "!", gets Shift pressed last, after the named
    // modifiers.
    if (a.shift)
        modifiers.push_back(XKeysymToKeycode(display, XK_Shift_L));
    druk(display, modifiers, a.code);
    XSync(display, False);
}

} // namespace xtoetsen
