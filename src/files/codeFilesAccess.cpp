/*
 * Tells what the effective user may do with a path on a POSIX system and reports it with the bits
 * of Windows access rights. toegang_van_systeem stats the path, checks whether its file system
 * keeps no rights, asks faccessat about reading, writing and executing, and derives removal from
 * the folder above. CheckFileAccess turns that answer into a mask or a negative code; a hook set
 * by zet_toegangsvraag_voor_test can answer in place of the system. rechten_letters turns the mask
 * into letters.
 */
#include "files/codeFilesAccess.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace codeFilesAccess {

namespace {

// When empty, CheckFileAccess asks the system.
std::function<Toegang(const QString&)> testvraag;

constexpr int32_t recht_lezen = 0x120089;
constexpr int32_t recht_schrijven = 0x120116;
constexpr int32_t recht_uitvoeren = 0x20;
constexpr int32_t recht_verwijderen = 0x10000;

// AT_EACCESS checks with the effective user and group ids, not the real ones.
bool mag(const QByteArray& pad, int modus) { return faccessat(AT_FDCWD, pad.constData(), modus, AT_EACCESS) == 0; }

// File systems that keep no owner or rights of their own.
bool zonder_rechten(long type)
{
    constexpr long msdos = 0x4d44;
    constexpr long exfat = 0x2011BAB0;
    return type == msdos || type == exfat;
}

} // namespace

Toegang toegang_van_systeem(const QString& pad)
{
    Toegang t;
    const QByteArray bytes = QFile::encodeName(pad);
    struct stat st {};
    // An empty path or a failed stat leaves the state as onbekend, which CheckFileAccess reports
    // as -3.
    if (bytes.isEmpty() || stat(bytes.constData(), &st) != 0)
        return t;
    struct statfs fs {};
    // A failed statfs does not stop the check; it goes on to the access checks.
    if (statfs(bytes.constData(), &fs) == 0 && zonder_rechten(long(fs.f_type))) {
        t.stand = Toegang::Stand::zonder_rechten;
        return t;
    }
    t.stand = Toegang::Stand::bekend;
    t.lezen = mag(bytes, R_OK);
    t.schrijven = mag(bytes, W_OK);
    t.uitvoeren = mag(bytes, X_OK);
    // Removing an entry takes writing and searching the folder that holds it.
    QString boven = pad;
    // Trailing slashes are dropped but a lone "/" is kept. Examples: "/a/b/" gives the folder
    // "/a"; "/a" gives "/"; a relative "name" has no slash, so verwijderen stays false.
    while (boven.size() > 1 && boven.endsWith(u'/'))
        boven.chop(1);
    const qsizetype streep = boven.lastIndexOf(u'/');
    boven = streep <= 0 ? QStringLiteral("/") : boven.left(streep);
    t.verwijderen = streep >= 0 && mag(QFile::encodeName(boven), W_OK | X_OK);
    return t;
}

void zet_toegangsvraag_voor_test(std::function<Toegang(const QString&)> vraag) { testvraag = std::move(vraag); }

bool is_nt() { return true; }

int32_t CheckFileAccess(const QString& pad, int32_t /*gewenst*/)
{
    if (!is_nt())
        return -1;
    const Toegang t = testvraag ? testvraag(pad) : toegang_van_systeem(pad);
    switch (t.stand) {
    case Toegang::Stand::zonder_rechten:
        return -2;
    case Toegang::Stand::onbekend:
        return -3;
    case Toegang::Stand::bekend:
        break;
    }
    // Each granted right ORs in its own bits; with nothing granted the result is 0.
    int32_t toegekend = 0;
    if (t.lezen)
        toegekend |= recht_lezen;
    if (t.schrijven)
        toegekend |= recht_schrijven;
    if (t.uitvoeren)
        toegekend |= recht_uitvoeren;
    if (t.verwijderen)
        toegekend |= recht_verwijderen;
    return toegekend;
}

QString rechten_letters(const QString& pad, const QString& scheiding)
{
    constexpr int32_t maximaal_toegestaan = 0x2000000;
    const int32_t toegekend = CheckFileAccess(pad, maximaal_toegestaan);
    // The text sits between the separator and six more separators, so an error line has the same
    // seven separators as a line of letters.
    const auto foutregel = [&scheiding](const char* tekst) {
        return scheiding + QString::fromLatin1(tekst) + scheiding.repeated(6);
    };
    switch (toegekend) {
    case -1: return foutregel("OS does not support rights");
    case -2: return foutregel("GetVolumeInformation error");
    case -3: return foutregel("GetFileSecurity error 1");
    case -4: return foutregel("GetFileSecurity error 2");
    default: break;
    }
    const std::pair<char16_t, int32_t> letters[] = {
        {u'W', recht_schrijven}, {u'R', recht_lezen}, {u'E', 0x20}, {u'D', recht_verwijderen},
        {u'C', 0x2},             {u'L', 0x1},        {u'T', 0x20},
    };
    QString tekst;
    for (const auto& [letter, masker] : letters) {
        tekst += scheiding;
        // A letter needs every bit of its mask. E and T test the same mask, so they appear
        // together.
        if ((toegekend & masker) == masker)
            tekst += QChar(letter);
    }
    return tekst;
}

} // namespace codeFilesAccess
