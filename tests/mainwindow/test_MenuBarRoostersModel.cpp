/*
 * Tests the main window's menu table and its model. The table checks cover top-level titles,
 * unique item keys, icons that must appear in the image list, and shortcut keys. The model checks
 * cover dispatch of clicks by exact key, enabled states, quick buttons mapped to menu commands,
 * the category sort switched by singlesignin, and view toggles that never mark the data as
 * changed.
 */
#include "core/codeHippodar.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarRoostergrids.h"
#include "mainwindow/AfrmRoostersModel.h"
#include "mainwindow/MenuBarRoostersModel.h"
#include "platform/FlexGrid.h"
#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

using namespace codeHippodar;
using namespace MenuBarRoostersTabel;

namespace {

class Menubalk : public SchoneToestand {
protected:
    void TearDown() override
    {
        SchoneToestand::TearDown();
    }
    RecordingMainWindowServices diensten;
    MenuBarRoostersModel menu;
};

} // namespace

TEST_F(Menubalk, TableHoldsTheMenusItemsIconsAndShortcuts)
{
    QStringList titels;
    std::set<QString> sleutels;
    int scheidingen = 0;
    // An empty menu field marks a top-level title.
    for (const MenuItem& item : menu_items()) {
        const QString sleutel = QString::fromUtf16(item.sleutel);
        if (QStringView(item.menu).isEmpty())
            titels << QString::fromUtf16(item.caption);
        // Separators are left out of the key-uniqueness check; every other key may appear once
        // only.
        if (is_scheiding(item))
            ++scheidingen;
        else
            EXPECT_TRUE(sleutels.insert(sleutel).second) << sleutel.toStdString();
        if (!QStringView(item.icoon).isEmpty()) {
            bool bekend = false;
            // Any icon an item names must be one of the image list's keys.
            for (const char16_t* beeld : imagelist_sleutels())
                bekend = bekend || QStringView(beeld) == QStringView(item.icoon);
            EXPECT_TRUE(bekend) << sleutel.toStdString();
        }
    }
    EXPECT_EQ(titels, (QStringList{u"&Bestand"_qs, u"&Beeld"_qs, u"&Opmaak"_qs, u"Startvolgorde"_qs, u"Rubrieken"_qs,
                                   u"&Startlijst"_qs, u"&Uitslag"_qs, u"&Help"_qs}));
    EXPECT_EQ(menu_items().size(), 59u);
    EXPECT_EQ(scheidingen, 9);
    EXPECT_EQ(imagelist_sleutels().size(), 11u);
    EXPECT_FALSE(heeft_items(u"mnuRubrieken"_qs));
    EXPECT_TRUE(heeft_items(u"mnuHelp"_qs));

    // Only items with a key code carry a shortcut; exactly these four are expected.
    std::map<QString, std::pair<int, int>> sneltoetsen;
    for (const MenuItem& item : menu_items())
        if (item.toetscode != 0)
            sneltoetsen[QString::fromUtf16(item.sleutel)] = {item.toetsvlaggen, item.toetscode};
    const std::map<QString, std::pair<int, int>> verwacht{{u"mnuFileOpen"_qs, {vbCtrlMask, 79}},
                                                          {u"mnuFileSave"_qs, {vbCtrlMask, 83}},
                                                          {u"mnuFileSaveAs"_qs, {vbCtrlMask | vbShiftMask, 83}},
                                                          {u"mnuFileClose"_qs, {vbAltMask, 115}}};
    EXPECT_EQ(sneltoetsen, verwacht);
    const MenuItem& laatste = menu_items().back();
    EXPECT_EQ(QStringView(laatste.menu), QStringView(popupmenu));
    EXPECT_EQ(QStringView(laatste.sleutel), u"mnuRegelPopupHC");
}

TEST_F(Menubalk, DispatchOnTheExactKeyAndDisabledWithoutCommand)
{
    QStringList gestart;
    menu.zet_commando(u"mnuUitslag0"_qs, [&] { gestart << u"uitslag"_qs; });
    // The case-changed key, the key without its index and the empty key below all start nothing.
    menu.MenuBarRoosters_Click(u"mnuUitslag0"_qs);
    menu.MenuBarRoosters_Click(u"mnuuitslag0"_qs);
    menu.MenuBarRoosters_Click(u"mnuUitslag"_qs);
    menu.MenuBarRoosters_Click(QString());
    EXPECT_EQ(gestart, QStringList{u"uitslag"_qs});

    EXPECT_TRUE(menu.Enabled(u"mnuUitslag0"_qs));
    // An item is disabled while no command is set for it, but a title stays enabled.
    EXPECT_FALSE(menu.Enabled(u"mnuUitslag1"_qs)); // its command is not there yet
    EXPECT_TRUE(menu.Enabled(u"mnuUitslag"_qs));   // a title
    EXPECT_TRUE(menu.Enabled(u"mnuFileClose"_qs));
    EXPECT_TRUE(menu.Enabled(u"mnuFileOpen"_qs));
    EXPECT_TRUE(menu.Enabled(u"mnuRoosterStartvolgordeSorteren-h"_qs));
    // mnuRubrieken has no items in the table.
    EXPECT_FALSE(menu.Enabled(u"mnuRubrieken"_qs)); // the window registers it

    menu.MenuBarRoosters_Click(u"mnuHelp0"_qs);
    // The help item reaches the help service as page 0 with anchor -1.
    EXPECT_EQ(diensten.hulppaginas, QStringList{u"0#-1"_qs});
}

