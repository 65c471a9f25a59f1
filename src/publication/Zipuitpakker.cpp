#include "publication/Zipuitpakker.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <zip.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace Zipuitpakker {
namespace {

struct ZipSluiter {
    void operator()(zip_t* archief) const { zip_discard(archief); }
};
struct BestandSluiter {
    void operator()(zip_file_t* bestand) const { zip_fclose(bestand); }
};

struct Item {
    zip_uint64_t index;
    QString naam;
    bool map;
    zip_uint64_t grootte;
};

// A name that stays inside the folder: relative, without "..", and no part of it an existing
// symbolic link.
bool veilige_naam(const QString& doelmap, const QString& naam)
{
    if (naam.isEmpty() || naam.startsWith(u'/') || naam.startsWith(u'\\') || naam.contains(u':'))
        return false;
    const QStringList delen = QString(naam).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts);
    QString pad = doelmap;
    for (const QString& deel : delen) {
        if (deel == u"..")
            return false;
        pad = QDir(pad).filePath(deel);
        if (QFileInfo(pad).isSymLink())
            return false;
    }
    return true;
}

// An entry that an archiver on Unix stored as a symbolic link; written out, it would be a file
// holding the link's target, or lead a later entry out of the folder.
bool is_link(zip_t* archief, zip_uint64_t index)
{
    zip_uint8_t systeem = 0;
    zip_uint32_t kenmerken = 0;
    if (zip_file_get_external_attributes(archief, index, 0, &systeem, &kenmerken) != 0)
        return true; // unknown: not trusted
    return systeem == ZIP_OPSYS_UNIX && ((kenmerken >> 16) & 0170000) == 0120000;
}

} // namespace

int uitpakken(const QString& archief, const QString& doelmap, const std::function<void(int procent)>& voortgang)
{
    int fout = 0;
    std::unique_ptr<zip_t, ZipSluiter> zip(zip_open(QFile::encodeName(archief).constData(), ZIP_RDONLY, &fout));
    if (!zip)
        return 0;
    const zip_int64_t aantal = zip_get_num_entries(zip.get(), 0);
    std::vector<Item> items;
    zip_uint64_t totaal = 0;
    for (zip_int64_t i = 0; i < aantal; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(zip.get(), zip_uint64_t(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
            return 0;
        const QString naam = QString::fromUtf8(stat.name);
        if (!veilige_naam(doelmap, naam) || is_link(zip.get(), zip_uint64_t(i)))
            return 0; // refused whole: nothing written yet
        const bool map = naam.endsWith(u'/');
        items.push_back({zip_uint64_t(i), naam, map, (stat.valid & ZIP_STAT_SIZE) ? stat.size : 0});
        totaal += items.back().grootte;
    }

    voortgang(0);
    zip_uint64_t gedaan = 0;
    std::vector<char> buffer(64 * 1024);
    for (const Item& item : items) {
        const QString pad = QDir(doelmap).filePath(QString(item.naam).replace(u'\\', u'/'));
        if (item.map) {
            QDir().mkpath(pad);
            continue;
        }
        QDir().mkpath(QFileInfo(pad).absolutePath());
        std::unique_ptr<zip_file_t, BestandSluiter> bron(zip_fopen_index(zip.get(), item.index, 0));
        if (!bron)
            return 0;
        QSaveFile doel(pad);
        if (!doel.open(QIODevice::WriteOnly))
            return 0;
        zip_int64_t gelezen = 0;
        while ((gelezen = zip_fread(bron.get(), buffer.data(), buffer.size())) > 0) {
            if (doel.write(buffer.data(), gelezen) != gelezen)
                return 0;
            gedaan += zip_uint64_t(gelezen);
            // The declared sizes may be wrong: the bar never passes 100.
            if (totaal > 0)
                voortgang(int(std::min<zip_uint64_t>(gedaan * 100 / totaal, 100)));
        }
        if (gelezen < 0 || !doel.commit())
            return 0;
    }
    voortgang(100);
    return int(items.size());
}

} // namespace Zipuitpakker
