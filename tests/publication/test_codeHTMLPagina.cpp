/*
 * Tests the page frame around an HTML table. html_paginakop and html_paginavoet append lines to a
 * page list and are called as a pair. Without a template they write a full page with a linked or
 * inline stylesheet. With a template they take its style elements, the body up to the table marker
 * and the tail after it; in body-only mode they take only the body content. Text blocks, the
 * officials lists and the elimination-code legend are also covered.
 */
#include "core/codeHippodar.h"
#include "core/codeHippodarDisciplines.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarVertaal.h"
#include "model/tROOSTERINFO.h"
#include "output/Uitvoeropties.h"
#include "platform/FlexGrid.h"
#include "platform/TextFile.h"
#include "publication/codeHTMLPagina.h"
#include "publication/codePublicatielijst.h"
#include "support/SchoneToestand.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codeHTML;
using namespace codeHippodar;

namespace {

const QString MARKER = QStringLiteral("<!--##tabel##-->");

class HTMLPagina : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        paden[PAD_HTML] = map.path() + QStringLiteral("/HTML/");
        QDir().mkpath(paden[PAD_HTML]);
        // The output kind decides whether a stylesheet file is linked by name.
        Uitvoeropties::uitvoersoort = QStringLiteral("html_uitslag");
        publicatie_instellingen.html_uitslag_stylesheet = QStringLiteral("hippodar.css");
        versie = QStringLiteral("3.5.1");
        lic_naam = QStringLiteral("R&PV 'De Ruiters'");
        // The clock stays fixed for every test here; TearDown must hand it back so that later
        // tests see real time.
        zet_klok_voor_test(QDateTime(QDate(2026, 5, 9), QTime(14, 3, 7)));
    }
    void TearDown() override
    {
        zet_klok_voor_test(std::nullopt);
        SchoneToestand::TearDown();
    }
    // Writes the template bytes, points the template setting at the file and returns its path.
    QString sjabloon(const QByteArray& inhoud)
    {
        const QString pad = map.filePath(QStringLiteral("sjabloon.htm"));
        EXPECT_TRUE(testfiles::write_bytes(pad, inhoud));
        publicatie_instellingen.html_uitslag_sjabloon = pad;
        return pad;
    }
    QTemporaryDir map;
    QStringList pagina, meldingen;
};

// The page is compared byte for byte with a stored page.
TEST_F(HTMLPagina, WholePageWithoutTemplateMatchesTheGoldenFile)
{
    ASSERT_TRUE(testfiles::write_bytes(paden[PAD_HTML] + QStringLiteral("hippodar.css"), "BODY{}"));
    html_paginakop(pagina, QStringLiteral("Proef L & <M>"), false, false, meldingen);
    pagina << QStringLiteral("<table></table>");
    html_paginavoet(pagina, false, meldingen);
    EXPECT_EQ(textfile::encode_lines(pagina),
              testfiles::read_bytes(QStringLiteral(VELDORINE_FIXTURES "/publication/pagina_zonder_sjabloon.htm")));
    // A linked stylesheet is queued for upload as its path followed by a tab.
    EXPECT_EQ(codePublicatielijst::lstFTPfilesIntern, QStringList{paden[PAD_HTML] + QStringLiteral("hippodar.css\t")});
    EXPECT_TRUE(meldingen.isEmpty());
}

// When inlined, the whole stylesheet stays one list entry, line breaks included. With no title
// there is no title element, and inline mode writes no link.
TEST_F(HTMLPagina, InlineStylesheetStandsInTheHeadAndAMissingOneWritesNothing)
{
    ASSERT_TRUE(testfiles::write_bytes(paden[PAD_HTML] + QStringLiteral("hippodar.css"), "BODY{\r\ncolor:red;}"));
    html_paginakop(pagina, QString(), true, false, meldingen);
    const qsizetype stijl = pagina.indexOf(QStringLiteral("<style>"));
    ASSERT_GE(stijl, 0);
    EXPECT_EQ(pagina[stijl + 1], "BODY{\r\ncolor:red;}");
    EXPECT_EQ(pagina[stijl + 2], "</style>");
    EXPECT_FALSE(pagina.join(u'\n').contains(QStringLiteral("<title>")));
    EXPECT_FALSE(pagina.join(u'\n').contains(QStringLiteral("<link")));

    pagina.clear();
    // A missing stylesheet writes no style block and queues nothing.
    publicatie_instellingen.html_uitslag_stylesheet = QStringLiteral("weg.css");
    html_paginakop(pagina, QString(), true, false, meldingen);
    EXPECT_FALSE(pagina.contains(QStringLiteral("<style>")));
    EXPECT_TRUE(codePublicatielijst::lstFTPfilesIntern.isEmpty());
}