TEST_F(Menubalk, QuickButtonsStartTheMenusCommands)
{
    QStringList gestart;
    for (const char16_t* sleutel : {u"mnuFileSave", u"mnuStartlijst1", u"mnuUitslag2", u"snelknop8"})
        menu.zet_commando(QString::fromUtf16(sleutel), [&gestart, sleutel] { gestart << QString::fromUtf16(sleutel); });
    // Indices 1, 3, 20 and 8 start the four commands in that order; 5, 9, 24 and -1 start nothing.
    for (int index : {1, 3, 20, 8, 5, 9, 24, -1})
        menu.snelknop_Click(index);
    EXPECT_EQ(gestart, (QStringList{u"mnuFileSave"_qs, u"mnuStartlijst1"_qs, u"mnuUitslag2"_qs, u"snelknop8"_qs}));
    EXPECT_TRUE(menu.snelknop_Enabled(0));
    EXPECT_FALSE(menu.snelknop_Enabled(4));
    EXPECT_FALSE(menu.snelknop_Enabled(7));
    EXPECT_FALSE(menu.snelknop_Enabled(9));
}

TEST_F(Menubalk, SortByCategoryOnlyInAClassBasedSchedule)
{
    QStringList gewijzigd_items;
    menu.item_gewijzigd = [&](const QString& sleutel) { gewijzigd_items << sleutel; };
    const QString cat = u"mnuRoosterStartvolgordeCAT"_qs;
    // Each call of AfrmRoosters_menurechten reports the item through item_gewijzigd, which gives
    // the two reports expected at the end.
    EXPECT_TRUE(menu.Enabled(cat)); // until the first schedule
    singlesignin = 1;
    menu.AfrmRoosters_menurechten();
    EXPECT_TRUE(menu.Enabled(cat));
    singlesignin = 0;
    menu.AfrmRoosters_menurechten();
    EXPECT_FALSE(menu.Enabled(cat));
    // A key that is not in the table reports as enabled.
    EXPECT_TRUE(menu.Enabled(u"mnuRoosterStartvolgordeCAT2"_qs)); // not an item: nothing to switch
    EXPECT_EQ(gewijzigd_items, (QStringList{cat, cat}));
    // A disabled item starts nothing, even when its key arrives.
    bool gestart = false;
    menu.zet_commando(cat, [&] { gestart = true; });
    menu.MenuBarRoosters_Click(cat);
    EXPECT_FALSE(gestart);
}

TEST_F(Menubalk, ViewSwitchesToggleWithoutMarkingTheDataChanged)
{
    init_kolomnummers();
    init_kolombreedtes();
    AfrmRoostersModel::grdRooster_inrichten();
    gewijzigd = false;

    // The value 2 is not taken as on: the first click sets 1, widens the column and ticks the
    // item.
    rooster_toon_land = 2; // as a schedule file may carry it
    menu.MenuBarRoosters_Click(u"mnuBeeldToonLand"_qs);
    EXPECT_EQ(rooster_toon_land, 1);
    EXPECT_GT(grdRooster().ColWidth(kolommen.land), 0);
    EXPECT_TRUE(diensten.vinkjes.value(u"mnuBeeldToonLand"_qs));
    menu.MenuBarRoosters_Click(u"mnuBeeldToonLand"_qs);
    EXPECT_EQ(rooster_toon_land, 0);
    EXPECT_EQ(grdRooster().ColWidth(kolommen.land), 0);
    EXPECT_FALSE(diensten.vinkjes.value(u"mnuBeeldToonLand"_qs));

    // The live page: the empty page first, then the current page once the switch is on.
    QTemporaryDir map;
    paden[PAD_DOCUMENTENBASIS] = map.path() + u'/';
    paden[PAD_GEDEELD] = map.path() + u"/"_qs;
    const QString pagina = map.path() + u"/huidigecombinatie.htm"_qs;
    grdRooster().setRows(2);
    grdRooster().setTextMatrix(1, kolommen.inr, u"5"_qs);
    grdRooster().setTextMatrix(1, kolommen.ruiter, u"Anna"_qs);
    grdRooster().setTextMatrix(1, kolommen.live, u"live"_qs);
    // Switching on writes huidigecombinatie.htm with the current row's rider.
    menu.MenuBarRoosters_Click(u"mnuBeeldToonLive"_qs);
    EXPECT_EQ(rooster_toon_live, 1);
    EXPECT_TRUE(testfiles::read_bytes(pagina).contains("<td>Anna</td>"));
    // The web upload keeps the Live column while the switch goes off.
    chkWeb[1] = 1;
    menu.MenuBarRoosters_Click(u"mnuBeeldToonLive"_qs);
    EXPECT_EQ(rooster_toon_live, 0);
    EXPECT_GT(grdRooster().ColWidth(kolommen.live), 0);
    EXPECT_FALSE(testfiles::read_bytes(pagina).contains("Anna")) << "switched off: the empty page stays";

    MenuBarRoostersModel::toon_kolom_wisselen(u"mnuBeeldToonNiets"_qs);
    // None of the toggles above marked the data as changed.
    EXPECT_FALSE(gewijzigd);
}
