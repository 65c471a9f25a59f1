/*
 * Base64 of a text's Windows-1252 bytes, and of a file read in pieces whose size is cut down to a
 * multiple of 3. Each full piece then encodes to whole groups, so padding can only come at the
 * end.
 */
#include "publication/codeBase64.h"

#include "platform/TextFile.h"

#include <QFile>

namespace codeBase64 {

QString base64_tekst(const QString& tekst)
{
    return QString::fromLatin1(textfile::to_windows1252(tekst).toBase64());
}

QString base64_bestand(const QString& pad, QStringList& meldingen, qint64 stukgrootte)
{
    if (stukgrootte < 3)
        stukgrootte = 3;
    // E.g. 50000 becomes 49998, and 1 or 2 became 3 above.
    stukgrootte -= stukgrootte % 3;
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly)) {
        // Asked only after the open failed: a missing file gives 53, any other failure 75.
        const bool ontbreekt = !QFile::exists(pad);
        meldingen << (ontbreekt ? QStringLiteral("Error 53: File not found") : QStringLiteral("Error 75: Path/File access error"));
        return {};
    }
    QByteArray uit;
    uit.reserve(int(qMin<qint64>(bestand.size(), 64 << 20) * 4 / 3 + 4));
    // A short read is topped up before it is encoded: only the last piece may lack a multiple of 3.
    QByteArray stuk;
    bool einde = false;
    while (!einde) {
        stuk.clear();
        while (stuk.size() < stukgrootte) {
            const QByteArray deel = bestand.read(stukgrootte - stuk.size());
            if (deel.isEmpty()) {
                if (bestand.error() != QFileDevice::NoError) {
                    meldingen << QStringLiteral("Error 57: Device I/O error");
                    return {};
                }
                // An empty read without an error ends the file; the short last piece is still
                // encoded below.
                einde = true;
                break;
            }
            stuk += deel;
        }
        uit += stuk.toBase64();
    }
    return QString::fromLatin1(uit);
}

} // namespace codeBase64
