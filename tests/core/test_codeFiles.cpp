#include "core/codeFiles.h"
#include "core/codeSystemFSO.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codeFiles;

TEST(codeFiles, PathHelpersSplitAtTheLastSeparator)
{
    const struct { const char16_t* pad; const char16_t* naam; const char16_t* map; const char16_t* split_map; } cases[] = {
        {u"/home/jan/rooster.rst", u"rooster.rst", u"/home/jan/", u"/home/jan/"},
        {u"C:\\a/b\\c.txt", u"c.txt", u"C:\\a/b/", u"C:\\a/b\\/"},   // mixed separators: the last counts
        {u"D:uitslag.htm", u"uitslag.htm", u"D/", u"D:/"},            // drive letter and a colon
        {u"rooster.rst", u"rooster.rst", u"/", u"/"},                  // no separator
        {u"/rooster.rst", u"rooster.rst", u"/", u"/"},                 // only separator first
        {u"/home/jan/", u"", u"/home/jan/", u"/home/jan/"},            // a folder path
        {u"  /a/b.txt  ", u"b.txt", u"/a/", u"/a/"},                   // trimmed first
        {u"", u"", u"", u""},
        {u"   ", u"", u"", u""},
    };
    for (const auto& c : cases) {
        const QString pad = QString::fromUtf16(c.pad);
        EXPECT_EQ(bestandsnaam_uit_pad(pad), QString::fromUtf16(c.naam)) << pad.toStdString();
        EXPECT_EQ(map_uit_pad(pad), QString::fromUtf16(c.map)) << pad.toStdString();
        QString map = u"x"_qs, naam = u"y"_qs;
        splits_pad(pad, map, naam);
        EXPECT_EQ(map, QString::fromUtf16(c.split_map)) << pad.toStdString();
        EXPECT_EQ(naam, QString::fromUtf16(c.naam)) << pad.toStdString();
    }
}

TEST(codeSystemFSO, FileAndFolderTestsTellTheKindApart)
{
    QTemporaryDir dir;
    const QString bestand = dir.filePath(u"a.txt"_qs);
    QFile f(bestand);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    using namespace codeSystemFSO;
    EXPECT_TRUE(fso_bestand_bestaat(bestand));
    EXPECT_FALSE(fso_bestand_bestaat(dir.path()));
    EXPECT_FALSE(fso_bestand_bestaat(dir.filePath(u"b.txt"_qs)));
    EXPECT_FALSE(fso_bestand_bestaat(QString()));
    EXPECT_TRUE(fso_map_bestaat(dir.path()));
    EXPECT_FALSE(fso_map_bestaat(bestand));
    EXPECT_FALSE(fso_map_bestaat(QString()));
}

TEST(codeFiles, FileBoxTurnsLightRedForAMissingFileOnly)
{
    QTemporaryDir dir;
    const QString bestand = dir.filePath(u"logo.png"_qs);
    QFile f(bestand);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QColor normaal = QApplication::palette().color(QPalette::Base);
    const QColor lichtrood(255, 160, 160);

    QLineEdit veld;
    kleur_bestandsveld(&veld);
    EXPECT_EQ(veld.palette().color(QPalette::Base), normaal);
    veld.setText(dir.filePath(u"ontbreekt.png"_qs));
    kleur_bestandsveld(&veld);
    EXPECT_EQ(veld.palette().color(QPalette::Base), lichtrood);
    veld.setText(u"  "_qs + bestand + u" "_qs);
    kleur_bestandsveld(&veld);
    EXPECT_EQ(veld.palette().color(QPalette::Base), normaal);
}
