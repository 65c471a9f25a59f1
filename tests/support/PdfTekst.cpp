/*
 * Runs pdftotext with -layout and "-" so the text goes to standard output. It waits up to 30 s and
 * returns the output decoded as UTF-8, or nothing when the tool is missing, times out, crashes or
 * exits nonzero.
 */
#include "support/PdfTekst.h"

#include <QProcess>
#include <QStandardPaths>

std::optional<QString> pdf_tekst(const QString& pad)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        return std::nullopt;
    QProcess proces;
    proces.start(pdftotext, {QStringLiteral("-layout"), pad, QStringLiteral("-")});
    if (!proces.waitForFinished(30000) || proces.exitStatus() != QProcess::NormalExit || proces.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(proces.readAllStandardOutput());
}
