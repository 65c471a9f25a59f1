/*
 * Describes the main window's menu bar as a constant table and keeps a command and a check mark
 * per key. The MenuBarRoostersTabel functions serve the table, the image keys and lookups in them.
 * The model's constructor registers the commands that need no window, and the window adds the rest
 * through zet_commando. Enabled combines the table (titles, separators, close) with the registered
 * commands and the category right set by AfrmRoosters_menurechten, and the click handlers run the
 * stored command. Changes to a command, a check mark or the right are reported through
 * item_gewijzigd.
 */
#include "mainwindow/MenuBarRoostersModel.h"

#include "core/MainWindowServices.h"
#include "core/codeHippodar.h"
#include "files/codeRoosterbestandBestandOpenenOpdracht.h"
#include "files/codeRoosterbestandBestandOpslaanOpdracht.h"
#include "mainwindow/AfrmRoostersHC.h"
#include "mainwindow/AfrmRoostersStartvolgorde.h"
#include "model/codeHippodarKolomschakelaars.h"
#include "model/tROOSTERINFO.h"
#include "publication/codeHuidigeCombinatie.h"

#include <array>

namespace MenuBarRoostersTabel {

namespace {

// Virtual key codes; Ctrl+S and Ctrl+Shift+S share the S code and differ only in their flags.
constexpr int16_t toets_O = 79, toets_S = 83, toets_F4 = 115;

// Items whose key gets no command here or from the window stay disabled, for example
// mnuBestandInstellingen and the Startlijst and Uitslag items. Separators mostly have an empty
// key, but mnuOpmaak8 and mnuOpmaak2 have keys of their own.
constexpr MenuItem items[] = {
    {u"", u"&Bestand", u"mnuBestand", u""},
    {u"mnuBestand", u"&Importeren", u"mnuFileOpen", u"bestandopenen", vbCtrlMask, toets_O},
    {u"mnuBestand", u"&Exporteren", u"mnuFileSave", u"bestandopslaan", vbCtrlMask, toets_S},
    {u"mnuBestand", u"&Exporteren als...", u"mnuFileSaveAs", u"bestandopslaanals", vbCtrlMask | vbShiftMask, toets_S},
    {u"mnuBestand", u"-", u"", u""},
    {u"mnuBestand", u"Instellingen", u"mnuBestandInstellingen", u"instellingen"},
    {u"mnuBestand", u"-", u"", u""},
    {u"mnuBestand", u"&Afsluiten", u"mnuFileClose", u"", vbAltMask, toets_F4},
    {u"", u"&Beeld", u"mnuBeeld", u""},
    {u"mnuBeeld", u"Live", u"mnuBeeldToonLive", u""},
    {u"mnuBeeld", u"Inschrijfnummer", u"mnuBeeldToonInr", u""},
    {u"mnuBeeld", u"Combinatienummer", u"mnuBeeldToonCnr", u""},
    {u"mnuBeeld", u"Land", u"mnuBeeldToonLand", u""},
    {u"mnuBeeld", u"Vader", u"mnuBeeldToonVader", u""},
    {u"mnuBeeld", u"Vereniging", u"mnuBeeldToonVereniging", u""},
    {u"mnuBeeld", u"Kring", u"mnuBeeldToonKring", u""},
    {u"mnuBeeld", u"Prestatieklasse", u"mnuBeeldToonPklasse", u""},
    {u"mnuBeeld", u"Categorie", u"mnuBeeldToonCategorie", u""},
    {u"mnuBeeld", u"Verschuldigd", u"mnuBeeldToonRestbedrag", u""},
    {u"", u"&Opmaak", u"mnuOpmaak", u""},
    {u"mnuOpmaak", u"Algemeen", u"mnuOpmaak7", u""},
    {u"mnuOpmaak", u"-", u"mnuOpmaak8", u""},
    {u"mnuOpmaak", u"Startlijst (Printer/Tekstverwerker/Excel)", u"mnuOpmaak0", u""},
    {u"mnuOpmaak", u"-", u"mnuOpmaak2", u""},
    {u"mnuOpmaak", u"Uitslag (Printer/Tekstverwerker/Excel)", u"mnuOpmaak3", u""},
    {u"mnuOpmaak", u"Uitslag (HTML)", u"mnuOpmaak4", u""},
    {u"", u"Startvolgorde", u"mnuRoosterStartvolgorde", u""},
    {u"mnuRoosterStartvolgorde", u"Sorteren volgens hoogte-ponycategorie-leeftijdscategorie", u"mnuRoosterStartvolgordeCAT", u""},
    {u"mnuRoosterStartvolgorde", u"-", u"", u""},
    {u"mnuRoosterStartvolgorde", u"Beste 25% van de combinaties bovenaan", u"mnuRoosterStartvolgordeBeste-a", u""},
    {u"mnuRoosterStartvolgorde", u"Beste 25% van de combinaties bovenaan (volgens rangorde)", u"mnuRoosterStartvolgordeBeste-b", u""},
    {u"mnuRoosterStartvolgorde", u"Beste 25% van de combinaties bovenaan (volgens omgekeerde rangorde)", u"mnuRoosterStartvolgordeBeste-c", u""},
    {u"mnuRoosterStartvolgorde", u"-", u"", u""},
    {u"mnuRoosterStartvolgorde", u"0-fouters in de 1e omloop bovenaan", u"mnuRoosterStartvolgordeLaagste-a", u""},
    {u"mnuRoosterStartvolgorde", u"0-fouters in de 1e omloop bovenaan (volgens rangorde)", u"mnuRoosterStartvolgordeLaagste-b", u""},
    {u"mnuRoosterStartvolgorde", u"0-fouters in de 1e omloop bovenaan (volgens omgekeerde rangorde)", u"mnuRoosterStartvolgordeLaagste-c", u""},
    {u"mnuRoosterStartvolgorde", u"-", u"", u""},
    {u"mnuRoosterStartvolgorde", u"Startvolgorde omdraaien", u"mnuRoosterStartvolgorde-a", u""},
    {u"mnuRoosterStartvolgorde", u"-", u"", u""},
    {u"mnuRoosterStartvolgorde", u"Sorteren volgens uitslag", u"mnuRoosterStartvolgordeSorteren-a", u""},
    {u"mnuRoosterStartvolgorde", u"Sorteren volgens hoofdstelnummer", u"mnuRoosterStartvolgordeSorteren-b", u""},
    {u"mnuRoosterStartvolgorde", u"Sorteren volgens rubriek", u"mnuRoosterStartvolgordeSorteren-d", u""},
    {u"mnuRoosterStartvolgorde", u"Sorteren volgens totaalbreedte span (oplopend)", u"mnuRoosterStartvolgordeSorteren-g", u""},
    {u"mnuRoosterStartvolgorde", u"Sorteren volgens totaalbreedte span (aflopend)", u"mnuRoosterStartvolgordeSorteren-h", u""},
    {u"", u"Rubrieken", u"mnuRubrieken", u""},
    {u"", u"&Startlijst", u"mnuStartlijst", u""},
    {u"mnuStartlijst", u"&Afdrukken", u"mnuStartlijst0", u"startlijstafdrukken"},
    {u"mnuStartlijst", u"Naar &Tekstverwerker", u"mnuStartlijst1", u"startlijsttekstverwerker"},
    {u"", u"&Uitslag", u"mnuUitslag", u""},
    {u"mnuUitslag", u"&Afdrukken", u"mnuUitslag0", u"uitslagafdrukken"},
    {u"mnuUitslag", u"Naar &Tekstverwerker", u"mnuUitslag1", u"uitslagtekstverwerker"},
    {u"mnuUitslag", u"Naar &Excel", u"mnuUitslag2", u"uitslagexcel"},
    {u"mnuUitslag", u"Naar &Scherm", u"mnuUitslag3", u"uitslagscherm"},
    {u"", u"&Help", u"mnuHelp", u""},
    {u"mnuHelp", u"Help Index", u"mnuHelp0", u""},
    {u"mnuHelp", u"Handleidingen", u"mnuHelp1", u""},
    {u"mnuHelp", u"-", u"", u""},
    {u"mnuHelp", u"Versie", u"mnuHelp2", u""},
    {popupmenu, u"Rij(en) Hors Hippodar instellen", u"mnuRegelPopupHC", u"HC"},
};

// The order of ImageList1; every icon named in the table appears here.
constexpr const char16_t* afbeeldingen[] = {
    u"bestandopenen",       u"bestandopslaan",           u"bestandopslaanals", u"uitslagexcel",
    u"HC",                  u"instellingen",             u"startlijstafdrukken", u"startlijsttekstverwerker",
    u"uitslagafdrukken",    u"uitslagtekstverwerker",    u"uitslagscherm",
};

} // namespace

std::span<const MenuItem> menu_items() { return items; }
std::span<const char16_t* const> imagelist_sleutels() { return afbeeldingen; }

// Only the caption decides; the key of a separator plays no part.
bool is_scheiding(const MenuItem& item) { return QStringView(item.caption) == u"-"; }

// A linear scan that is true as soon as any item names this key as its parent, so the pop-up key
// counts too.
bool heeft_items(const QString& menu)
{
    for (const MenuItem& item : items)
        if (menu == QStringView(item.menu))
            return true;
    return false;
}

} // namespace MenuBarRoostersTabel

