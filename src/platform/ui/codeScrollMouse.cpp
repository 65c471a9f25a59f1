/*
 * Sends mouse wheel turns over registered windows to the grid, vertical scroll bar or picture box
 * under the pointer. scrollmuis_aan registers a window and its input boxes in gehaakt and, on
 * first use, installs an application-wide wheel filter that hands each wheel event to
 * scrollmuis_vensterprocedure. Over a registered box the box scrolls itself. Elsewhere in a
 * registered window the controls are searched in creation order, and the first one under the
 * pointer decides. Registering and unregistering do nothing unless
 * codeScrollMouseDtetection::scrollmuis_actief is set.
 */
#include "platform/ui/codeScrollMouse.h"

#include "platform/ui/FlexGridView.h"
#include "platform/ui/codeScrollMouseDtetection.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextEdit>
#include <QWheelEvent>
#include <vector>

namespace codeScrollMouse {

namespace {

// Registered windows and boxes; entries go null when their widget dies, and ontkoppel_venster
// removes those.
std::vector<QPointer<QWidget>> gehaakt;

class Wielfilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* ontvanger, QEvent* event) override
    {
        if (event->type() == QEvent::Wheel && ontvanger->isWidgetType())
            return scrollmuis_vensterprocedure(ontvanger, static_cast<QWheelEvent&>(*event));
        return QObject::eventFilter(ontvanger, event);
    }
};

void installeer_filter()
{
    // The filter is owned by qApp; if it is deleted the QPointer turns null and the next
    // registration installs a new one. Without a QApplication nothing is installed.
    static QPointer<Wielfilter> filter;
    if (!filter && qApp) {
        filter = new Wielfilter(qApp);
        qApp->installEventFilter(filter);
    }
}

bool is_invoerbox(const QWidget* w)
{
    // FlexGridView is excluded before the other tests, so a grid never counts as a box.
    if (qobject_cast<const FlexGridView*>(w))
        return false;
    return qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QLineEdit*>(w)
           || qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w)
           || qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

bool is_picturebox(const QWidget* w)
{
    // A picture box is recognised only by a name beginning with "pic" on a widget that is neither
    // a box, a grid nor a scroll bar.
    return w->objectName().startsWith(QStringLiteral("pic")) && !is_invoerbox(w) && !qobject_cast<const FlexGridView*>(w)
           && !qobject_cast<const QScrollBar*>(w);
}

// The window's controls in the order they were made, containers before what they hold; windows of
// their own (dialogs over it) are not its controls.
void verzamel_controls(const QWidget& ouder, std::vector<QWidget*>& controls)
{
    // Depth first: each child comes before its own children, so a container is found before the
    // controls it holds.
    for (QObject* kind : ouder.children()) {
        auto* w = qobject_cast<QWidget*>(kind);
        if (!w || w->isWindow())
            continue;
        controls.push_back(w);
        verzamel_controls(*w, controls);
    }
}

} // namespace

bool is_gehaakt(const QWidget* handle)
{
    for (const auto& w : gehaakt)
        if (w == handle)
            return true;
    return false;
}

void haak_venster(QWidget* handle)
{
    // Duplicates are ignored, and nothing registers while the scroll mouse is off.
    if (!codeScrollMouseDtetection::scrollmuis_actief || !handle || is_gehaakt(handle))
        return;
    installeer_filter();
    gehaakt.emplace_back(handle);
}

void ontkoppel_venster(QWidget* handle)
{
    if (!codeScrollMouseDtetection::scrollmuis_actief)
        return;
    // Also removes entries whose widget no longer exists.
    std::erase_if(gehaakt, [handle](const QPointer<QWidget>& w) { return w.isNull() || w == handle; });
}

namespace {

// The window and each of its text, combo and list boxes.
void venster_en_boxen(QWidget& venster, void (*actie)(QWidget*))
{
    // The window itself is registered although it is no box; its other non-box controls are not.
    actie(&venster);
    std::vector<QWidget*> controls;
    verzamel_controls(venster, controls);
    for (QWidget* control : controls)
        if (is_invoerbox(control))
            actie(control);
}

} // namespace

void scrollmuis_aan(QWidget& venster) { venster_en_boxen(venster, haak_venster); }

