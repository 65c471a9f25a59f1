/*
 * Tests the HTML result-page export. uitslag_naar_HTM reads the schedule grid and record lines
 * and, unless run automatically, asks through the options window and a save dialog. It then writes
 * the page and a copy named after the ring, opens it, lists the files for upload and reports on
 * the FTP label; lege_uitslag_naar_HTM writes an empty ring page. The fixture fixes the clock, the
 * folders, a jumping schedule numbered 7 and an FTP setup. Helpers add grid rows and read a page
 * back as striping classes and rider numbers.
 */
#include "publication/codeHTMLUitslag.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/tFTPINSTELLINGEN.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "output/Uitvoeropties.h"
#include "platform/FlexGrid.h"
#include "platform/TextFile.h"
#include "publication/codePublicatielijst.h"
#include "publication/codeWebPublicatie.h"
#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QDir>
#include <ostream>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codeHippodar;

// gtest finds PrintTo by argument-dependent lookup, so these overloads must live in Qt's namespace
// for failing QString and QStringList values to be printed as text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join(QStringLiteral(" | ")).toStdString() << ']'; }
QT_END_NAMESPACE

namespace {

class HTMLUitslag : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        init_kolomnummers();
        zet_klok_voor_test(QDateTime(QDate(2026, 5, 1), QTime(9, 5, 7)));
        paden[PAD_HTML] = map.path() + QStringLiteral("/HTML/");
        paden[PAD_LIJSTEN] = map.path() + QStringLiteral("/LIJSTEN/");
        QDir().mkpath(paden[PAD_HTML]);
        QDir().mkpath(paden[PAD_LIJSTEN]);
        werkkopie_pad = map.path() + QStringLiteral("/werkkopie.txt");
        roosternummer = 7;
        roosterinfo.rid = QStringLiteral("R1");
        roosterinfo.roms = QStringLiteral("Springen L");
        roosterinfo.rdis = QStringLiteral("S");
        roosterinfo.rcom = 2;
        roosterinfo.rring = QStringLiteral("3");
        roosterinfo.rtype = QStringLiteral("Ring");
        roosterinfo.rhcapu = 1;
        roosterinfo.rhcap = QStringLiteral("*L/B*");
        // 33 columns and only the caption row; each test adds its entries with rij.
        grdRooster().setCols(33);
        grdRooster().setRows(1);
        grdRooster().setTextMatrix(0, kolommen.nr, QStringLiteral("nr."));
        // The options window is replaced by a callback that cancels when opties_annuleren is set.
        Uitvoeropties::registreer_uitvoeropties_venster([](QWidget*) { geannuleerd = opties_annuleren; });
        auto& f = codeFTP::ftp_instellingen;
        f.ftp_url = QStringLiteral("ftp.example.org");
        f.ftp_username = QStringLiteral("ring");
        f.ftp_password = QStringLiteral("geheim");
        f.ftp_doeldiruitslagen = QStringLiteral("uitslagen");
    }
    void TearDown() override
    {
        // The static flag and the registered callback outlive a single test, so both are reset
        // here along with the FTP settings and the clock.
        Uitvoeropties::registreer_uitvoeropties_venster(nullptr);
        codeFTP::reset_ftp_instellingen();
        zet_klok_voor_test(std::nullopt);
        opties_annuleren = false;
        SchoneToestand::TearDown();
    }

    // A grid row: entry number, record ("key:value|..."), penalties and time of round 1.
    static void rij(int inr, const QString& record, const QString& fouten, const QString& tijd)
    {
        FlexGrid& g = grdRooster();
        const int r = g.Rows();
        g.setRows(r + 1);
        g.setTextMatrix(r, kolommen.nr, QString::number(r));
        // Entry number 0 adds a pause row marked "P" and stores no record.
        g.setTextMatrix(r, kolommen.inr, inr ? QString::number(inr) : QStringLiteral("P"));
        g.setTextMatrix(r, kolommen.ruiter, QStringLiteral("Ruiter %1").arg(inr));
        g.setTextMatrix(r, kolommen.a[1], fouten);
        g.setTextMatrix(r, kolommen.a[2], tijd);
        if (inr)
            regelrecords[size_t(inr)] = QString(record).replace(u'|', u'\t');
    }
    // Nine starters besides one HC entry (three prize places): a tie for first and one for third;
    // entry 9 rides HC.
    static void negen_starters()
    {
        // Times for entries 1 to 10: entries 1 and 2 tie at 60, and 3 and 4 tie at 62. Entry 9's
        // 50 is the fastest, but it rides HC.
        const char* tijden[] = {"60", "60", "62", "62", "70", "71", "72", "73", "50", "74"};
        for (int i = 1; i <= 10; ++i)
            rij(i, i == 9 ? QStringLiteral("sk:L|ca:B|rhc:R1(1)") : QStringLiteral("sk:L|ca:B"), QStringLiteral("0"),
                QString::fromLatin1(tijden[i - 1]));
    }
    static QStringList lees(const QString& pad) { return textfile::read_lines(pad).lines; }
    // The entry rows of a page: their classes and rider cells.
    static QStringList rijen(const QStringList& pagina)
    {
        // A separator row becomes "-". A striped row becomes its class without "rij-" plus the
        // rider number, for example "oneven 1".
        QStringList uit;
        for (const QString& l : pagina) {
            if (l == u"<tr><td>&nbsp;</td></tr>")
                uit << QStringLiteral("-");
            else if (l.startsWith(u"<tr class='rij-oneven'>") || l.startsWith(u"<tr class='rij-even'>"))
                uit << l.section(u'\'', 1, 1).mid(4) + u' ' + l.section(QStringLiteral("Ruiter "), 1).section(u'<', 0, 0);
        }
        return uit;
    }
    QString pagina007() const { return paden[PAD_HTML] + QStringLiteral("uitslag007.html"); }
    QString ringpagina() const { return paden[PAD_HTML] + QStringLiteral("uitslag_ring3.html"); }

    // Static, so the capture-less options callback can read it.
    static inline bool opties_annuleren = false;
    QTemporaryDir map;
    ScriptedUi ui;
    RecordingMainWindowServices diensten;
};

} // namespace

