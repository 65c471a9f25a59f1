#pragma once
// What the batch recalculation and the outputs need of a dressage calculator: load it for the entry
// of the calculator context (huidige_rij, huidige_inr, huidige_proef) without a window and store it
// without questions; or, for the rank per judge, only each judge's values as the calculator shows
// them, computed from the entry's detail string. The calculators register both per test type at
// start, so that these callers use them without knowing them.
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

class FlexGrid;
struct tPROEF;

class DressuurRekenmachine {
public:
    virtual ~DressuurRekenmachine() = default;

    // Lays out the test, restores the stored marks and computes every judge's totals; asks nothing.
    virtual void Form_Load() = 0;
    // Stores the result; with controleren false it asks nothing. False when a question was refused.
    virtual bool opslag(bool controleren) = 0;
    // Row 0 the movement numbers, row j judge j's marks.
    virtual const FlexGrid& scores() const = 0;
    // Judge j's percentage text ("0.000"), j = 1 .. scores().Rows() - 1.
    virtual QString percentage(int jurylid) const = 0;
    // Judge j's artistic points total, for the freestyle calculators; empty for the others.
    virtual QString art_subtotaal(int /*jurylid*/) const { return {}; }
    // Judge j's horse points, for the free-test calculator; empty for the others.
    virtual QString tech_subtotaal(int /*jurylid*/) const { return {}; }
};

using DressuurRekenmachineMaker = std::unique_ptr<DressuurRekenmachine> (*)();

// One judge's values of an entry as the calculator of its test shows them; empty where the
// calculator has none.
struct DressuurJurywaarden {
    QString percentage;
    QString tech_subtotaal; // the free test's horse points
    QString art_subtotaal;  // the freestyle tests' artistic points
    // The judge's marks of the test's tie-break movements (extra_onderdeel1 and 2, 1-based numbers);
    // empty for a number that names no movement of the marks grid.
    std::array<QString, 2> beslismoment;
};

// What a calculator reads besides the detail string and the test: the judges the schedule names
// (at most five) and the totals-only entry the calculators keep between them (rekenmachine_focus).
struct DressuurRekenomgeving {
    int juryleden = 0;
    bool totalen_invoeren = false;
    bool operator==(const DressuurRekenomgeving&) const = default;
};

// Index j: judge j, 1 up to the judges of the environment; index 0 and the rest stay empty.
using DressuurJurytabel = std::array<DressuurJurywaarden, 6>;
using DressuurJurywaardenFunctie = DressuurJurytabel (*)(const QString& detail, const tPROEF& proef,
                                                         const DressuurRekenomgeving& omgeving);

namespace codeHippodar {

// Registers the calculator of a test type (compared upper-cased): its maker and its judges' values;
// nullptr for both removes it.
void registreer_dressuur_rekenmachine(const QString& soort, DressuurRekenmachineMaker maker,
                                      DressuurJurywaardenFunctie jurywaarden);
// A new calculator for the test type, or nullptr when none is registered for it.
std::unique_ptr<DressuurRekenmachine> maak_dressuur_rekenmachine(const QString& soort);
// The judges' values of the test type's calculator, or nullptr when none is registered for it.
DressuurJurywaardenFunctie dressuur_jurywaarden(const QString& soort);
// The environment of the open schedule and the calculators' settings now.
DressuurRekenomgeving dressuur_rekenomgeving();

} // namespace codeHippodar
