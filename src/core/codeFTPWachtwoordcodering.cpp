#include "core/codeFTPWachtwoordcodering.h"

#include "core/Conversions.h"

#include <QRandomGenerator>
#include <algorithm>

namespace codeFTP {
namespace {

constexpr int LENGTE = 100;
// The last position is always filler: a password ending in a blank (left as it is, as every
// character outside the shifted range) would otherwise end the stored form and be trimmed away.
constexpr int MAX_WACHTWOORD = LENGTE - 3;
// Forms written before the last position was kept for filler may hold one character more.
constexpr int MAX_GELEZEN = LENGTE - 2;
// Printable characters without the blank, so the stored form never starts or ends in a blank that
// a line reader would trim away.
constexpr char16_t EERSTE = u'!';
constexpr char16_t LAATSTE = u'~';
constexpr int BEREIK = LAATSTE - EERSTE + 1;

bool in_bereik(QChar c) { return c.unicode() >= EERSTE && c.unicode() <= LAATSTE; }

// Never a whole turn, so no character keeps its own value.
int verschuiving(qsizetype positie) { return 1 + static_cast<int>((positie * 7 + 13) % (BEREIK - 1)); }

QChar verschuif(QChar c, int stappen)
{
    const int index = ((c.unicode() - EERSTE + stappen) % BEREIK + BEREIK) % BEREIK;
    return QChar(static_cast<char16_t>(EERSTE + index));
}

} // namespace

QString codeer_wachtwoord(const QString& wachtwoord)
{
    const QString deel = wachtwoord.left(MAX_WACHTWOORD);
    QString tekst = QStringLiteral("%1").arg(deel.size(), 2, 10, QChar(u'0')) + deel;
    auto* toeval = QRandomGenerator::global();
    while (tekst.size() < LENGTE)
        tekst += QChar(static_cast<char16_t>(EERSTE + toeval->bounded(BEREIK)));
    for (qsizetype i = 0; i < tekst.size(); ++i)
        if (in_bereik(tekst[i]))
            tekst[i] = verschuif(tekst[i], verschuiving(i));
    return tekst;
}

QString decodeer_wachtwoord(const QString& gecodeerd)
{
    if (gecodeerd.isEmpty())
        return {};
    QString tekst = gecodeerd;
    for (qsizetype i = 0; i < tekst.size(); ++i)
        if (in_bereik(tekst[i]))
            tekst[i] = verschuif(tekst[i], -verschuiving(i));
    const int16_t lengte = std::clamp<int16_t>(conv::text_to_int16(tekst.left(2)), 0, MAX_GELEZEN);
    return tekst.mid(2, lengte);
}

} // namespace codeFTP
