#pragma once
// The tie-break value of a dressage result: the marks the judges gave one movement, in the
// schedule's notation.
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class FlexGrid;

// beslismoment is the movement's 1-based number as the test gives it; juryleden the rows of the
// judges that have a total. Nothing when the number is missing or beyond the grid's columns (the
// cell keeps what it holds); an empty text when none of those judges marked the movement.
// Notation 0 gives the sum, 1 the average mark ("0.00"), 2 the average times ten ("0.00").
std::optional<QString> beslismomentwaarde(const FlexGrid& scores, const QString& beslismoment,
                                          const std::vector<int>& juryleden, int16_t runo);

// One judge's mark of the movement a tie-break number names (1-based, rounded to the nearest, halves
// to even) in the judge's row of marks; empty when the number is missing or beyond the row.
QString beslismomentcijfer(const std::vector<QString>& cijfers, const QString& beslismoment);
