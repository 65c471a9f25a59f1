/*
 * Reads and rewrites sectioned INI files line by line through textfile. Both functions trim blanks
 * and TABs from each line before looking at it. They recognise a section by a line that starts
 * with '[', and they compare names without regard to case. write_strings edits the whole list of
 * lines in memory and saves it once.
 */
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

// The section name of a "[name]" line (its blanks dropped), or nothing for any other line.
std::optional<QString> section_name(const QString& line)
{
    if (!line.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = line.indexOf(u']');
    // For "[Main]" close is 5, so mid(1, 4) gives "Main"; without a ']' the rest of the line after
    // '[' is the name.
    return trim_blanks_and_tabs(line.mid(1, close < 0 ? -1 : close - 1));
}

} // namespace

std::optional<QString> read_string(const QString& path, const QString& section, const QString& key)
{
    const textfile::ReadResult file = textfile::read_lines(path);
    if (!file.ok())
        return std::nullopt;
    // Lines before the first header belong to no section and are skipped.
    bool in_section = false;
    for (const QString& raw : file.lines) {
        const QString line = trim_blanks_and_tabs(raw);
        if (const auto name = section_name(line)) {
            // A later header with the same name switches the search back on, so a repeated section
            // is searched too.
            in_section = name->compare(section, Qt::CaseInsensitive) == 0;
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

textfile::Result write_strings(const QString& path, const QString& section,
                               const std::vector<std::pair<QString, QString>>& values)
{
    // A file that cannot be read is written anew, as the profile functions do.
    QStringList lines = textfile::read_lines(path).lines;

    qsizetype section_at = -1;
    // Only the first header with the section's name is used.
    for (qsizetype i = 0; i < lines.size() && section_at < 0; ++i)
        if (const auto name = section_name(trim_blanks_and_tabs(lines[i])))
            if (name->compare(section, Qt::CaseInsensitive) == 0)
                section_at = i;
    if (section_at < 0) {
        lines << u'[' + section + u']';
        section_at = lines.size() - 1;
    }

    for (const auto& [key, value] : values) {
        // The section's end is found again for each value, since an insertion for the previous key
        // moved it.
        qsizetype end = section_at + 1;
        while (end < lines.size() && !section_name(trim_blanks_and_tabs(lines[end])))
            ++end;
        bool found = false;
        // Only the first matching line is replaced, and the key is written with the caller's
        // letter case.
        for (qsizetype i = section_at + 1; i < end && !found; ++i) {
            const QString line = trim_blanks_and_tabs(lines[i]);
            const qsizetype is = line.indexOf(u'=');
            if (is >= 0 && trim_blanks_and_tabs(line.left(is)).compare(key, Qt::CaseInsensitive) == 0) {
                lines[i] = key + u'=' + value;
                found = true;
            }
        }
        if (!found) {
            // After the section's last key, before the blank lines that end it.
            qsizetype at = end;
            // Example: "[a]", "x=1", "", "[b]" gives end 3, and at stops at 2, so the new key goes
            // right after "x=1".
            while (at > section_at + 1 && trim_blanks_and_tabs(lines[at - 1]).isEmpty())
                --at;
            lines.insert(at, key + u'=' + value);
        }
    }
    return textfile::save_lines(path, lines);
}

} // namespace privateprofile
