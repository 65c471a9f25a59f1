#include "platform/ui/DialogKeys.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>

namespace {

bool bruikbaar(const QPushButton* knop) { return knop && knop->isVisible() && knop->isEnabled(); }

// Escape: the dialog's cancel button. A list that drops down or a completion is a window of its
// own and keeps Escape for itself.
QPushButton* annuleerknop(QWidget& veld)
{
    auto* dialoog = qobject_cast<QDialog*>(veld.window());
    if (!dialoog)
        return nullptr;
    auto* knop = dialoog->findChild<QPushButton*>(QStringLiteral("btnCancel"));
    return knop && knop->window() == dialoog && bruikbaar(knop) ? knop : nullptr;
}

// Enter: the button of a dialog that has the keyboard.
QPushButton* knop_met_focus(QWidget& veld)
{
    auto* knop = qobject_cast<QPushButton*>(&veld);
    return knop && qobject_cast<QDialog*>(knop->window()) && bruikbaar(knop) ? knop : nullptr;
}

} // namespace

DialogKeys::DialogKeys() { qApp->installEventFilter(this); }

DialogKeys::~DialogKeys() { qApp->removeEventFilter(this); }

bool DialogKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    const auto& toets = static_cast<const QKeyEvent&>(*event);
    auto& veld = static_cast<QWidget&>(*watched);
    QPushButton* knop = nullptr;
    if (toets.key() == Qt::Key_Escape && toets.modifiers() == Qt::NoModifier)
        knop = annuleerknop(veld);
    else if ((toets.key() == Qt::Key_Return || toets.key() == Qt::Key_Enter) &&
             (toets.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
        knop = knop_met_focus(veld);
    if (!knop)
        return QObject::eventFilter(watched, event);
    knop->click();
    return true;
}
