#pragma once
// The mouse wheel scrolls the control under the pointer: a grid, a vertical scroll bar, or a picture
// box through its window's scroll bar "VScroll1"; over a list, text or combo box it gives that box
// the focus and leaves the wheel to it. Windows register themselves when they load and go when they
// unload; one application-wide filter handles the wheel of every registered window.
//
// Picture boxes are the plain containers whose object name begins with "pic", as the windows name
// them.
#include <QPoint>

class FlexGridView;
class QObject;
class QScrollBar;
class QWheelEvent;
class QWidget;

namespace codeScrollMouse {

// The window and each of its text, combo and list boxes registered (unregistered); nothing happens
// while codeScrollMouseDtetection::scrollmuis_actief is False.
void scrollmuis_aan(QWidget& venster);
void scrollmuis_uit(QWidget& venster);
void haak_venster(QWidget* handle);
void ontkoppel_venster(QWidget* handle);
bool is_gehaakt(const QWidget* handle);

// The wheel as the filter handles it for the receiving widget; True when it was used here and goes
// no further.
bool scrollmuis_vensterprocedure(QObject* ontvanger, QWheelEvent& wiel);

// The registered window the widget belongs to, or nullptr.
QWidget* formulier_van_venster(QWidget* handle);
// Whether the screen point lies within the widget's rectangle, both edges included.
bool punt_in_venster(const QWidget* handle, QPoint scherm);
// Acts on the first visible control of the window under the point; True when it scrolled.
bool scroll_onder_muis(QWidget& venster, int rotatie, QPoint scherm);
// Three rows up (rotation above 0) or down, each step alone; a step the grid refuses is skipped.
void scroll_grid(FlexGridView& grid, int rotatie);
// One small change up or down, within the bar's range.
void scroll_vscrollbar(QScrollBar& balk, int rotatie);
void scroll_picturebox(QWidget& venster, int rotatie);

// Every registration dropped (tests).
void reset_haken();

} // namespace codeScrollMouse
