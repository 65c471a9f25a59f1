#pragma once
// Logos and flags are loaded into a picture holder before they are printed or put into a document.
// A PNG is drawn on a box filled with a background colour (so its transparent parts take that
// colour), anchored top left, smoothly scaled; other files load as they are. A holder measures its
// picture as the screen controls did: 15 twips a pixel, whatever the screen.
#include <QImage>
#include <QString>
#include <cstdint>

namespace Afbeeldingen {

struct Afbeeldingshouder {
    QImage afbeelding;
    int32_t achtergrondkleur = 0xFFFFFF; // &H00BBGGRR
    int32_t breedte_twips() const { return afbeelding.width() * 15; }
    int32_t hoogte_twips() const { return afbeelding.height() * 15; }
    bool leeg() const { return afbeelding.isNull(); }
};

// Why a picture did not load: the number, source and text the caller reports or tests.
struct Laadfout {
    int32_t nummer = 0;
    QString bron;
    QString tekst;
};

// The hidden holders into which the printed logo and flags are loaded.
extern Afbeeldingshouder picLogo;
extern Afbeeldingshouder picFlag;
void reset_afbeeldingen();

// Loads the file into the holder. A width or height of -1 asks for the picture's own size; both are
// then replaced by it (PNG only). On failure the holder keeps its old picture, `fout` (when given)
// says why, and the result is false.
bool laad_afbeelding(Afbeeldingshouder& doel, const QString& bestand, int32_t& breedte, int32_t& hoogte,
                     int32_t achtergrondkleur, Laadfout* fout = nullptr);

// The extension without its point, letter case kept: the text behind the last "." of the part
// behind the last "\\" or "/"; empty when that part has none.
QString bestandsextensie(const QString& pad);
// The extension in lower case without its point; empty when the name has none ("c:\map.1\logo").
QString bestandsextensie_klein(const QString& bestand);

// The file drawn into a box of breedte x hoogte pixels filled with the background colour: with the
// ratio kept it sits at the top left, else it is stretched over the box. A null image when the file
// cannot be read.
QImage gdiplus_laad_geschaald(const QString& bestand, int32_t& breedte, int32_t& hoogte, int32_t achtergrondkleur,
                              bool verhouding_behouden);

// The height of a picture file in points (pixels x 15 / 20); 12.5 when it cannot be read.
double afbeelding_hoogte_punten(const QString& bestand);

} // namespace Afbeeldingen
