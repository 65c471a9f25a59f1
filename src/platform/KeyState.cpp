/*
 * Reads NumLock from the X server when built with X11 and xcb. It counts as on when NumLock's
 * modifier is locked, or when its key is down in the current keymap. Any other build, or a missing
 * display or state, gives no value.
 */
#include "platform/KeyState.h"

#include <QGuiApplication>

#if defined(VELDORINE_HAVE_X11)
#include <QtGui/qguiapplication_platform.h>
// Xlib last: its macros (None, Bool, Status ...) clash with Qt names.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#endif

namespace keystate {

std::optional<bool> numlock_on_or_held()
{
#if defined(VELDORINE_HAVE_X11) && QT_CONFIG(xcb)
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return std::nullopt;

    XkbStateRec toestand;
    if (XkbGetState(display, XkbUseCoreKbd, &toestand) != Success)
        return std::nullopt;
    const unsigned int numlock_masker = XkbKeysymToModifiers(display, XK_Num_Lock);
    // A mask of 0 means no modifier is mapped to NumLock, so the lock then counts as off.
    const bool aan = numlock_masker != 0 && (toestand.locked_mods & numlock_masker) != 0;

    bool ingedrukt = false;
    const KeyCode toets = XKeysymToKeycode(display, XK_Num_Lock);
    char toetsen[32];
    if (toets != 0 && XQueryKeymap(display, toetsen))
        ingedrukt = (toetsen[toets / 8] & (1 << (toets % 8))) != 0;
    return aan || ingedrukt;
#else
    return std::nullopt;
#endif
}

} // namespace keystate
