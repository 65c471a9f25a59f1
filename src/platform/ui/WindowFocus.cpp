#include "platform/ui/WindowFocus.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

// Main windows and dialogs; menus, tooltips and the splash window keep their own ways.
bool takes_the_keyboard(const QWidget& widget)
{
    if (!widget.isWindow() || widget.testAttribute(Qt::WA_ShowWithoutActivating) ||
        (widget.windowFlags() & Qt::WindowDoesNotAcceptFocus))
        return false;
    const Qt::WindowType type = widget.windowType();
    return type == Qt::Window || type == Qt::Dialog;
}

} // namespace

WindowFocus::WindowFocus() { qApp->installEventFilter(this); }

WindowFocus::~WindowFocus() { qApp->removeEventFilter(this); }

bool WindowFocus::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType()) {
        auto& widget = static_cast<QWidget&>(*watched);
        if (takes_the_keyboard(widget)) {
            if (type == QEvent::Show)
                shown(widget);
            else
                hidden(widget);
        }
    }
    return QObject::eventFilter(watched, event);
}

namespace {

// Once the events of the showing or hiding have run: the show event comes before the window is on
// the screen, the hide event before the platform has taken the focus from it.
void activate_soon(QWidget& window)
{
    QMetaObject::invokeMethod(
        &window,
        [w = QPointer<QWidget>(&window)] {
            if (!w || !w->isVisible())
                return;
            w->raise();
            w->activateWindow();
        },
        Qt::QueuedConnection);
}

} // namespace

void WindowFocus::shown(QWidget& window)
{
    // Activated, the window gives the focus to the field it chose, else to the first in its tab
    // order.
    activate_soon(window);
}

void WindowFocus::hidden(QWidget& window)
{
    QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    if (!owner || !owner->isVisible())
        return;
    QWidget* active = QApplication::activeWindow();
    if (!active || active == &window)
        activate_soon(*owner);
}
