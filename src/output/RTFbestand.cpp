#include "output/RTFbestand.h"

#include <array>

namespace {

// Which characters of the upper half Windows-1252 holds, built once from the code page itself.
bool in_windows1252(char16_t c)
{
    if (c < 0x80)
        return true;
    static const std::array<char16_t, 128> bovenste_helft = [] {
        std::array<char16_t, 128> tekens{};
        QByteArray bytes(128, '\0');
        for (int i = 0; i < 128; ++i)
            bytes[i] = char(0x80 + i);
        const QString tekst = textfile::from_windows1252(bytes);
        for (int i = 0; i < 128 && i < tekst.size(); ++i)
            tekens[size_t(i)] = tekst[i].unicode();
        return tekens;
    }();
    for (char16_t teken : bovenste_helft)
        if (teken == c)
            return true;
    return false;
}

} // namespace

QString rtf_unicode(const QString& tekst)
{
    qsizetype i = 0;
    while (i < tekst.size() && in_windows1252(tekst[i].unicode()))
        ++i;
    if (i == tekst.size())
        return tekst;
    QString uit = tekst.left(i);
    for (; i < tekst.size(); ++i) {
        const char16_t c = tekst[i].unicode();
        if (in_windows1252(c))
            uit += QChar(c);
        else
            uit += QStringLiteral("\\u") + QString::number(int16_t(c)) + u'?';
    }
    return uit;
}

void RTFbestand::schrijf(const QString& regel)
{
    if (!regel.contains(u'\n') && !regel.contains(u'\r')) {
        regels_ << regel;
        return;
    }
    QString tekst = regel;
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    regels_ << tekst.split(u'\n');
}

textfile::Result RTFbestand::opslaan(const QString& pad) const
{
    QStringList uit;
    uit.reserve(regels_.size());
    for (const QString& regel : regels_)
        uit << rtf_unicode(regel);
    return textfile::save_lines(pad, uit);
}
