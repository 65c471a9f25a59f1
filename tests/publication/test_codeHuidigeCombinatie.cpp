/*
 * Tests publiceer_huidige_combinatie, which writes a live HTML page and its stylesheet into the
 * shared folder from the rows of the schedule grid that carry a mark in the live column. The
 * Livepagina fixture points the base and shared paths into a temporary directory, switches live
 * display on, fills the header row with the score captions and fixes the clock. rij then appends
 * one row per combination. Each test fills rows, publishes and compares the written bytes with
 * golden fixture files. LivepaginaDressuur adds a dressage schedule whose judge scores are
 * incomplete, plus an existing page, to check the question to the secretary, cancelling and timer
 * ticks.
 */
#include "publication/codeHuidigeCombinatie.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarRoostergrids.h"
#include "model/codeHippodarJuryScorestring.h"
#include "model/tROOSTERINFO.h"
#include "platform/FlexGrid.h"
#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <functional>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codeHippodar;
using namespace codeHuidigeCombinatie;

namespace {

// Reads a fixture from the publication subfolder under VELDORINE_FIXTURES; the tests compare bytes
// exactly, so line endings and encoding in the fixture matter.
QByteArray golden(const char* naam)
{
    return testfiles::read_bytes(QStringLiteral(VELDORINE_FIXTURES "/publication/") + QString::fromLatin1(naam));
}

class Livepagina : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        init_kolomnummers();
        // The paths end in a slash because the code appends file names to them directly.
        paden[PAD_DOCUMENTENBASIS] = map.path() + u'/';
        paden[PAD_GEDEELD] = map.path() + QStringLiteral("/GEDEELD/");
        // Only the shared folder is created; the page and the stylesheet are both expected inside
        // it.
        QDir().mkpath(paden[PAD_GEDEELD]);
        pagina = paden[PAD_GEDEELD] + QStringLiteral("huidigecombinatie.htm");
        css = paden[PAD_GEDEELD] + QStringLiteral("huidigecombinatie.css");
        // Live display on and schedule 3; individual tests turn rooster_toon_live off to check
        // that nothing is written.
        rooster_toon_live = 1;
        roosternummer = 3;
        roosterinfo.rdis = QStringLiteral("S");
        roosterinfo.roms = QStringLiteral("Springen B & L");
        FlexGrid& g = grdRooster();
        // One column past kolommen.laatste, so every index set by init_kolomnummers is valid; row
        // 0 is the header whose captions the page may show.
        g.setCols(kolommen.laatste + 1);
        g.setRows(1);
        g.setTextMatrix(0, kolommen.a[1], QStringLiteral("Strafp."));
        g.setTextMatrix(0, kolommen.a[2], QStringLiteral("Tijd"));
        g.setTextMatrix(0, kolommen.b[1], QStringLiteral("Extra"));
        // A fixed clock makes any time stamp reproducible, for example the label text in the timer
        // test; TearDown clears it again with nullopt.
        zet_klok_voor_test(QDateTime(QDate(2026, 5, 9), QTime(14, 3, 7)));
    }
    void TearDown() override
    {
        zet_klok_voor_test(std::nullopt);
        SchoneToestand::TearDown();
    }
    // Appends one combination row; the horse name is derived from the entry number ("Paard 2" for
    // inr "2"), and the club name and the discipline title carry markup characters so the golden
    // output covers how they are written.
    static void rij(const QString& live, const QString& inr, const QString& ruiter, const QString& a1 = {},
                    const QString& a2 = {})
    {
        FlexGrid& g = grdRooster();
        // Rows() is read before growing, so r is the index of the new row: with only the header
        // present the first call fills row 1.
        const int r = g.Rows();
        g.setRows(r + 1);
        g.setTextMatrix(r, kolommen.live, live);
        g.setTextMatrix(r, kolommen.inr, inr);
        g.setTextMatrix(r, kolommen.ruiter, ruiter);
        g.setTextMatrix(r, kolommen.paard, QStringLiteral("Paard ") + inr);
        g.setTextMatrix(r, kolommen.vereniging, QStringLiteral("RV <Ons> Genoegen"));
        g.setTextMatrix(r, kolommen.a[1], a1);
        g.setTextMatrix(r, kolommen.a[2], a2);
    }
    QByteArray geschreven() const { return testfiles::read_bytes(pagina); }

    // The temporary directory and everything written into it are removed when the fixture is
    // destroyed.
    QTemporaryDir map;
    QString pagina, css;
    RecordingMainWindowServices venster;
    ScriptedUi ui;
};

TEST_F(Livepagina, OnlyLiveWithOneKeptColumn)
{
    // Row 1 is unmarked but scored, row 2 is marked in capitals, and row 3 is marked "new"; its
    // number is then overwritten.
    rij(QString(), QStringLiteral("1"), QStringLiteral("Anna"), QStringLiteral("4"));
    rij(QStringLiteral("LIVE"), QStringLiteral("2"), QStringLiteral("Bert"));
    rij(QStringLiteral("new"), QStringLiteral("9"), QStringLiteral("Gone"));
    grdRooster().setTextMatrix(3, kolommen.inr, QStringLiteral("x")); // the NEW number no row carries
    grdRooster().setTextMatrix(3, kolommen.live, QStringLiteral("new"));
    grdRooster().setTextMatrix(2, kolommen.inr, QStringLiteral("2"));
    // An empty argument is the ordinary call; the string "empty" is used further down for the
    // closing call.
    publiceer_huidige_combinatie(QString());
    EXPECT_EQ(geschreven(), golden("huidigecombinatie_live.htm"));
}

