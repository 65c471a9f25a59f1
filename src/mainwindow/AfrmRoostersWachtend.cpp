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

void publiceer_huidige_combinatie(const QString& opdracht)
{
    meld(QStringLiteral("publiceer_huidige_combinatie(%1)").arg(opdracht));
}
void zoek_combinatie() {}
void ftp_upload_volgende() { meld(QStringLiteral("ftp_upload_volgende")); }

} // namespace AfrmRoostersWachtend
