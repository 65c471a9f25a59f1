// The combined ranking indexes the grid rows by class once per call; this test compares it with
// the reference algorithm, the ranking as first described, which scans every grid row for every
// class title.
#include "model/codeExtraKolommen.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarStatuscodes.h"
#include "core/codeHippodarTekstrecords.h"
#include "model/codeHippodarJeugdcategorie.h"
#include "model/codeHippodarRijmarkeringen.h"
#include "model/codeRoosterregels.h"
#include "model/codeRubrieken.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "support/SchoneToestand.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {

// Every grid cell is read trimmed.
QString cel(int r, int k) { return grdRooster().TextMatrix(r, k).trimmed(); }
// A comma counts as the decimal point, so 0,5 reads as 0.5.
double waarde(QString t) { return conv::leading_number(t.replace(u',', u'.')); }
// Left-pads the text of x with zeros to the width of nullen and keeps its rightmost characters.
// For example, six zeros and 650 give 000650, so keys sort as text in number order.
QString r(const QString& nullen, double x) { return (nullen + conv::number_text(x)).right(nullen.size()); }
// Starts at 0, so any row the conversion does not set is skipped by the callers' check inr < 1.
int16_t inr_van(int rij)
{
    int16_t inr = 0;
    conv::to_int16(conv::leading_number(cel(rij, kolommen.inr)), inr);
    return inr;
}

// The list is a copy. It is sorted as text, each item being a key, a tab and an entry number.
// Items with an entry number below 1 are skipped without being counted. The place is the running
// count at the first item of each new key, so equal keys share a place and the next key skips
// ahead: 1, 2, 2, 4. The place is written to every grid row with that entry number.
void plaatsen_referentie(QStringList lijst, int kolom)
{
    lijst.sort();
    int aantal = 0;
    QString vorige, plaats;
    for (const QString& item : lijst) {
        const QString sleutel = item.section(u'\t', 0, 0);
        int16_t inr = 0;
        conv::to_int16(conv::leading_number(item.section(u'\t', 1)), inr);
        if (inr < 1)
            continue;
        ++aantal;
        if (sleutel != vorige) {
            plaats = conv::number_text(aantal);
            vorige = sleutel;
        }
        for (int rij = 1; rij < grdRooster().Rows(); ++rij)
            if (inr_van(rij) == inr)
                grdRooster().setTextMatrix(rij, kolom, plaats);
    }
}

void gecombineerd_referentie()
{
    // hoogste starts at -1, so if rubriek_titels leaves it there, no title is ranked.
    int16_t hoogste = -1;
    codeRubrieken::rubriek_titels(roosterinfo, groepen, hoogste);
    for (int t = 0; t <= hoogste; ++t) {
        const QString titel = groepen[t];
        // A title such as ,5,6, en ,JO12, splits into its class list and its category list. A
        // title without en has no category filter.
        const QString klassen = titel.contains(" en ") ? titel.section(" en ", 0, 0) : titel;
        const QString categorie = titel.contains(" en ") ? titel.mid(titel.indexOf(" en ") + 4) : QString();
        std::vector<int> gekozen;
        for (int rij = 1; rij < grdRooster().Rows(); ++rij) {
            const int16_t inr = inr_van(rij);
            // A row is ranked only if it has an entry number of at least 1, is_hc is false, the
            // entry's method is 19, its class is numeric and in the title's list, and, where the
            // title names categories, its youth category matches.
            if (inr < 1 || is_hc(roosterinfo, inr) || codeRoosterregels::manier_van_regel(roosterinfo.rcom, inr) != 19)
                continue;
            const QString rubi = haal_veld("rubi", regelrecords[inr], TAB);
            int16_t rubriek = 0;
            if (!conv::is_number(rubi) || !conv::to_int16(conv::leading_number(rubi), rubriek))
                continue;
            // Classes are matched wrapped in commas, so class 1 does not match inside ,11,.
            if (!klassen.contains(QStringLiteral(",%1,").arg(rubriek)))
                continue;
            if (!categorie.isEmpty() && !categorie.contains(QStringLiteral(",%1,").arg(bepaal_jeugdcategorie(inr))))
                continue;
            gekozen.push_back(rij);
        }
        if (gekozen.empty())
            continue;
        QStringList lijst;
        for (int rij : gekozen) {
            // Round 1: an empty or status fault cell clears B2 and keeps the row out of the
            // ranking. The key is faults times 10, then 1000 minus ten times the time, then 1000
            // minus ten times the B1 mark. For example, 4 faults, a time of 40 and a mark of 8.0
            // give 000040-000600-000920.
            if (cel(rij, kolommen.a[1]).isEmpty() || is_statuscode(cel(rij, kolommen.a[1]))) {
                grdRooster().setTextMatrix(rij, kolommen.b[2], "");
                continue;
            }
            lijst << r("000000", 10 * waarde(cel(rij, kolommen.a[1]))) + "-" + r("000000", 1000 - 10 * waarde(cel(rij, kolommen.a[2])))
                         + "-" + r("000000", 1000 - 10 * waarde(cel(rij, kolommen.b[1]))) + "\t" + QString::number(inr_van(rij));
        }
        plaatsen_referentie(lijst, kolommen.b[2]);
        lijst.clear();
        for (int rij : gekozen) {
            // Round 2 likewise clears B3 and B4. Its key is faults times 10, then the A4 time in
            // thousandths padded to ten digits, so the lower time sorts first; for example, 61.25
            // gives 0000061250.
            if (cel(rij, kolommen.a[3]).isEmpty() || is_statuscode(cel(rij, kolommen.a[3]))) {
                grdRooster().setTextMatrix(rij, kolommen.b[3], "");
                grdRooster().setTextMatrix(rij, kolommen.b[4], "");
                continue;
            }
            lijst << r("000000", 10 * waarde(cel(rij, kolommen.a[3]))) + "-" + r("0000000000", 1000 * waarde(cel(rij, kolommen.a[4])))
                         + "\t" + QString::number(inr_van(rij));
        }
        plaatsen_referentie(lijst, kolommen.b[3]);
        for (int rij : gekozen) {
            const double b2 = waarde(cel(rij, kolommen.b[2])), b3 = waarde(cel(rij, kolommen.b[3]));
            // B4 is the sum of both places only when both are above zero; a cleared or missing
            // place leaves it empty.
            grdRooster().setTextMatrix(rij, kolommen.b[4], b2 > 0 && b3 > 0 ? conv::number_text(b2 + b3) : "");
        }
    }
}