TEST_F(HTMLUitslag, ProposedNames)
{
    struct Geval {
        int16_t naamgeving;
        int16_t nummer;
        const char* vast;
        const char* verwacht;
    };
    // Naming 0 uses "uitslag" and the last three digits of the schedule number, zero-padded (1234
    // gives 234). Naming 1 adds the description with its slash dropped. Naming 2 takes the fixed
    // name and falls back to naming 0 when that name is blank.
    const Geval gevallen[] = {
        {0, 7, "", "uitslag007.html"},
        {0, 1234, "", "uitslag234.html"},
        {1, 7, "", "uitslag007 Springen L ring 34.html"},
        {2, 7, "ring1", "ring1.html"},
        {2, 7, "  ", "uitslag007.html"},
        {2, 7, "../../etc/x", "etc.x.html"},
    };
    roosterinfo_regel = QStringLiteral("rnr:7\troms:Springen L ring 3/4\t");
    for (const Geval& g : gevallen) {
        publicatie_instellingen.html_naamgevinguitslag = g.naamgeving;
        publicatie_instellingen.html_vastenaamuitslag = QString::fromLatin1(g.vast);
        roosternummer = g.nummer;
        const QString naam = codeHTMLUitslag::voorgestelde_naam(QStringLiteral("/m/"));
        EXPECT_TRUE(naam.startsWith(QStringLiteral("/m/"))) << g.verwacht;
        EXPECT_FALSE(naam.mid(3).contains(u'/')) << naam.toStdString();
        // For the climbing name only the absence of slashes is checked.
        if (QString::fromLatin1(g.verwacht) != u"etc.x.html") {
            EXPECT_EQ(naam, QStringLiteral("/m/") + QString::fromLatin1(g.verwacht));
        }
    }
}

