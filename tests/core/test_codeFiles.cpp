/*
 * Tests the file helpers. Three path functions split a path at its last separator, and two
 * existence tests tell files from folders. A file box turns light red for a missing file. The file
 * and colour dialogs are driven by ScriptedUi, which answers each dialog with the next queued
 * reply and records what was shown, so each test queues its answers before the calls and checks
 * the record afterwards.
 */
#include "core/codeFiles.h"
#include "core/codeSystemFSO.h"
#include "support/ScriptedUi.h"

#include <QGuiApplication>
#include <QPalette>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codeFiles;

TEST(codeFiles, PathHelpersSplitAtTheLastSeparator)
{
    // The path is trimmed first, and a colon counts as a separator. map_uit_pad drops the last
    // separator and then adds '/'. splits_pad keeps that separator and adds '/' only when the
    // folder does not already end in one. For example, "C:\a/b\c.txt" gives the folder "C:\a/b/"
    // and the split folder "C:\a/b\/". An empty or blank path gives empty results from all three
    // functions.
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
        // Both outputs start non-empty, so the checks show that splits_pad overwrites them, also
        // for an empty path.
        QString map = u"x"_qs, naam = u"y"_qs;
        splits_pad(pad, map, naam);
        EXPECT_EQ(map, QString::fromUtf16(c.split_map)) << pad.toStdString();
        EXPECT_EQ(naam, QString::fromUtf16(c.naam)) << pad.toStdString();
    }
}

// fso_bestand_bestaat is true only for an existing regular file and fso_map_bestaat only for an
// existing folder. Both give false for an empty path.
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

// kleur_bestandsveld gives the palette's Base colour for an empty name and for an existing file.
// The existing file is given here with blanks around it, so it is trimmed first. Only a name of a
// missing file gives light red (255, 160, 160).
TEST(codeFiles, FileBoxTurnsLightRedForAMissingFileOnly)
{
    QTemporaryDir dir;
    const QString bestand = dir.filePath(u"logo.png"_qs);
    QFile f(bestand);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QColor normaal = QGuiApplication::palette().color(QPalette::Base);
    const QColor lichtrood(255, 160, 160);

    EXPECT_EQ(kleur_bestandsveld(QString()), normaal);
    EXPECT_EQ(kleur_bestandsveld(dir.filePath(u"ontbreekt.png"_qs)), lichtrood);
    EXPECT_EQ(kleur_bestandsveld(u"  "_qs + bestand + u" "_qs), normaal);
}

TEST(codeFiles, FileDialogShowsTheFallbackNameAndOpensWhereANamedFileLies)
{
    ScriptedUi ui;
    const QString filter = u"CSS bestanden [css]|*.css"_qs;
    // The first dialog is cancelled with no current file, so kies_bestand returns empty. Later, a
    // cancel with a current file returns that file.
    ui.cancel_file();
    EXPECT_EQ(kies_bestand(nullptr, u"Kies een stylesheet"_qs, QString(), u"uitslag.css"_qs, u"/srv/css/"_qs, filter),
              QString());
    ui.pick_file(u"/srv/css/ander.css"_qs);
    EXPECT_EQ(kies_bestand(nullptr, u"Kies"_qs, u"/home/jan/oud.css"_qs, u"x.css"_qs, u"/srv/css/"_qs, filter),
              u"/srv/css/ander.css"_qs);
    ui.cancel_file();
    EXPECT_EQ(kies_bestand(nullptr, u"Kies"_qs, u"/home/jan/oud.css"_qs, QString(), u"/srv/css/"_qs, filter),
              u"/home/jan/oud.css"_qs);

    // Each of the three calls opened a dialog, including both cancelled ones.
    ASSERT_EQ(ui.shown().size(), 3u);
    EXPECT_EQ(ui.shown()[0].prompt, u"Kies een stylesheet"_qs);
    // With no current file, the fallback name is shown and the dialog opens in the folder given.
    EXPECT_EQ(ui.shown()[0].file_name, u"uitslag.css"_qs);
    EXPECT_EQ(ui.shown()[0].folder, u"/srv/css/"_qs);
    EXPECT_EQ(ui.shown()[0].filter, filter);
    // With a current file, its path is used both as the shown name and as the place to open, and
    // the fallback name and folder are ignored.
    EXPECT_EQ(ui.shown()[1].file_name, u"/home/jan/oud.css"_qs);
    EXPECT_EQ(ui.shown()[1].folder, u"/home/jan/oud.css"_qs); // the named file's place, not the folder given
}

// kies_kleur shows "Kies een kleur" with the current colour. A cancel returns false and leaves the
// colour as it was, and a pick stores the new colour and returns true. The second argument turns
// on the dialog's custom colours.
TEST(codeFiles, ColourDialogKeepsTheColourOnCancel)
{
    ScriptedUi ui;
    int32_t kleur = 0x00E0E0E0;
    ui.cancel_colour();
    EXPECT_FALSE(kies_kleur(kleur, false));
    EXPECT_EQ(kleur, 0x00E0E0E0);
    ui.pick_colour(0x000000FF);
    EXPECT_TRUE(kies_kleur(kleur, true));
    EXPECT_EQ(kleur, 0x000000FF);
    ASSERT_EQ(ui.shown().size(), 2u);
    EXPECT_EQ(ui.shown()[0].prompt, u"Kies een kleur"_qs);
    EXPECT_EQ(ui.shown()[0].colour, 0x00E0E0E0);
    EXPECT_FALSE(ui.shown()[0].custom_colours);
    EXPECT_TRUE(ui.shown()[1].custom_colours);
}
