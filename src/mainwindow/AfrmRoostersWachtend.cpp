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
void publiceer_web_uitslag(QWidget*, const QString& aanroeper)
{
    meld(QStringLiteral("publiceer_web_uitslag(%1)").arg(aanroeper));
}
void ftp_upload_volgende() { meld(QStringLiteral("ftp_upload_volgende")); }

} // namespace AfrmRoostersWachtend
