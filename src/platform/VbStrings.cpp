/*
 * Two of the runtime's string rules on QString. trim strips only the blank character from both
 * ends. val gathers a sign, digits and one point while skipping blanks, stops at the first other
 * character, then parses what it gathered with std::from_chars.
 */
#include "platform/VbStrings.h"

#include <charconv>
#include <string>

namespace vb {

QString trim(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.mid(begin, end - begin);
}

double val(const QString& text)
{
    std::string number;
    bool point = false;
    bool digits = false;
    for (const QChar c : text) {
        if (c == u' ')
            continue;
        if (number.empty() && (c == u'+' || c == u'-')) {
            number.push_back(char(c.unicode()));
            continue;
        }
        if (c >= u'0' && c <= u'9') {
            number.push_back(char(c.unicode()));
            digits = true;
        } else if (c == u'.' && !point) {
            number.push_back('.');
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return 0.0;
    // from_chars takes no '+', so the sign is taken off here and put back at the end; " -1 080.5x"
    // gives -1080.5.
    const bool negative = number.front() == '-';
    if (number.front() == '+' || number.front() == '-')
        number.erase(0, 1);
    if (number.front() == '.')
        number.insert(0, 1, '0');
    double value = 0.0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return negative ? -value : value;
}

} // namespace vb