// Under another output kind the link is still written, but with an empty href.
TEST_F(HTMLPagina, OtherOutputKindLinksNoFile)
{
    Uitvoeropties::uitvoersoort = QStringLiteral("xls_uitslag");
    html_paginakop(pagina, QString(), false, false, meldingen);
    EXPECT_TRUE(pagina.contains(QStringLiteral("<link href='' rel='stylesheet' type='text/css'>")));
}

// Surrounding spaces and mixed-case tags are accepted. The head copies the style elements, and its
// last line is the body's opening tag plus everything up to the marker. The foot adds the rest. A
// template's stylesheet is not queued.
TEST_F(HTMLPagina, TemplateWrapsTheTableWithItsStyleBodyAndTail)
{
    sjabloon("  <HTML><Head><title>t</title><style>td{}</style><style>th{}</style></HEAD>\r\n"
             "<Body class='b'><h1>Kop</h1><!--##tabel##--><p>staart</p></BODY></HTML>  ");
    html_paginakop(pagina, QStringLiteral("T"), false, false, meldingen);
    EXPECT_TRUE(pagina.contains(QStringLiteral("<style>td{}</style>")));
    EXPECT_FALSE(pagina.join(u'\n').contains(QStringLiteral("<link")));
    EXPECT_EQ(pagina.last(), "<Body class='b'><h1>Kop</h1>");
    html_paginavoet(pagina, false, meldingen);
    EXPECT_EQ(pagina.last(), "<p>staart</p></BODY></HTML>");
    EXPECT_TRUE(codePublicatielijst::lstFTPfilesIntern.isEmpty());

    pagina.clear();
    // In body-only mode only the body content before and after the marker is kept.
    html_paginakop(pagina, QStringLiteral("T"), false, true, meldingen);
    html_paginavoet(pagina, true, meldingen);
    EXPECT_EQ(pagina, (QStringList{QStringLiteral("<h1>Kop</h1>"), QStringLiteral("<p>staart</p>")}));
    EXPECT_TRUE(meldingen.isEmpty());
}

// A template lacking a body or the marker is treated as absent, and the page falls back to the
// pagina div frame.
TEST_F(HTMLPagina, TemplateWithoutBodyOrMarkerCountsAsNone)
{
    for (const QByteArray& inhoud : {QByteArray("<html><head><style>x</style></head><body>geen marker</body></html>"),
                                    QByteArray("<div><!--##tabel##--></div>")}) {
        sjabloon(inhoud);
        pagina.clear();
        html_paginakop(pagina, QString(), false, true, meldingen);
        html_paginavoet(pagina, true, meldingen);
        EXPECT_EQ(pagina.first(), "<div id='pagina'>");
        EXPECT_EQ(pagina.last(), "</div>");
    }
}

// Head and foot each report the missing template with the same message, and the page is then
// written as it would be without a template.
TEST_F(HTMLPagina, MissingTemplateIsReportedByHeadAndFootAndThePageWrittenWithout)
{
    const QString pad = map.filePath(QStringLiteral("weg.htm"));
    publicatie_instellingen.html_uitslag_sjabloon = pad;
    html_paginakop(pagina, QString(), false, false, meldingen);
    html_paginavoet(pagina, false, meldingen);
    const QString melding = QStringLiteral("De html-sjabloon '") + pad + QStringLiteral("' is niet aangetroffen.");
    EXPECT_EQ(meldingen, (QStringList{melding, melding}));
    EXPECT_EQ(pagina.last(), "</html>");
    // A blank template name reads as empty and adds no message, so the count stays at two.
    EXPECT_EQ(lees_html_sjabloon(QStringLiteral("   "), meldingen), "");
    EXPECT_EQ(meldingen.size(), 2);
}

// In English the credit line shows only the first two parts of the version, linked to
// html_voetlink in a new window.
TEST_F(HTMLPagina, BodyOnlyWithoutTemplateAndTheEnglishCreditLine)
{
    uitvoertaal = QStringLiteral("EN");
    html_paginakop(pagina, QStringLiteral("T"), false, true, meldingen);
    html_paginavoet(pagina, true, meldingen);
    EXPECT_EQ(pagina, (QStringList{QStringLiteral("<div id='pagina'>"), QStringLiteral("<div id='reclame'>"),
                                   QStringLiteral("Made with Hippodar 3.5 software (<a href='") + html_voetlink
                                       + QStringLiteral("' target='_blank'>www.example.com</a>)"),
                                   QStringLiteral("</div>"), QStringLiteral("</div>")}));
}

