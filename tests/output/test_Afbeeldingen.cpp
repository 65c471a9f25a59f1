/*
 * Checks the picture helpers on files written into a per-test temporary folder. The tests cover
 * extension parsing, loading into an Afbeeldingshouder flattened onto a background colour, and
 * scaling into a box with or without keeping the ratio. They also cover the error record a failed
 * load fills and the height of a picture in points.
 */
#include "output/Afbeeldingen.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Afbeeldingen;

namespace {

class Afbeelding : public ::testing::Test {
protected:
    // Saves into the temporary folder and fails the test if Qt cannot write the file, so later
    // checks never run on a missing picture.
    QString bewaar(const QImage& beeld, const QString& naam)
    {
        const QString pad = map.filePath(naam);
        EXPECT_TRUE(beeld.save(pad));
        return pad;
    }
    // A picture of w x h, red, fully transparent in its left half.
    QString halftransparant(int w, int h, const QString& naam)
    {
        QImage beeld(w, h, QImage::Format_ARGB32);
        beeld.fill(Qt::red);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w / 2; ++x)
                beeld.setPixelColor(x, y, Qt::transparent);
        return bewaar(beeld, naam);
    }
    QTemporaryDir map;
};

} // namespace

TEST(Bestandsextensie, LowerCaseAfterTheLastPointOfTheName)
{
    EXPECT_EQ(bestandsextensie_klein(QStringLiteral("Logo.PNG")), "png");
    EXPECT_EQ(bestandsextensie_klein(QStringLiteral("logo.png.gif")), "gif");
    EXPECT_EQ(bestandsextensie_klein(QStringLiteral("c:\\map.1\\logo")), "");
    EXPECT_EQ(bestandsextensie_klein(QStringLiteral("/map.1/logo")), "");
    EXPECT_EQ(bestandsextensie_klein(QStringLiteral("logo.")), "");
    EXPECT_EQ(bestandsextensie_klein(QStringLiteral("logo")), "");
}

TEST_F(Afbeelding, TransparentPngBecomesABitmapOfItsOwnSizeOnTheBackground)
{
    const QString pad = halftransparant(40, 20, QStringLiteral("Logo.PNG"));
    Afbeeldingshouder houder;
    int32_t w = -1;
    int32_t h = -1;
    // Filled with non-zero values so the check below proves that a successful load resets the
    // error number to 0.
    Laadfout fout{1, QStringLiteral("x"), QStringLiteral("x")};
    ASSERT_TRUE(laad_afbeelding(houder, pad, w, h, 0xFFFFFF, &fout));
    EXPECT_EQ(fout.nummer, 0);
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 20);
    EXPECT_EQ(houder.afbeelding.size(), QSize(40, 20));
    // The transparent half is painted over with the white background, so the result carries no
    // alpha and pixel (5,5) reads white.
    EXPECT_FALSE(houder.afbeelding.hasAlphaChannel());
    EXPECT_EQ(houder.afbeelding.pixelColor(5, 5), QColor(Qt::white));
    EXPECT_EQ(houder.afbeelding.pixelColor(35, 5), QColor(Qt::red));
    // 40 by 20 pixels come out as 600 by 300 twips, 15 twips to the pixel.
    EXPECT_EQ(houder.breedte_twips(), 600);
    EXPECT_EQ(houder.hoogte_twips(), 300);
}

TEST_F(Afbeelding, KeptRatioSitsTopLeftAndTheRestKeepsTheBackground)
{
    QImage beeld(200, 100, QImage::Format_RGB32);
    beeld.fill(Qt::blue);
    const QString pad = bewaar(beeld, QStringLiteral("breed.png"));
    const int32_t groen = 0x00FF00;

    int32_t w = 100;
    int32_t h = 100;
    // Keeping its ratio, the 200 by 100 picture in a 100 by 100 box is drawn 100 by 50 from the
    // top-left corner.
    QImage vak = gdiplus_laad_geschaald(pad, w, h, groen, true);
    ASSERT_EQ(vak.size(), QSize(100, 100));
    EXPECT_EQ(vak.pixelColor(50, 25), QColor(Qt::blue));
    EXPECT_EQ(vak.pixelColor(50, 75), QColor(Qt::green)); // lower half: background

    w = 400;
    // In a 400 by 100 box the height limits it to 200 by 100, so x 300 lies outside the picture.
    vak = gdiplus_laad_geschaald(pad, w, h, groen, true);
    ASSERT_EQ(vak.size(), QSize(400, 100));
    EXPECT_EQ(vak.pixelColor(100, 50), QColor(Qt::blue));
    EXPECT_EQ(vak.pixelColor(300, 50), QColor(Qt::green)); // right half: background

    vak = gdiplus_laad_geschaald(pad, w, h, groen, false);
    EXPECT_EQ(vak.pixelColor(300, 50), QColor(Qt::blue)); // stretched over the box
}

TEST_F(Afbeelding, AFailedLoadKeepsTheOldPictureAndSaysWhy)
{
    Afbeeldingshouder houder;
    int32_t w = -1;
    int32_t h = -1;
    ASSERT_TRUE(laad_afbeelding(houder, halftransparant(10, 10, QStringLiteral("goed.png")), w, h, 0xFFFFFF));
    const QImage eerder = houder.afbeelding;

    const QString ontbreekt = map.filePath(QStringLiteral("ontbreekt.png"));
    Laadfout fout;
    w = h = -1;
    // A missing PNG reports error 999 with the GDI+ source and the path in the text, while the
    // missing GIF below reports 53; either way the picture loaded earlier stays in the holder.
    EXPECT_FALSE(laad_afbeelding(houder, ontbreekt, w, h, 0xFFFFFF, &fout));
    EXPECT_EQ(fout.nummer, 999);
    EXPECT_EQ(fout.bron, "GDI+ Module");
    EXPECT_EQ(fout.tekst, "Error loading picture " + ontbreekt);
    EXPECT_EQ(houder.afbeelding, eerder);

    EXPECT_FALSE(laad_afbeelding(houder, map.filePath(QStringLiteral("ontbreekt.gif")), w, h, 0xFFFFFF, &fout));
    EXPECT_EQ(fout.nummer, 53);
    EXPECT_EQ(houder.afbeelding, eerder);
}

TEST_F(Afbeelding, HeightInPointsOrTwelveAndAHalf)
{
    QImage beeld(10, 40, QImage::Format_RGB32);
    beeld.fill(Qt::black);
    // A 40-pixel-high bitmap gives 30 points, three quarters of a point per pixel; a file that
    // cannot be read falls back to 12.5.
    EXPECT_DOUBLE_EQ(afbeelding_hoogte_punten(bewaar(beeld, QStringLiteral("vlag.bmp"))), 30.0);
    EXPECT_DOUBLE_EQ(afbeelding_hoogte_punten(map.filePath(QStringLiteral("geen.gif"))), 12.5);
}
