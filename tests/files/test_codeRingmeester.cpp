/*
 * Exercises the ringmeester exchange. It covers exporting the schedule grid to a .rmr file, the
 * status text derived from score cells, and applying .mut mutation files that reorder rows and set
 * or clear "not started". The fixture fills codeHippodar globals (paths, version, heading, rights
 * flags) and a grid with a caption row. rij() adds rows together with matching regelrecords, so
 * names in reports come from their "na" field. RecordingMainWindowServices and ScriptedUi capture
 * the label and the dialogs. The last test compares the row moves with a slow reference on random
 * orders.
 */
#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarTekstrecords.h"
#include "files/codeRingmeester.h"
#include "model/tROOSTERINFO.h"
#include "platform/FileAttributes.h"
#include "platform/FlexGrid.h"
#include "platform/TextFile.h"
#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codeHippodar;
using namespace codeRingmeester;

namespace {

// Both the clock and the file times use this moment, so "today" in file names, file dates and
// rdatum all agree.
const QDateTime vandaag(QDate(2024, 4, 6), QTime(10, 0, 0));

class Ringmeester : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        init_kolomnummers();
        zet_klok_voor_test(vandaag);
        versie = QStringLiteral("3.5.0");
        versiefamilie = QStringLiteral("3.5");
        // The lists folder gets its own temporary folder, so the record of marked files written
        // there does not carry over into other tests.
        paden[PAD_LIJSTEN] = lijsten.path() + u'/';
        roosterbestand_pad = map.filePath(QStringLiteral("rooster.rst"));
        // All three exchange rights start switched on, and single tests switch one off.
        ringmeesterexports = ringmeestereditvolgorde = ringmeestereditnietgestart = 1;
        roosternummer = 7;
        roosterinfo.rid = ringmeester_rid = QStringLiteral("R7");
        roosterinfo.roms = QStringLiteral("Zondag");
        roosterinfo.rtype = QStringLiteral("Ring");
        roosterinfo.rring = QStringLiteral("A");
        roosterinfo.rdatum = QStringLiteral("06-04-2024");
        roosterinfo.rbty = QStringLiteral("09:00");
        roosterinfo.rdis = QStringLiteral("S");
        roosterinfo.rtvk = 1;
        FlexGrid& g = grdRooster();
        g.setCols(kolommen.laatste + 1);
        g.setRows(1);
        g.setFixedRows(1);
        // Only a[1] and a[3] get a caption. The discipline cases read this as two rounds in use,
        // starting at a[1] and a[3], with no third round.
        const std::pair<int, const char*> koppen[] = {
            {kolommen.hnr, "Hnr"}, {kolommen.ruiter, "Ruiter"}, {kolommen.paard, "Paard"},
            {kolommen.vereniging, "Vereniging"}, {kolommen.klasse, "Kl"}, {kolommen.categorie, "Cat"},
            {kolommen.proef, "Proef"}, {kolommen.a[1], "1e"}, {kolommen.a[3], "2e"}};
        for (const auto& [kolom, kop] : koppen)
            g.setTextMatrix(0, kolom, QString::fromLatin1(kop));
        // The export name is built from the heading in the temporary folder, so tests that change
        // the heading set it again.
        ringmeester_exportbestand = map.filePath(ringmeester_bestandsnaam() + QStringLiteral(".rmr"));
    }
    void TearDown() override
    {
        // These tests can switch the attribute store and record folder, so both are put back
        // before the next test.
        fileattributes::set_store(fileattributes::Store::Automatic);
        fileattributes::set_record_folder({});
        SchoneToestand::TearDown();
    }

    // A grid row with its entry record ("na" the rider).
    void rij(const QString& inr, const QString& ruiter = {}, const QStringList& scores = {}, const QString& extra = {})
    {
        FlexGrid& g = grdRooster();
        const int r = g.Rows();
        g.setRows(r + 1);
        g.setTextMatrix(r, kolommen.inr, inr);
        g.setTextMatrix(r, kolommen.ruiter, ruiter);
        for (int k = 0; k < scores.size(); ++k)
            g.setTextMatrix(r, kolommen.a[size_t(k + 1)], scores[k]);
        // Only inrs from 1 to MAX_INSCHRIJVINGEN get a record, so empty or "P" rows have none. For
        // example, "12" with ruiter Jansen sets regelrecords[12] to "na:Jansen".
        const double n = conv::leading_number(inr);
        if (n >= 1 && n <= MAX_INSCHRIJVINGEN)
            regelrecords[size_t(n)] = QStringLiteral("na:") + ruiter + (extra.isEmpty() ? QString() : u'\t' + extra);
    }
    QString mutatie(const QString& naam, const QByteArray& inhoud)
    {
        const QString pad = map.filePath(naam);
        EXPECT_TRUE(testfiles::write_bytes(pad, inhoud));
        // The file time is set to the test's moment, so the file counts as one of today's.
        dateer(pad, vandaag);
        return pad;
    }
    // File dates follow the test's clock.
    static void dateer(const QString& pad, const QDateTime& moment)
    {
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(moment, QFileDevice::FileModificationTime));
    }
    QString kolom(int k) const
    {
        QStringList t;
        // Rows are read from 1 to skip the caption row; two rows 1 and 2 give "1,2".
        for (int r = 1; r < grdRooster().Rows(); ++r)
            t << grdRooster().TextMatrix(r, k);
        return t.join(u',');
    }
    QStringList bestanden() const { return QDir(map.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir map, lijsten;
    RecordingMainWindowServices diensten;
    ScriptedUi ui;
};

TEST_F(Ringmeester, StatusFieldByGroups)
{
    struct Geval {
        const char* rdis;
        QStringList scores;
        const char* status;
        bool ng;
    };
    // The expected status is a space followed by one letter for each group of score cells, joined
    // by "-". Letters: O for a plain score, U for Uit/EL, V for Vrijw/RET, N for NG/NS, D for DIS.
    // S and AD have two groups (a[1]-a[2] and a[3]-a[4]); D, MD and MV have one group over all
    // cells. Blank cells give no letter, and ng is true when any group is N.
    const Geval gevallen[] = {
        {"D", {"65.2"}, " O", false},
        {"D", {"65.2", "", "Uit"}, " U", false},
        {"MD", {"NG", "", "", "", "", "70"}, " N", true}, // a plain result does not reset the status
        {"D", {"Uit", "Vrijw"}, " V", false},         // the last status wins
        {"S", {"NG"}, " N", true},
        {"S", {"4", "0", "NG"}, " O-N", true},
        {"S", {"EL", "", "", "", "DIS"}, " U-D", false}, // English codes count
        {"MV", {"RET"}, " V", false},
        {"AD", {"60", "", "NS"}, " O-N", true},
        {"S", {"  ", "", ""}, "", false},
        {"S", {}, "", false},
    };
    for (const Geval& g : gevallen) {
        roosterinfo.rdis = QString::fromLatin1(g.rdis);
        grdRooster().setRows(1);
        rij(QStringLiteral("1"), QStringLiteral("X"), g.scores);
        // ng starts true to show that the call sets it to false rather than leaving it.
        bool ng = true;
        EXPECT_EQ(ringmeester_status(grdRooster(), 1, ng), QString::fromLatin1(g.status)) << g.rdis << g.scores.join(u'|').toStdString();
        EXPECT_EQ(ng, g.ng) << g.rdis << g.scores.join(u'|').toStdString();
    }
}

TEST_F(Ringmeester, ExportByteForByte)
{
    roosterinfo.rring.clear();
    roosterinfo.rtype.clear();
    ringmeester_exportbestand = map.filePath(ringmeester_bestandsnaam() + QStringLiteral(".rmr"));
    // roosternummer 7 is written with four digits, and the cleared ring and type leave empty parts
    // between the commas.
    EXPECT_TRUE(QFileInfo(ringmeester_exportbestand).fileName().startsWith(QStringLiteral("ringmeester rst-0007, , ")));
    ringmeestereditvolgorde = 0;
    rij(QStringLiteral("12"), QStringLiteral("Jansen"), {QStringLiteral("4"), QStringLiteral("0"), QStringLiteral("NG")});
    grdRooster().setTextMatrix(1, kolommen.vereniging, QStringLiteral("De Ruiters (Ede)*"));
    rij(QStringLiteral("13"), QStringLiteral("Wachter"), {}, QStringLiteral("wacht:1"));
    rij(QStringLiteral("14"), QStringLiteral("Reserve"), {}, QStringLiteral("wacht:2"));
    rij(QString());
    ringmeester_make_export_file();
    // Expected shape: header keys, the caption row, then one row per entry. Row 13, with wacht:1,
    // is left out, while row 14, with wacht:2, stays. The text from the bracket onwards is cut
    // from the vereniging. An empty row still has all its separators, and every line ends in CR
    // LF.
    const QByteArray verwacht = "owner:veldorineprogramma\r\nversie:3.5.0\r\nversiefamilie:3.5\r\nwnr:\r\nrid:R7\r\n"
                                "order:\r\ntitel:Zondag\r\ndatum:06-04-2024\r\nbegintijd:09:00\r\neditvolgorde:0\r\n"
                                "editnietgestart:1\r\n"
                                "rij:Inr\t\tHnr\tRuiter\tPaard\tVereniging\tKl\tCat\tProef\tStatus\tNG\r\n"
                                "rij:12\t\t\tJansen\t\tDe Ruiters\t\t\t\t O-N\tN\r\n"
                                "rij:14\t\t\tReserve\t\t\t\t\t\t\t\r\n"
                                "rij:\t\t\t\t\t\t\t\t\t\t\r\n";
    EXPECT_EQ(testfiles::read_bytes(ringmeester_exportbestand), verwacht);
    // A plain export shows no dialog.
    EXPECT_TRUE(ui.shown().empty());
}

TEST_F(Ringmeester, ExportOfOnlyTheCaptionRowAndTheTitleWithTheRing)
{
    ringmeester_make_export_file();
    const QStringList regels = textfile::read_lines(ringmeester_exportbestand).lines;
    // Eleven header lines and the caption row; with the ring set, the title and the file name
    // start with "Ring A, ".
    ASSERT_EQ(regels.size(), 12);
    EXPECT_EQ(regels[6], QStringLiteral("titel:Ring A, Zondag"));
    EXPECT_TRUE(regels[11].startsWith(QStringLiteral("rij:Inr\t")));
    EXPECT_TRUE(QFileInfo(ringmeester_exportbestand).fileName().startsWith(QStringLiteral("ringmeester rst-0007, Ring A, ")));
}

TEST_F(Ringmeester, OldExportsCleanedOnlyWhenTheExchangeIsOn)
{
    // Three older exports: another schedule's dated yesterday, another schedule's dated today, and
    // this schedule's under an older name.
    const QString gisteren = mutatie(QStringLiteral("ringmeester rst-0003, x.rmr"), "x");
    dateer(gisteren, vandaag.addDays(-1));
    const QString ander = mutatie(QStringLiteral("ringmeester rst-0003, y.rmr"), "y");
    const QString eerder = mutatie(QStringLiteral("ringmeester rst-0007, oude naam.rmr"), "z");

    ringmeesterexports = 0;
    ringmeester_make_export_file();
    ringmeester_verwijder_exportbestand();
    // With the exchange switched off, neither the export nor the cleanup touches the folder.
    EXPECT_EQ(bestanden().size(), 3);

    ringmeesterexports = 1;
    roosterinfo.rdatum = QStringLiteral("05-04-2024"); // dated yesterday: cleaned, nothing written
    ringmeester_make_export_file();
    EXPECT_FALSE(QFile::exists(gisteren));
    EXPECT_TRUE(QFile::exists(ander));
    EXPECT_TRUE(QFile::exists(eerder));
    EXPECT_FALSE(QFile::exists(ringmeester_exportbestand));

    roosterinfo.rdatum.clear(); // undated: written, the older name of this schedule goes
    ringmeester_make_export_file();
    EXPECT_FALSE(QFile::exists(eerder));
    EXPECT_TRUE(QFile::exists(ander));
    EXPECT_TRUE(QFile::exists(ringmeester_exportbestand));
    ringmeester_verwijder_exportbestand();
    EXPECT_FALSE(QFile::exists(ringmeester_exportbestand));
}

TEST_F(Ringmeester, OddHeadingsKeepTheExportInTheFolder)
{
    // A heading with slashes, "..", and a control character must not lead the name out of the
    // folder; a very long heading must still fit in 255 bytes once encoded.
    roosterinfo.rtype = QStringLiteral("../..\x01/x");
    const QString naam = ringmeester_bestandsnaam();
    EXPECT_FALSE(naam.contains(u'/'));
    EXPECT_FALSE(naam.contains(QStringLiteral("..")));
    EXPECT_FALSE(naam.contains(QChar(1)));

    roosterinfo.rtype = QString(400, u'é');
    EXPECT_LE(QFile::encodeName(ringmeester_bestandsnaam() + QStringLiteral(".rmr")).size(), 255);

    // An export path outside the folder is neither written nor deleted.
    QTemporaryDir elders;
    // The export path lies outside the schedule file's folder, so neither making nor removing the
    // export may change the file.
    const QString buiten = elders.filePath(QStringLiteral("ringmeester rst-0007.rmr"));
    ASSERT_TRUE(testfiles::write_bytes(buiten, "oud"));
    ringmeester_exportbestand = buiten;
    ringmeester_make_export_file();
    ringmeester_verwijder_exportbestand();
    EXPECT_EQ(testfiles::read_bytes(buiten), QByteArray("oud"));
}

TEST_F(Ringmeester, AFolderThatCannotBeMadeWritesNothingAndShowsNothing)
{
    // "bestand" is a file, so the folder "bestand/" cannot be created; export and check must fail
    // without any dialog.
    ASSERT_TRUE(testfiles::write_bytes(map.filePath(QStringLiteral("bestand")), "x"));
    roosterbestand_pad = map.filePath(QStringLiteral("bestand/rooster.rst"));
    ringmeester_exportbestand = map.filePath(QStringLiteral("bestand/ringmeester rst-0007.rmr"));
    ringmeester_make_export_file();
    EXPECT_FALSE(ringmeester_check_for_mutations());
    EXPECT_TRUE(ui.shown().empty());
}

TEST_F(Ringmeester, NewestFileOfTheDayInEitherListingOrder)
{
    // Names are a date, a six-digit time, the rid, and a fixed rest. "r7" still matches R7, while
    // R77, another date, and a four-digit time do not.
    const QString vroeg = QStringLiteral("20240406-093000-R7-ringmeester-s.mut");
    const QString laat = QStringLiteral("20240406-101500-r7-ringmeester-s.mut");
    const QStringList anders = {QStringLiteral("20240406-120000-R77-ringmeester-s.mut"),
                                QStringLiteral("20240405-120000-R7-ringmeester-s.mut"),
                                QStringLiteral("20240406-1200-R7-ringmeester-s.mut")};
    auto k = kies_mutatiebestand(QStringList{vroeg, laat} + anders, QStringLiteral("R7"), QStringLiteral("20240406"));
    EXPECT_EQ(k.kandidaat, laat);
    // Only a candidate that was replaced during the scan lands in weg: vroeg comes before laat
    // here, but after it in the second call, where weg stays empty.
    EXPECT_EQ(k.weg, QStringList{vroeg});
    k = kies_mutatiebestand(anders + QStringList{laat, vroeg}, QStringLiteral("R7"), QStringLiteral("20240406"));
    EXPECT_EQ(k.kandidaat, laat);
    EXPECT_TRUE(k.weg.isEmpty());
    // A rid is compared as it stands, never as a pattern.
    EXPECT_TRUE(kies_mutatiebestand({vroeg, laat}, QStringLiteral("*"), QStringLiteral("20240406")).kandidaat.isEmpty());
}

TEST_F(Ringmeester, CheckAppliesOnceAndKeepsRewritingTheExport)
{
    rij(QStringLiteral("1"), QStringLiteral("Jansen"));
    rij(QStringLiteral("2"), QStringLiteral("Pietersen"));
    const QString gisteren = mutatie(QStringLiteral("20240405-101500-R7-ringmeester-s.mut"), "order:2\t1\r\n");
    const QString ander = mutatie(QStringLiteral("20240406-101500-R8-ringmeester-s.mut"), "order:2\t1\r\n");
    const QString vroeg = mutatie(QStringLiteral("20240406-093000-R7-ringmeester-s.mut"), "order:1\t2\r\nnotstarted:1\r\n");
    // The chosen file has spaces after the keys and an unknown key. Its order equals the present
    // one, so only notstarted:2 changes the grid.
    const QString pad = mutatie(QStringLiteral("20240406-101500-R7-ringmeester-s.mut"),
                                "wnr: 3\r\nrid:R7\r\norder: 1\t2\r\nnotstarted:2\r\nonbekend:x\r\n");

    EXPECT_TRUE(ringmeester_check_for_mutations());
    EXPECT_FALSE(QFile::exists(gisteren));
    EXPECT_FALSE(QFile::exists(vroeg));
    EXPECT_TRUE(QFile::exists(ander));
    EXPECT_TRUE(QFile::exists(pad));
    // Pietersen's row gets NG in a[1]; yesterday's and the earlier R7 files of today are deleted,
    // while R8 and the applied file stay.
    EXPECT_EQ(kolom(kolommen.a[1]), QStringLiteral(",NG"));
    EXPECT_TRUE(gewijzigd);
    EXPECT_TRUE(diensten.ringmeesterlabel_zichtbaar);
    // After a change the label shows the colour 0xBBFFBB, and a single OK dialog lists what was
    // done.
    EXPECT_EQ(diensten.ringmeesterlabel_kleur, 0xBBFFBB);
    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_EQ(ui.shown()[0].prompt, QStringLiteral("Ringmeester wijzingen doorgevoerd:\r\n\r\n'Niet gestart' geplaatst bij Pietersen"));
    EXPECT_EQ(ui.shown()[0].buttons, vb::vbOKOnly);
    // The export is written again straight away and already shows Pietersen's status N.
    EXPECT_TRUE(textfile::read_lines(ringmeester_exportbestand).lines.contains(QStringLiteral("rij:2\t\t\tPietersen\t\t\t\t\t\t N\tN")));

    // Applied: never again, also for a fresh program, but the export follows the grid.
    QFile::remove(ringmeester_exportbestand);
    // The NG is cleared by hand to show that a second check does not put it back.
    grdRooster().setTextMatrix(2, kolommen.a[1], QString());
    gewijzigd = false;
    EXPECT_FALSE(ringmeester_check_for_mutations());
    EXPECT_EQ(kolom(kolommen.a[1]), QStringLiteral(","));
    EXPECT_EQ(diensten.ringmeesterlabel_kleur, 0xEFF7F7);
    EXPECT_FALSE(gewijzigd);
    EXPECT_EQ(ui.shown().size(), 1u);
    EXPECT_TRUE(QFile::exists(ringmeester_exportbestand));

    ringmeesterexports = 0;
    EXPECT_FALSE(ringmeester_check_for_mutations());
    // With the exchange switched off, the label is hidden.
    EXPECT_FALSE(diensten.ringmeesterlabel_zichtbaar);
}

TEST_F(Ringmeester, AnUnreadableFileStaysNewForTheNextTick)
{
    rij(QStringLiteral("1"), QStringLiteral("Jansen"));
    const QString pad = map.filePath(QStringLiteral("20240406-101500-R7-ringmeester-s.mut"));
    ASSERT_TRUE(QDir().mkpath(pad)); // a folder by that name cannot be read as a file
    EXPECT_FALSE(ringmeester_apply_mutation(pad));
    // The archive attribute stays set, so the file is still unapplied at the next check; an
    // applied file has it cleared.
    EXPECT_TRUE(fileattributes::read(pad).archive);
}

TEST_F(Ringmeester, AFileThatCannotBeMarkedIsNamedToTheSecretaryOnce)
{
    rij(QStringLiteral("1"), QStringLiteral("Jansen"));
    rij(QStringLiteral("2"), QStringLiteral("Pietersen"));
    // Neither an attribute nor the list file can hold the mark: the lists folder runs through a file.
    fileattributes::set_store(fileattributes::Store::Record);
    ASSERT_TRUE(testfiles::write_bytes(lijsten.filePath(QStringLiteral("bestand")), "x"));
    paden[PAD_LIJSTEN] = lijsten.filePath(QStringLiteral("bestand")) + u'/';
    const QString eerste =
        mutatie(QStringLiteral("20240406-101500-R7-ringmeester-s.mut"), "order:1\t2\r\nnotstarted:2\r\n");

    for (int tik = 0; tik < 3; ++tik)
        EXPECT_FALSE(ringmeester_check_for_mutations());
    EXPECT_EQ(kolom(kolommen.a[1]), QStringLiteral(","));
    // Three checks fail and apply nothing, yet the secretary gets only one message naming the
    // file.
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].contains(eerste)) << ui.messages()[0].toStdString();

    // A newer file is a file of its own and is named as well.
    const QString tweede = mutatie(QStringLiteral("20240406-111500-R7-ringmeester-s.mut"), "order:2\t1\r\n");
    EXPECT_FALSE(ringmeester_check_for_mutations());
    EXPECT_FALSE(ringmeester_check_for_mutations());
    ASSERT_EQ(ui.messages().size(), 2);
    EXPECT_TRUE(ui.messages()[1].contains(tweede));
    // The newer file gets a message of its own, and the order in it is not applied either.
    EXPECT_EQ(kolom(kolommen.inr), QStringLiteral("1,2"));
}

