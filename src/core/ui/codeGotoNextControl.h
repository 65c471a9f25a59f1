#pragma once
// Tab order of fields laid out at run time, and Enter moving on to the next field. A control's tab
// position is kept on the widget (the property "TabIndex"); a member of a control array carries
// its array index as the property "Index". The window's controls are searched in creation order.
#include <cstdint>

class QWidget;

namespace codeGotoNextControl {

inline constexpr const char* eigenschap_tabindex = "TabIndex";
inline constexpr const char* eigenschap_index = "Index";

// The control's tab position becomes the counter (a negative counter counts as 0); the counter
// then goes up by one.
void zet_tabindex(QWidget& control, int16_t& teller);

// The array index of the control that comes after the window's active control in tab order
// (visible, enabled and a tab stop; wrapping round after the highest position), or -1 when that
// control is not an array member or no control qualifies.
int16_t bepaal_volgende_control(QWidget& venster);

// Gives that control the focus; when none qualifies the focus stays where it is.
void ga_naar_volgende_control(QWidget& venster);

} // namespace codeGotoNextControl
