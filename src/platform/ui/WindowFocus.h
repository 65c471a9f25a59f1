#pragma once
// Every window the program opens takes the keyboard on its first field, and the window it covered
// takes the keyboard back when it closes. A window manager that keeps new windows from taking the focus, or a display without any
// window manager, would otherwise leave the keys with a window the secretary no longer looks at.
#include <QObject>

class QWidget;

class WindowFocus : public QObject {
public:
    // Watches the windows of the running application for as long as this object lives.
    WindowFocus();
    ~WindowFocus() override;
    WindowFocus(const WindowFocus&) = delete;
    WindowFocus& operator=(const WindowFocus&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void shown(QWidget& window);
    static void hidden(QWidget& window);
};
