#include "platform/PrivateProfile.h"

#include "platform/TextFile.h"

namespace privateprofile {
namespace {

QString trim_blanks_and_tabs(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    auto blank = [&](qsizetype i) { return text[i] == u' ' || text[i] == u'\t'; };
    while (begin < end && blank(begin))
        ++begin;
    while (end > begin && blank(end - 1))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

std::optional<QString> read_string(const QString& path, const QString& section, const QString& key)
{
    const textfile::ReadResult file = textfile::read_lines(path);
    if (!file.ok())
        return std::nullopt;
    bool in_section = false;
    for (const QString& raw : file.lines) {
        const QString line = trim_blanks_and_tabs(raw);
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            const QString name = trim_blanks_and_tabs(line.mid(1, close < 0 ? -1 : close - 1));
            in_section = name.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!in_section)
            continue;
        const qsizetype is = line.indexOf(u'=');
        if (is < 0)
            continue;
        if (trim_blanks_and_tabs(line.left(is)).compare(key, Qt::CaseInsensitive) == 0)
            return trim_blanks_and_tabs(line.mid(is + 1));
    }
    return std::nullopt;
}

} // namespace privateprofile
