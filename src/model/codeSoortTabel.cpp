/*
 * Maps a scoring method and a round to the letter of its jumping table, then maps such a letter
 * and an article code to the name of the table kind. Methods that change table between rounds get
 * a letter only for their listed rounds; every other case gives "".
 */
#include "model/codeSoortTabel.h"

namespace codeSoortTabel {

QString soort_tabel(int16_t methode, int16_t omloop)
{
    switch (methode) {
    case 1: case 14: case 16:
        return QStringLiteral("S");
    case 2: case 6: case 8: case 9: case 10:
        return QStringLiteral("A");
    case 3: case 23:
        return QStringLiteral("P");
    case 4: case 18: case 21: case 22:
        return QStringLiteral("C");
    // The methods below change table between rounds and have a table for the listed rounds only.
    case 5: case 20:
        // For example, method 5 gives "A" in round 1, "C" in round 2 and "" in round 3.
        return omloop == 1 ? QStringLiteral("A") : omloop == 2 ? QStringLiteral("C") : QString();
    case 11:
        return omloop == 1 || omloop == 2 ? QStringLiteral("A") : omloop == 3 ? QStringLiteral("S") : QString();
    case 17:
        return omloop == 1 ? QStringLiteral("J") : omloop == 2 ? QStringLiteral("A") : QString();
    case 19:
        return omloop == 1 ? QStringLiteral("S") : omloop == 2 ? QStringLiteral("A") : QString();
    default:
        return {};
    }
}

QString tabelsoort_van_letter(const QString& tabelletter, const QString& artikelcode)
{
    if (tabelletter == u"S")
        return QStringLiteral("rijstijl");
    // The young-horse table splits on the article code, compared in upper case: "S8", "S8-SP" and
    // "S8-SP-TD" give one name, any other code the other.
    if (tabelletter == u"J") {
        const QString code = artikelcode.toUpper();
        return code == u"S8" || code == u"S8-SP" || code == u"S8-SP-TD" ? QStringLiteral("jongepaarden s8")
                                                                           : QStringLiteral("jongepaarden 281");
    }
    if (tabelletter == u"A")
        return QStringLiteral("tabel A");
    if (tabelletter == u"P")
        return QStringLiteral("punten");
    if (tabelletter == u"C")
        return QStringLiteral("tabel C");
    // Any letter not handled above, "" included, gives "".
    return {};
}

} // namespace codeSoortTabel
