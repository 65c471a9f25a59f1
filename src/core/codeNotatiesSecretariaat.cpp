#include "core/codeNotatiesSecretariaat.h"

#include "core/codeStringbewerkingen.h"

namespace codeNotatiesSecretariaat {

QString notitie_secretariaat;

QString notitie_naar_opslag(const QString& notitie)
{
    QString tekst = knip_witruimte_rechts(codeStringbewerkingen::trim_blanks(notitie));
    tekst.replace(u'\t', u' ');
    // Text boxes give line breaks as LF alone, and a pasted text may hold a lone CR: any of them
    // left in would break the record's line in the working copy.
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    tekst.replace(u'\r', QStringLiteral("<br>"));
    tekst.replace(u'\n', QStringLiteral("<br>"));
    return tekst;
}

QString notitie_naar_tekst(const QString& opgeslagen)
{
    return QString(opgeslagen).replace(QStringLiteral("<br>"), QStringLiteral("\r\n"));
}

QString bel_naar_crlf(const QString& tekst)
{
    return QString(tekst).replace(QChar(7), QStringLiteral("\r\n"));
}

QString knip_witruimte_rechts(const QString& tekst)
{
    qsizetype einde = tekst.size();
    while (einde > 0) {
        const QChar c = tekst[einde - 1];
        if (c != u' ' && c != QChar(7) && c != u'\n' && c != u'\r' && c != u'\t')
            break;
        --einde;
    }
    return tekst.left(einde);
}

void reset_notitie_secretariaat()
{
    notitie_secretariaat.clear();
}

} // namespace codeNotatiesSecretariaat