std::string b_cellen()
{
    // All B1 to B4 cells, row by row, form one string so that a single comparison covers the whole
    // grid.
    QStringList cellen;
    for (int rij = 1; rij < grdRooster().Rows(); ++rij)
        for (int i = 1; i <= 4; ++i)
            cellen << grdRooster().TextMatrix(rij, kolommen.b[i]);
    return cellen.join(u'|').toStdString();
}

// A random schedule of linked classes: methods 19 and 2 by class, class titles with and without
// youth categories, 40 grid rows with scores, statuses and pause rows.
void willekeurig_rooster(QRandomGenerator& gen)
{
    // een_van picks one of the choices, each equally likely.
    auto een_van = [&gen](const QStringList& keuzes) { return keuzes[gen.bounded(int(keuzes.size()))]; };
    SchoneToestand::reset();
    init_kolomnummers();
    singlesignin = 1;
    roosterinfo.rdis = "S";
    roosterinfo.rcom = 19;
    // The class lists include a doubled class, a doubled comma, a repeated title and an empty
    // list.
    roosterinfo.rrubi = een_van({",1,2,/,3,", ",1,1,/,2,3,/,4,", ",3,/,,2,/,5,1,", ",2,/,2,", ""});
    // Half of the schedules pair their titles with youth categories, and one of the lists leaves
    // the first title without a category.
    if (gen.bounded(2)) {
        wedstrijdinfo.springenopleeftijdscategorie = true;
        roosterinfo.rulcat = 1;
        roosterinfo.rlcat = een_van({",JO12,/,JO22,", ",JO12,JO22,", ",,/,JO22,"});
        roosterinfo_regel = "rid:1\trulcat:1";
    }
    for (int k = 1; k <= 5; ++k) {
        codeRubrieken::rubrieken[k].discode = "S";
        // Three classes in five get method 19; the rest get method 2 or an empty cpc.
        codeRubrieken::rubrieken[k].cpc = een_van({"19", "19", "19", "2", ""});
        codeRubrieken::rubrieken[k].dtm = "1-6-2024";
    }
    // The class fields include 2a and empty, which are not numbers, and about one entry in eight
    // gets sh:1.
    for (int inr = 1; inr <= 30; ++inr)
        regelrecords[inr] = QStringLiteral("rubi:%1\tgebdat:%2\tca:%3%4")
                                .arg(een_van({"1", "2", "3", "4", "5", "2a", ""}), een_van({"1-1-2015", "1-1-2004"}),
                                     een_van({"A", "P"}), gen.bounded(8) == 0 ? "\tsh:1" : "");
    FlexGrid& grid = grdRooster();
    grid.setCols(33);
    grid.setRows(1 + 40);
    // Fault cells include status texts and 0,5 with a comma, and empty cells occur in both the
    // fault and time columns.
    const QStringList fouten = {"", "0", "4", "8", "12", "Uit", "NG", "0,5"};
    const QStringList tijden = {"", "35", "35.5", "38", "61.25", "70"};
    for (int rij = 1; rij < grid.Rows(); ++rij) {
        // Entry numbers run from 0 to 30, so several rows can share one. Rows with 0, P or an
        // empty cell fail the reference's check inr < 1.
        grid.setTextMatrix(rij, kolommen.inr, een_van({QString::number(gen.bounded(0, 31)), "P", ""}));
        grid.setTextMatrix(rij, kolommen.a[1], een_van(fouten));
        grid.setTextMatrix(rij, kolommen.a[2], een_van(tijden));
        grid.setTextMatrix(rij, kolommen.a[3], een_van(fouten));
        grid.setTextMatrix(rij, kolommen.a[4], een_van(tijden));
        grid.setTextMatrix(rij, kolommen.b[1], een_van({"", "7.0", "7.5", "8.0"}));
        // B2 to B4 start as voor, so any cell a pass leaves alone stays visible in the comparison.
        for (int i = 2; i <= 4; ++i)
            grid.setTextMatrix(rij, kolommen.b[i], "voor");
    }
}

} // namespace

