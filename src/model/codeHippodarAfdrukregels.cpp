/*
 * Counts the printed lines a text will take by wrapping it word by word against the printer's
 * measured text width. Whole words are moved to the next line, never split.
 */
#include "model/codeHippodarAfdrukregels.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarAfdrukhulp.h"
#include "model/tROOSTERINFO.h"
#include "platform/Printer.h"

namespace codeHippodar {

int16_t aantal_tekstregels(QString tekst)
{
    Printer& p = printer();
    p.FontSize = conv::leading_number(lettergrootte_tekst);
    // A text of only blanks counts the schedule's description instead; an empty description then
    // yields 0 lines, or 1 with the start time.
    if (tekst.trimmed().isEmpty())
        tekst = roosterinfo.roms;

    int16_t aantal = 0;
    if (!tekst.isEmpty()) {
        // The appended blank flushes the last word through the blank branch below.
        tekst += u' ';
        const double rechtergrens = p.ScaleWidth() - printer_marge_rechts;
        const auto past = [&](const QString& regel) { return p.TextWidth(regel) + printer_marge_links < rechtergrens; };

        QString regel;
        QString woord;
        for (const QChar teken : tekst) {
            if (teken == QChar(7)) {
                // A Chr(7) ends the line: 1 line if the open line plus the pending word still
                // fits, else 2.
                aantal += past(regel + woord) ? 1 : 2;
                regel.clear();
                woord.clear();
            } else if (teken == u' ') {
                if (past(regel + woord)) {
                    regel += woord + u' ';
                } else {
                    ++aantal;
                    regel = woord + u' ';
                }
                woord.clear();
            } else {
                woord += teken;
            }
        }
        // The open line that was never broken still takes a line.
        if (!regel.trimmed().isEmpty())
            ++aantal;
    }
    if (publicatie_instellingen.aanvangstijdvermeldenvlag)
        ++aantal;
    return aantal;
}

} // namespace codeHippodar
