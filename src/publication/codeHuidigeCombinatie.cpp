/*
 * Builds the live page from the schedule grid and writes it as HTML lines. lees_rooster makes one
 * pass recording the entry numbers marked live and new, which round columns hold any data and the
 * last row of each entry number; huidige_pagina turns that into a title and one block per marked
 * entry. schrijf_pagina runs the judges' check and writes the file; publiceer_huidige_combinatie
 * first checks its guards and writes the stylesheet, then reads the grid once and passes that
 * reading on, while huidige_combinatie_naar_HTM lets schrijf_pagina read the grid itself. The flag
 * vraag_open, set only while the judges' question is open, makes publiceer_huidige_combinatie
 * return at once.
 */
#include "publication/codeHuidigeCombinatie.h"

#include "core/Conversions.h"
#include "core/MainWindowServices.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeSystemFSO.h"
#include "model/tROOSTERINFO.h"
#include "output/Htmltekst.h"
#include "platform/FlexGrid.h"
#include "platform/TextFile.h"
#include "publication/codeMonitor.h"
#include "ranking/codeBerekenDressuur.h"

#include <QFileInfo>
#include <QHash>
#include <array>

namespace codeHuidigeCombinatie {

namespace {

// The judges' question is modal while the timers run on: a tick meanwhile must not ask again.
bool vraag_open = false;

// The command is compared exactly, so only lower-case "empty" writes the empty page.
const QString LEEG = QStringLiteral("empty");
constexpr int32_t DONKERROOD = 192;

// What one pass over the grid finds: the marked entry numbers, the round columns that hold data
// and the last row of every entry number.
struct Roosterstand {
    // 0 when no row carries the mark; with several marked rows the lowest one wins, since each
    // overwrites the one before.
    int32_t live = 0, nieuw = 0;
    // For each round r (0 to 2), places 4r to 4r+3 hold a[2r+1], a[2r+2], b[2r+1] and b[2r+2]; for
    // r = 1 that is a[3], a[4], b[3] and b[4] at places 4 to 7.
    std::array<int16_t, 12> rondekolommen{};
    // True once any non-fixed row has text in that column; only these columns are shown on the
    // page.
    std::array<bool, 12> behouden{};
    // insert overwrites, so a number on several rows keeps the lowest of them; only numbers from 1
    // up, in non-fixed rows.
    QHash<int32_t, int> laatste_rij;
};

Roosterstand lees_rooster()
{
    using codeHippodar::kolommen;
    Roosterstand stand;
    for (size_t r = 0; r < 3; ++r) {
        stand.rondekolommen[4 * r] = kolommen.a[2 * r + 1];
        stand.rondekolommen[4 * r + 1] = kolommen.a[2 * r + 2];
        stand.rondekolommen[4 * r + 2] = kolommen.b[2 * r + 1];
        stand.rondekolommen[4 * r + 3] = kolommen.b[2 * r + 2];
    }
    const FlexGrid& grid = codeHippodar::grdRooster();
    // Row 0 is the caption row; fixed rows after it still count for the LIVE and NEW marks below,
    // but not for rows or columns.
    for (int rij = 1; rij < grid.Rows(); ++rij) {
        const int32_t nummer = conv::text_to_int32(grid.TextMatrix(rij, kolommen.inr));
        const QString mark = grid.TextMatrix(rij, kolommen.live).toLower();
        if (mark == u"live")
            stand.live = nummer;
        else if (mark == u"new")
            stand.nieuw = nummer;
        if (rij < grid.FixedRows())
            continue;
        if (nummer >= 1)
            stand.laatste_rij.insert(nummer, rij);
        for (size_t k = 0; k < stand.rondekolommen.size(); ++k)
            if (!stand.behouden[k] && !grid.TextMatrix(rij, stand.rondekolommen[k]).isEmpty())
                stand.behouden[k] = true;
    }
    return stand;
}

QStringList paginakop()
{
    return {QStringLiteral("<html>"),
            QStringLiteral("<head>"),
            QStringLiteral("<meta http-equiv='refresh' content='2'>"),
            QStringLiteral("<link href='huidigecombinatie.css' rel='stylesheet' type='text/css'>"),
            QStringLiteral("</head>"),
            QStringLiteral("<body>")};
}

// One block: the label with rider, horse and club, a blank row, then the caption row and one row
// of scores for the kept round columns in a table nested in the last row; both tables carry the
// same id.
void blok(QStringList& pagina, const Roosterstand& stand, int rij, const QString& id, const QString& label,
          const QString& koprij)
{
    using codeHippodar::kolommen;
    const FlexGrid& grid = codeHippodar::grdRooster();
    // Every cell is HTML-encoded before it goes on the page.
    const auto cel = [&](int16_t kolom) { return Htmltekst::html_codeer(grid.TextMatrix(rij, kolom)); };
    const QString tabel = QStringLiteral("<table id='") + id + QStringLiteral("'>");
    pagina << QStringLiteral("<div id='") + id + QStringLiteral("'>") << tabel
           << QStringLiteral("<tr><td width='10%'>") + label + QStringLiteral("</td><td>") + cel(kolommen.ruiter)
                  + QStringLiteral("</td></tr>")
           << QStringLiteral("<tr><td></td><td>") + cel(kolommen.paard) + QStringLiteral("</td></tr>")
           << QStringLiteral("<tr><td></td><td>") + cel(kolommen.vereniging) + QStringLiteral("</td></tr>")
           << QStringLiteral("<tr><td>&nbsp;</td><td>&nbsp;</td></tr>") << QStringLiteral("<tr><td>&nbsp;</td><td>")
           << tabel << koprij;
    QString scores = QStringLiteral("<tr>");
    for (size_t k = 0; k < stand.rondekolommen.size(); ++k) {
        if (!stand.behouden[k])
            continue;
        const QString tekst = cel(stand.rondekolommen[k]);
        // An empty score becomes &nbsp;, so the cell keeps its place.
        scores += QStringLiteral("<td>") + (tekst.isEmpty() ? QStringLiteral("&nbsp;") : tekst) + QStringLiteral("</td>");
    }
    pagina << scores + QStringLiteral("</tr>") << QStringLiteral("</table>") << QStringLiteral("</td></tr>")
           << QStringLiteral("</table>") << QStringLiteral("<br>") << QStringLiteral("<br>") << QStringLiteral("</div>");
}

QStringList huidige_pagina(const Roosterstand& stand, int32_t live, int32_t nieuw)
{
    QStringList pagina = paginakop();
    pagina << QStringLiteral("<div id='title'>")
           << QStringLiteral("<center>") + Htmltekst::html_codeer(codeHippodar::roosterinfo.roms) + QStringLiteral("</center>")
           << QStringLiteral("</div>") << QStringLiteral("<br>");
    // With neither number set, the page holds the title only.
    if (live != 0 || nieuw != 0) {
        const FlexGrid& grid = codeHippodar::grdRooster();
        QString koprij = QStringLiteral("<tr>");
        for (size_t k = 0; k < stand.rondekolommen.size(); ++k)
            if (stand.behouden[k])
                koprij += QStringLiteral("<td>") + Htmltekst::html_codeer(grid.TextMatrix(0, stand.rondekolommen[k]));
        koprij += QStringLiteral("</tr>");
        // value() gives 0 for a number with no row, and no block is written for it.
        const int live_rij = live >= 1 ? stand.laatste_rij.value(live) : 0;
        const int nieuw_rij = nieuw >= 1 ? stand.laatste_rij.value(nieuw) : 0;
        if (live_rij > 0)
            blok(pagina, stand, live_rij, QStringLiteral("live"), QStringLiteral("LIVE"), koprij);
        if (nieuw_rij > 0)
            blok(pagina, stand, nieuw_rij, QStringLiteral("new"), QStringLiteral("NEW"), koprij);
    }
    return pagina << QStringLiteral("</body>") << QStringLiteral("</html>");
}

// The judges' check before a current page: a user's call asks, a timer reports on the FTP label.
bool jurypunten_akkoord(Aanroep aanroep)
{
    // A timer tick always goes on to write; incomplete points only change the FTP label.
    if (aanroep == Aanroep::Timer) {
        if (!codeBerekenDressuur::jurypunten_onvolledig().isEmpty()) {
            MainWindowServices& venster = main_window_services();
            venster.lblFTP_Caption(codeHippodar::nu().toString(QStringLiteral("HH:mm:ss"))
                                   + QStringLiteral(" Niet alle jurypunten ingevuld"));
            venster.lblFTP_ForeColor(DONKERROOD);
        }
        return true;
    }
    // The flag is raised around the modal question so that a tick arriving meanwhile leaves at the
    // top of publiceer_huidige_combinatie instead of asking again.
    vraag_open = true;
    const bool akkoord = codeBerekenDressuur::controleer_jurypunten_compleet(QStringLiteral("huidige_combinatie_naar_HTM"));
    vraag_open = false;
    return akkoord;
}

void schrijf_pagina(const QString& pad, const Roosterstand* stand, int32_t live, int32_t nieuw, const QString& opdracht,
                    Aanroep aanroep)
{
    QStringList pagina;
    if (opdracht == LEEG) {
        pagina = paginakop() << QStringLiteral("</body>") << QStringLiteral("</html>");
    } else {
        if (!jurypunten_akkoord(aanroep))
            return;
        // Without a reading from the caller the grid is read here, after the judges' check.
        pagina = stand ? huidige_pagina(*stand, live, nieuw) : huidige_pagina(lees_rooster(), live, nieuw);
    }
    // A failure is silent: the old page stays and the next tick tries again.
    (void)textfile::save_lines(pad, pagina);
}

} // namespace

// Clears the flag so that publication can start again.
void reset_huidige_combinatie() { vraag_open = false; }

void schrijf_huidige_combinatie_css(const QString& pad)
{
    // Nothing is written for an empty path or when any file already stands at that path.
    if (pad.isEmpty() || QFileInfo::exists(pad))
        return;
    static const QStringList regels{
        QStringLiteral("BODY{"), QStringLiteral("background-color: #E4ECF8;"),
        QStringLiteral("font-family:Arial, Helvetica, sans-serif;"), QStringLiteral("font-size:14;"),
        QStringLiteral("background-attachment:fixed;}"), QString(),
        QStringLiteral("DIV#title{"), QStringLiteral("background-color: #B4BCD0;"),
        QStringLiteral("font-family:Arial, Helvetica, sans-serif;"), QStringLiteral("font-size:16;"),
        QStringLiteral("font-weight: bold;}"), QString(),
        QStringLiteral("TABLE{"), QStringLiteral("width:100%;"), QStringLiteral("font-family:Arial, Helvetica, sans-serif;"),
        QStringLiteral("font-size:14;}"), QString(),
        QStringLiteral("TABLE#live{"), QStringLiteral("width:100%;"),
        QStringLiteral("font-family:Arial, Helvetica, sans-serif;"), QStringLiteral("font-size:14;}"), QString(),
        QStringLiteral("TABLE#new{"), QStringLiteral("width:100%;"), QStringLiteral("font-family:Arial, Helvetica, sans-serif;"),
        QStringLiteral("font-size:14;}"), QString(),
        QStringLiteral("TR{"), QStringLiteral("background-color: #B4BCD0;"), QStringLiteral("font-weight: bold;}"), QString(),
        QStringLiteral("TD{"), QStringLiteral("padding-bottom:2;"), QStringLiteral("padding-left:10;"),
        QStringLiteral("padding-right:10;"), QStringLiteral("padding-top:2;}"),
    };
    (void)textfile::save_lines(pad, regels); // tried again on the next page when it fails
}

void huidige_combinatie_naar_HTM(const QString& pad, int32_t live, int32_t nieuw, const QString& opdracht, Aanroep aanroep)
{
    schrijf_pagina(pad, nullptr, live, nieuw, opdracht, aanroep);
}

void publiceer_huidige_combinatie(const QString& opdracht, Aanroep aanroep)
{
    // Each guard makes the call return with nothing written.
    if (vraag_open || codeHippodar::rooster_toon_live == 0 || main_window_services().AfrmRoosters_geminimaliseerd())
        return;
    const QString map = codeMonitor::monitor_pad(codeHippodar::roosterinfo.rdis);
    // The folder is not made here: without it, nothing is written, not even the stylesheet.
    if (map.isEmpty() || !codeSystemFSO::fso_map_bestaat(map))
        return;
    // The stylesheet is written before the page, and for the empty page as well.
    schrijf_huidige_combinatie_css(map + QStringLiteral("huidigecombinatie.css"));
    const QString pagina = map + QStringLiteral("huidigecombinatie.htm");
    if (opdracht == LEEG) {
        schrijf_pagina(pagina, nullptr, 0, 0, LEEG, aanroep);
        return;
    }
    // The grid is read once, and its live and new numbers choose the blocks.
    const Roosterstand stand = lees_rooster();
    schrijf_pagina(pagina, &stand, stand.live, stand.nieuw, opdracht, aanroep);
}

} // namespace codeHuidigeCombinatie