TEST_F(Ringmeester, NotStartedAndStartedByDiscipline)
{
    struct Geval {
        const char* rdis;
        QStringList scores;
        const char* sleutel;
        QStringList na;
        bool veranderd;
    };
    const Geval gevallen[] = {
        // Round 1 scored, round 2 in use, round 3 without caption: round 2.
        {"S", {"4", "0"}, "notstarted", {"4", "0", "NG"}, true},
        {"S", {"4", "0", "8", "0"}, "notstarted", {"4", "0", "8", "0"}, false},
        {"S", {"4", "0", "", "NS"}, "notstarted", {"4", "0", "", "NS"}, false},
        {"D", {}, "notstarted", {"NG"}, true},
        {"D", {"65"}, "notstarted", {"65"}, false},
        {"D", {"NG"}, "started", {""}, true},
        {"AD", {"NS"}, "started", {""}, true},
        {"S", {"NG", "", "NG"}, "started", {"NG", "", ""}, true},
        {"S", {"4"}, "started", {"4"}, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.rdis) + " " + g.sleutel + " " + g.scores.join(u'|').toStdString());
        roosterinfo.rdis = QString::fromLatin1(g.rdis);
        grdRooster().setRows(1);
        rij(QStringLiteral("5"), QStringLiteral("Jansen"), g.scores);
        rij(QStringLiteral("6"), QStringLiteral("Pietersen"));
        ringmeester_rapport.clear();
        const QString pad = mutatie(QStringLiteral("m.mut"),
                                    QByteArray("order:5\t6\r\n") + g.sleutel + ": x\t0\t99\t5\r\n");
        EXPECT_EQ(ringmeester_apply_mutation(pad), g.veranderd);
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(grdRooster().TextMatrix(1, kolommen.a[size_t(k + 1)]), k < g.na.size() ? g.na[k] : QString()) << k;
        // The text after the first comma is row 2's a[1], which must stay empty.
        EXPECT_EQ(kolom(kolommen.a[1]).section(u',', 1), QString());
        const QString regel = QString::fromLatin1(g.sleutel) == u"started" ? QStringLiteral("\r\n'Niet gestart' verwijderd bij Jansen")
                                                                          : QStringLiteral("\r\n'Niet gestart' geplaatst bij Jansen");
        EXPECT_EQ(ringmeester_rapport, g.veranderd ? regel : QString());
    }
}

