#pragma once
// The row definition of the rich-text start-list and result tables: which columns a row has, how
// wide each one is, and the font size its cells take so that the columns fit the page.
#include "output/RTFbestand.h"

#include <QString>
#include <cstdint>

namespace codeRTF {

// The font-size words of the cell texts and of the small second-line texts, as the last row
// definition chose them; the row writers put them in front of their cells.
extern QString rtf_fontgrootte;
extern QString rtf_fontgrootte_klein;

// Measures text as the screen's picture box did: the font at its size on a 96-dpi basis, 15 twips a
// pixel, so widths do not depend on the screen the program runs on. Widths are kept per font,
// size and text, which the row definitions of one document ask for again and again.
struct tMeetvlak {
    QString FontName;
    double FontSize = 9;
    int32_t TextWidth(const QString& tekst) const;
};
extern tMeetvlak picVoorbeeld;

void reset_tabelrij();

// Writes the "\trowd" line of one table row and sets the two font-size words. `soort` chooses the
// margins ("startlijst", "uitslag", other: 2 cm each side); `juryscores` allows the per-judge cells
// (and the back-number cell) of result rows; `papierstand` "portrait" or any other text for
// landscape; `koprij` shades a caption row; `regelnummer` 1 or 2 chooses the borders of two-line
// entries. The fifth argument has no effect.
void rtf_tabelrij_definitie(const QString& soort, RTFbestand& bestand, bool juryscores, const QString& papierstand,
                            bool geen_effect, bool koprij, int16_t regelnummer);

} // namespace codeRTF
