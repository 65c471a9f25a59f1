/*
 * Tests how help pages reach the external help viewer over DDE. If a viewer answers, it gets a
 * single show command. If none answers, the program in the bin folder is started, is waited for,
 * and receives its setup commands. The fixture builds bin and help folders under a temporary
 * directory. It records each pause duration through the pause hook instead of sleeping, so the
 * tests can count pauses exactly.
 */
#include "mainwindow/codeHelp.h"

#include "core/codeHippodarPaden.h"
#include "core/codeHippodarPauzeer.h"
#include "platform/DdeLink.h"
#include "support/RecordingShell.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A viewer as the ring-side program meets it: it queues what it is sent and empties its item,
// unless it is made slow.
struct TestKijker {
    // The command hook queues each command and, unless leegt_item is false, clears DDElabel; the
    // ring-side code reads a non-empty label as still busy.
    DdeServer server{QStringLiteral("Quillora 3.1"), QStringLiteral("frmQuillora")};
    QString DDElabel;
    QStringList opdrachten;
    bool leegt_item = true;

    TestKijker()
    {
        server.on_execute = [this](const QString& t) {
            opdrachten << t;
            if (leegt_item)
                DDElabel.clear();
        };
        server.on_poke = [this](const QString& item, const QString& t) {
            if (item == u"DDElabel")
                DDElabel = t;
        };
        server.on_request = [this](const QString&) { return DDElabel; };
        EXPECT_EQ(server.listen(), DdeServer::Listen::Serving);
    }
};

struct Help : SchoneToestand {
    QTemporaryDir map;
    ScriptedUi ui;
    RecordingShell shell;
    std::vector<double> pauzes;
    QString bin;
    QString help;

    void SetUp() override
    {
        SchoneToestand::SetUp();
        bin = map.path() + QStringLiteral("/SUPPORT/BIN/");
        help = map.path() + QStringLiteral("/SUPPORT/HELP/");
        QDir().mkpath(bin);
        QDir().mkpath(help);
        codeHippodar::paden[codeHippodar::PAD_BIN] = bin;
        codeHippodar::paden[codeHippodar::PAD_HELP] = help;
        // A viewer program file must exist in bin, or toon_help reports it missing.
        ASSERT_TRUE(testfiles::write_bytes(bin + QStringLiteral("quillora"), "#"));
        // "12 Twaalf.htm" must not be mistaken for page 1, and two files start with "2 " in
        // different case.
        for (const char* naam : {"index.htm", "1 Start.htm", "12 Twaalf.htm", "2 b.htm", "2 A.HTM"})
            ASSERT_TRUE(testfiles::write_bytes(help + QString::fromLatin1(naam), "<p>"));
        codeHippodar::zet_pauzeer_voor_test([this](double s) { pauzes.push_back(s); });
    }

    void TearDown() override
    {
        codeHippodar::zet_pauzeer_voor_test({});
        SchoneToestand::TearDown();
    }
};

} // namespace

TEST_F(Help, ARunningViewerGetsOnlyThePage)
{
    TestKijker kijker;
    codeHelp::toon_help(0, -1);
    EXPECT_TRUE(shell.started.empty());
    // Page 0 is the index page.
    EXPECT_EQ(kijker.opdrachten, QStringList{QStringLiteral("toon:") + help + QStringLiteral("index.htm")});
    EXPECT_TRUE(ui.messages().isEmpty());

    const struct {
        int16_t pagina;
        int16_t anker;
        const char* bestand;
    } gevallen[] = {
        {1, -1, "1 Start.htm"}, {12, 3, "12 Twaalf.htm#3"}, {2, 0, "2 A.HTM#0"}, {7, -1, ""}, {7, 4, "#4"},
    };
    for (const auto& g : gevallen) {
        kijker.opdrachten.clear();
        codeHelp::toon_help(g.pagina, g.anker);
        EXPECT_EQ(kijker.opdrachten, QStringList{QStringLiteral("toon:") + help + QString::fromLatin1(g.bestand)})
            << g.pagina;
    }
}

TEST_F(Help, NoViewerRunningStartsOneAndSetsItUp)
{
    std::unique_ptr<TestKijker> kijker;
    // The viewer answers from the first pause after its start on; until its load it reads "bezig".
    codeHippodar::zet_pauzeer_voor_test([&](double s) {
        pauzes.push_back(s);
        if (!kijker && !shell.started.empty()) {
            kijker = std::make_unique<TestKijker>();
            kijker->DDElabel = QStringLiteral("DDElabel");
        } else if (kijker && pauzes.size() == 2) {
            kijker->DDElabel.clear();
        }
    });
    codeHelp::toon_help(12, -1);

    ASSERT_EQ(shell.started.size(), 1u);
    EXPECT_EQ(shell.started[0].program, bin + QStringLiteral("quillora"));
    // The viewer is started with this single argument.
    EXPECT_EQ(shell.started[0].arguments, QStringList{QStringLiteral("/hgiyewt")});
    ASSERT_TRUE(kijker);
    EXPECT_EQ(kijker->opdrachten, (QStringList{"adres:no", "localsearch2:yes", "width:1080", "height:80%",
                                               QStringLiteral("home:") + help + QStringLiteral("index.htm"),
                                               QStringLiteral("toon:") + help + QStringLiteral("12 Twaalf.htm")}));
    // One failed attempt and its pause of a second, the wait for the load, one pause per command.
    ASSERT_GE(pauzes.size(), 3u);
    EXPECT_EQ(pauzes[0], 1.0);
    // One pause after the failed first attempt, two while waiting for the load, then one for each
    // of the six commands.
    EXPECT_EQ(pauzes.size(), 1u + 2u + 6u);
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(Help, MissingProgramAndNoLinkAreReported)
{
    QFile::remove(bin + QStringLiteral("quillora"));
    codeHelp::toon_help(0, -1);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Om de Help te kunnen gebruiken moet de Quillora in de map '")
                                         + bin + QStringLiteral(" ' staan")});
    EXPECT_TRUE(shell.started.empty());

    // The upper-case name is still found and started, so the lookup ignores case.
    ASSERT_TRUE(testfiles::write_bytes(bin + QStringLiteral("QUILLORA"), "#"));
    codeHelp::toon_help(0, -1);
    ASSERT_EQ(shell.started.size(), 1u);
    EXPECT_EQ(shell.started[0].program, bin + QStringLiteral("QUILLORA"));
    // With no viewer answering, 29 pauses of one second pass before the link failure is reported.
    EXPECT_EQ(pauzes, std::vector<double>(29, 1.0));
    EXPECT_EQ(ui.messages().last(), QStringLiteral("Geen link established\r\nStart de Quillora handmatig."));
}

TEST_F(Help, AViewerThatStaysBusyHoldsEachCommandTenSecondsAtMost)
{
    TestKijker kijker;
    kijker.leegt_item = false;
    codeHelp::toon_help(1, -1);
    EXPECT_EQ(kijker.opdrachten, QStringList{QStringLiteral("toon:") + help + QStringLiteral("1 Start.htm")});
    // One pause for the ready viewer, then 0.2 seconds a request until more than 10 seconds went by.
    EXPECT_EQ(pauzes.size(), 1u + 50u);
    EXPECT_EQ(codeHelp::QuilloraDDElabel_Caption, QStringLiteral("bezig"));
}