TEST_F(Ringmeester, RightsOffRefuseTheirPartAndMarkTheFile)
{
    rij(QStringLiteral("1"), QStringLiteral("Jansen"));
    rij(QStringLiteral("2"), QStringLiteral("Pietersen"));
    ringmeestereditvolgorde = 0;
    // With order rights off, the order part is refused, but the "not started" part is still
    // applied, so the call returns true.
    const QString a = mutatie(QStringLiteral("a.mut"), "order:2\t1\r\nnotstarted:1\r\n");
    EXPECT_TRUE(ringmeester_apply_mutation(a));
    EXPECT_EQ(kolom(kolommen.inr), QStringLiteral("1,2"));
    EXPECT_EQ(kolom(kolommen.a[1]), QStringLiteral("NG,"));
    EXPECT_FALSE(fileattributes::read(a).archive);

    ringmeestereditvolgorde = 1;
    ringmeestereditnietgestart = 0;
    const QString b = mutatie(QStringLiteral("b.mut"), "order:1\t2\r\nstarted:1\r\n");
    EXPECT_FALSE(ringmeester_apply_mutation(b));
    EXPECT_EQ(kolom(kolommen.a[1]), QStringLiteral("NG,"));
    // Nothing changed, but the file is still marked (archive cleared), so it is not read again.
    EXPECT_FALSE(fileattributes::read(b).archive);
}

