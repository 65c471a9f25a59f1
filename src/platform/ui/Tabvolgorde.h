#pragma once
// The order in which Tab visits a window's fields, and the field the window opens on: the first of
// them that can take the keyboard when it is shown, as a Windows form gives the keyboard to its
// lowest tab stop. Qt alone would give it to the first field the window made, which in our windows
// is often a grid or box that only shows.
#include <initializer_list>
#include <span>

class QWidget;

namespace tabvolgorde {

// The fields of the window in the order Tab visits them; other fields follow where they stand.
void zet(QWidget& venster, std::span<QWidget* const> velden);
inline void zet(QWidget& venster, std::initializer_list<QWidget*> velden)
{
    zet(venster, std::span<QWidget* const>(velden.begin(), velden.size()));
}

// The first field of the order that is shown, enabled and a tab stop; nullptr when the window set
// no order or none of its fields qualifies.
QWidget* eerste_veld(const QWidget& venster);

} // namespace tabvolgorde
