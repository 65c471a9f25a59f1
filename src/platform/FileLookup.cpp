#include "platform/FileLookup.h"

#include <QDir>
#include <QFileInfo>

namespace filelookup {

namespace {

QString joined(const QString& folder, const QString& name)
{
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

// The entry of folder named `name` in any letter case: the exact spelling when it exists, else
// the first in name order, so the choice is the same on every run.
QString find_entry(const QString& folder, const QString& name)
{
    if (QFileInfo::exists(joined(folder, name)))
        return joined(folder, name);
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                               QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return joined(folder, entry);
    return {};
}

} // namespace

QString find_path(const QString& folder, const QString& relative)
{
    QString path = folder;
    if (!QFileInfo(path).isDir())
        return {};
    const QStringList parts = relative.split(u'/', Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        path = find_entry(path, part);
        if (path.isEmpty())
            return {};
    }
    return path;
}

QStringList find_files(const QString& folder, const QString& pattern)
{
    const qsizetype slash = pattern.lastIndexOf(u'/');
    const QString where = slash < 0 ? folder : find_path(folder, pattern.left(slash));
    const QString name_pattern = pattern.mid(slash + 1);
    if (where.isEmpty() || name_pattern.isEmpty())
        return {};
    // Name filters of QDir ignore letter case unless asked otherwise; "[" is an ordinary character
    // in a Windows pattern, so it is escaped.
    QString filter = name_pattern;
    filter.replace(QStringLiteral("["), QStringLiteral("[[]"));
    const QStringList names =
        QDir(where).entryList({filter}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    QStringList paths;
    for (const QString& name : names)
        paths.append(joined(where, name));
    return paths;
}

} // namespace filelookup
