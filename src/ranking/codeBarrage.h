#pragma once
// Who rides on: the second-round, round-3 and jump-off candidates of each ranking group, read from
// the first score cells of the schedule grid as they stand, with the counts and explanations above
// the grid and the greying of score cells a combination does not need.
#include <QString>
#include <array>
#include <cstdint>

namespace codeBarrage {

// Mouse pointers of the labels: the default, or the custom pointer (a pointing hand) while the
// label carries an explanation.
constexpr int16_t POINTER_STANDAARD = 0;
constexpr int16_t POINTER_EIGEN = 99;

struct Label {
    QString caption = QStringLiteral("0");
    QString tooltip;
    int16_t pointer = POINTER_STANDAARD;
};

// The count labels of the main window as data; the window copies them after each call below.
struct Labels {
    Label lblAantalCombinaties;
    std::array<Label, 4> lblActieveOmloop; // index 1..3
    Label lblAantalBarrage;
};
Labels& labels();
void reset_labels();

// Fills codeHippodar::groepen with the ranking groups of the open schedule (class titles in a
// class-based schedule, else class and category divisions combined); the last index, -1 for none.
int16_t vul_groepen();

// Entries in the grid that are not on the waiting list, into lblAantalCombinaties and
// lblActieveOmloop(1).
void toon_aantal_combinaties();

// The determinations the schedule calls for and, with `tonen`, the marking of the grid.
void bepaal_barrage(bool tonen);

// Tells the next bepaal_barrage that it follows a key typed in the grid, which changes score cells
// and nothing else: it then reads again only the rows whose cells changed since the last
// determination and redoes their groups, with the same outcome as reading all rows. Without this
// call every determination reads all rows.
void na_toets();

// Whether the last determination read all rows (for tests of the reading after a key).
bool alle_rijen_gelezen();

// Forgets what the last determination read.
void reset_bepaling();

// Candidate lists: TAB, then each entry number followed by TAB (a lone TAB when empty).
QString tekst_tweede_manche(bool tip_tonen);
QString tekst_groepen(bool tip_tonen);
QString tekst_barrage(bool tip_tonen);

// Greys the score cells a row does not need, given the round-2 and round-3 candidate lists.
void markeer_barrage_rijen(const QString& tweede, const QString& groepen);

} // namespace codeBarrage
