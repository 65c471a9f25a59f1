// "Uitslag > Naar Tekstverwerker" and quick button 5 write the result document and open it.
#include "core/codeHippodar.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarPaden.h"
#include "mainwindow/ui/AfrmRoosters.h"
#include "mainwindow/ui/Vensterregistratie.h"
#include "output/Uitvoeropties.h"
#include "output/ui/frmTekstverwerker1.h"
#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codeHippodar;

// Rejecting the options after quick button 5 sets the output kind but writes nothing. Accepting
// through "mnuUitslag1" writes uitslag012.rtf in the documents folder and opens it, and accepting
// through button 5 opens the same path again.
TEST(AfrmRoostersUitslagTekstverwerker, MenuItemAndQuickButtonWriteTheResultAndOpenIt)
{
    SchoneToestand::reset();
    init_kolomnummers();
    init_kolombreedtes();
    zet_klok_voor_test(QDateTime(QDate(2024, 4, 6), QTime(9, 0, 0)));
    QTemporaryDir map;
    // The documents folder points into a temporary directory, so the document path is known and
    // the file goes away with the directory.
    paden[PAD_GEBRUIKER_DOCUMENTEN] = map.path() + u'/';
    RecordingMainWindowServices diensten;
    ScriptedUi ui;
    registreer_vensters();
    AfrmRoosters venster;
    venster.Form_Load();
    // Schedule number 12 appears zero-padded to three digits in the file name, "uitslag012.rtf".
    roosternummer = 12;
    const QString document = map.filePath(QStringLiteral("uitslag012.rtf"));

    // Cancelled in the options dialog: nothing written.
    ui.on_dialog<frmTekstverwerker1>([](frmTekstverwerker1& opties) { opties.reject(); });
    venster.snelknop[5]->click();
    ASSERT_FALSE(ui.shown().empty());
    EXPECT_EQ(ui.shown().back().prompt, "frmTekstverwerker1");
    EXPECT_EQ(Uitvoeropties::uitvoersoort, QStringLiteral("tekstverwerker_uitslag"));
    EXPECT_FALSE(QFile::exists(document));

    ui.on_dialog<frmTekstverwerker1>([](frmTekstverwerker1& opties) { opties.btnOK->click(); });
    venster.MenuBarRoosters_Click(QStringLiteral("mnuUitslag1"));
    // If the file is missing, the messages joined with '|' show why in the failure output.
    EXPECT_TRUE(QFile::exists(document)) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(diensten.geopend, QStringList({document}));

    ui.on_dialog<frmTekstverwerker1>([](frmTekstverwerker1& opties) { opties.btnOK->click(); });
    venster.snelknop[5]->click();
    EXPECT_EQ(diensten.geopend, QStringList({document, document}));
    // The window is closed before the clock and the shared state are reset.
    venster.close();
    zet_klok_voor_test(std::nullopt);
    SchoneToestand::reset();
}
