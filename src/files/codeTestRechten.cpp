/*
 * Builds a CRLF-separated report of the rights letters that codeFilesAccess::rechten_letters gives
 * for a file's folder and for the file itself. When the folder's letters are long enough to be an
 * error text, the folder is probed instead: a test file is created there, the target file may be
 * read, and the test file is removed. The outcome becomes a middle line.
 */
#include "files/codeTestRechten.h"

#include "core/codeFiles.h"
#include "files/codeFilesAccess.h"

#include <QFile>

namespace codeTestRechten {

QString test_rechten(const QString& pad, const QString& scheiding)
{
    const QString crlf = QStringLiteral("\r\n");
    // The folder always ends in "/", so the probe path is formed by plain appending.
    QString map = codeFiles::map_uit_pad(pad);
    if (!map.endsWith(u'/'))
        map += u'/';

    const QString mapletters = codeFilesAccess::rechten_letters(map, scheiding);
    QString rapport = crlf + map + QStringLiteral(" (") + mapletters + QStringLiteral(") ");

    // Letters come to at most 14 characters; an error text in their place is longer.
    if (mapletters.size() >= 20) {
        const QString proefpad = map + QStringLiteral("Rovadiruvoviv.tmp");
        QFile proef(proefpad);
        const bool w = proef.open(QIODevice::WriteOnly);
        proef.close();
        // A successful write also counts as read; the target file is opened for reading only when
        // the write failed.
        bool r = w;
        if (!w) {
            QFile bestand(pad);
            r = bestand.open(QIODevice::ReadOnly);
            if (r)
                (void)bestand.readLine();
        }
        // Removal is attempted, and can count, only when the probe was written.
        const bool d = w && QFile::remove(proefpad);
        // Each position is the separator followed by its letter or by nothing, so the positions
        // line up whatever is granted. A writable folder where the removal works gives sep W sep R
        // sep sep D followed by three more separators.
        const auto positie = [&scheiding](bool aan, char16_t letter) {
            return scheiding + (aan ? QString(QChar(letter)) : QString());
        };
        const QString proefletters = positie(w, u'W') + positie(r, u'R') + scheiding + positie(d, u'D')
                                     + scheiding.repeated(3);
        rapport += crlf + map + QStringLiteral("<testfile> (") + proefletters + QStringLiteral(") ");
    }

    rapport += crlf + pad + QStringLiteral(" (") + codeFilesAccess::rechten_letters(pad, scheiding) + u')';
    // Every line starts with CRLF; mid(2) drops the first one.
    return rapport.mid(2);
}

} // namespace codeTestRechten
