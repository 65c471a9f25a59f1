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
    // CR LF, CR alone and LF alone each end a piece.
    const char16_t* tekens = reinterpret_cast<const char16_t*>(regel.constData());
    const qsizetype n = regel.size();
    qsizetype begin = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (tekens[i] != u'\r' && tekens[i] != u'\n')
            continue;
        regels_ << regel.mid(begin, i - begin);
        if (tekens[i] == u'\r' && i + 1 < n && tekens[i + 1] == u'\n')
            ++i;
        begin = i + 1;
    }
    regels_ << (begin == 0 ? regel : regel.mid(begin));
}

textfile::Result RTFbestand::opslaan(const QString& pad) const
{
    // Encoded line by line into one buffer: a long list with a flag in every row runs to tens of
    // megabytes, and a copy of the whole text per step would dominate the time.
    qsizetype lengte = 0;
    for (const QString& regel : regels_)
        lengte += regel.size() + 2;
    QByteArray bytes;
    bytes.reserve(lengte);
    for (const QString& regel : regels_) {
        const char16_t* tekens = reinterpret_cast<const char16_t*>(regel.constData());
        const qsizetype n = regel.size();
        qsizetype i = 0;
        while (i < n && tekens[i] < 0x80)
            ++i;
        if (i == n) {
            const qsizetype begin = bytes.size();
            bytes.resize(begin + n);
            char* doel = bytes.data() + begin;
            for (qsizetype j = 0; j < n; ++j)
                doel[j] = char(tekens[j]);
        } else {
            bytes += textfile::to_windows1252(rtf_unicode(regel));
        }
        bytes += "\r\n";
    }
    return textfile::save_file(pad, [&](QFileDevice& apparaat) { return textfile::write_bytes(apparaat, bytes); });
}