void scrollmuis_uit(QWidget& venster) { venster_en_boxen(venster, ontkoppel_venster); }

QWidget* formulier_van_venster(QWidget* handle)
{
    if (!handle)
        return nullptr;
    QWidget* venster = handle->window();
    // Only a registered top-level window counts as a form; a widget in an unregistered window
    // gives nullptr.
    return is_gehaakt(venster) ? venster : nullptr;
}

bool punt_in_venster(const QWidget* handle, QPoint scherm)
{
    if (!handle)
        return false;
    const QPoint linksboven = handle->mapToGlobal(QPoint(0, 0));
    // Edges count on both sides, so a point exactly width or height from the corner is still
    // inside.
    return scherm.x() >= linksboven.x() && scherm.x() <= linksboven.x() + handle->width() && scherm.y() >= linksboven.y()
           && scherm.y() <= linksboven.y() + handle->height();
}

void scroll_grid(FlexGridView& grid, int rotatie)
{
    FlexGrid* g = grid.grid();
    if (!g)
        return;
    // One wheel event moves three rows whatever the size of the turn: up for a positive rotation,
    // down for a negative one.
    for (int stap = 0; stap < 3; ++stap)
        g->setTopRow(g->TopRow() + (rotatie > 0 ? -1 : 1));
    g->clear_error();
}

void scroll_vscrollbar(QScrollBar& balk, int rotatie)
{
    // One single step per event, clamped to the bar's range; a positive rotation moves toward the
    // minimum.
    const int waarde = rotatie > 0 ? std::max(balk.value() - balk.singleStep(), balk.minimum())
                                   : std::min(balk.value() + balk.singleStep(), balk.maximum());
    balk.setValue(waarde);
}

void scroll_picturebox(QWidget& venster, int rotatie)
{
    if (auto* balk = venster.findChild<QScrollBar*>(QStringLiteral("VScroll1")))
        scroll_vscrollbar(*balk, rotatie);
}

bool scroll_onder_muis(QWidget& venster, int rotatie, QPoint scherm)
{
    std::vector<QWidget*> controls;
    verzamel_controls(venster, controls);
    // Controls that match none of the kinds below are passed over, so the search goes on into what
    // they hold.
    for (QWidget* control : controls) {
        if (!control->isVisible() || !punt_in_venster(control, scherm))
            continue;
        if (auto* grid = qobject_cast<FlexGridView*>(control)) {
            if (grid->isEnabled())
                grid->setFocus(Qt::MouseFocusReason);
            scroll_grid(*grid, rotatie);
            return true;
        }
        if (auto* balk = qobject_cast<QScrollBar*>(control); balk && balk->orientation() == Qt::Vertical) {
            scroll_vscrollbar(*balk, rotatie);
            return true;
        }
        // Over an unregistered box the box only gets the focus, and the wheel event goes on to Qt
        // unhandled.
        if (is_invoerbox(control)) {
            if (control->isEnabled())
                control->setFocus(Qt::MouseFocusReason);
            return false;
        }
        // Reported as handled even when the window has no VScroll1 bar.
        if (is_picturebox(control)) {
            scroll_picturebox(venster, rotatie);
            return true;
        }
    }
    return false;
}

bool scrollmuis_vensterprocedure(QObject* ontvanger, QWheelEvent& wiel)
{
    auto* widget = qobject_cast<QWidget*>(ontvanger);
    const int rotatie = wiel.angleDelta().y();
    // A turn with no vertical part, such as a horizontal scroll, is left to Qt.
    if (!widget || rotatie == 0)
        return false;
    // Over a registered box the box takes its own wheel (a dropped-down combo list is a window of
    // its own and never registered).
    for (QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget())
        if (is_gehaakt(w))
            return false;
    // widget->window() must be registered and the pointer inside it; otherwise the event goes on
    // untouched.
    QWidget* venster = formulier_van_venster(widget);
    const QPoint scherm = wiel.globalPosition().toPoint();
    if (!venster || !punt_in_venster(venster, scherm))
        return false;
    return scroll_onder_muis(*venster, rotatie, scherm);
}

// Forgets every registration; the application-wide filter stays installed.
void reset_haken() { gehaakt.clear(); }

} // namespace codeScrollMouse