TEST_F(Ringmeester, NewOrderSwapsRowsAndKeepsTheSelectedEntry)
{
    for (int i = 10; i <= 14; ++i)
        rij(QString::number(i), QStringLiteral("R%1").arg(i));
    rij(QString()); // an empty row stays where the others leave it
    grdRooster().set_current_cell(5, kolommen.ruiter);
    // Entries 14 and 11 trade places, and the trailing "0" stands for the empty row, which stays
    // last.
    const QString pad = mutatie(QStringLiteral("m.mut"), "order:10\t14\t12\t13\t11\t0\r\n");
    ASSERT_TRUE(ringmeester_apply_mutation(pad));
    EXPECT_EQ(kolom(kolommen.inr), QStringLiteral("10,14,12,13,11,"));
    EXPECT_EQ(ringmeester_rapport, QStringLiteral("\r\nWissel voor R14 van rij 5 naar rij 2\r\nWissel voor R11 van rij 2 naar rij 5"));
    EXPECT_EQ(kolom(kolommen.nr), QStringLiteral("1,2,3,4,5,6"));
    // The selection follows entry 14 to its new row 2 and keeps its column, and huidige_inr names
    // it.
    EXPECT_EQ(grdRooster().Row(), 2);
    EXPECT_EQ(grdRooster().Col(), kolommen.ruiter);
    EXPECT_EQ(huidige_inr, 14);
    EXPECT_EQ(grdRooster().TextMatrix(2, kolommen.ruiter), QStringLiteral("R14"));

    // The present order again: nothing to do.
    ringmeester_rapport.clear();
    const QString zelfde = mutatie(QStringLiteral("z.mut"), "order:10\t14\t12\t13\t11\t\r\n");
    EXPECT_FALSE(ringmeester_apply_mutation(zelfde));
    EXPECT_TRUE(ringmeester_rapport.isEmpty());
}

