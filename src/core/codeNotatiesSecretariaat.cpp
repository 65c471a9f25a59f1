#include "core/codeNotatiesSecretariaat.h"

#include "core/codeStringbewerkingen.h"

namespace codeNotatiesSecretariaat {

QString notitie_naar_opslag(const QString& notitie)
{
    QString tekst = codeStringbewerkingen::trim_blanks(notitie);
    while (!tekst.isEmpty()) {
        const QChar laatste = tekst.back();
        if (laatste != u' ' && laatste != u'\a' && laatste != u'\n' && laatste != u'\r' && laatste != u'\t')
            break;
        tekst.chop(1);
    }
    tekst.replace(u'\t', u' ');
    // Text boxes give line breaks as LF alone; a lone CR or LF would split the working copy's line.
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    tekst.replace(u'\r', QStringLiteral("<br>"));
    tekst.replace(u'\n', QStringLiteral("<br>"));
    return tekst;
}

QString notitie_naar_tekst(const QString& opgeslagen)
{
    QString tekst = opgeslagen;
    return tekst.replace(QStringLiteral("<br>"), QStringLiteral("\r\n"));
}

} // namespace codeNotatiesSecretariaat
