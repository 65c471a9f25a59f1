/*
 * Holds the listener that the waiting calls report to; empty until set.
 */
#include "mainwindow/AfrmRoostersWachtend.h"

namespace AfrmRoostersWachtend {

std::function<void(const QString& aanroep)> luisteraar;

} // namespace AfrmRoostersWachtend