// The passes as first described: a scan of the grid per position, rows moved one by one.
struct Referentie {
    QString rapport;
    bool resultaat = false;
    void pas_toe(FlexGrid& g, const QStringList& lijst)
    {
        const int inr = kolommen.inr;
        const int vast = g.FixedRows();
        for (int i = 0; i < lijst.size() && vast + i < g.Rows(); ++i) {
            const int t = vast + i;
            const double n = conv::leading_number(lijst[i]);
            const QString aanwezig = g.TextMatrix(t, inr);
            // Skips a position when both sides are blank or non-numeric, or when the text already
            // matches.
            if ((n < 1 && conv::leading_number(aanwezig) < 1) || lijst[i] == aanwezig)
                continue;
            int van = -1;
            for (int r = vast; r < g.Rows() && van < 0; ++r)
                if (g.TextMatrix(r, inr) == lijst[i])
                    van = r;
            // A numeric entry with no exact row is left out of the report; a non-numeric one is
            // reported as "lege regel" at its own position.
            if (n >= 1 && van < 0)
                continue;
            const QString naam = n >= 1 ? haal_veld(QStringLiteral("na"), regelrecords[size_t(n)], TAB) : QStringLiteral("lege regel");
            rapport += QStringLiteral("\r\nWissel voor %1 van rij %2 naar rij %3").arg(naam).arg(van < 0 ? t : van).arg(t);
        }
        for (int i = 0; i < lijst.size() && vast + i < g.Rows(); ++i) {
            const int t = vast + i;
            const double n = conv::leading_number(lijst[i]);
            if (n < 1)
                continue;
            for (int r = vast; r < g.Rows(); ++r) {
                if (conv::leading_number(g.TextMatrix(r, inr)) != n || r == t)
                    continue;
                // Example with r = 2 and t = 5: moving row 5 to 2 pushes the old row 2 down to 3,
                // which is then moved to 5, so rows 2 and 5 trade places.
                if (r < t) {
                    g.setRowPosition(t, r);
                    g.setRowPosition(r + 1, t);
                } else {
                    g.setRowPosition(r, t);
                    g.setRowPosition(t + 1, r);
                }
                // Every move counts, including several rows that share one leading number.
                resultaat = true;
            }
        }
    }
};