namespace {

// Keys that Enabled and AfrmRoosters_menurechten compare against.
const QString categorie = QStringLiteral("mnuRoosterStartvolgordeCAT");
const QString afsluiten = QStringLiteral("mnuFileClose");

// Links a View item's key to its show flag (0 or 1) and to the function that shows or hides that
// column.
struct Kolomschakelaar {
    const char16_t* sleutel;
    int16_t* schakelaar;
    void (*toepassen)();
};

const std::array<Kolomschakelaar, 10>& kolomschakelaars()
{
    using namespace codeHippodar;
    // Built once on first use; the pointers refer to the codeHippodar show flags, so a toggle
    // changes those globals directly.
    static const std::array<Kolomschakelaar, 10> tabel{{
        {u"mnuBeeldToonLive", &rooster_toon_live, toon_kolom_live},
        {u"mnuBeeldToonInr", &rooster_toon_inr, toon_kolom_inr},
        {u"mnuBeeldToonCnr", &rooster_toon_cnr, toon_kolom_cnr},
        {u"mnuBeeldToonLand", &rooster_toon_land, toon_kolom_land},
        {u"mnuBeeldToonVader", &rooster_toon_vader, toon_kolom_vader},
        {u"mnuBeeldToonVereniging", &rooster_toon_vereniging, toon_kolom_vereniging},
        {u"mnuBeeldToonKring", &rooster_toon_kring, toon_kolom_kring},
        {u"mnuBeeldToonPklasse", &rooster_toon_pklasse, toon_kolom_pklasse},
        {u"mnuBeeldToonCategorie", &rooster_toon_categorie, toon_kolom_categorie},
        {u"mnuBeeldToonRestbedrag", &rooster_toon_restbedrag, toon_kolom_restbedrag},
    }};
    return tabel;
}

// Returns the first item with exactly this key. An empty key returns null, so separators without a
// key are never found, and neither is an unknown key.
const MenuBarRoostersTabel::MenuItem* zoek_item(const QString& sleutel)
{
    if (sleutel.isEmpty())
        return nullptr;
    for (const auto& item : MenuBarRoostersTabel::menu_items())
        if (sleutel == QStringView(item.sleutel))
            return &item;
    return nullptr;
}

} // namespace

