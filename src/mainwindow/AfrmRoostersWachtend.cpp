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
void publiceer_huidige_combinatie(const QString& opdracht)
{
    meld(QStringLiteral("publiceer_huidige_combinatie(%1)").arg(opdracht));
}
void herbereken_dressuur(bool, int16_t, int16_t) {}
void zoek_combinatie() {}
void auto_import() { meld(QStringLiteral("auto_import")); }
void auto_export() { meld(QStringLiteral("auto_export")); }
void ftp_upload_volgende() { meld(QStringLiteral("ftp_upload_volgende")); }

} // namespace AfrmRoostersWachtend
