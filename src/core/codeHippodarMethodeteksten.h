#pragma once
// Names of the result methods and dressage notations, and the rule texts of the jump-off or second
// round. A number outside a table gives "".
#include <QString>
#include <cstdint>

namespace codeHippodar {

// The method's name with the suffix of its article (method 17) or arena size (driven obstacles);
// an arena size of -1 asks for no suffix.
QString competitie_omschrijving(int16_t methode, int16_t oppervlakte, const QString& artikel);
QString notatie_naam(int16_t notatie);
QString barrage_regel_tekst(int16_t methode, int16_t regel);

} // namespace codeHippodar
