/*
 * Holds a colour table in two parallel global vectors, one of names and one of colour references,
 * filled from a built-in list of HTML colour names or one colour at a time. Names are looked up
 * without regard to case. Colours fall into the brightness classes donker, midden and licht by the
 * rounded mean of their three bytes, and the same brightness picks a near-white or near-black
 * contrast colour. Until vul_kleurentabel or voeg_kleur_toe runs, no name is found and every class
 * list is empty.
 */
#include "core/codeKleuren.h"

#include "platform/VbColor.h"

#include <QStringList>
#include <cmath>

namespace codeKleuren {

// Slot 0 of both vectors is a placeholder (an empty name with value 0) that the searches skip, so
// real colours start at index 1.
std::vector<QString> kleurnamen(1);
std::vector<int32_t> kleurwaarden(1, 0);

namespace {

// One row of the built-in table, turned into a colour reference only when the table is filled.
struct NamedColour {
    const char* naam;
    uint32_t rgb; // #RRGGBB as written on web pages
};

// The HTML colour names as the program has always offered them: Black is 1, 1, 1, MediumPurple
// and PaleVioletRed keep older values, three names come from older colour lists, and the two
// colours with a star are the program's own. The order is the order of the lists.
constexpr NamedColour TABEL[] = {
    {"AliceBlue", 0xF0F8FF},
    {"AntiqueWhite", 0xFAEBD7},
    {"Aqua", 0x00FFFF},
    {"Aquamarine", 0x7FFFD4},
    {"Azure", 0xF0FFFF},
    {"Beige", 0xF5F5DC},
    {"Bisque", 0xFFE4C4},
    {"Black", 0x010101},
    {"BlanchedAlmond", 0xFFEBCD},
    {"Blue", 0x0000FF},
    {"BlueViolet", 0x8A2BE2},
    {"Brown", 0xA52A2A},
    {"BurlyWood", 0xDEB887},
    {"CadetBlue", 0x5F9EA0},
    {"Chartreuse", 0x7FFF00},
    {"Chocolate", 0xD2691E},
    {"Coral", 0xFF7F50},
    {"CornflowerBlue", 0x6495ED},
    {"CornSilk", 0xFFF8DC},
    {"Crimson", 0xDC143C},
    {"Cyan", 0x00FFFF},
    {"DarkBlue", 0x00008B},
    {"DarkGoldenRod", 0xB8860B},
    {"DarkGrey", 0xA9A9A9},
    {"DarkGreen", 0x006400},
    {"DarkKhaki", 0xBDB76B},
    {"DarkMagenta", 0x8B008B},
    {"DarkOliveGreen", 0x556B2F},
    {"DarkOrange", 0xFF8C00},
    {"DarkOrchid", 0x9932CC},
    {"DarkRed", 0x8B0000},
    {"DarkSalmon", 0xE9967A},
    {"DarkSeaGreen", 0x8FBC8F},
    {"DarkSlateBlue", 0x483D8B},
    {"DarkSlateGrey", 0x2F4F4F},
    {"DarkTurquoise", 0x00CED1},
    {"DarkViolet", 0x9400D3},
    {"DeepPink", 0xFF1493},
    {"DeepSkyBlue", 0x00BFFF},
    {"DimGray", 0x696969},
    {"DodgerBlue", 0x1E90FF},
    {"Feldspar", 0xD19275},
    {"FireBrick", 0xB22222},
    {"FloralWhite", 0xFFFAF0},
    {"ForestGreen", 0x228B22},
    {"Fuchsia", 0xFF00FF},
    {"Gainsboro", 0xDCDCDC},
    {"GhostWhite", 0xF8F8FF},
    {"Gold", 0xFFD700},
    {"GoldenRod", 0xDAA520},
    {"Gray", 0x808080},
    {"Green", 0x008000},
    {"GreenYellow", 0xADFF2F},
    {"HoneyDew", 0xF0FFF0},
    {"HotPink", 0xFF69B4},
    {"IndianRed", 0xCD5C5C},
    {"Indigo", 0x4B0082},
    {"Ivory", 0xFFFFF0},
    {"Khaki", 0xF0E68C},
    {"Lavender", 0xE6E6FA},
    {"LavenderBlush", 0xFFF0F5},
    {"LawnGreen", 0x7CFC00},
    {"LemonChiffon", 0xFFFACD},
    {"LightBlue", 0xADD8E6},
    {"LightCoral", 0xF08080},
    {"LightCyan", 0xE0FFFF},
    {"LightGoldenRodYellow", 0xFAFAD2},
    {"LightGrey", 0xD3D3D3},
    {"LightGreen", 0x90EE90},
    {"LightPink", 0xFFB6C1},
    {"LightSalmon", 0xFFA07A},
    {"LightSeaGreen", 0x20B2AA},
    {"LightSkyBlue", 0x87CEFA},
    {"LightSlateBlue", 0x8470FF},
    {"LightSlateGray", 0x778899},
    {"LightSteelBlue", 0xB0C4DE},
    {"LightYellow", 0xFFFFE0},
    {"Lime", 0x00FF00},
    {"Limegreen", 0x32CD32},
    {"Linen", 0xFAF0E6},
    {"Magenta", 0xFF00FF},
    {"Maroon", 0x800000},
    {"MediumAquaMarine", 0x66CDAA},
    {"MediumBlue", 0x0000CD},
    {"MediumOrchid", 0xBA55D3},
    {"MediumPurple", 0x9370D8},
    {"MediumSeaGreen", 0x3CB371},
    {"MediumSlateBlue", 0x7B68EE},
    {"MediumSpringGreen", 0x00FA9A},
    {"MediumTurquoise", 0x48D1CC},
    {"MediumVioletRed", 0xC71585},
    {"MidnightBlue", 0x191970},
    {"MintCream", 0xF5FFFA},
    {"MistyGreen*", 0xBBFFBB},
    {"MistyRed*", 0xFFBBBB},
    {"MistyRose", 0xFFE4E1},
    {"Moccasin", 0xFFE4B5},
    {"NavajoWhite", 0xFFDEAD},
    {"Navy", 0x000080},
    {"OldLace", 0xFDF5E6},
    {"Olive", 0x808000},
    {"OliveDrab", 0x6B8E23},
    {"Orange", 0xFFA500},
    {"OrangeRed", 0xFF4500},
    {"Orchid", 0xDA70D6},
    {"PaleGoldenRod", 0xEEE8AA},
    {"PaleGreen", 0x98FB98},
    {"PaleTurquoise", 0xAFEEEE},
    {"PaleVioletRed", 0xD87093},
    {"PapayaWhip", 0xFFEFD5},
    {"PeachPuff", 0xFFDAB9},
    {"Peru", 0xCD853F},
    {"Pink", 0xFFC0CB},
    {"Plum", 0xDDA0DD},
    {"PowderBlue", 0xB0E0E6},
    {"Purple", 0x800080},
    {"Red", 0xFF0000},
    {"RosyBrown", 0xBC8F8F},
    {"RoyalBlue", 0x4169E1},
    {"SaddleBrown", 0x8B4513},
    {"Salmon", 0xFA8072},
    {"SandyBrown", 0xF4A460},
    {"SeaGreen", 0x2E8B57},
    {"SeaShell", 0xFFF5EE},
    {"Sienna", 0xA0522D},
    {"Silver", 0xC0C0C0},
    {"SkyBlue", 0x87CEEB},
    {"SlateBlue", 0x6A5ACD},
    {"SlateGray", 0x708090},
    {"Snow", 0xFFFAFA},
    {"SpringGreen", 0x00FF7F},
    {"SteelBlue", 0x4682B4},
    {"Tan", 0xD2B48C},
    {"Teal", 0x008080},
    {"Thistle", 0xD8BFD8},
    {"Tomato", 0xFF6347},
    {"Turquoise", 0x40E0D0},
    {"Violet", 0xEE82EE},
    {"VioletRed", 0xD02090},
    {"Wheat", 0xF5DEB3},
    {"White", 0xFFFFFF},
    {"WhiteSmoke", 0xF5F5F5},
    {"Yellow", 0xFFFF00},
    {"YellowGreen", 0x9ACD32},
};

// Splits 0xRRGGBB into its red, green and blue bytes for vbcolor::rgb: 0xF0F8FF gives 240, 248 and
// 255.
int32_t kleurreferentie(uint32_t rgb)
{
    return vbcolor::rgb(int(rgb >> 16) & 0xFF, int(rgb >> 8) & 0xFF, int(rgb) & 0xFF);
}

// Brightness classes by range: donker 0–127, midden 128–229, licht 230–255. Any other class name,
// and any brightness outside 0–255, matches nothing, so such a list comes out empty.
bool in_klasse(int32_t helder, const QString& klasse)
{
    if (klasse == QLatin1String("donker"))
        return helder >= 0 && helder <= 127;
    if (klasse == QLatin1String("midden"))
        return helder >= 128 && helder <= 229;
    if (klasse == QLatin1String("licht"))
        return helder >= 230 && helder <= 255;
    return false;
}

// The mean of the lowest byte, the next byte and everything above those, rounded to the nearest
// whole number: bytes 0x80, 0x80 and 0x80 give 128, and a sum of 383 gives 127.67, so 128.
int32_t helderheid(int32_t kleur)
{
    // Remainders keep the sign of the value and divisions round down, so a system colour
    // (top bit set) comes out negative.
    const int64_t rood = kleur % 256;
    // For -1 the remainder is -1 and both divisions give -1, so the brightness is -1 and the
    // colour falls in no class.
    const int64_t rest = static_cast<int64_t>(std::floor(kleur / 256.0));
    const int64_t groen = rest % 256;
    const int64_t blauw = static_cast<int64_t>(std::floor(rest / 256.0));
    return static_cast<int32_t>(std::lround((rood + groen + blauw) / 3.0));
}

// Names in table order whose brightness falls in the class. The loop stops at the shorter vector,
// so vectors of unequal length are never read past either end.
QStringList namen_van_klasse(const QString& klasse)
{
    QStringList namen;
    for (size_t i = 1; i < kleurnamen.size() && i < kleurwaarden.size(); ++i)
        if (in_klasse(helderheid(kleurwaarden[i]), klasse))
            namen << kleurnamen[i];
    return namen;
}

} // namespace

// Leaves only the placeholder slot, after which kleurwaarde answers 0xFFFFFF for every name.
void reset_kleuren()
{
    kleurnamen.assign(1, QString());
    kleurwaarden.assign(1, 0);
}

void vul_kleurentabel()
{
    // Cleared first, so filling again replaces the table instead of appending a second copy.
    kleurnamen.assign(1, QString());
    kleurwaarden.assign(1, 0);
    for (const auto& kleur : TABEL)
        voeg_kleur_toe(QString::fromLatin1(kleur.naam), kleurreferentie(kleur.rgb));
}

void voeg_kleur_toe(const QString& naam, int32_t waarde)
{
    // An emptied vector gets its placeholder back before the first real colour, which keeps that
    // colour out of the skipped slot 0.
    if (kleurnamen.empty()) {
        kleurnamen.assign(1, QString());
        kleurwaarden.assign(1, 0);
    }
    // Names are not checked for duplicates; kleurwaarde then finds the earlier one.
    kleurnamen.push_back(naam);
    kleurwaarden.push_back(waarde);
}

QStringList vul_kleurenlijst(const QString& klasse)
{
    return namen_van_klasse(klasse);
}

int32_t kleurwaarde(const QString& naam)
{
    // Case-insensitive, and the first match wins: "aliceblue" finds AliceBlue.
    for (size_t i = 1; i < kleurnamen.size() && i < kleurwaarden.size(); ++i)
        if (kleurnamen[i].compare(naam, Qt::CaseInsensitive) == 0)
            return kleurwaarden[i];
    // Unknown names give 0xFFFFFF, as does every name on an empty table.
    return 0xFFFFFF;
}

int32_t contrastkleur(int32_t kleur)
{
    const int32_t helder = helderheid(kleur);
    // Dark colours (brightness 0–127) get near-white; all others, including negative and
    // over-range brightness, get near-black. Each returned value has three equal bytes, so it
    // reads the same whichever byte holds red.
    return (helder >= 0 && helder <= 127) ? 0xFEFEFE : 0x010101;
}

} // namespace codeKleuren
