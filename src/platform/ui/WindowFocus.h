#pragma once
// Every window the program opens takes the keyboard on its first field, and when it closes the
// window the secretary works in takes the keyboard back. A window manager that keeps new windows
// from taking the focus, or a display without any window manager, would otherwise leave the keys
// with a window the secretary no longer looks at, or with none at all: the X server hands the
// keyboard to the root window when the window that had it goes away.
#include <QObject>

class QWidget;

class WindowFocus : public QObject {
public:
    // Watches the windows of the running application for as long as this object lives.
    WindowFocus();
    ~WindowFocus() override;
    WindowFocus(const WindowFocus&) = delete;
    WindowFocus& operator=(const WindowFocus&) = delete;

    // The window the secretary works in: the modal window in front, else the shown window that
    // had the keyboard last; nullptr when none is shown. Message boxes and dialogs belong to it,
    // also in the moment between two windows, when the X server has given the keyboard to none.
    static QWidget* voorste_venster();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
