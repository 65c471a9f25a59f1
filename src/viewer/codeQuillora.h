#pragma once
// The help viewer's program-wide state and the text helpers of its search.
#include <QString>
#include <QUrl>

class FlexGrid;
class frmQuilloraModel;

namespace codeQuillora {

// The program's title: the caption prefix and the application name of its command link.
inline const QString titel = QStringLiteral("Quillora 3.1");
// The topic and item of the command link.
inline const QString onderwerp = QStringLiteral("frmQuillora");
inline const QString item = QStringLiteral("DDElabel");
// The argument with which the ring-side program starts the viewer hidden.
inline const QString verborgen_argument = QStringLiteral("/hgiyewt");

// The search mode: "search", "localsearch1", "localsearch2" or "localsearch3".
extern QString zoekmodus;

// The argument text with blanks and enclosing double quotes removed, pass after pass.
QString schoon_argument(const QString& tekst);

// The program's start with the arguments joined by blanks: loads the window and either leaves it
// hidden ("/hgiyewt" exactly), shows the browser's own home page (no argument) or shows the page.
void Main(const QString& argumenten, frmQuilloraModel& venster);

// A command line split at its first ":" into key and value, both without surrounding blanks; the
// key in lower case.
struct kijker_opdracht {
    QString sleutel;
    QString waarde;
};
kijker_opdracht splits_opdracht(const QString& regel);

// What the browser is sent to for an address text: a URL as it stands when it names a scheme,
// else a file path with an optional "#" and anchor.
QUrl adres_naar_url(const QString& adres);

QString map_van_pad(const QString& pad);
QString haal_html_titel(const QString& html);
QString verwijder_scripts(const QString& tekst);
QString verwijder_styles(const QString& tekst);
QString verwijder_tags(const QString& tekst);
// Sorts the data rows of the result list on a column (0 and 1 as text, 2 as a number); "oplopend"
// ascending, any other direction descending.
void sorteer_resultaten(FlexGrid& grid, int kolom, const QString& richting);

void reset_zoekmodus();

} // namespace codeQuillora