TEST_F(Livepagina, BothBlocksAndTheStylesheet)
{
    // One row marked "new" with two score cells and one marked "live" with one, so the golden page
    // holds both blocks.
    rij(QStringLiteral("new"), QStringLiteral("7"), QStringLiteral("Carla"), QStringLiteral("0"), QStringLiteral("61,20"));
    rij(QStringLiteral("live"), QStringLiteral("5"), QStringLiteral("Dirk"), QStringLiteral("4"));
    publiceer_huidige_combinatie(QString());
    EXPECT_EQ(geschreven(), golden("huidigecombinatie_beide.htm"));
    // With no stylesheet present, publishing writes one that must match the fixture byte for byte.
    EXPECT_EQ(testfiles::read_bytes(css), golden("huidigecombinatie.css"));
    // Nothing was asked or shown, because the grid holds no dressage scores to check.
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(Livepagina, NoMarksAndAnExistingStylesheetKept)
{
    // A stylesheet written beforehand must survive unchanged, so an existing file is never
    // replaced.
    ASSERT_TRUE(testfiles::write_bytes(css, "BODY{color:red}"));
    rij(QString(), QStringLiteral("1"), QStringLiteral("Anna"), QStringLiteral("4"));
    publiceer_huidige_combinatie(QString());
    EXPECT_EQ(geschreven(), golden("huidigecombinatie_geen.htm"));
    EXPECT_EQ(testfiles::read_bytes(css), "BODY{color:red}");
}

TEST_F(Livepagina, MinimizedOrLiveOffWritesNothingAndSwitchingOffLeavesTheEmptyPage)
{
    rij(QStringLiteral("live"), QStringLiteral("1"), QStringLiteral("Anna"));
    // Minimized first, then live display off: neither call may create the page or the stylesheet.
    venster.geminimaliseerd = true;
    publiceer_huidige_combinatie(QString());
    venster.geminimaliseerd = false;
    rooster_toon_live = 0;
    publiceer_huidige_combinatie(QString());
    EXPECT_FALSE(QFileInfo::exists(pagina));
    EXPECT_FALSE(QFileInfo::exists(css));

    rooster_toon_live = 1;
    publiceer_huidige_combinatie(QString());
    // The live display is on again, so the first call writes the page; the "empty" call then
    // replaces it with the empty page.
    publiceer_huidige_combinatie(QStringLiteral("empty")); // the View flag switched off ...
    rooster_toon_live = 0;
    publiceer_huidige_combinatie(QString()); // ... and the page after it writes nothing
    EXPECT_EQ(geschreven(), golden("huidigecombinatie_leeg.htm"));
    // The empty page has eight CRLF pairs, so it is written with Windows line endings.
    EXPECT_EQ(geschreven().count("\r\n"), 8);
}

class LivepaginaDressuur : public Livepagina {
protected:
    void SetUp() override
    {
        Livepagina::SetUp();
        roosterinfo.rdis = QStringLiteral("D");
        // Two judges (rajl 2) while only one judge score is stored below, which leaves the scores
        // incomplete.
        roosterinfo.rajl = 2;
        rij(QStringLiteral("live"), QStringLiteral("4"), QStringLiteral("Eva"), QStringLiteral("61,5"));
        // The record for entry 4 is tab-separated key:value pairs, indexed by entry number.
        regelrecords[4] = QStringLiteral("na:Eva\tpa:Bles");
        zet_scores_dressuur(4, roosternummer, QStringLiteral("1_s:20")); // one judge of two
        // A page holding "oud" lets the tests see whether publishing overwrote it.
        ASSERT_TRUE(testfiles::write_bytes(pagina, "oud"));
    }
};

TEST_F(LivepaginaDressuur, TheSecretaryIsAskedAndCancelKeepsTheOldPage)
{
    // The scripted UI answers Cancel to the single question, so the page must stay as it was.
    ui.answer(vb::vbCancel);
    publiceer_huidige_combinatie(QString());
    EXPECT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(geschreven(), "oud");
    publiceer_huidige_combinatie(QStringLiteral("empty")); // closing asks nothing
    EXPECT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(geschreven(), golden("huidigecombinatie_leeg.htm"));
}

TEST_F(LivepaginaDressuur, ATimerTickWritesOnAndReportsOnTheLabel)
{
    // A timer call asks nothing and writes the page anyway; the missing jury points go to the FTP
    // label, prefixed by the fixed clock time, in colour value 192.
    publiceer_huidige_combinatie(QString(), Aanroep::Timer);
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_TRUE(geschreven().contains("Eva"));
    EXPECT_EQ(venster.ftplabel, "14:03:07 Niet alle jurypunten ingevuld");
    EXPECT_EQ(venster.ftplabel_kleur, 192);
}

// TikkendeUi overrides msgbox so that tijdens runs while the question is open, before the scripted
// answer is returned.
TEST_F(LivepaginaDressuur, ATickWhileTheQuestionIsOpenDoesNothing)
{
    // The question box runs the timers on; the tick that comes in meanwhile must leave the page alone.
    struct TikkendeUi : ScriptedUi {
        std::function<void()> tijdens;
        int msgbox(const QString& prompt, int buttons, const QString& title) override
        {
            tijdens();
            return ScriptedUi::msgbox(prompt, buttons, title);
        }
    } tikkend;
    bool getikt = false;
    tikkend.tijdens = [&] {
        // This timer call nests inside the ordinary call that is waiting on the question.
        publiceer_huidige_combinatie(QString(), Aanroep::Timer);
        getikt = true;
    };
    tikkend.answer(vb::vbCancel);
    publiceer_huidige_combinatie(QString());
    // The tick did run, yet the page is still "oud" and the label is empty, so the nested call
    // changed nothing.
    EXPECT_TRUE(getikt);
    EXPECT_EQ(geschreven(), "oud");
    EXPECT_TRUE(venster.ftplabel.isEmpty());
}

} // namespace