MenuBarRoostersModel::MenuBarRoostersModel()
{
    using namespace AfrmRoostersStartvolgorde;
    // Turns the table's UTF-16 keys into QString for zet_commando.
    const auto zet = [this](const char16_t* sleutel, Commando commando) {
        zet_commando(QString::fromUtf16(sleutel), std::move(commando));
    };
    zet(u"mnuFileOpen", [] { codeRoosterbestand::BestandOpenenOpdracht(); });
    // Both save the working copy; a failed save reports itself and keeps the data marked as changed.
    zet(u"mnuFileSave", [] { (void)codeRoosterbestand::BestandOpslaanOpdracht(false, QStringLiteral("save")); });
    zet(u"mnuFileSaveAs", [] { (void)codeRoosterbestand::BestandOpslaanOpdracht(true, QStringLiteral("save")); });
    // Each View switch captures its own key by value and toggles only its own column.
    for (const Kolomschakelaar& k : kolomschakelaars()) {
        const QString sleutel = QString::fromUtf16(k.sleutel);
        zet_commando(sleutel, [sleutel] { toon_kolom_wisselen(sleutel); });
    }
    zet(u"mnuRoosterStartvolgordeCAT", [] { rooster_startvolgorde_categorie(true); });
    zet(u"mnuRoosterStartvolgordeBeste-a", [] { rooster_startvolgorde_beste25procent(1, true); });
    zet(u"mnuRoosterStartvolgordeBeste-b", [] { rooster_startvolgorde_beste25procent(2, true); });
    zet(u"mnuRoosterStartvolgordeBeste-c", [] { rooster_startvolgorde_beste25procent(3, true); });
    zet(u"mnuRoosterStartvolgordeLaagste-a", [] { rooster_startvolgorde_laagste_opdracht(1, true); });
    zet(u"mnuRoosterStartvolgordeLaagste-b", [] { rooster_startvolgorde_laagste_opdracht(2, true); });
    zet(u"mnuRoosterStartvolgordeLaagste-c", [] { rooster_startvolgorde_laagste_opdracht(3, true); });
    zet(u"mnuRoosterStartvolgorde-a", [] { rooster_startvolgorde_omdraaien(true, -1, -1); });
    zet(u"mnuRoosterStartvolgordeSorteren-a", [] { rooster_startvolgorde_volgensuitslag(true); });
    zet(u"mnuRoosterStartvolgordeSorteren-b", [] { rooster_startvolgorde_hoofdstelnummer(true); });
    zet(u"mnuRoosterStartvolgordeSorteren-d", [] { rooster_startvolgorde_rubriek(QStringLiteral("oplopend"), true); });
    zet(u"mnuRoosterStartvolgordeSorteren-g", [] { rooster_startvolgorde_totaalbreedte(QStringLiteral("oplopend"), true); });
    zet(u"mnuRoosterStartvolgordeSorteren-h", [] { rooster_startvolgorde_totaalbreedte(QStringLiteral("aflopend"), true); });
    zet(u"mnuHelp0", [] { main_window_services().toon_help(0, -1); });
    // Runs the HC setup for the rows with the current schedule info and its id and result method.
    zet(u"mnuRegelPopupHC", [] {
        AfrmRoostersHC::regels_hc_instellen(codeHippodar::roosterinfo, codeHippodar::roosterinfo.rid,
                                            codeHippodar::roosterinfo.rcom);
    });
}

