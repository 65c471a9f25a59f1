/*
 * Attaches one event filter per widget that turns Qt key events into KeyDown, KeyPress and KeyUp
 * calls with VB key codes and KeyAscii values. of() finds the filter by its object name among the
 * widget's direct children or makes one, so repeated calls share the same handlers. When a
 * KeyPress handler changes the character, the filter sends a replacement key event to the widget.
 * It sets resending_ meanwhile so that event passes through untouched.
 */
#include "platform/ui/KeyEvents.h"

#include "platform/TextFile.h"
#include "platform/VbKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// The Qt key that types the character of this KeyAscii.
int qt_key_of(int key_ascii, const QString& text)
{
    // Back, Tab and Return fall inside the 1 to 26 range of Ctrl+letters, so they are matched
    // before that range.
    switch (key_ascii) {
    case vbkeys::vbKeyBack: return Qt::Key_Backspace;
    case vbkeys::vbKeyTab: return Qt::Key_Tab;
    case vbkeys::vbKeyReturn: return Qt::Key_Return;
    case vbkeys::vbKeyEscape: return Qt::Key_Escape;
    default: break;
    }
    // For example KeyAscii 3 gives Key_A + 2, which is Key_C.
    if (key_ascii >= 1 && key_ascii <= 26) // Ctrl+letter
        return Qt::Key_A + key_ascii - 1;
    // Qt's keys of printable Latin-1 characters are their upper-case code points.
    return text.isEmpty() ? Qt::Key_unknown : int(text.at(0).toUpper().unicode());
}

} // namespace

KeyEvents::KeyEvents(QWidget& widget)
    : QObject(&widget)
{
    setObjectName(QStringLiteral("KeyEvents"));
    widget.installEventFilter(this);
}

KeyEvents& KeyEvents::of(QWidget& widget)
{
    // Found only among direct children with this object name, so each widget has one KeyEvents; it
    // is parented to the widget and dies with it.
    if (auto* bestaand = widget.findChild<KeyEvents*>(QStringLiteral("KeyEvents"), Qt::FindDirectChildrenOnly))
        return *bestaand;
    return *new KeyEvents(widget);
}

bool KeyEvents::eventFilter(QObject* watched, QEvent* event)
{
    // While the replacement event is being sent it passes unfiltered; events other than key press
    // and release are never filtered.
    if (resending_ || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    const int key_code = vbkeys::key_code(key);
    const int shift = vbkeys::shift_state(key.modifiers());

    if (event->type() == QEvent::KeyRelease) {
        int code = key_code;
        if (code != 0 && KeyUp)
            KeyUp(code, shift);
        // Swallows the release only when the handler cleared a non-zero code; a key with no VB
        // code always passes.
        return code == 0 && key_code != 0;
    }

    bool swallow = false;
    if (key_code != 0 && KeyDown) {
        int code = key_code;
        KeyDown(code, shift);
        swallow = code == 0;
    }
    const int key_ascii = vbkeys::key_ascii(key);
    if (key_ascii == 0 || !KeyPress)
        return swallow;
    int ascii = key_ascii;
    KeyPress(ascii);
    // KeyPress still runs after a swallowed KeyDown, but the key stays swallowed whatever KeyPress
    // does.
    if (swallow || ascii == 0)
        return true;
    if (ascii == key_ascii)
        return false;

    // The changed character goes on in place of the key typed.
    const QString text = textfile::from_windows1252(QByteArray(1, char(ascii)));
    // The new KeyAscii is read as one Windows-1252 byte, so values above 127 become the matching
    // Unicode character in the rebuilt event.
    QKeyEvent vervanger(QEvent::KeyPress, qt_key_of(ascii, text), key.modifiers(), text, key.isAutoRepeat());
    // The flag lets the replacement reach the widget past this filter; the original key is then
    // swallowed.
    resending_ = true;
    QCoreApplication::sendEvent(watched, &vervanger);
    resending_ = false;
    return true;
}