TEST(GecombineerdReferentie, SamePlacesAsTheReferenceAlgorithm)
{
    QRandomGenerator gen(7);
    // Counts the rounds in which the fast pass changed any B cell. More than 20 of the 40 rounds
    // must do so, or the comparison would prove little.
    int gerangschikt = 0; // rounds in which something was ranked
    for (int ronde = 0; ronde < 40; ++ronde) {
        willekeurig_rooster(gen);
        FlexGrid& grid = grdRooster();
        QStringList voor;
        // The B cells are saved before the fast pass and put back before the reference runs, so
        // both passes start from the same grid.
        for (int rij = 1; rij < grid.Rows(); ++rij)
            for (int i = 1; i <= 4; ++i)
                voor << grid.TextMatrix(rij, kolommen.b[i]);
        codeExtraKolommen::extra_kolommen_gecombineerd();
        const std::string snel = b_cellen();
        for (int rij = 1; rij < grid.Rows(); ++rij)
            for (int i = 1; i <= 4; ++i)
                grid.setTextMatrix(rij, kolommen.b[i], voor[(rij - 1) * 4 + i - 1]);
        gecombineerd_referentie();
        ASSERT_EQ(snel, b_cellen()) << "ronde " << ronde;
        if (snel != voor.join(u'|').toStdString())
            ++gerangschikt;
    }
    EXPECT_GT(gerangschikt, 20);
}

// After a key in one row only that row and its combined rankings are recomputed: the full pass must
// find nothing left to change.
TEST(ExtraKolommenNaToets, SameAsTheFullPassAfterEveryKey)
{
    QRandomGenerator gen(11);
    auto een_van = [&gen](const QStringList& keuzes) { return keuzes[gen.bounded(int(keuzes.size()))]; };
    int veranderd = 0;
    for (int ronde = 0; ronde < 30; ++ronde) {
        willekeurig_rooster(gen);
        // Rows of other methods too: round sums and style marks.
        codeRubrieken::rubrieken[4].cpc = "6";
        codeRubrieken::rubrieken[5].cpc = "1";
        roosterinfo.rmex = 3;
        for (int inr = 1; inr <= 30; ++inr)
            regelrecords[inr] += QStringLiteral("\tr_wvr1:%1\tr_wvr2:7.5").arg(gen.bounded(5, 9));
        FlexGrid& grid = grdRooster();
        // A full pass runs first, so the grid is consistent before the first key.
        codeExtraKolommen::bepaal_extra_kolommen(-1);
        for (int toets = 0; toets < 20; ++toets) {
            const int rij = gen.bounded(1, grid.Rows());
            const std::string voor = b_cellen();
            // Each key writes a fault, a time or a status text into a random A cell of a random
            // row, and then only that row is recomputed. The full pass after it must leave every B
            // cell unchanged.
            grid.setTextMatrix(rij, kolommen.a[1 + gen.bounded(4)], een_van({"", "0", "4", "8", "Uit", "35.5", "61"}));
            codeExtraKolommen::bepaal_extra_kolommen_na_toets(int16_t(rij));
            const std::string snel = b_cellen();
            codeExtraKolommen::bepaal_extra_kolommen(-1);
            ASSERT_EQ(snel, b_cellen()) << "ronde " << ronde << " toets " << toets;
            if (snel != voor)
                ++veranderd;
        }
    }
    // Over 600 keys, more than 20 must change some B cell.
    EXPECT_GT(veranderd, 20);
}