TEST_F(HTMLUitslag, QuickButtonWritesPageAndRingCopyAndOpensIt)
{
    negen_starters();
    publicatie_instellingen.aanvangstijdvermeldenvlag = true;
    roosterinfo.rdatum = QStringLiteral("01-05-2026");
    roosterinfo.rbty = QStringLiteral("10:00");
    // The scripted save dialog returns the proposed name.
    ui.pick_file(pagina007());
    codeHTMLUitslag::uitslag_naar_HTM(nullptr, false, true, 0, 0);
    ASSERT_FALSE(ui.shown().empty());
    const auto& dialoog = ui.shown().back();
    EXPECT_EQ(dialoog.prompt, QStringLiteral("Uitslagen | Opslaan als HTML"));
    EXPECT_EQ(dialoog.file_name, pagina007());
    EXPECT_EQ(dialoog.filter, QStringLiteral("HTML bestanden [html]|*.html"));
    const QStringList pagina = lees(pagina007());
    ASSERT_FALSE(pagina.isEmpty());
    // The ring copy is identical to the page.
    EXPECT_EQ(lees(ringpagina()), pagina);
    EXPECT_EQ(diensten.geopend, QStringList{pagina007()});
    EXPECT_EQ(diensten.ftplabel, QString());
    EXPECT_EQ(Uitvoeropties::uitvoersoort, QStringLiteral("html_uitslag"));
    EXPECT_TRUE(publicatie_instellingen.ruiternaamkolomvlag);
    EXPECT_TRUE(publicatie_instellingen.diernaamkolomvlag);
    EXPECT_EQ(paden[PAD_HTML], map.path() + QStringLiteral("/HTML/"));
    // The schedule text: description, an empty line, the ring, the date and the start time.
    EXPECT_TRUE(pagina.join(u'\n').contains(QStringLiteral(
        "<div id='roostertekst'>\nSpringen L<br>\n<br>\nRing 3<br>\nDatum: 01-05-2026<br>\nAanvang: 10:00\n</div>")))
        << pagina.join(u'\n').toStdString();
    // All combinations, the HC one left out without disturbing the striping, one separator.
    EXPECT_EQ(rijen(pagina), QStringList({"oneven 1", "even 2", "oneven 3", "even 4", "-", "oneven 5", "even 6",
                                          "oneven 7", "even 8", "oneven 10"}));
    // Both the page and the ring copy are listed internally for upload.
    EXPECT_EQ(codePublicatielijst::lstFTPfilesIntern.filter(QStringLiteral("uitslag")).size(), 2);
}

