#include "platform/ui/WindowFocus.h"

#include "platform/ui/Tabvolgorde.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace {

// Main windows, dialogs and tool windows (the help viewer's search); menus, tooltips and the
// splash window keep their own ways.
bool takes_the_keyboard(const QWidget& widget)
{
    if (!widget.isWindow() || widget.testAttribute(Qt::WA_ShowWithoutActivating) ||
        (widget.windowFlags() & Qt::WindowDoesNotAcceptFocus))
        return false;
    const Qt::WindowType type = widget.windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
}

// The shown windows, the one that had the keyboard last at the end.
std::vector<QPointer<QWidget>>& vensters()
{
    static std::vector<QPointer<QWidget>> lijst;
    return lijst;
}

// Windows shown whose first field has not had the keyboard yet.
std::vector<QPointer<QWidget>>& nieuwe_vensters()
{
    static std::vector<QPointer<QWidget>> lijst;
    return lijst;
}

void vergeet(std::vector<QPointer<QWidget>>& lijst, const QWidget* venster)
{
    std::erase_if(lijst, [venster](const QPointer<QWidget>& w) { return !w || w == venster; });
}

void vooraan(QWidget& venster)
{
    vergeet(vensters(), &venster);
    vensters().emplace_back(&venster);
}

// Activated, the window gives the focus to the field it chose, else to the first in its tab order.
void activeer(QWidget& venster)
{
    venster.raise();
    venster.activateWindow();
}

// Once the events of the showing have run: the show event comes before the window is on the screen.
void activeer_straks(QWidget& venster)
{
    QMetaObject::invokeMethod(
        &venster,
        [w = QPointer<QWidget>(&venster)] {
            if (w && w->isVisible())
                activeer(*w);
        },
        Qt::QueuedConnection);
}

// Once the platform has taken the keyboard from a closed window: when no shown window has it,
// the window the secretary works in gets it back.
void herstel_straks()
{
    QMetaObject::invokeMethod(
        qApp,
        [] {
            const QWidget* actief = QApplication::activeWindow();
            if (actief && actief->isVisible())
                return;
            if (QWidget* venster = WindowFocus::voorste_venster())
                activeer(*venster);
        },
        Qt::QueuedConnection);
}

// The first field of a window that opens takes the keyboard with its text selected, as on entering
// it with Tab, so that what is typed replaces what the window proposes.
void eerste_veld(QWidget& veld, const QFocusEvent& focus)
{
    // A window without a field of its own choice takes the focus itself first, then hands it on.
    if (veld.isWindow())
        return;
    QWidget* venster = veld.window();
    auto& nieuw = nieuwe_vensters();
    const auto plek = std::find(nieuw.begin(), nieuw.end(), venster);
    if (plek == nieuw.end())
        return;
    nieuw.erase(plek);
    auto* tekstvak = qobject_cast<QLineEdit*>(&veld);
    if (tekstvak && !tekstvak->isReadOnly() && focus.reason() == Qt::ActiveWindowFocusReason)
        tekstvak->selectAll();
}

} // namespace

WindowFocus::WindowFocus() { qApp->installEventFilter(this); }

WindowFocus::~WindowFocus()
{
    qApp->removeEventFilter(this);
    vensters().clear();
    nieuwe_vensters().clear();
}

QWidget* WindowFocus::voorste_venster()
{
    if (QWidget* modaal = QApplication::activeModalWidget(); modaal && modaal->isVisible())
        return modaal;
    if (QWidget* actief = QApplication::activeWindow(); actief && actief->isVisible())
        return actief;
    for (auto w = vensters().rbegin(); w != vensters().rend(); ++w)
        if (*w && (*w)->isVisible())
            return *w;
    return nullptr;
}

bool WindowFocus::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (!watched->isWidgetType() ||
        (type != QEvent::Show && type != QEvent::Hide && type != QEvent::WindowActivate && type != QEvent::FocusIn))
        return QObject::eventFilter(watched, event);
    auto& widget = static_cast<QWidget&>(*watched);
    if (type == QEvent::FocusIn) {
        eerste_veld(widget, static_cast<const QFocusEvent&>(*event));
        return QObject::eventFilter(watched, event);
    }
    if (!takes_the_keyboard(widget))
        return QObject::eventFilter(watched, event);
    if (type == QEvent::Show) {
        // A window that names the field its entry begins with opens on it.
        if (!widget.focusWidget())
            if (QWidget* veld = tabvolgorde::eerste_veld(widget))
                veld->setFocus(Qt::OtherFocusReason);
        vooraan(widget);
        vergeet(nieuwe_vensters(), &widget);
        nieuwe_vensters().emplace_back(&widget);
        activeer_straks(widget);
    } else if (type == QEvent::WindowActivate) {
        vooraan(widget);
    } else {
        vergeet(vensters(), &widget);
        vergeet(nieuwe_vensters(), &widget);
        herstel_straks();
    }
    return QObject::eventFilter(watched, event);
}
