/*
 * Tests the file, colour, folder and page setup dialogs of QtUi, the cancelling Ui left by
 * installing nullptr, and the queued choices of ScriptedUi. Each QtUi call blocks in a modal
 * dialog. So when_open queues a zero-delay timer beforehand, which finds the dialog as the active
 * modal widget, checks how it was set up and then accepts or rejects it. A rejected or unscripted
 * dialog makes the call's result test false or come back empty.
 */
#include "platform/ui/QtUi.h"
#include "support/ScriptedUi.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs `person` on the modal dialog as soon as it is open.
template <typename Dialog>
void when_open(std::function<void(Dialog&)> person)
{
    // The lambda runs once the modal dialog's event loop is running; a failed assertion ends only
    // this lambda, not the test.
    QTimer::singleShot(0, [person] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        person(*dialog);
    });
}

} // namespace

TEST(QtUiDialogs, FileDialogTakesTheFilterAndOpensWhereTheNamedFileLies)
{
    QTemporaryDir map;
    // The file really exists, so the dialog can open in its folder and select it.
    const QString bestand = map.filePath(u"uitslag.css"_qs);
    QFile f(bestand);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QtUi ui;
    when_open<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"Kies een stylesheet"_qs);
        // The filter argument holds description and pattern pairs split by '|'; each pair becomes
        // one Qt name filter, with the ';' between patterns turned into spaces.
        EXPECT_EQ(dialog.nameFilters(), (QStringList{u"CSS bestanden [css] (*.css)"_qs, u"Alle (*.gif *.jpg)"_qs}));
        EXPECT_EQ(QDir(dialog.directory()).absolutePath(), QDir(map.path()).absolutePath());
        dialog.selectFile(bestand);
        // accept is reached through the meta-object system, since QFileDialog does not make it
        // public.
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    EXPECT_EQ(ui.open_file(nullptr, u"Kies een stylesheet"_qs, bestand, bestand,
                           u"CSS bestanden [css]|*.css|Alle|*.gif;*.jpg"_qs),
              bestand);

    when_open<QFileDialog>([](QFileDialog& dialog) { QMetaObject::invokeMethod(&dialog, "reject"); });
    // With the dialog rejected, open_file gives a result that tests false.
    EXPECT_FALSE(ui.open_file(nullptr, u"Kies"_qs, QString(), map.path(), QString()));
}

TEST(QtUiDialogs, ColourDialogStartsOnTheColourAndGivesItBackInTheStoredOrder)
{
    QtUi ui;
    when_open<QColorDialog>([](QColorDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"Kies een kleur"_qs);
        // The initial value 0x00E0E0E0 has 0xE0 = 224 in each of its three low bytes, so the
        // dialog opens on grey 224,224,224.
        EXPECT_EQ(dialog.currentColor(), QColor(224, 224, 224));
        dialog.setCurrentColor(QColor(255, 0, 16));
        dialog.accept();
    });
    // The chosen colour comes back with red in the low byte: red 255, green 0 and blue 16 give
    // 0x001000FF.
    EXPECT_EQ(ui.choose_colour(u"Kies een kleur"_qs, 0x00E0E0E0, true), 0x001000FF);
    when_open<QColorDialog>([](QColorDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(ui.choose_colour(u"Kies een kleur"_qs, 0, false));
}

TEST(UnattendedUi, CancelsFileColourAndFolderDialogs)
{
    // Installing nullptr leaves an instance that answers each of these dialogs as cancelled.
    Ui::install(nullptr);
    EXPECT_FALSE(Ui::instance().open_file(nullptr, u"t"_qs, QString(), QString(), QString()));
    EXPECT_FALSE(Ui::instance().choose_colour(u"t"_qs, 0, true));
    EXPECT_EQ(Ui::instance().choose_folder(u"t"_qs), QString());
}

TEST(ScriptedUi, FileColourAndFolderDialogsAreCancelledUnlessAChoiceIsQueued)
{
    ScriptedUi ui;
    EXPECT_FALSE(Ui::instance().open_file(nullptr, u"t"_qs, QString(), QString(), QString()));
    EXPECT_FALSE(Ui::instance().choose_colour(u"t"_qs, 0, true));
    EXPECT_EQ(Ui::instance().choose_folder(u"t"_qs), QString());
    ui.pick_folder(u"/srv"_qs);
    ui.pick_file(u"/a"_qs);
    // Queued choices wait until a matching dialog uses them; the folder call below takes the
    // folder choice and leaves the file choice queued.
    EXPECT_EQ(ui.unused_answers(), 2u);
    EXPECT_EQ(Ui::instance().choose_folder(u"t"_qs), u"/srv"_qs);
    ASSERT_EQ(ui.shown().size(), 4u);
    EXPECT_FALSE(ui.shown()[0].scripted);
    // Dialogs with no queued choice are recorded as not scripted, with the answer vbCancel.
    EXPECT_EQ(ui.shown()[0].answer, vb::vbCancel);
    EXPECT_EQ(ui.shown()[3].kind, ScriptedUi::Kind::Folder);
    EXPECT_EQ(ui.shown()[3].answer, vb::vbOK);
    EXPECT_EQ(ui.unused_answers(), 1u);
}

TEST(QtUiDialogs, PrinterSetupStartsOnTheOrientationAndGivesTheChosenOneBack)
{
    QtUi ui;
    when_open<QPageSetupDialog>([](QPageSetupDialog& dialog) {
        EXPECT_EQ(dialog.printer()->pageLayout().orientation(), QPageLayout::Landscape);
        auto* staand = dialog.findChild<QRadioButton*>(u"portrait"_qs);
        ASSERT_NE(staand, nullptr);
        staand->click();
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    // Orientation 2 opens the setup on landscape; choosing portrait makes printer_setup return 1.
    EXPECT_EQ(ui.printer_setup(nullptr, 2), int16_t(1));

    when_open<QPageSetupDialog>([](QPageSetupDialog& dialog) { QMetaObject::invokeMethod(&dialog, "reject"); });
    // A rejected page setup gives a result that tests false.
    EXPECT_FALSE(ui.printer_setup(nullptr, 1));
}
