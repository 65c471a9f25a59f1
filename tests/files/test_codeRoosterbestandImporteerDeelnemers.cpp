/*
 * Checks importeer_deelnemers, which merges a schedule file into the schedule shown in the grid.
 * VullendRoosterscherm fills grid rows from a header line the way the main window does, so the
 * merge has real columns to compare. The fixture sets up working-copy records, a grid with a
 * result for entry 1, a detail for entry 4 and two embedded tests. Each test writes a file and
 * then checks the row order, the ring data that stays, the three import logs and the settings
 * taken over. A file that is not whole must change nothing at all.
 */
#include "NepRoosterscherm.h"

#include "core/codeHippodarDatums.h"
#include "core/codeHippodarTekstrecords.h"
#include "files/codeImportLog.h"
#include "files/codeRoosterbestandImporteerDeelnemers.h"
#include "model/tPROEF.h"
#include "model/tWEDSTRIJD.h"
#include "support/ScriptedUi.h"
#include "support/Tabs.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codeHippodar;
using namespace codeRoosterbestand;
using namespace codeImportLog;

namespace {

// Fills rows the way the main window does, for the columns the merge compares: per "dnr:" group
// of the header line the record's items and the six score cells; "P" groups are pauses.
struct VullendRoosterscherm : NepRoosterscherm {
    // Resets the grid to its heading row. Each "dnr:" item adds a row, and the six items after it
    // are its score cells, which "i += 6" skips. In a "P" row the first cell goes to RowData and
    // the second to the rider column: "dnr:P\t15\tKoffie" gives RowData 15 and the text "Koffie".
    // An "rdis:" item sets roosterinfo.rdis.
    void vulrooster(const QString&, FlexGrid& grid, const QString& regel, bool) override
    {
        const auto& k = kolommen;
        grid.setRows(1);
        const QStringList items = regel.split(u'\t');
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (items[i].startsWith(QStringLiteral("rdis:")))
                roosterinfo.rdis = items[i].mid(5);
            if (!items[i].startsWith(QStringLiteral("dnr:")))
                continue;
            const QString inr = items[i].mid(4);
            const int rij = grid.Rows();
            grid.setRows(rij + 1);
            grid.setTextMatrix(rij, k.inr, inr);
            const QStringList scores = items.mid(i + 1, 6);
            i += 6;
            if (inr == u"P") {
                grid.setRowData(rij, scores.value(0).toInt());
                grid.setTextMatrix(rij, k.ruiter, scores.value(1));
                continue;
            }
            // Other rows take their columns from the entry's record, field by field, using the
            // two-letter keys.
            const QString& r = regelrecords[size_t(inr.toInt())];
            const std::pair<int16_t, const char*> velden[] = {{k.cnr, "co"},   {k.ruiter, "na"},     {k.hc, "hc"},
                                                              {k.paard, "pa"}, {k.vader, "va"},      {k.vereniging, "ve"},
                                                              {k.klasse, "sk"}, {k.categorie, "ca"}, {k.land, "ld"}};
            for (const auto& [kolom, sleutel] : velden)
                grid.setTextMatrix(rij, kolom, haal_veld(QString::fromLatin1(sleutel), r, TAB));
            for (qsizetype a = 0; a < scores.size(); ++a)
                grid.setTextMatrix(rij, k.a[size_t(a + 1)], scores[a]);
        }
    }
};

// The working copy as it stands at the ring.
const char* const werkkopie_records[] = {
    "",
    "co:101|na:Anna|pa:Bliksem|sk:L",
    "co:102|na:Bert|pa:Donder|sk:L",
    "co:103|na:Jansen|pa:Storm|sk:M|ve:De Ruiters",
    "co:104|na:Dirk|pa:Wind|sk:M",
    "",
    "co:106|na:Piet (HC)|pa:Regen|sk:L|ld:NED",
};

