/*
 * Reads one value from a sectioned INI file through the platform profile reader and falls back to
 * the default when it is empty. It then cuts off a trailing remark and trims edge blanks.
 */
#include "core/codeHippodarHaalINIstring.h"

#include "platform/PrivateProfile.h"

namespace codeHippodar {

QString HaalINIstring(QString sectie, QString sleutel, QString standaard, QString pad)
{
    QString tekst = privateprofile::read_string(pad, sectie, sleutel).value_or(QString()).left(2047);
    if (tekst.isEmpty())
        tekst = standaard;
    const qsizetype apostrof = tekst.indexOf(u'\'');
    if (apostrof >= 0)
        tekst.truncate(apostrof);
    auto rand = [](QChar c) { return c == u' ' || c == u'\t'; };
    // Trims both ends in one loop. The inner emptiness check covers a text of one blank that the
    // front removal has already emptied.
    while (!tekst.isEmpty() && (rand(tekst.front()) || rand(tekst.back()))) {
        if (rand(tekst.front()))
            tekst.remove(0, 1);
        if (!tekst.isEmpty() && rand(tekst.back()))
            tekst.chop(1);
    }
    return tekst;
}

} // namespace codeHippodar
