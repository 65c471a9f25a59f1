/*
 * Maps an opacity of 0..255, clamped, to Qt's window opacity of 0.0..1.0; 128 gives about 0.50.
 */
#include "mainwindow/ui/codeTransparency.h"

#include <QWidget>
#include <algorithm>

namespace codeTransparency {

void zet_transparantie(QWidget& venster, int opaciteit)
{
    venster.setWindowOpacity(std::clamp(opaciteit, 0, 255) / 255.0);
}

} // namespace codeTransparency