// The header line orders the entries 5, 3, P, 2, 1, 6, with entry 4 left out. Entry 3 has a new
// rider name, and entry 5 is new. Entry 6 has no number, a lower-case rider name and another
// country. The file also holds an out-of-range entry, a line without a tab, details and a
// remainder amount, a changed test definition P1 and a new test P9.
const QByteArray schema_bestand =
    "[Hippodar 3.4]\r\n"
    "organisatie:KNHS\r\n"
    "papierstand:liggend\r\n"
    "ringmeesterexports:0\r\n"
    "wedstrijdtitel:Voorjaarswedstrijd\r\n"
    "dnr:1\tco:101\tna:Anna\tpa:Bliksem\tsk:L\r\n"
    "dnr:2\tco:102\tna:Bert\tpa:Donder\tsk:L\r\n"
    "dnr:3\tco:103\tna:Jansma\tpa:Storm\tsk:M\tve:De Ruiters\r\n"
    "dnr:5\tco:105\tna:Eva\tpa:Hagel\tsk:Z\r\n"
    "dnr:6\tna:piet\tpa:Regen\tsk:L\tld:BEL\r\n"
    "dnr:4001\tna:Te hoog\r\n"
    "dnr:7 zonder tab\r\n"
    "sptn:2\tdetail van twee\r\n"
    "sptn:5\tdetail van vijf\r\n"
    "sptn:1\tdetail van een\r\n"
    "versch:5\t12.50\r\n"
    "proef:P1\tnieuwe definitie\r\n"
    "proef:P9\tnegen\r\n"
    "rnr:7\trdis:S\tdnr:5\t\t\t\t\t\t\tdnr:3\t\t\t\t\t\t\tdnr:P\t15\tKoffie\t\t\t\t\tdnr:2\t8\t\t\t\t\t\t"
    "dnr:1\t4\t\t\t\t\t\tdnr:6\t\t\t\t\t\t\r\n";

class ImporteerDeelnemers : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        schoon_bestanden();
        // Records start at 1; index 0 stays empty, and entry 5's empty text leaves it without a
        // record.
        for (size_t n = 1; n < std::size(werkkopie_records); ++n)
            regelrecords[n] = tabs(werkkopie_records[n]);
        // Entry 1 gets "0" in its first score cell, which stands as the result typed at the ring;
        // entry 5 is not in the grid.
        scherm.vulrooster(QString(), grdRooster(),
                          tabs("rdis:S|dnr:1|0||||||dnr:2|||||||dnr:3|||||||dnr:4|||||||dnr:6||||||"), false);
        scoresregels[4] = QStringLiteral("detail van vier");
        rooster_proefcodes = QStringList{QStringLiteral("P1"), QStringLiteral("P2")};
        rooster_proefdefinities = QStringList{QStringLiteral("oud"), QStringLiteral("twee")};
        roosterbestand_pad = pad();
        roosterbestand_tijd = QStringLiteral("20240101000000");
        ringmeesterexports = 1;
    }

    QString pad() const { return map.filePath(QStringLiteral("x.rst")); }
    // Drops the first two characters of a log and splits the rest at CRLF into lines.
    QStringList logregels(const QString& lijst) const { return lijst.mid(2).split(QStringLiteral("\r\n")); }
    QString cel(int rij, int kolom) const { return grdRooster().TextMatrix(rij, kolom); }
    QStringList inrs() const
    {
        QStringList lijst;
        for (int r = 1; r < grdRooster().Rows(); ++r)
            lijst << cel(r, kolommen.inr);
        return lijst;
    }

    QTemporaryDir map;
    ScriptedUi ui;
    VullendRoosterscherm scherm;
};

