#pragma once
// The mouse-wheel hook of the result window, not built yet: both calls do nothing until the
// wheel module replaces them.
class QWidget;

namespace ScrollmuisWachtend {

void scrollmuis_aan(QWidget& venster);
void scrollmuis_uit(QWidget& venster);

} // namespace ScrollmuisWachtend
