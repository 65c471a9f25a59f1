#pragma once
// The result of the open schedule as a web page: named, written whole, copied under the ring's
// fixed name, its pictures listed and copied beside it, then opened or queued for upload. Also the
// empty ring page that withdraws a published result.
#include <QString>
#include <QStringList>
#include <cstdint>

class QWidget;

namespace codeHTMLUitslag {

// The page's name as proposed: the HTML folder, then "uitslag" and the schedule number's last
// three digits, the description or the fixed name by the naming setting, and ".html".
QString voorgestelde_naam(const QString& map);

// Writes the page; its path, or "" when the user cancelled or the page could not be written whole.
QString naarHTMbestand_uitslag(QWidget* form, bool interactief, int16_t live_inr, int16_t new_inr);
QString naarHTMbestand_uitslag_clear_ringfile(QWidget* form, bool interactief);

// The quick buttons' and the web run's publication of the result, and the web run's withdrawal.
void uitslag_naar_HTM(QWidget* form, bool uploaden, bool interactief, int16_t live_inr, int16_t new_inr);
void lege_uitslag_naar_HTM(QWidget* form, bool uploaden, bool interactief);

} // namespace codeHTMLUitslag
