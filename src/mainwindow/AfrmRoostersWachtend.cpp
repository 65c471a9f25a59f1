#include "mainwindow/AfrmRoostersWachtend.h"

namespace AfrmRoostersWachtend {

std::function<void(const QString& aanroep)> luisteraar;

void zoek_combinatie() {}

} // namespace AfrmRoostersWachtend
