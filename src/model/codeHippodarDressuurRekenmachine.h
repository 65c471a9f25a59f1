#pragma once
// What the batch recalculation and the rank per judge need of a dressage calculator: load it for the
// entry of the calculator context (huidige_rij, huidige_inr, huidige_proef) without a window, store
// it without questions, read each judge's marks and percentage. The calculators register a maker per
// test type at start, so that these callers use them without knowing them.
#include <QString>
#include <cstdint>
#include <memory>

class FlexGrid;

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

namespace codeHippodar {

// Registers the maker of the calculator of a test type (compared upper-cased); nullptr removes it.
void registreer_dressuur_rekenmachine(const QString& soort, DressuurRekenmachineMaker maker);
// A new calculator for the test type, or nullptr when none is registered for it.
std::unique_ptr<DressuurRekenmachine> maak_dressuur_rekenmachine(const QString& soort);

} // namespace codeHippodar