void MenuBarRoostersModel::zet_commando(const QString& sleutel, Commando commando)
{
    // Replaces any earlier command for the key. An empty Commando stored here leaves the key
    // without a command, because heeft_commando tests it.
    commandos_[sleutel] = std::move(commando);
    // Reported because the item's enabled state may have changed.
    if (item_gewijzigd)
        item_gewijzigd(sleutel);
}

bool MenuBarRoostersModel::heeft_commando(const QString& sleutel) const
{
    const auto it = commandos_.find(sleutel);
    // An unknown key and an empty stored function both count as no command.
    return it != commandos_.end() && it->second;
}

// The checks run in order: an unknown key or the close item is enabled; a top-level menu with
// items is enabled; a separator is enabled; the category sort is refused without the right;
// anything else needs a command. For example, mnuRubrieken is top-level with no items, so it stays
// disabled until a command is set for it.
bool MenuBarRoostersModel::Enabled(const QString& sleutel) const
{
    const auto* item = zoek_item(sleutel);
    if (!item || sleutel == afsluiten)
        return true;
    if (QStringView(item->menu).isEmpty() && MenuBarRoostersTabel::heeft_items(sleutel))
        return true;
    if (MenuBarRoostersTabel::is_scheiding(*item))
        return true;
    if (sleutel == categorie && !categorie_toegestaan_)
        return false;
    return heeft_commando(sleutel);
}

