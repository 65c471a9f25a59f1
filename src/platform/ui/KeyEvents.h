#pragma once
// KeyDown, KeyPress and KeyUp handlers for any widget, with the key codes of VbKeys.h. KeyDown
// and KeyUp get KeyCode and Shift; setting KeyCode to 0 keeps the key from the widget (KeyPress
// still hears the character). KeyPress gets KeyAscii; 0 swallows the key, another value reaches
// the widget as that character instead.
//
//     KeyEvents::of(*txtScore).KeyPress = [this](int& KeyAscii) { ... };
#include <QObject>
#include <functional>

class QWidget;

class KeyEvents : public QObject {
    Q_OBJECT
public:
    using KeyCodeHandler = std::function<void(int& KeyCode, int Shift)>;
    using KeyAsciiHandler = std::function<void(int& KeyAscii)>;

    // The handlers of the widget, made on first use and owned by it.
    static KeyEvents& of(QWidget& widget);

    KeyCodeHandler KeyDown;
    KeyAsciiHandler KeyPress;
    KeyCodeHandler KeyUp;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KeyEvents(QWidget& widget);
    bool resending_ = false;
};