TEST_F(ImporteerDeelnemers, MergesTheFileKeepingResultsOfTheRing)
{
    ASSERT_TRUE(testfiles::write_bytes(pad(), schema_bestand));
    ASSERT_TRUE(importeer_deelnemers(pad()));
    const auto& k = kolommen;

    // The file's order, its pause rebuilt; entry 4 is gone.
    EXPECT_EQ(inrs(), (QStringList{"5", "3", "P", "2", "1", "6"}));
    // Row 3 is the pause; its RowData 15 comes from the file's "dnr:P\t15".
    EXPECT_EQ(grdRooster().RowData(3), 15);
    EXPECT_EQ(grdImport().Rows(), grdRooster().Rows());

    // Entry 1 had a result typed at the ring: it stays, and nothing about it is listed.
    EXPECT_EQ(cel(5, k.a[1]), "0");
    EXPECT_TRUE(scoresregels[1].isEmpty());
    // Entry 2 had neither results nor detail: it takes the file's.
    EXPECT_EQ(cel(4, k.a[1]), "8");
    EXPECT_EQ(scoresregels[2], "detail van twee");
    // Entry 3: the new rider.
    EXPECT_EQ(cel(2, k.ruiter), "Jansma");
    // Entry 6: an empty number keeps the local one, in the record too; the marker and letter case
    // of the rider count for nothing; the country of a matched row stays.
    EXPECT_EQ(cel(6, k.cnr), "106");
    EXPECT_EQ(haal_veld(QStringLiteral("co"), regelrecords[6], TAB), "106");
    EXPECT_EQ(cel(6, k.ruiter), "Piet (HC)");
    EXPECT_EQ(cel(6, k.land), "NED");
    // Entry 5 is new, with the file's detail; the removed entry's detail stays where it was.
    EXPECT_EQ(cel(1, k.ruiter), "Eva");
    EXPECT_EQ(scoresregels[5], "detail van vijf");
    EXPECT_EQ(scoresregels[4], "detail van vier");
    EXPECT_EQ(restbedragen[5], "12.50");

    // Each log line starts with its kind. A change is logged as a "van" line followed by a "naar"
    // line. Entry 2's pair differs only in the score 8.
    EXPECT_EQ(logregels(importlog_toegevoegd), (QStringList{tabs("toegevoegd||105|Eva||Hagel|||Z|||||||")}));
    EXPECT_EQ(logregels(importlog_gewijzigd),
              (QStringList{tabs("gewijzigd|van|103|Jansen||Storm||De Ruiters|M|"),
                           tabs("|naar|103|Jansma||Storm||De Ruiters|M|"),
                           tabs("gewijzigd|van|102|Bert||Donder|||L|||||||"),
                           tabs("|naar|102|Bert||Donder|||L||8|||||")}));
    EXPECT_EQ(logregels(importlog_verwijderd), (QStringList{tabs("verwijderd||104|Dirk||Wind|||M|")}));

    // Settings the re-import takes, and those it leaves; the ring-master switch only at an open.
    EXPECT_EQ(organisatie, "KNHS");
    // The paper orientation in the file is not taken over, while the organisation and competition
    // title are.
    EXPECT_TRUE(publicatie_instellingen.papierstand.isEmpty());
    EXPECT_EQ(ringmeesterexports, 1);
    EXPECT_EQ(wedstrijden[1].titel, "Voorjaarswedstrijd");
    EXPECT_EQ(roosternummer, 7);
    EXPECT_EQ(roosterbestand_tijd, bestandsdatum_tekst(pad(), QStringLiteral("yyyymmddhhnnss")));
    // Embedded tests merged: a known id takes the new definition, the others stay.
    EXPECT_EQ(rooster_proefcodes, (QStringList{"P1", "P2", "P9"}));
    EXPECT_EQ(rooster_proefdefinities, (QStringList{"nieuwe definitie", "twee", "negen"}));
    EXPECT_TRUE(proeven_uit_rooster);
    EXPECT_TRUE(gewijzigd);
    EXPECT_EQ(scherm.caption, pad());
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(ImporteerDeelnemers, TheOpenTakesTheRingMasterSwitches)
{
    ASSERT_TRUE(testfiles::write_bytes(pad(), schema_bestand));
    ASSERT_TRUE(importeer_deelnemers(pad(), Importsoort::openen));
    EXPECT_EQ(ringmeesterexports, 0);
}

TEST_F(ImporteerDeelnemers, AFileThatIsNotWholeChangesNothing)
{
    QByteArray zonder_kopregel = schema_bestand;
    zonder_kopregel.replace("rnr:7", "xnr:7");
    // "cut short" drops the last 30 bytes, so the final line has no line end. "without header
    // line" renames "rnr:", and "gone" leaves no file at all.
    const std::pair<const char*, QByteArray> gevallen[] = {
        {"no schedule file", QByteArray("[hippodar 3.4]\r\n") + schema_bestand.mid(16)},
        {"cut short", schema_bestand.left(schema_bestand.size() - 30)},
        {"without header line", zonder_kopregel},
        {"gone", QByteArray()},
    };
    const QStringList voor = inrs();
    const QString organisatie_voor = organisatie;
    for (const auto& [naam, bytes] : gevallen) {
        SCOPED_TRACE(naam);
        // Removes the previous case's file, so that "gone" really finds nothing.
        QFile::remove(pad());
        if (!bytes.isNull()) {
            ASSERT_TRUE(testfiles::write_bytes(pad(), bytes));
        }
        EXPECT_FALSE(importeer_deelnemers(pad()));
        EXPECT_EQ(inrs(), voor);
        EXPECT_EQ(roosterbestand_tijd, "20240101000000");
        EXPECT_TRUE(importlog_toegevoegd.isEmpty() && importlog_gewijzigd.isEmpty() && importlog_verwijderd.isEmpty());
        EXPECT_EQ(organisatie, organisatie_voor);
        EXPECT_FALSE(regelrecords[1].isEmpty());
        // gewijzigd stays false, showing that nothing about the open schedule was marked as
        // changed.
        EXPECT_FALSE(gewijzigd);
    }
}

// A rider name that differs only in letter case counts as unchanged, so the grid keeps "Bert" and
// nothing is logged as changed. Entries 3, 4 and 6 are missing from the file and are logged as
// removed. With no "proef:" lines, proeven_uit_rooster stays false, yet the schedule is marked
// changed.
TEST_F(ImporteerDeelnemers, AnUnchangedFileListsNothingButMarksTheScheduleChanged)
{
    const QByteArray zelfde = "[Hippodar 3.4]\r\n"
                              "dnr:1\tco:101\tna:Anna\tpa:Bliksem\tsk:L\r\n"
                              "dnr:2\tco:102\tna:BERT\tpa:Donder\tsk:L\r\n"
                              "rnr:7\trdis:S\tdnr:2\t\t\t\t\t\t\tdnr:1\t\t\t\t\t\t\r\n";
    ASSERT_TRUE(testfiles::write_bytes(pad(), zelfde));
    ASSERT_TRUE(importeer_deelnemers(pad()));
    EXPECT_EQ(inrs(), (QStringList{"2", "1"}));
    EXPECT_EQ(cel(1, kolommen.ruiter), "Bert");
    EXPECT_TRUE(importlog_gewijzigd.isEmpty());
    EXPECT_TRUE(importlog_toegevoegd.isEmpty());
    EXPECT_EQ(logregels(importlog_verwijderd).size(), 3); // 3, 4 and 6
    EXPECT_FALSE(proeven_uit_rooster);
    EXPECT_TRUE(gewijzigd);
}

// Entry 4 appears twice in the header line. The grid follows the file, and the detail typed at the
// ring wins over the file's for entry 4. Entry 4 was dropped from the grid in setup, so it is
// logged once as added, marked "dubbel".
TEST_F(ImporteerDeelnemers, AnEntryNamedTwiceKeepsTheRingsDetailAndIsListedAsDouble)
{
    const QByteArray dubbel = "[Hippodar 3.4]\r\n"
                              "dnr:1\tco:101\tna:Anna\tpa:Bliksem\tsk:L\r\n"
                              "dnr:4\tco:104\tna:Dirk\tpa:Wind\tsk:M\r\n"
                              "sptn:4\tdetail uit het bestand\r\n"
                              "rnr:7\trdis:S\tdnr:4\t\t\t\t\t\t\tdnr:1\t\t\t\t\t\t\tdnr:4\t\t\t\t\t\t\r\n";
    ASSERT_TRUE(testfiles::write_bytes(pad(), dubbel));
    ASSERT_TRUE(importeer_deelnemers(pad()));

    // The grid follows the file; the detail typed at the ring stays for both rows of entry 4.
    EXPECT_EQ(inrs(), (QStringList{"4", "1", "4"}));
    EXPECT_EQ(scoresregels[4], "detail van vier");
    EXPECT_EQ(cel(2, kolommen.a[1]), "0");
    EXPECT_EQ(logregels(importlog_toegevoegd), (QStringList{tabs("toegevoegd|dubbel|104|Dirk||Wind|||M|||||||")}));
    EXPECT_TRUE(importlog_gewijzigd.isEmpty());
}

} // namespace