bool MenuBarRoostersModel::Checked(const QString& sleutel) const
{
    // A key that was never set reads as not checked.
    const auto it = vinkjes_.find(sleutel);
    return it != vinkjes_.end() && it->second;
}

void MenuBarRoostersModel::setChecked(const QString& sleutel, bool aangevinkt)
{
    // Reports the key even when the value did not change.
    vinkjes_[sleutel] = aangevinkt;
    if (item_gewijzigd)
        item_gewijzigd(sleutel);
}

void MenuBarRoostersModel::MenuBarRoosters_Click(const QString& sleutel)
{
    // A disabled item starts nothing, also when its key reaches here another way.
    if (!Enabled(sleutel))
        return;
    const auto it = commandos_.find(sleutel);
    if (it != commandos_.end() && it->second)
        it->second();
}

QString MenuBarRoostersModel::snelknop_sleutel(int index)
{
    // Every index without a case, such as 9..19, 21 and 22, gives an empty key, so that button is
    // disabled and its click does nothing.
    switch (index) {
    case 0: return QStringLiteral("mnuFileOpen");
    case 1: return QStringLiteral("mnuFileSave");
    case 2: return QStringLiteral("mnuStartlijst0");
    case 3: return QStringLiteral("mnuStartlijst1");
    case 4: return QStringLiteral("mnuUitslag0");
    case 5: return QStringLiteral("mnuUitslag1");
    case 6: return QStringLiteral("mnuUitslag3");
    // The web result page, saved or uploaded, has no menu item: the buttons have keys of their own.
    case 7: return QStringLiteral("snelknop7");
    case 8: return QStringLiteral("snelknop8");
    case 20: return QStringLiteral("mnuUitslag2");
    case 23: return QStringLiteral("mnuBestandInstellingen");
    default: return {};
    }
}

bool MenuBarRoostersModel::snelknop_Enabled(int index) const
{
    const QString sleutel = snelknop_sleutel(index);
    // Checks only for a command. The category right is not consulted, and no button index maps to
    // the category key.
    return !sleutel.isEmpty() && heeft_commando(sleutel);
}

void MenuBarRoostersModel::snelknop_Click(int index)
{
    // Runs the command without going through Enabled; an empty key finds nothing to run.
    const QString sleutel = snelknop_sleutel(index);
    const auto it = commandos_.find(sleutel);
    if (!sleutel.isEmpty() && it != commandos_.end() && it->second)
        it->second();
}

void MenuBarRoostersModel::AfrmRoosters_menurechten()
{
    // Only a singlesignin value of 1 allows the category sort; any other value disables it.
    categorie_toegestaan_ = codeHippodar::singlesignin == 1;
    if (item_gewijzigd)
        item_gewijzigd(categorie);
}

void MenuBarRoostersModel::toon_kolom_wisselen(const QString& sleutel)
{
    // For the Live column, the live page is first published as "empty", then the column is
    // toggled, and then the current combination is published again.
    const bool live = sleutel == u"mnuBeeldToonLive";
    for (const Kolomschakelaar& k : kolomschakelaars()) {
        if (sleutel != QStringView(k.sleutel))
            continue;
        if (live)
            codeHuidigeCombinatie::publiceer_huidige_combinatie(QStringLiteral("empty"));
        *k.schakelaar = *k.schakelaar == 1 ? 0 : 1;
        k.toepassen();
        if (live)
            codeHuidigeCombinatie::publiceer_huidige_combinatie(QString());
        // Stops at the first matching entry; a key missing from the table changes nothing.
        return;
    }
}