TEST_F(Ringmeester, FastPassesEqualTheReferenceOnRandomOrders)
{
    // A fixed seed makes every round repeatable.
    QRandomGenerator rnd(26);
    for (int ronde = 0; ronde < 60; ++ronde) {
        SCOPED_TRACE(ronde);
        grdRooster().setRows(1);
        const int aantal = int(rnd.bounded(1, 40));
        QStringList inrs;
        for (int i = 0; i < aantal; ++i) {
            const int soort = int(rnd.bounded(10));
            // About one row in ten is empty and one in ten is "P"; the rest draw numbers up to
            // aantal + 2, so duplicates and gaps occur.
            const QString inr = soort == 0 ? QString() : soort == 1 ? QStringLiteral("P") : QString::number(rnd.bounded(1, aantal + 3));
            inrs << inr;
            rij(inr, QStringLiteral("N") + inr);
            grdRooster().setTextMatrix(grdRooster().Rows() - 1, kolommen.hnr, QString::number(i)); // tells doubles apart
        }
        QStringList lijst = inrs;
        // The order is shuffled, then sometimes extended with unknown items, cut short, or given
        // an unknown first entry. A cut can leave it empty, and such a round is skipped.
        for (int i = lijst.size() - 1; i > 0; --i)
            lijst.swapItemsAt(i, int(rnd.bounded(i + 1)));
        if (rnd.bounded(3) == 0)
            lijst << QStringLiteral("999") << QStringLiteral("x");
        if (rnd.bounded(3) == 0)
            lijst = lijst.mid(0, int(rnd.bounded(lijst.size() + 1)));
        if (rnd.bounded(4) == 0 && !lijst.isEmpty())
            lijst[0] = QStringLiteral("77");
        if (lijst.isEmpty())
            continue;

        FlexGrid referentiegrid;
        // The reference grid copies only inr and hnr; hnr keeps the original index, so duplicate
        // inrs can be told apart.
        referentiegrid.setCols(grdRooster().Cols());
        referentiegrid.setRows(grdRooster().Rows());
        referentiegrid.setFixedRows(1);
        for (int r = 0; r < grdRooster().Rows(); ++r)
            for (const int k : {int(kolommen.inr), int(kolommen.hnr)})
                referentiegrid.setTextMatrix(r, k, grdRooster().TextMatrix(r, k));
        Referentie ref;
        // The reference runs only when the list differs from the present order, just as an
        // unchanged order does nothing in the program.
        if (lijst.join(TAB) != ringmeester_huidige_volgorde())
            ref.pas_toe(referentiegrid, lijst);

        ringmeester_rapport.clear();
        // The mutation is written in Windows-1252, as a mutation file is read.
        const QString pad = mutatie(QStringLiteral("m%1.mut").arg(ronde), textfile::to_windows1252(QStringLiteral("order:") + lijst.join(TAB)));
        EXPECT_EQ(ringmeester_apply_mutation(pad), ref.resultaat);
        EXPECT_EQ(ringmeester_rapport, ref.rapport);
        for (int r = 1; r < grdRooster().Rows(); ++r)
            ASSERT_EQ(grdRooster().TextMatrix(r, kolommen.hnr), referentiegrid.TextMatrix(r, kolommen.hnr)) << r;
    }
}

} // namespace
