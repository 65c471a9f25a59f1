/*
 * Keeps two marks per file, first as the letters A and H in an extended attribute, else in a
 * tab-separated record file in the folder given to set_record_folder. Under Store::Automatic, read
 * and write try the attribute first and fall back to the record when it cannot be read or set. The
 * record is read whole and rewritten whole on each change. Each record line carries a stamp of
 * size and modification time, and a line whose stamp no longer matches counts as no mark.
 */
#include "platform/FileAttributes.h"

#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <sys/xattr.h>


namespace fileattributes {
namespace {

const char* const attribuut = "user.veldorine.attrib";

QString recordmap;
Store opslag = Store::Automatic;

// Empty while no folder is set, which makes record reads find nothing and record writes fail.
QString record_pad() { return recordmap.isEmpty() ? QString() : QDir(recordmap).filePath(QStringLiteral("bestandskenmerken.lst")); }

// Archive and hidden give "AH", archive alone gives "A" and neither gives the empty string. Read
// back, the empty string means both marks off, unlike a missing mark, which gives Marks{} with
// archive set.
QString als_tekst(const Marks& m)
{
    QString t;
    if (m.archive)
        t += u'A';
    if (m.hidden)
        t += u'H';
    return t;
}

Marks uit_tekst(const QString& t) { return Marks{t.contains(u'A'), t.contains(u'H')}; }

// The absolute path is the key, so a relative and an absolute spelling of one file share one line.
QString sleutel(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

// Size and modification time: a file rewritten under its old name loses its mark.
QString stempel(const QString& path)
{
    // A file of 2048 bytes gives "2048 " followed by its modification time in milliseconds since
    // the epoch.
    const QFileInfo info(path);
    return QString::number(info.size()) + u' ' + QString::number(info.lastModified().toMSecsSinceEpoch());
}

struct Recordregel {
    QString pad, kenmerken, stempel;
};

QList<Recordregel> lees_record()
{
    QList<Recordregel> regels;
    const QString pad = record_pad();
    if (pad.isEmpty() || !QFileInfo::exists(pad))
        return regels;
    for (const QString& regel : textfile::read_lines(pad).lines) {
        const QStringList velden = regel.split(u'\t');
        // Lines that do not split into exactly three fields are skipped.
        if (velden.size() == 3)
            regels.push_back({velden[0], velden[1], velden[2]});
    }
    return regels;
}

// Lines of files that are gone are dropped on every write, so the record stays small.
bool schrijf_record(const QList<Recordregel>& regels)
{
    const QString pad = record_pad();
    if (pad.isEmpty())
        return false;
    QStringList lijnen;
    for (const Recordregel& r : regels)
        if (QFileInfo::exists(r.pad))
            lijnen << r.pad + u'\t' + r.kenmerken + u'\t' + r.stempel;
    return textfile::save_lines(pad, lijnen).ok();
}

// The mark in the file's extended attribute; false when the file has none.
bool lees_attribuut(const QString& path, QString& tekst)
{
    const QByteArray naam = QFile::encodeName(path);
    char buffer[16];
    // A value longer than the 16-byte buffer makes getxattr fail, so it is treated as absent and
    // the record is asked instead.
    const ssize_t n = ::getxattr(naam.constData(), attribuut, buffer, sizeof buffer);
    if (n < 0)
        return false;
    tekst = QString::fromLatin1(buffer, int(n));
    return true;
}

Marks lees_uit_record(const QString& path)
{
    const QString s = sleutel(path);
    for (const Recordregel& r : lees_record())
        if (r.pad == s)
            return r.stempel == stempel(path) ? uit_tekst(r.kenmerken) : Marks{};
    return Marks{};
}

bool schrijf_in_record(const QString& path, const Marks& marks)
{
    const QString s = sleutel(path);
    QList<Recordregel> regels = lees_record();
    // Any earlier line for the path is removed first, so after a write the path has one line.
    regels.removeIf([&](const Recordregel& r) { return r.pad == s; });
    regels.push_back({s, als_tekst(marks), stempel(path)});
    return schrijf_record(regels);
}

} // namespace

void set_record_folder(const QString& folder) { recordmap = folder; }
void set_store(Store store) { opslag = store; }

Marks read(const QString& path)
{
    // A file whose attribute could not be set (not ours to change, a share without them) has its
    // mark in the record.
    if (opslag == Store::Automatic) {
        QString tekst;
        if (lees_attribuut(path, tekst))
            return uit_tekst(tekst);
    }
    return lees_uit_record(path);
}

bool write(const QString& path, const Marks& marks)
{
    // Only existing regular files take marks; folders and missing paths give false.
    if (!QFileInfo(path).isFile())
        return false;
    if (opslag == Store::Automatic) {
        const QByteArray naam = QFile::encodeName(path);
        const QByteArray waarde = als_tekst(marks).toLatin1();
        if (::setxattr(naam.constData(), attribuut, waarde.constData(), size_t(waarde.size()), 0) == 0)
            return true;
    }
    // Reached in Record mode or when setxattr failed.
    return schrijf_in_record(path, marks);
}

void forget(const QString& path)
{
    const QString s = sleutel(path);
    QList<Recordregel> regels = lees_record();
    // The record is rewritten only when a line was actually removed.
    if (regels.removeIf([&](const Recordregel& r) { return r.pad == s; }) > 0)
        (void)schrijf_record(regels);
}

} // namespace fileattributes
