/*
 * Builds the TAB-delimited, lower-case font list from Qt's font database on each call.
 */
#include "output/Fontnamen.h"

#include <QFontDatabase>
#include <QStringList>

namespace Fontnamen {

QString fontnamen_lijst()
{
    QString lijst(u'\t');
    for (const QString& naam : QFontDatabase::families())
        lijst += naam.toLower() + u'\t';
    return lijst;
}

} // namespace Fontnamen
