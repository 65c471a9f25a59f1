/*
 * Finds the control that follows the focused one in a window's tab order, using tab positions
 * stored as a widget property rather than Qt's own focus chain. volgende_control scans every
 * descendant once to find the highest position. It then walks up from the focus widget to the
 * nearest ancestor that carries a position, and steps forward from there, wrapping round. The
 * public functions either report that control's array index or move the focus to it.
 */
#include "core/ui/codeGotoNextControl.h"

#include <QVariant>
#include <QWidget>

namespace codeGotoNextControl {
namespace {

int tabindex(const QWidget& control)
{
    const QVariant waarde = control.property(eigenschap_tabindex);
    return waarde.isValid() ? waarde.toInt() : -1;
}

QWidget* volgende_control(QWidget& venster)
{
    const QList<QWidget*> controls = venster.findChildren<QWidget*>();
    int hoogste = -1;
    for (const QWidget* control : controls)
        hoogste = std::max(hoogste, tabindex(*control));
    if (hoogste < 0)
        return nullptr;

    // The focus may sit in a part of a control (the text box of a combo box).
    QWidget* actief = venster.focusWidget();
    while (actief && actief != &venster && tabindex(*actief) < 0)
        actief = actief->parentWidget();
    // With no positioned control holding the focus, the search starts from 0, so for positions 0
    // to 4 the order tried is 1, 2, 3, 4, then 0 after wrapping.
    int positie = actief && actief != &venster ? tabindex(*actief) : 0;

    // One round over every position at most: a window where nothing qualifies keeps its focus.
    for (int stap = 0; stap <= hoogste; ++stap) {
        // From the highest position the next is 0; with hoogste 0 the only position tried is 0.
        positie = positie + 1 > hoogste ? 0 : positie + 1;
        for (QWidget* control : controls) {
            // When several controls share a position, the first one in findChildren order wins.
            if (tabindex(*control) == positie && control->isVisibleTo(&venster) && control->isEnabled() &&
                (control->focusPolicy() & Qt::TabFocus))
                return control;
        }
    }
    return nullptr;
}

} // namespace

void zet_tabindex(QWidget& control, int16_t& teller)
{
    if (teller < 0)
        teller = 0;
    control.setProperty(eigenschap_tabindex, int(teller));
    ++teller;
}

int16_t bepaal_volgende_control(QWidget& venster)
{
    const QWidget* control = volgende_control(venster);
    if (!control)
        return -1;
    const QVariant index = control->property(eigenschap_index);
    // A control without the Index property also gives -1, the same as no control found.
    return index.isValid() ? static_cast<int16_t>(index.toInt()) : int16_t(-1);
}

void ga_naar_volgende_control(QWidget& venster)
{
    if (QWidget* control = volgende_control(venster))
        control->setFocus(Qt::TabFocusReason);
}

} // namespace codeGotoNextControl
