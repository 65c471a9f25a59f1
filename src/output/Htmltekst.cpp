#include "output/Htmltekst.h"

#include "core/codeStringbewerkingen.h"

namespace Htmltekst {

QString html_tags_verwijderen(const QString& tekst)
{
    if (!tekst.contains(u'<') || !tekst.contains(u'>'))
        return tekst;
    QString uit;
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
    rest.remove(u'\r').remove(u'\n').remove(u'\t').remove(QStringLiteral("&nbsp;"));
    return codeStringbewerkingen::trim_blanks(rest).isEmpty();
}

} // namespace Htmltekst
