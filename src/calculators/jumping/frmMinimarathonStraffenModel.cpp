/*
 * Holds the shared minimarathon choice record and fills the picker's two lists from it. List1
 * holds the obstacle numbers 1 to 20; for rule set "1" or "2", List2 holds the extra penalties X1
 * to X8 with their seconds and descriptions. Form_Load marks the current code in whichever list
 * holds it, while laden_bezig blocks the click handlers. A click writes the code, and its seconds,
 * back into minimarathon_keuze and sets gesloten. The calculator opens the picker through an
 * opener registered at start.
 */
#include "calculators/jumping/frmMinimarathonStraffenModel.h"

#include "core/codeHippodar.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"

#include <QDebug>

namespace codeMinimarathon {

// One record shared by the calculator and the picker; reset_minimarathon_keuze empties all three
// fields.
tMINIMARATHONKEUZE minimarathon_keuze;

namespace {
StrafsecondenVenster strafseconden_venster = nullptr;
}

void reset_minimarathon_keuze() { minimarathon_keuze = {}; }

void registreer_strafseconden_venster(StrafsecondenVenster opener) { strafseconden_venster = opener; }

void toon_strafseconden_venster(QWidget* eigenaar)
{
    if (strafseconden_venster)
        strafseconden_venster(eigenaar);
    else
        qCritical() << "No penalty picker registered; the choice is left as it was";
}

} // namespace codeMinimarathon

namespace {

// One extra penalty: the fields ending in 1 serve rule set "1" and those ending in 2 serve rule
// set "2".
struct Extrastraf {
    const char16_t* code;
    const char16_t* seconden1;
    const char16_t* seconden2;
    const char16_t* omschrijving1;
    const char16_t* omschrijving2;
};

// The two sets differ only here: X3 and X5 give 15 seconds under set 1 and 14 under set 2, and
// X6's description adds getting on in set 2.
constexpr Extrastraf extrastraffen[] = {
    {u"X1", u"20", u"20", u"Groom hanteert leidsels of rem", u"Groom hanteert leidsels of rem"},
    {u"X2", u"10", u"10", u"Starten voor bel en nemen 1e hindernis", u"Starten voor bel en nemen 1e hindernis"},
    {u"X3", u"15", u"14", u"Afrijden deel hindernis die nog gereden moet worden",
     u"Afrijden deel hindernis die nog gereden moet worden"},
    {u"X4", u"20", u"20", u"Hersteld parcours", u"Hersteld parcours"},
    {u"X5", u"15", u"14", u"Doorgang hindernis versperren (opbouw hindernis)",
     u"Doorgang hindernis versperren (opbouw hindernis)"},
    {u"X6", u"5", u"5", u"Afstijgen groom (1e of 2e keer)", u"Afstijgen of opstappen groom (1e of 2e keer)"},
    {u"X7", u"20", u"20", u"Afstijgen deelnemer (1e of 2e keer)", u"Afstijgen deelnemer (1e of 2e keer)"},
    {u"X8", u"10", u"10", u"Onterecht halthouden", u"Onterecht halthouden"},
};

const QString TAB = QStringLiteral("\t");

} // namespace

using codeMinimarathon::minimarathon_keuze;

void frmMinimarathonStraffenModel::Form_Load()
{
    laden_bezig = true;
    List1.clear();
    // List1 is always "1" to "20"; a code not among them, such as "X2", gets index -1 from
    // indexOf, so no row is marked.
    for (int i = 1; i <= 20; ++i)
        List1 << QString::number(i);
    List1_ListIndex = int(List1.indexOf(minimarathon_keuze.minimarathon_code));

    const QString& regelset = minimarathon_keuze.minimarathon_regelset;
    // For any other rule set List2 is not refilled and keeps what it held.
    if (regelset == u"1" || regelset == u"2") {
        List2.clear();
        for (const Extrastraf& straf : extrastraffen) {
            const bool eerste = regelset == u"1";
            List2 << QString::fromUtf16(straf.code) + TAB +
                         QString::fromUtf16(eerste ? straf.seconden1 : straf.seconden2) + TAB +
                         QString::fromUtf16(eerste ? straf.omschrijving1 : straf.omschrijving2);
        }
    }
    List2_ListIndex = -1;
    // The code is matched against the first TAB field of each row, e.g. "X3" against
    // "X3\t15\t...".
    for (int i = 0; i < List2.size(); ++i)
        if (List2[i].section(TAB, 0, 0) == minimarathon_keuze.minimarathon_code)
            List2_ListIndex = i;
    // Cleared only now, so the selection set while filling does not count as a choice.
    laden_bezig = false;
}

void frmMinimarathonStraffenModel::Form_Activate()
{
    // Any code containing X is an extra penalty, so focus starts in List2; an empty code starts in
    // List1.
    ActiveControl = minimarathon_keuze.minimarathon_code.contains(u'X') ? QStringLiteral("List2")
                                                                        : QStringLiteral("List1");
}

void frmMinimarathonStraffenModel::List1_Click(int index)
{
    // Ignored while loading and for an index outside the list.
    if (laden_bezig || index < 0 || index >= List1.size())
        return;
    List1_ListIndex = index;
    minimarathon_keuze.minimarathon_code = List1[index];
    // An obstacle number has no seconds of its own: before the cut-off date the seconds become 5,
    // and on "na" or "onbepaald" 4; any other answer keeps the seconds as they were.
    const QString ligging = codeHippodar::voor_of_na_wedstrijd(codeHippodar::roosterinfo.rdatum,
                                                               QStringLiteral("01-04-2024"),
                                                               codeHippodar::huidige_inr);
    if (ligging == u"voor")
        minimarathon_keuze.minimarathon_strafseconden = QStringLiteral("5");
    else if (ligging == u"na" || ligging == u"onbepaald")
        minimarathon_keuze.minimarathon_strafseconden = QStringLiteral("4");
    // A choice closes the picker at once.
    gesloten = true;
}

void frmMinimarathonStraffenModel::List2_Click(int index)
{
    if (laden_bezig || index < 0 || index >= List2.size())
        return;
    List2_ListIndex = index;
    // Code and seconds are the first two TAB fields of the row, e.g. "X3" and "15" under rule set
    // 1.
    minimarathon_keuze.minimarathon_code = List2[index].section(TAB, 0, 0);
    minimarathon_keuze.minimarathon_strafseconden = List2[index].section(TAB, 1, 1);
    gesloten = true;
}

void frmMinimarathonStraffenModel::btnCancel_Click()
{
    // Ignored while loading. Cancel leaves minimarathon_keuze as the calculator filled it, so the
    // calculator reads back its own values.
    if (!laden_bezig)
        gesloten = true;
}
