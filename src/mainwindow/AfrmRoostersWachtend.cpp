#include "mainwindow/AfrmRoostersWachtend.h"

namespace AfrmRoostersWachtend {

std::function<void(const QString& aanroep)> luisteraar;

namespace {

void meld(const QString& aanroep)
{
    if (luisteraar)
        luisteraar(aanroep);
}

} // namespace

void detecteer_scrollmuis() {}
void scrollmuis_aan() {}
void scrollmuis_uit() {}
void zoek_combinatie() {}
void auto_import() { meld(QStringLiteral("auto_import")); }
void auto_export() { meld(QStringLiteral("auto_export")); }

} // namespace AfrmRoostersWachtend
