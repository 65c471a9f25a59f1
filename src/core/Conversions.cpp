#include "core/Conversions.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace conv {
namespace {

// Length of the leading number of s from position start (sign, digits, one point), 0 when none.
// digits tells how many digits were seen.
qsizetype scan_number(const QString& s, qsizetype start, int& digits)
{
    qsizetype i = start;
    digits = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    bool point = false;
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c >= u'0' && c <= u'9')
            ++digits;
        else if (c == u'.' && !point)
            point = true;
        else
            break;
    }
    return digits ? i - start : 0;
}

qsizetype skip_blanks(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && (s[i] == u' ' || s[i] == u'\t' || s[i] == u'\r' || s[i] == u'\n'))
        ++i;
    return i;
}

// Decimal digits and exponent of a number to 15 significant digits: value = 0.d1d2...d15 * 10^exp10.
struct Decimal {
    bool negative = false;
    std::string digits; // 15 digits, the first non-zero unless the value is 0
    int exp10 = 0;      // position of the decimal point after the first `exp10` digits
};

Decimal to_decimal(double value)
{
    Decimal d;
    if (!std::isfinite(value) || value == 0.0) {
        d.digits = std::string(15, '0');
        d.exp10 = 1;
        return d;
    }
    // d.dddddddddddddde±XX, whatever the process locale.
    char buf[64];
    const char* end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14).ptr;
    const char* p = buf;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    d.digits.reserve(15);
    for (; p < end && *p != 'e'; ++p)
        if (*p != '.')
            d.digits.push_back(*p);
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
    d.exp10 = exponent + 1;
    return d;
}

// Rounds the decimal half away from zero so that `decimals` digits stay behind the point and
// returns the text of all digits before and behind the point.
QString render_fixed(const Decimal& d, int decimals)
{
    // Digits as a number with the point after `exp10` digits; pad with zeros on both sides.
    std::string digits = d.digits;
    int point = d.exp10;
    if (point <= 0) {
        digits = std::string(1 - point, '0') + digits;
        point = 1;
    }
    const int wanted = point + decimals;
    if (static_cast<int>(digits.size()) < wanted)
        digits.append(wanted - digits.size(), '0');
    bool round_up = static_cast<int>(digits.size()) > wanted && digits[wanted] >= '5';
    digits.resize(wanted);
    if (round_up) {
        int i = wanted - 1;
        for (; i >= 0; --i) {
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                break;
            }
        }
        if (i < 0) {
            digits = "1" + digits;
            ++point;
        }
    }
    std::string whole = digits.substr(0, point);
    const std::string frac = digits.substr(point);
    const std::size_t nz = whole.find_first_not_of('0');
    whole = nz == std::string::npos ? "0" : whole.substr(nz);
    const bool zero = whole == "0" && frac.find_first_not_of('0') == std::string::npos;
    std::string out = (d.negative && !zero) ? "-" : "";
    out += whole;
    if (decimals > 0)
        out += "." + frac;
    return QString::fromLatin1(out.c_str());
}

} // namespace

double leading_number(const QString& text)
{
    const qsizetype start = skip_blanks(text);
    int digits = 0;
    const qsizetype len = scan_number(text, start, digits);
    if (!len)
        return 0.0;
    qsizetype i = start;
    const bool negative = text[i] == u'-';
    if (text[i] == u'+' || text[i] == u'-')
        ++i;
    // from_chars wants a digit before the point: ".5" is read as "0.5".
    std::string body = text[i] == u'.' ? "0" : "";
    for (; i < start + len; ++i)
        body.push_back(static_cast<char>(text[i].unicode()));
    double value = 0.0;
    if (std::from_chars(body.data(), body.data() + body.size(), value).ec == std::errc::result_out_of_range) {
        // Out of range with a non-zero whole part is too large for a double: no integer conversion
        // takes infinity, so the target keeps its value. Otherwise it is too small, as good as 0.
        const std::string whole = body.substr(0, body.find('.'));
        value = whole.find_first_not_of('0') == std::string::npos ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

bool is_number(const QString& text)
{
    const QString t = text.trimmed();
    int digits = 0;
    return !t.isEmpty() && scan_number(t, 0, digits) == t.size();
}

double round_half_even(double value)
{
    if (!std::isfinite(value))
        return value;
    const double lower = std::floor(value);
    const double diff = value - lower;
    if (diff > 0.5)
        return lower + 1.0;
    if (diff < 0.5)
        return lower;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

template <typename T>
static bool to_int(double value, T& target)
{
    const double r = round_half_even(value);
    if (!std::isfinite(r) || r < std::numeric_limits<T>::min() || r > std::numeric_limits<T>::max())
        return false;
    target = static_cast<T>(r);
    return true;
}

bool to_int16(double value, int16_t& target) { return to_int(value, target); }
bool to_int32(double value, int32_t& target) { return to_int(value, target); }

int16_t text_to_int16(const QString& text, int16_t previous)
{
    to_int16(leading_number(text), previous);
    return previous;
}

int32_t text_to_int32(const QString& text, int32_t previous)
{
    to_int32(leading_number(text), previous);
    return previous;
}

bool text_to_bool(const QString& text, bool previous)
{
    const QString t = text.trimmed();
    if (t.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    if (is_number(t))
        return leading_number(t) != 0.0;
    return previous;
}

QString bool_text(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

QString number_text(double value)
{
    const Decimal d = to_decimal(value);
    const int last = static_cast<int>(d.digits.find_last_not_of('0'));
    if (last < 0)
        return QStringLiteral("0");
    // Decimals needed: significant digits behind the point.
    const int decimals = std::max(0, last + 1 - d.exp10);
    return render_fixed(d, decimals);
}

QString format_fixed(double value, int decimals)
{
    return render_fixed(to_decimal(value), std::max(0, decimals));
}

QString format_pattern(double value, const QString& pattern)
{
    const qsizetype point = pattern.indexOf(u'.');
    const int decimals = point < 0 ? 0 : static_cast<int>(pattern.size() - point - 1);
    return format_fixed(value, decimals);
}

double int_floor(double value) { return std::floor(value); }
double fix(double value) { return std::trunc(value); }

} // namespace conv