TEST_F(HTMLUitslag, CancelInEitherDialogWritesNothing)
{
    negen_starters();
    opties_annuleren = true;
    // The first run is cancelled in the options window, the second in the save dialog.
    codeHTMLUitslag::uitslag_naar_HTM(nullptr, false, true, 0, 0);
    opties_annuleren = false;
    ui.cancel_file();
    codeHTMLUitslag::uitslag_naar_HTM(nullptr, true, true, 0, 0);
    EXPECT_TRUE(QDir(paden[PAD_HTML]).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(diensten.geopend.isEmpty());
    EXPECT_TRUE(codePublicatielijst::lstFTPfilesExtern.isEmpty());
    EXPECT_EQ(diensten.ftplabel, QString()); // the local run clears it before the dialogs
    // The label colour is 192 even though no file was written.
    EXPECT_EQ(diensten.ftplabel_kleur, 192);
}

TEST_F(HTMLUitslag, SelectionsStopAtTheirRanks)
{
    negen_starters();
    struct Geval {
        int16_t selectie;
        QStringList verwacht;
    };
    // Selection values 1 and 2 stop after the tied prize places (entries 1 to 4); value 4 stops
    // after the first two.
    const Geval gevallen[] = {
        {1, {"oneven 1", "even 2", "oneven 3", "even 4"}},
        {2, {"oneven 1", "even 2", "oneven 3", "even 4"}},
        {4, {"oneven 1", "even 2"}},
    };
    for (const Geval& g : gevallen) {
        publicatie_instellingen.uitslag_combinatiesvlag = g.selectie;
        codeHTMLUitslag::uitslag_naar_HTM(nullptr, true, false, 0, 0);
        EXPECT_EQ(rijen(lees(pagina007())), g.verwacht) << g.selectie;
    }
    // An automatic run clears the selection switch and queues page and ring copy, each once while
    // it waits.
    EXPECT_FALSE(publicatie_instellingen.alleen_selectie);
    // Three automatic runs leave only two queued entries, because a file still waiting is not
    // queued again.
    EXPECT_EQ(codePublicatielijst::lstFTPfilesExtern.size(), 2);
    // A queue entry is the path, two tabs and the target folder.
    EXPECT_TRUE(codePublicatielijst::lstFTPfilesExtern.first().endsWith(QStringLiteral("\t\tuitslagen")));
}

TEST_F(HTMLUitslag, StartOrderTablesWhenEveryResultIsAStartList)
{
    negen_starters();
    rij(0, QString(), QString(), QString()); // a pause row
    roosterinfo.rmeet = 1;
    publicatie_instellingen.deelnemersmethc = true;
    // All ten entries appear in grid order with the HC entry included and the pause row left out;
    // exactly one row, Ruiter 3's, is marked LIVE.
    codeHTMLUitslag::uitslag_naar_HTM(nullptr, true, false, 3, 0);
    const QStringList pagina = lees(pagina007());
    EXPECT_EQ(rijen(pagina), QStringList({"oneven 1", "even 2", "oneven 3", "even 4", "oneven 5", "even 6", "oneven 7",
                                          "even 8", "oneven 9", "even 10"}));
    EXPECT_EQ(pagina.filter(QStringLiteral("<b>")).filter(QStringLiteral("gestart")).size(), 0);
    EXPECT_EQ(pagina.filter(QStringLiteral("LIVE")).size(), 1);
    EXPECT_TRUE(pagina.filter(QStringLiteral("LIVE")).value(0).contains(QStringLiteral("Ruiter 3")));
}

TEST_F(HTMLUitslag, AutomaticRunReportsOnTheLabel)
{
    negen_starters();
    // Without a password the automatic run stops before writing. The label carries the fixed
    // clock's time, with the hour unpadded, and the message.
    codeFTP::ftp_instellingen.ftp_password.clear();
    codeHTMLUitslag::uitslag_naar_HTM(nullptr, true, false, 0, 0);
    EXPECT_EQ(diensten.ftplabel, QStringLiteral("9:05:07 Controleer de FTP-instellingen"));
    EXPECT_EQ(diensten.ftplabel_kleur, 192);
    EXPECT_FALSE(QFileInfo::exists(pagina007()));
    EXPECT_TRUE(ui.shown().empty());

    // A page that cannot be written whole is not copied, listed or queued.
    codeFTP::ftp_instellingen.ftp_password = QStringLiteral("geheim");
    // The HTML folder now lies below an existing file, so the page cannot be created.
    paden[PAD_HTML] = map.path() + QStringLiteral("/werkkopie.txt/");
    QFile(werkkopie_pad).open(QIODevice::WriteOnly);
    codeHTMLUitslag::uitslag_naar_HTM(nullptr, true, false, 0, 0);
    EXPECT_EQ(diensten.ftplabel, QStringLiteral("9:05:07 Upload error"));
    EXPECT_TRUE(codePublicatielijst::lstFTPfilesIntern.isEmpty());
    EXPECT_TRUE(codePublicatielijst::lstFTPfilesExtern.isEmpty());
}

TEST_F(HTMLUitslag, EmptyRingPageEndsAfterTheLogo)
{
    // The ring name is trimmed, so " 3 " gives uitslag_ring3.html. The page ends after the logo's
    // closing div without a closing html tag, and only the ring page is queued.
    roosterinfo.rring = QStringLiteral(" 3 ");
    codeHTMLUitslag::lege_uitslag_naar_HTM(nullptr, true, false);
    const QStringList pagina = lees(ringpagina());
    ASSERT_FALSE(pagina.isEmpty());
    EXPECT_EQ(pagina.last(), QStringLiteral("</div>"));
    EXPECT_EQ(pagina.filter(QStringLiteral("</html>")).size(), 0);
    EXPECT_EQ(codePublicatielijst::lstFTPfilesExtern, QStringList{ringpagina() + QStringLiteral("\t\tuitslagen")});
}

TEST_F(HTMLUitslag, AutomaticRunPublishesDespiteMissingMarksAndSaysSo)
{
    roosterinfo.rdis = QStringLiteral("D");
    roosterinfo.rcom = 0;
    // Three judges but only two scores: the automatic run still writes the page, shows no dialog
    // and says on the label that marks are missing.
    roosterinfo.rajl = 3;
    rij(1, QStringLiteral("sk:L|ca:B"), QStringLiteral("65.5"), QString());
    juryscoresregels[1] = QStringLiteral("1_s:65.5\t2_s:66");
    codeHTMLUitslag::uitslag_naar_HTM(nullptr, true, false, 0, 0);
    EXPECT_TRUE(ui.shown().empty());
    EXPECT_EQ(diensten.ftplabel, QStringLiteral("9:05:07 Niet alle jurypunten ingevuld"));
    EXPECT_TRUE(QFileInfo::exists(pagina007()));
}
