/*
 * Strips tags from the HTML free texts, tests whether such a text shows anything, and escapes
 * plain text for HTML. Escaping keeps character references that are already complete. Both escape
 * functions share one encoder and differ only in how they treat quotes.
 */
#include "output/Htmltekst.h"

#include "core/codeStringbewerkingen.h"

#include <cctype>

namespace Htmltekst {

QString html_tags_verwijderen(const QString& tekst)
{
    // Without both brackets there is nothing to strip, so the text comes back unchanged and a lone
    // "<" stays visible.
    if (!tekst.contains(u'<') || !tekst.contains(u'>'))
        return tekst;
    QString uit;
    // A depth counter rather than a flag handles nested brackets: "a<b<c>>d" gives "ad".
    int diepte = 0;
    for (const QChar c : tekst) {
        if (c == u'<')
            ++diepte;
        else if (c == u'>')
            --diepte;
        else if (diepte < 1)
            uit += c;
    }
    return uit;
}

bool html_is_leeg(const QString& tekst)
{
    QString rest = html_tags_verwijderen(tekst);
    // Only the literal "&nbsp;" is removed here, so any other entity counts as visible text.
    rest.remove(u'\r').remove(u'\n').remove(u'\t').remove(QStringLiteral("&nbsp;"));
    return codeStringbewerkingen::trim_blanks(rest).isEmpty();
}

namespace {

// Length of the character reference that starts at `begin` (an "&"), or 0 when none starts there.
qsizetype referentielengte(const QString& tekst, qsizetype begin)
{
    qsizetype i = begin + 1;
    const qsizetype einde = tekst.size();
    // A numeric reference needs one to eight ASCII digits, or hex digits after an "x". A named one
    // starts with an ASCII letter and runs on ASCII letters or digits, at most 32. Either form
    // counts only when a ";" follows directly: "&amp;" gives 5, while "&#x;" and "&nbsp" give 0.
    if (i < einde && tekst[i] == u'#') {
        ++i;
        const bool hex = i < einde && (tekst[i] == u'x' || tekst[i] == u'X');
        if (hex)
            ++i;
        const qsizetype cijfers = i;
        while (i < einde && i - cijfers < 8
               && (hex ? isxdigit(tekst[i].unicode()) && tekst[i].unicode() < 0x80 : tekst[i].isDigit() && tekst[i].unicode() < 0x80))
            ++i;
        if (i == cijfers)
            return 0;
    } else {
        const qsizetype naam = i;
        while (i < einde && i - naam < 32 && tekst[i].unicode() < 0x80 && tekst[i].isLetterOrNumber())
            ++i;
        if (i == naam || !tekst[naam].isLetter())
            return 0;
    }
    return i < einde && tekst[i] == u';' ? i + 1 - begin : 0;
}

QString codeer(const QString& tekst, bool aanhalingstekens)
{
    QString uit;
    uit.reserve(tekst.size() + 8);
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst[i];
        switch (c.unicode()) {
        case u'&': {
            const qsizetype lengte = referentielengte(tekst, i);
            if (lengte > 0) {
                uit += QStringView(tekst).mid(i, lengte);
                // The whole reference is copied and the loop skips past it, one less to allow for
                // the loop's own step.
                i += lengte - 1;
            } else {
                // An "&" that begins no complete reference is escaped, so "R&D" becomes "R&amp;D".
                uit += QStringLiteral("&amp;");
            }
            break;
        }
        case u'<': uit += QStringLiteral("&lt;"); break;
        case u'>': uit += QStringLiteral("&gt;"); break;
        case u'\'': uit += aanhalingstekens ? QStringLiteral("&#39;") : QStringLiteral("'"); break;
        case u'"': uit += aanhalingstekens ? QStringLiteral("&quot;") : QStringLiteral("\""); break;
        default: uit += c;
        }
    }
    return uit;
}

} // namespace

QString html_codeer(const QString& tekst) { return codeer(tekst, true); }
QString html_codeer_tekst(const QString& tekst) { return codeer(tekst, false); }

} // namespace Htmltekst
