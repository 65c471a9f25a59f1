/*
 * Tests proef_parcours_tekst, which joins the test or course names of the schedule rows in the
 * order the sort table lists them. The helper puts one name per row in the test column and adds
 * each row number to grdBepaalVolgorde. A reset before each case empties both grids.
 */
#include "model/codeHippodarProefparcours.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "model/tROOSTERINFO.h"
#include "support/SchoneToestand.h"


#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {

// The sort table lists schedule rows whose test cells hold these texts, in this order.
void gerangschikt(const QStringList& proeven)
{
    // Column numbers must be set before kolommen.proef is used.
    init_kolomnummers();
    FlexGrid& g = grdRooster();
    g.setCols(33);
    // One extra row, because row 0 is the header.
    g.setRows(int(proeven.size()) + 1);
    for (int i = 0; i < proeven.size(); ++i) {
        g.setTextMatrix(i + 1, kolommen.proef, proeven[i]);
        grdBepaalVolgorde().AddItem(QString::number(i + 1));
    }
}

} // namespace

TEST(ProefParcoursTekst, TestsOrCoursesOnceInRankedOrderByDiscipline)
{
    struct Geval {
        const char* discipline;
        QStringList proeven;
        const char* tekst;
    };
    // Names are trimmed, blanks and repeats are dropped, and the rest are joined by "/". "D" and
    // "MD" prefix ", proef", "S" appends " parcours", and an unknown discipline gives nothing.
    const Geval gevallen[] = {
        {"D", {" L1 ", "", "L2", "L1"}, ", proef L1/L2"},
        {"MD", {"m1", "M1"}, ", proef m1/M1"}, // case counts
        {"S", {"A", "B"}, ", A/B parcours"},
        {"MV", {"", ""}, ""},
        {"X", {"A"}, ""},
    };
    for (const Geval& g : gevallen) {
        // AddItem appends to the sort table, so each case needs a fresh state.
        SchoneToestand::reset();
        roosterinfo.rdis = QString::fromLatin1(g.discipline);
        gerangschikt(g.proeven);
        EXPECT_EQ(proef_parcours_tekst(), QString::fromLatin1(g.tekst)) << g.discipline;
    }
    // This plain TEST has no fixture, so state is reset here to keep it from reaching later tests.
    SchoneToestand::reset();
}
