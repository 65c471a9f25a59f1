/*
 * Writes the makers' trace lines to a log file and, when asked, shows each line in a message box.
 * Initialisation names the file after the current moment; each call then reads the whole file,
 * adds one line and saves it again. The shared level counter indents lines between a start and its
 * matching end. The level goes down before writing an end line and up after writing a start line,
 * so both lines stand at the same indent.
 */
#include "core/codeHippodarDebugtrace.h"

#include "core/codeHippodarBestandsfout.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarPaden.h"
#include "platform/TextFile.h"
#include "platform/Ui.h"

#include <QFileInfo>

namespace codeHippodar {

// Index 0 is never read; switches are numbered from 1.
std::array<bool, 14> debugschakelaars{};
QString debugbestand;
int16_t debugniveau = 0;

void reset_debugtrace()
{
    debugschakelaars.fill(false);
    debugbestand.clear();
    debugniveau = 0;
}

void debug_initialiseren()
{
    debugbestand = paden[PAD_TMP] + QStringLiteral("hippodar_debug_") + nu().toString(QStringLiteral("yyyyMMdd_HHmmss"))
        + QStringLiteral(".log");
    debugschakelaars.fill(false);
}

void debug_schrijf(const tDEBUGPLAATS& plaats, const QString& tekst)
{
    if (!debugschakelaars[1])
        return;
    const QString soort = tekst.toLower();
    if (soort == u"exit sub" || soort == u"exit function" || soort == u"end sub" || soort == u"end function"
        || soort == u"end application")
        --debugniveau;
    const QTime tijd = nu().time();
    const QString stempel = tijd.toString(QStringLiteral("HH:mm:ss")) + u'.'
        + QStringLiteral("%1").arg(tijd.msec() / 10, 2, 10, QChar(u'0'));
    // A level that has gone below zero through unmatched ends indents as zero.
    const QString regel = QString(4 * std::max<int>(debugniveau, 0), u' ') + stempel + u'\t' + plaats.module + u'\t'
        + plaats.procedure + u'\t' + tekst;

    // Appending: the lines so far, then this one. A trace that cannot be read is not overwritten;
    // a line that cannot be written is reported and the trace kept as it was.
    textfile::ReadResult bestand;
    if (QFileInfo::exists(debugbestand))
        bestand = textfile::read_lines(debugbestand);
    if (bestand.ok()) {
        // The whole file is rewritten with the new line appended to what was read.
        const textfile::Result geschreven = textfile::save_lines(debugbestand, bestand.lines << regel);
        if (!geschreven.ok())
            meld_fout_bestand_maken(geschreven.number, debugbestand, QString());
    }

    if (debugschakelaars[2])
        Ui::instance().msgbox(plaats.module + u'\t' + plaats.procedure + u'\t' + tekst, vb::vbOKOnly);
    // Raised only after writing, so the start line itself stays at the outer indent.
    if (soort == u"start application" || soort == u"start sub" || soort == u"start function")
        ++debugniveau;
}

} // namespace codeHippodar