// Character 7 separates lines: each inner one becomes a br tag with CRLF, and trailing ones are
// dropped. The blank text adds no block of its own.
TEST_F(HTMLPagina, TextBlockDropsTrailingLineMarksAndBlankTexts)
{
    const QChar zeven(7);
    html_tekstblok(pagina, QStringLiteral("Welkom<b>!</b>") + zeven + QStringLiteral("Regel 2") + zeven + zeven,
                   QStringLiteral("intro"));
    html_tekstblok(pagina, QStringLiteral("   "), QStringLiteral("leeg"));
    EXPECT_EQ(pagina, (QStringList{QStringLiteral("<div id='intro'>"), QStringLiteral("Welkom<b>!</b><br>\r\nRegel 2"),
                                   QStringLiteral("</div>"), QStringLiteral("<br>")}));
}

// Officials appear only when their flags are on. Names are HTML-escaped, and positions without a
// name are left out.
TEST_F(HTMLPagina, OfficialsByDiscipline)
{
    tROOSTERINFO info;
    // rcom 0 is a dressage method, so judges and writers are listed per position.
    info.rcom = 0; // a dressage method
    ASSERT_EQ(discipline_van_ringtype(info.rcom), "D");
    info.rjp[1] = QStringLiteral("C");
    info.rjn[1] = QStringLiteral("A. de <Vries>");
    info.rjp[3] = QStringLiteral("M");
    info.rjn[3] = QStringLiteral("B. Bos");
    info.rsch[2] = QStringLiteral("S. Pen");
    info.rjp[2] = QStringLiteral("H");
    info.rtoen[1] = QStringLiteral("T. Oezicht");

    html_juryleden(info, pagina);
    EXPECT_TRUE(pagina.isEmpty()) << "the flag is off";
    publicatie_instellingen.juryledenvermeldenvlag = true;
    publicatie_instellingen.schrijversvermeldenvlag = true;
    html_juryleden(info, pagina);
    html_schrijvers(info, pagina);
    // The supervisor is written in a div that reuses the juryleden id.
    html_toezichthouder(info, pagina);
    EXPECT_EQ(pagina,
              (QStringList{QStringLiteral("<div id='juryleden'>"),
                           vertaal(QStringLiteral("Jury bij")) + QStringLiteral(" C: A. de &lt;Vries&gt;<br>"),
                           vertaal(QStringLiteral("Jury bij")) + QStringLiteral(" M: B. Bos<br>"), QStringLiteral("</div>"),
                           QStringLiteral("<br>"), QStringLiteral("<div id='schrijvers'>"),
                           vertaal(QStringLiteral("Schrijver bij")) + QStringLiteral(" H: S. Pen<br>"),
                           QStringLiteral("</div>"), QStringLiteral("<br>"), QStringLiteral("<div id='juryleden'>"),
                           vertaal(QStringLiteral("Toezichthouder")) + QStringLiteral(": T. Oezicht<br>"),
                           QStringLiteral("</div>"), QStringLiteral("<br>")}));

    pagina.clear();
    tROOSTERINFO springen;
    // For jumping (rcom 1) the judges' div stays empty with no break after it, and the writer is
    // listed without a position.
    springen.rcom = 1;
    springen.rsch[2] = QStringLiteral("S. Pen");
    html_juryleden(springen, pagina);
    html_schrijvers(springen, pagina);
    EXPECT_EQ(pagina, (QStringList{QStringLiteral("<div id='juryleden'>"), QStringLiteral("</div>"),
                                   QStringLiteral("<div id='schrijvers'>"),
                                   vertaal(QStringLiteral("Schrijver")) + QStringLiteral(": S. Pen<br>"),
                                   QStringLiteral("</div>"), QStringLiteral("<br>")}));
}

// The legend appears only when a grid cell holds an elimination code. "uit2" is shown capitalised
// with its meaning, five lines in all.
TEST_F(HTMLPagina, LegendOnlyWhenTheGridHoldsAnEliminationCode)
{
    init_kolomnummers();
    grdRooster().setCols(kolommen.laatste + 1);
    grdRooster().setRows(2);
    html_uitcodes(pagina, 0);
    EXPECT_TRUE(pagina.isEmpty());
    grdRooster().setTextMatrix(1, kolommen.a[1], QStringLiteral("uit2"));
    html_uitcodes(pagina, 0);
    ASSERT_EQ(pagina.size(), 5);
    EXPECT_EQ(pagina[0], "<div id='uitcodes'>");
    EXPECT_TRUE(pagina[2].startsWith(QStringLiteral("Uitsluitingsredenen: Uit2 = ")));
    EXPECT_EQ(pagina[4], "</div>");
}

} // namespace
