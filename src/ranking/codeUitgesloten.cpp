/*
 * Holds the shared elimination record and runs the question for it. vraag_uitsluiting completes
 * the record and opens the window that was registered through registreer_uitgesloten_venster. That
 * window reads the reason list from vul_lijst_uitsluitingen and writes the chosen number into the
 * same record. Afterwards the code rebuilds the cell text, reason and code from that number.
 */
#include "ranking/codeUitgesloten.h"

#include "core/Conversions.h"
#include "core/codeHippodarKlok.h"
#include "platform/Ui.h"

#include <QDebug>
#include <algorithm>
#include <vector>

namespace codeUitgesloten {

tUITSLUITING uitsluiting;

namespace {
// Stays null until the window layer registers its opener; vraag_uitsluiting only logs when it is
// still null.
UitgeslotenVenster uitgesloten_venster = nullptr;
}

void registreer_uitgesloten_venster(UitgeslotenVenster opener)
{
    uitgesloten_venster = opener;
}

std::vector<UitsluitingKeuze> vul_lijst_uitsluitingen()
{
    std::vector<UitsluitingKeuze> regels;
    // Reasons 1..19 are tried, and a number whose reason text is empty for this discipline is left
    // out of the list.
    for (int16_t n = 1; n <= 19; ++n) {
        const QString tekst = uitsluiting_reden(n, uitsluiting.discipline);
        if (!tekst.isEmpty())
            regels.push_back({tekst, n});
    }
    // The list keeps its entries in alphabetical order, letter case ignored, as the sorted list
    // control does.
    std::stable_sort(regels.begin(), regels.end(), [](const UitsluitingKeuze& a, const UitsluitingKeuze& b) {
        return QString::compare(a.tekst, b.tekst, Qt::CaseInsensitive) < 0;
    });
    return regels;
}

void vraag_uitsluiting(QWidget* venster)
{
    // An existing date is kept; only an empty one gets today's date.
    if (uitsluiting.datum.isEmpty())
        uitsluiting.datum = codeHippodar::nu().date().toString(QStringLiteral("dd-MM-yyyy"));
    // The prefix test ignores case, so "uit12" and "UIT12" both give 12 from the text that
    // follows.
    if (uitsluiting.celtekst.left(3).toUpper() == u"UIT") {
        // A number too large for a reason counts as none rather than as the last one asked.
        uitsluiting.nummer = conv::text_to_int16(uitsluiting.celtekst.mid(3));
    } else {
        uitsluiting.nummer = 0;
    }

    // Without a discipline there is no reason list: the record becomes a plain elimination with no
    // code, and no window opens.
    if (uitsluiting.discipline.isEmpty()) {
        uitsluiting.celtekst = QStringLiteral("Uit");
        uitsluiting.reden = QStringLiteral("Uitgesloten");
        uitsluiting.code.clear();
        return;
    }
    if (uitgesloten_venster)
        uitgesloten_venster(venster);
    else
        qCritical() << "No elimination window registered; the question is cancelled";
    // Runs after the window closes, so a cancelled question rebuilds the texts from the number
    // parsed from the cell text; a number of 0 leaves them as they were.
    if (uitsluiting.nummer >= 1) {
        uitsluiting.celtekst = QStringLiteral("Uit") + QString::number(uitsluiting.nummer);
        uitsluiting.reden = uitsluiting_reden(uitsluiting.nummer, uitsluiting.discipline);
        uitsluiting.code = uitsluiting_code(uitsluiting.nummer, uitsluiting.discipline);
    }
}

void reset_uitsluiting()
{
    uitsluiting = tUITSLUITING{};
}

} // namespace codeUitgesloten
