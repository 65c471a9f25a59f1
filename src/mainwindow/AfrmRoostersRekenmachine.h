#pragma once
// Which calculator the main window opens for the grid's current cell, with the context the
// calculator reads (huidige_rij, huidige_inr, actieve_omloop, huidige_proef), and the fixed
// follow-up after it closed.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class FlexGrid;
class QWidget;

namespace AfrmRoostersRekenmachine {

enum class Rekenmachine {
    Dressuur,
    DressuurKur1,
    DressuurKur2,
    Dressuur7,
    DressuurVrijeProef,
    SpringenV4,
    SpringenV5,
};
inline constexpr int aantal_rekenmachines = 7;

// The window's name, as the calculator windows are called.
QString venstername(Rekenmachine rekenmachine);

// The round of a grid column, 0 for any column outside the round's score and total columns.
int16_t omloop_van_kolom(int16_t kolom);

// The calculator of a dressage test type (any letter case); false when the type has none.
bool dressuurrekenmachine(const QString& proefsoort, Rekenmachine& rekenmachine);

// What the current cell leads to.
struct Keuze {
    enum class Gevolg { niets, focusmelding, uitsluiting, rekenmachine };
    Gevolg gevolg = Gevolg::niets;
    Rekenmachine rekenmachine = Rekenmachine::Dressuur;
    // The test-id message shown before a dressage calculator opens; empty when there is none.
    QString proefmelding;
    // A row with an entry: the jumping follow-up (extra columns, jump-off) may apply.
    bool inschrijving = false;
    int16_t methode = 0;
    // The examined score cell; column 0 when the method has none for the round.
    int rij = 0;
    int kolom = 0;
    QString celtekst;
};

inline const QString focusmelding = QStringLiteral(
    "Om de rekenmachine voor springen te kunnen gebruiken moet de focus in een cel staan waarin een score kan worden ingevuld.");

// Decides for the grid's current cell and sets the calculator context; `optActieveOmloop` holds the
// round buttons above the grid, index 1..3.
Keuze kies_rekenmachine(const FlexGrid& grid, const std::array<bool, 4>& optActieveOmloop);

// Opens a calculator modally over the owner. The window library registers the seven at start;
// tests register recorders. A calculator without one opens nothing.
using Opener = std::function<void(QWidget* eigenaar)>;
void registreer_rekenmachine(Rekenmachine rekenmachine, Opener opener);
// All seven back to none (tests).
void reset_rekenmachines();

// The whole operation: timer off, the choice, the calculator or the elimination question, the
// jump-off work of jumping rows, then the follow-up; nothing while an import tick runs.
void regel_toon_calculator(QWidget* eigenaar, const std::array<bool, 4>& optActieveOmloop);

} // namespace AfrmRoostersRekenmachine
