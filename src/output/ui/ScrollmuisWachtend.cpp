#include "output/ui/ScrollmuisWachtend.h"

namespace ScrollmuisWachtend {

void scrollmuis_aan(QWidget& /*venster*/) {}
void scrollmuis_uit(QWidget& /*venster*/) {}

} // namespace ScrollmuisWachtend
