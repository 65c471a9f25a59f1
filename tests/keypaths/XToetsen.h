#pragma once
// Keys through the X server, as a keyboard sends them (XTest): the server hands each to the window
// that has the keyboard at that moment, and the program routes it on as it does for a person.
#include <QString>

typedef struct _XDisplay Display;

namespace xtoetsen {

// Types the text: printable characters (with Shift where the keyboard needs it), "\n" Return,
// "\t" Tab, "\b" BackSpace, "\x1b" Escape. Returns once the server has taken every key.
void typ(Display* display, const QString& tekst);
// One key with its modifiers, by X key names joined by "+": "ctrl+o", "F5", "shift+Tab", "alt+a".
void toets(Display* display, const QString& combinatie);

} // namespace xtoetsen
