/*
 * Shows or hides each optional column of the schedule grid. Every toon_kolom_* function decides
 * from one of three sources: a rooster_toon_* View flag, the web check box, or a test on the open
 * schedule's header. It then goes through schakel. schakel sets the menu check mark where the
 * column has one and hands the caption and width to grid_kolom_tonen. A width of 0 hides the
 * column. All the toggles work on the one grid returned by grdRooster and read the shared
 * roosterinfo and wedstrijdinfo records.
 */
#include "model/codeHippodarKolomschakelaars.h"

#include "core/MainWindowServices.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarVertaal.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "platform/FlexGrid.h"

namespace codeHippodar {

namespace {

// Used by every toggle. The menu check mark follows the shown state only when a menu key is given;
// columns without a View item pass nullptr and leave the menu alone.
void schakel(bool tonen, int16_t kolom, const char16_t* kop, const char16_t* menusleutel, bool breedte_houden)
{
    if (menusleutel)
        main_window_services().MenuBarRoosters_Checked(QString::fromUtf16(menusleutel), tonen);
    FlexGrid& grid = grdRooster();
    grid_kolom_tonen(grid, tonen, kolom, QString::fromUtf16(kop), breedte_houden);
    grid.clear_error();
}

// Centred where the column applies, right-aligned (and hidden) where it does not.
void lijn_uit(int16_t kolom, bool van_toepassing)
{
    FlexGrid& grid = grdRooster();
    const int uitlijning = van_toepassing ? flex::flexAlignCenterCenter : flex::flexAlignRightCenter;
    grid.setFixedAlignment(kolom, uitlijning);
    grid.setColAlignment(kolom, uitlijning);
}

// True only when singlesignin is nonzero and rdis is "S". All three applicability tests below
// build on it.
bool springen_per_rubriek() { return singlesignin != 0 && roosterinfo.rdis == u"S"; }

} // namespace

void grid_kolom_tonen(FlexGrid& grid, bool tonen, int16_t kolom, const QString& kop, bool breedte_houden)
{
    int breedte = 0;
    if (tonen) {
        const int huidig = grid.ColWidth(kolom);
        // Example: with breedte_houden set and a user width of 1500, the width stays 1500. With a
        // current width of 0, or breedte_houden off, the column gets kolombreedtes[kolom] if kolom
        // lies inside that table, and otherwise keeps its current width.
        breedte = breedte_houden && huidig != 0 ? huidig
                  : kolom >= 0 && size_t(kolom) < kolombreedtes.size() ? kolombreedtes[size_t(kolom)]
                                                                       : huidig;
        // The caption goes through vertaal. A hidden column gets an empty caption and, at the line
        // below, width 0.
        grid.setTextMatrix(0, kolom, vertaal(kop));
    } else {
        grid.setTextMatrix(0, kolom, QString());
    }
    grid.setColWidth(kolom, breedte);
}

bool kolom_hoogte_van_toepassing() { return springen_per_rubriek(); }

bool kolom_lcat_van_toepassing()
{
    return springen_per_rubriek() && wedstrijdinfo.springenopleeftijdscategorie && roosterinfo.rulcat != 0;
}

bool kolom_pklasse_van_toepassing()
{
    return springen_per_rubriek() && wedstrijdinfo.usespringenprestatieklassen;
}

void toon_kolom_live()
{
    // Live is shown when either chkWeb[1] or rooster_toon_live equals 1.
    const bool tonen = chkWeb[1] == 1 || rooster_toon_live == 1;
    schakel(tonen, kolommen.live, u"Live", u"mnuBeeldToonLive", false);
    if (tonen)
        return;
    // On hiding, every data row's Live cell is emptied too. The loop starts at row 1 because row
    // 0, the caption row, was already cleared by grid_kolom_tonen.
    FlexGrid& grid = grdRooster();
    for (int rij = 1; rij < grid.Rows(); ++rij)
        grid.setTextMatrix(rij, kolommen.live, QString());
}

void toon_kolom_inr() { schakel(rooster_toon_inr == 1, kolommen.inr, u"Inr", u"mnuBeeldToonInr", false); }
void toon_kolom_cnr() { schakel(rooster_toon_cnr == 1, kolommen.cnr, u"Cnr", u"mnuBeeldToonCnr", false); }
void toon_kolom_land() { schakel(rooster_toon_land == 1, kolommen.land, u"Land", u"mnuBeeldToonLand", false); }

void toon_kolom_categorie()
{
    schakel(rooster_toon_categorie == 1, kolommen.categorie, u"Cat.", u"mnuBeeldToonCategorie", false);
}

void toon_kolom_restbedrag()
{
    schakel(rooster_toon_restbedrag == 1, kolommen.restbedrag, u"Versch.", u"mnuBeeldToonRestbedrag", false);
}

void toon_kolom_vader() { schakel(rooster_toon_vader == 1, kolommen.vader, u"Vader", u"mnuBeeldToonVader", true); }

void toon_kolom_vereniging()
{
    schakel(rooster_toon_vereniging == 1, kolommen.vereniging, u"Vereniging", u"mnuBeeldToonVereniging", true);
}

void toon_kolom_kring() { schakel(rooster_toon_kring == 1, kolommen.kring, u"Kring", u"mnuBeeldToonKring", true); }

void toon_kolom_hoogte() { schakel(kolom_hoogte_van_toepassing(), kolommen.hoogte, u"Hoogte", nullptr, false); }

// hin/spr is shown only for rdis "MV". It has no menu item, so no check mark is touched.
void toon_kolom_hinspr() { schakel(roosterinfo.rdis == u"MV", kolommen.hinspr, u"hin/spr", nullptr, false); }

void toon_kolom_lcat()
{
    const bool tonen = kolom_lcat_van_toepassing();
    // The alignment is set whether the column is shown or not: centred when it applies,
    // right-aligned when it does not.
    lijn_uit(kolommen.lcat, tonen);
    schakel(tonen, kolommen.lcat, u"L-Cat.", nullptr, false);
}

void toon_kolom_pklasse()
{
    const bool tonen = kolom_pklasse_van_toepassing();
    lijn_uit(kolommen.pklasse, tonen);
    schakel(tonen, kolommen.pklasse, u"P-Kl.", nullptr, true);
}

// Calls each toggle once. Because toon_kolom_live empties the Live cells when it hides the column,
// calling this after the grid is filled clears that column's contents.
void toon_alle_kolommen()
{
    toon_kolom_live();
    toon_kolom_inr();
    toon_kolom_cnr();
    toon_kolom_pklasse();
    toon_kolom_hoogte();
    toon_kolom_land();
    toon_kolom_hinspr();
    toon_kolom_vader();
    toon_kolom_vereniging();
    toon_kolom_kring();
    toon_kolom_categorie();
    toon_kolom_lcat();
    toon_kolom_restbedrag();
}

} // namespace codeHippodar
