#include "core/codeHippodarBestandsnamen.h"

#include "core/codeFiles.h"

namespace codeHippodar {

QString pad_van_bestand(const QString& pad)
{
    return codeFiles::deel_pad(pad, u"/\\").map;
}

namespace {

// Replacements by Windows-1252 code (192..255, the same code points in Unicode). Á, Ä, Ì and Ò
// have no entry and stay as they are; Æ becomes "A" while æ becomes "ae". Both are the file
// names schedules have always been saved under, so they stay.
const char* vervanging(char16_t teken)
{
    switch (teken) {
    case 192: case 194: case 195: case 197: case 198: return "A";
    case 199: return "C";
    case 200: case 201: case 202: case 203: return "E";
    case 205: case 206: case 207: return "I";
    case 208: return "D";
    case 209: return "N";
    case 211: case 212: case 213: case 214: case 216: return "O";
    case 215: return "x";
    case 217: case 218: case 219: case 220: return "U";
    case 221: return "Y";
    case 222: return "th";
    case 223: return "ss";
    case 224: case 225: case 226: case 227: case 228: case 229: return "a";
    case 230: return "ae";
    case 231: return "c";
    case 232: case 233: case 234: case 235: return "e";
    case 236: case 237: case 238: case 239: return "i";
    case 240: return "d";
    case 241: return "n";
    case 242: case 243: case 244: case 245: case 246: case 248: return "o";
    case 247: return "d";
    case 249: case 250: case 251: case 252: return "u";
    case 253: case 255: return "y";
    case 254: return "r";
    default: return nullptr;
    }
}

} // namespace

QString geldige_bestandsnaam(const QString& naam)
{
    static const QString verboden = QStringLiteral("/\\:*?<>|\"");
    QString zonder;
    for (const QChar teken : naam)
        if (!verboden.contains(teken))
            zonder += teken;

    qsizetype lengte;
    do {
        lengte = zonder.size();
        zonder.replace(QStringLiteral(".."), QStringLiteral("."));
    } while (zonder.size() != lengte);

    QString resultaat;
    for (const QChar teken : zonder) {
        if (const char* nieuw = vervanging(teken.unicode()))
            resultaat += QLatin1String(nieuw);
        else
            resultaat += teken;
    }
    return resultaat;
}

} // namespace codeHippodar
