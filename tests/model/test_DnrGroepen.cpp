/*
 * Checks DnrGroepen, which writes one round's value into an entry's group of six cells on a
 * tab-separated header line and lists the entries in line order. A slow reference writer serves as
 * the yardstick; it walks the whole line once per write. The last test replays 200 random writes
 * per line on both and requires identical lines after every write.
 */
#include "model/DnrGroepen.h"

#include "core/Conversions.h"
#include "core/codeHippodarTekstrecords.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// The reference algorithm: the header line cell writer as first described, one walk over the whole
// line per changed cell.
QString zet_dnr_waarde_referentie(const QString& regel, int16_t inr, int16_t omloop, const QString& waarde)
{
    // Each item is copied as it is. After a dnr item whose number equals inr, the next six items
    // are taken as that group's cells whatever they hold, and empty cells are added past the end
    // of the line. Round omloop maps to cell 2*omloop-1: round 1 to cell 1, round 2 to cell 3,
    // round 3 to cell 5. Omloop 0 or 4 matches no cell but still pads the group. Every matching
    // group is written, so doubled groups all change.
    const QStringList items = regel.split(u'\t');
    QStringList uit;
    int i = 0;
    while (i < items.size()) {
        const QString item = items[i++];
        uit << item;
        if (codeHippodar::sleutel_van_regel(item) == u"dnr"
            && conv::leading_number(codeHippodar::waarde_van_regel(item)) == inr) {
            for (int k = 1; k <= 6; ++k) {
                QString cel = i < items.size() ? items[i++] : QString();
                if (k == 2 * omloop - 1)
                    cel = waarde;
                uit << cel;
            }
        }
    }
    return uit.join(u'\t');
}

} // namespace

TEST(DnrGroepen, RoundCellOfAnEntryGroup)
{
    const QString regel = "rid:5\trcom:2\tdnr:7\ta\tb\tc\td\te\tf\tdnr:8\t\t\t\t\t\t";
    struct Geval { int16_t inr; int16_t omloop; const char* regel; };
    // Round 2 of entry 7 lands on the third cell after dnr:7. Entry 9 has no group, so its line
    // comes back unchanged.
    const Geval gevallen[] = {
        {7, 1, "rid:5\trcom:2\tdnr:7\tX\tb\tc\td\te\tf\tdnr:8\t\t\t\t\t\t"},
        {7, 2, "rid:5\trcom:2\tdnr:7\ta\tb\tX\td\te\tf\tdnr:8\t\t\t\t\t\t"},
        {7, 3, "rid:5\trcom:2\tdnr:7\ta\tb\tc\td\tX\tf\tdnr:8\t\t\t\t\t\t"},
        {8, 2, "rid:5\trcom:2\tdnr:7\ta\tb\tc\td\te\tf\tdnr:8\t\t\tX\t\t\t"},
        {9, 1, "rid:5\trcom:2\tdnr:7\ta\tb\tc\td\te\tf\tdnr:8\t\t\t\t\t\t"},
    };
    for (const Geval& g : gevallen) {
        DnrGroepen groepen(regel);
        groepen.zet_waarde(g.inr, g.omloop, "X");
        EXPECT_EQ(groepen.regel(), QString(g.regel)) << g.inr << " " << g.omloop;
    }
}

TEST(DnrGroepen, LastGroupIsFilledUpToSixCells)
{
    // The last group has no cells at all; writing round 2 adds six cells with 44 in the third.
    DnrGroepen groepen("rcom:2\tdnr:7");
    groepen.zet_waarde(7, 2, "44");
    EXPECT_EQ(groepen.regel(), "rcom:2\tdnr:7\t\t\t44\t\t\t");
}

TEST(DnrGroepen, EntriesInLineOrder)
{
    // dnr:P and dnr:0 give no entry, while the item DNR: 12 counts as entry 12.
    DnrGroepen groepen("rcom:2\tdnr:7\t\t\t\t\t\t\tdnr:P\t5\tPauze\t\t\t\t\tdnr:0\t\t\t\t\t\t\tDNR: 12\t\t\t\t\t\t");
    EXPECT_EQ(groepen.inschrijvingen(), QStringList({"7", "12"}));
}

TEST(DnrGroepen, ManyWritesGiveTheSameLineAsOneWalkPerWrite)
{
    // Well-formed lines and malformed ones: doubled groups, a "dnr" item among the score cells,
    // short groups and a cut-off last group.
    const QStringList regels = {
        "rid:1\trcom:6\tdnr:1\t\t\t\t\t\t\tdnr:2\t1\t2\t3\t4\t5\t6\tdnr:3\t\t\t\t\t\t",
        "rcom:6\tdnr:1\ta\tb\tdnr:2\tc\td\te\tf\tg\th\tdnr:1\t\t\t\t\t\t\tdnr:3\tx",
        "dnr:2\tdnr:2\t\t\t\t\t\tdnr:2\t\t\tdnr:1\t\t\t\t\tdnr:3",
        "",
    };
    // A fixed seed makes every run the same. inr and omloop are drawn from 0 to 4, so absent
    // entries and rounds without a cell occur too.
    QRandomGenerator gen(42);
    for (const QString& begin : regels) {
        QString referentie = begin;
        DnrGroepen groepen(begin);
        for (int stap = 0; stap < 200; ++stap) {
            const auto inr = static_cast<int16_t>(gen.bounded(0, 5));
            const auto omloop = static_cast<int16_t>(gen.bounded(0, 5));
            // Now and then a value that is itself a "dnr" item, to move the groups.
            const QString waarde = gen.bounded(10) == 0 ? QString("dnr:%1").arg(gen.bounded(1, 4))
                                                        : QString::number(stap);
            referentie = zet_dnr_waarde_referentie(referentie, inr, omloop, waarde);
            groepen.zet_waarde(inr, omloop, waarde);
            // ASSERT stops at the first write where the two lines differ and prints the start line
            // and the step.
            ASSERT_EQ(groepen.regel(), referentie) << begin.toStdString() << " stap " << stap;
        }
    }
}
