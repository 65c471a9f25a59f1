/*
 * Writes the frame of a web result page into a list of lines: the head with meta tags, stylesheet
 * and refresh scripts, the opening of the body, the footer, and fixed sections (free text, judges,
 * scribes, supervisor, code legend). A template is used when the output kind is the HTML result
 * and the template holds "<body" and the table marker. Then the head takes the template's style
 * block, the body opening is the template up to the marker, and the footer is the template after
 * it. Without one, a plain frame with a "pagina" div and a credit line is written. html_paginakop
 * opens what html_paginavoet closes, so sections go between the two calls.
 */
#include "publication/codeHTMLPagina.h"

#include "core/codeFiles.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarDisciplines.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarVertaal.h"
#include "core/codeStringbewerkingen.h"
#include "core/codeSystemFSO.h"
#include "model/codeRoosterregels.h"
#include "model/tROOSTERINFO.h"
#include "output/Htmltekst.h"
#include "output/Uitvoeropties.h"
#include "platform/TextFile.h"
#include "publication/codeHTMLCellen.h"
#include "publication/codePublicatielijst.h"

#include <QFile>

namespace codeHTML {

// A reserved example domain: the credit line must not send readers to anyone's real site.
const QString html_voetlink = QStringLiteral("https://www.example.com");

namespace {

// The place in the template where the result table goes. Text before it is written by the head
// call, text after it by the foot call.
const QString MARKER = QStringLiteral("<!--##tabel##-->");
// The code 7 character that callers use to mark line ends in texts of several lines.
const QChar REGELTEKEN = QChar(7);

// Template and stylesheet apply only while the output kind holds this value; the result writer
// sets it before building a page.
bool is_html_uitslag() { return Uitvoeropties::uitvoersoort == u"html_uitslag"; }

// The result page's template, or empty. A template lacking "<body" or the marker cannot wrap the
// table and counts as none, so the page is written whole rather than twice over.
QString sjabloon(QStringList& meldingen)
{
    if (!is_html_uitslag())
        return {};
    const QString tekst = lees_html_sjabloon(codeHippodar::publicatie_instellingen.html_uitslag_sjabloon, meldingen);
    // The template is read again on every call, so the head and the foot each read it and can each
    // add the same missing-file message; the result writer removes duplicates.
    if (!tekst.contains(QStringLiteral("<body"), Qt::CaseInsensitive) || !tekst.contains(MARKER))
        return {};
    return tekst;
}

// The result page's stylesheet: a relative path lies in the HTML folder of `paden`.
QString stylesheet()
{
    if (!is_html_uitslag())
        return {};
    QString pad = codeHippodar::publicatie_instellingen.html_uitslag_stylesheet.trimmed();
    // An empty path comes back empty and an absolute one unchanged. A relative one has its
    // backslashes turned into slashes.
    if (pad.isEmpty() || pad.startsWith(u'/'))
        return pad;
    return codeHippodar::paden[codeHippodar::PAD_HTML] + pad.replace(u'\\', u'/');
}

// The text behind the first `zoek` (case-insensitive), or empty when it is not there.
QString achter(const QString& tekst, const QString& zoek)
{
    const qsizetype i = tekst.indexOf(zoek, 0, Qt::CaseInsensitive);
    // Example: achter("<BODY class='x'><p>", "<body") gives " class='x'><p>". The attributes are
    // kept, and html_paginakop skips them up to the first '>'.
    return i < 0 ? QString() : tekst.mid(i + zoek.size());
}

// The first style block of the template's head, or empty.
QString sjabloonstijl(const QString& sjabloon)
{
    const qsizetype kop = sjabloon.indexOf(QStringLiteral("<head>"), 0, Qt::CaseInsensitive);
    if (kop < 0)
        return {};
    // 6 is the length of "<head>". The search is then limited to the head, so a style block in the
    // body is never taken.
    QString rest = sjabloon.mid(kop + 6);
    const qsizetype kopeinde = rest.indexOf(QStringLiteral("</head>"), 0, Qt::CaseInsensitive);
    if (kopeinde < 0)
        return {};
    rest.truncate(kopeinde);
    // Only a "<style>" tag written without attributes is found.
    const qsizetype stijl = rest.indexOf(QStringLiteral("<style>"), 0, Qt::CaseInsensitive);
    if (stijl < 0)
        return {};
    rest = rest.mid(stijl);
    const qsizetype stijleinde = rest.indexOf(QStringLiteral("</style>"), 0, Qt::CaseInsensitive);
    if (stijleinde < 0)
        return {};
    // 8 is the length of "</style>", so the block comes back with both tags, for example
    // "<style>p{}</style>".
    return rest.left(stijleinde + 8);
}

// Reads the whole file as Windows-1252 text. gelukt is false on an open or read error, and the
// text is then empty. An empty file gives gelukt true and an empty text.
QString lees_bestand(const QString& pad, bool& gelukt)
{
    QFile bestand(pad);
    gelukt = bestand.open(QIODevice::ReadOnly);
    if (!gelukt)
        return {};
    const QByteArray inhoud = bestand.readAll();
    gelukt = bestand.error() == QFileDevice::NoError;
    return gelukt ? textfile::from_windows1252(inhoud) : QString();
}

void schrijf_scripts(QStringList& pagina)
{
    // Two scripts, built once. The first restores the scroll position saved when the page was
    // left. The second asks for the page's Last-Modified header every 10 seconds and reloads 2
    // seconds after it changes; a failed request returns 0 and does not reload.
    static const QStringList scripts{
        QStringLiteral(""),
        QStringLiteral("<script language='javascript'>"),
        QStringLiteral("    document.addEventListener('DOMContentLoaded', function (event) {"),
        QStringLiteral("        var scrollpos = sessionStorage.getItem('scrollpos');"),
        QStringLiteral("        if (scrollpos) {"),
        QStringLiteral("            window.scrollTo(0, scrollpos);"),
        QStringLiteral("            sessionStorage.removeItem('scrollpos');"),
        QStringLiteral("        }"),
        QStringLiteral("    });"),
        QStringLiteral(""),
        QStringLiteral("    window.addEventListener('beforeunload', function (e) {"),
        QStringLiteral("        sessionStorage.setItem('scrollpos', window.scrollY);"),
        QStringLiteral("    });"),
        QStringLiteral("</script>"),
        QStringLiteral(""),
        QStringLiteral("<script language='javascript'>"),
        QStringLiteral("    var lastdatetime;"),
        QStringLiteral("    var newdatetime;"),
        QStringLiteral(""),
        QStringLiteral("    function fetchHeader(url, wch) {"),
        QStringLiteral("        try {"),
        QStringLiteral("            var req=new XMLHttpRequest();"),
        QStringLiteral("            req.open('HEAD', url, false);"),
        QStringLiteral("            req.send(null);"),
        QStringLiteral("            if(req.status== 200){"),
        QStringLiteral("                return req.getResponseHeader(wch);"),
        QStringLiteral("            }"),
        QStringLiteral("            else return 0;"),
        QStringLiteral("        }"),
        QStringLiteral("        catch(er) {"),
        QStringLiteral("            return 0;"),
        QStringLiteral("        }"),
        QStringLiteral("    }"),
        QStringLiteral(""),
        QStringLiteral("    function refreshPage() {"),
        QStringLiteral("        // Refresh only if page is available and has a different datetime"),
        QStringLiteral("        newdatetime=fetchHeader(window.location.href,'Last-Modified');"),
        QStringLiteral(""),
        QStringLiteral("        if (newdatetime!==0) {"),
        QStringLiteral("            if (newdatetime!==lastdatetime) {"),
        QStringLiteral("                // Wacht nog 2 seconden voor dat je de pagina ververst"),
        QStringLiteral("                setTimeout(function () { window.location.reload(); }, 2000);"),
        QStringLiteral("            }"),
        QStringLiteral("        }"),
        QStringLiteral("    }"),
        QStringLiteral(""),
        QStringLiteral("    lastdatetime=fetchHeader(window.location.href,'Last-Modified');"),
        QStringLiteral(""),
        QStringLiteral("    setInterval('refreshPage()',10000);"),
        QStringLiteral("</script>"),
    };
    pagina << scripts;
}

// The judges' or scribes' lines: dressage names each place's position, jumping and driving only
// the caption.
void officials(const tROOSTERINFO& info, QStringList& pagina, const QString& id, const std::array<QString, 6>& namen,
               const QString& bij, const QString& zonder)
{
    pagina << QStringLiteral("<div id='") + id + QStringLiteral("'>");
    // The discipline from the ring type picks the line form. "D", "AD" and "MD" give "<bij>
    // <position>: name"; "S" and "MV" give "<zonder>: name". Any other discipline writes no name
    // lines, but still writes the div and counts the names.
    const QString dis = codeHippodar::discipline_van_ringtype(info.rcom);
    const bool dressuur = dis == u"D" || dis == u"AD" || dis == u"MD";
    const bool springen = dis == u"S" || dis == u"MV";
    bool genoemd = false;
    // Only places 1 to 5 are read; entry 0 of the six-entry array is not used.
    for (size_t plaats = 1; plaats <= 5; ++plaats) {
        if (namen[plaats].isEmpty())
            continue;
        genoemd = true;
        const QString naam = Htmltekst::html_codeer(namen[plaats]);
        // The position comes from info.rjp at the same place and is escaped; only the caption goes
        // through vertaal.
        if (dressuur)
            pagina << codeHippodar::vertaal(bij) + u' ' + Htmltekst::html_codeer(info.rjp[plaats]) + QStringLiteral(": ") + naam
                          + QStringLiteral("<br>");
        else if (springen)
            pagina << codeHippodar::vertaal(zonder) + QStringLiteral(": ") + naam + QStringLiteral("<br>");
    }
    pagina << QStringLiteral("</div>");
    // The blank line is added whenever some place has a name, even if this discipline printed none
    // of them.
    if (genoemd)
        pagina << QStringLiteral("<br>");
}

} // namespace

QString lees_html_sjabloon(const QString& pad, QStringList& meldingen)
{
    // A blank path gives an empty text without a message; only a path that cannot be read adds
    // one.
    if (pad.trimmed().isEmpty())
        return {};
    bool gelukt = false;
    const QString tekst = lees_bestand(pad, gelukt);
    if (!gelukt) {
        meldingen << QStringLiteral("De html-sjabloon '") + pad + QStringLiteral("' is niet aangetroffen.");
        return {};
    }
    return codeStringbewerkingen::trim_blanks(tekst);
}

void html_paginakop(QStringList& pagina, const QString& titel, bool inline_afbeelding, bool alleen_body,
                    QStringList& meldingen)
{
    // Each page starts with its head, so clearing the flag cache here makes every page read its
    // flag files again.
    vlaggen_vergeten();
    const QString sjabl = sjabloon(meldingen);
    // Body-only mode. Without a template only the "pagina" div is opened. With one, the text
    // between the end of the "<body ...>" tag and the marker is written: for example "<body
    // class='a'><h1>X</h1><!--##tabel##-->" gives "<h1>X</h1>".
    if (alleen_body) {
        if (sjabl.isEmpty()) {
            pagina << QStringLiteral("<div id='pagina'>");
            return;
        }
        const QString body = achter(sjabl, QStringLiteral("<body"));
        const QString inhoud = body.mid(body.indexOf(u'>') + 1);
        pagina << inhoud.left(inhoud.indexOf(MARKER));
        return;
    }
    pagina << QStringLiteral("<html>") << QStringLiteral("<head>");
    if (!titel.isEmpty())
        pagina << QStringLiteral("<title>") + Htmltekst::html_codeer(titel) + QStringLiteral("</title>");
    pagina << QStringLiteral("<meta name='author' content='Hippodar ") + codeHippodar::versie
                  + QStringLiteral(" veldorineprogramma'>");
    // The publication moment, from the program clock nu(), in the form yyyyMMddHHmmss.
    pagina << QStringLiteral("<meta name='pubdatetime' content='")
                  + codeHippodar::nu().toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral("'>");
    pagina << QStringLiteral("<meta name='vereniging' content='") + Htmltekst::html_codeer(codeHippodar::lic_naam)
                  + QStringLiteral("'>");
    pagina << QStringLiteral("<meta http-equiv='cache-control' content='no-store, must-revalidate'>");
    // Three cases. With a template, only its style block is used. Without one and not inline, a
    // link to the stylesheet is written and its path goes on the publication list, so it is copied
    // beside the page. Inline, the file's content goes between style tags if the file exists and
    // can be read; otherwise no style is written.
    if (!sjabl.isEmpty()) {
        const QString stijl = sjabloonstijl(sjabl);
        if (!stijl.isEmpty())
            pagina << stijl;
    } else if (!inline_afbeelding) {
        const QString pad = stylesheet();
        codePublicatielijst::publicatielijst_toevoegen(pad, QString());
        // The link gives only the file name, so it expects the stylesheet in the page's folder,
        // where the publication list copies it.
        pagina << QStringLiteral("<link href='") + Htmltekst::html_codeer(codeFiles::bestandsnaam_uit_pad(pad))
                      + QStringLiteral("' rel='stylesheet' type='text/css'>");
    } else {
        const QString pad = stylesheet();
        bool gelukt = false;
        const QString stijl = codeSystemFSO::fso_bestand_bestaat(pad) ? lees_bestand(pad, gelukt) : QString();
        if (gelukt && !stijl.isEmpty())
            pagina << QStringLiteral("<style>") << stijl << QStringLiteral("</style>");
    }
    // The scripts end every head, with or without a template.
    schrijf_scripts(pagina);
    pagina << QStringLiteral("</head>");
    if (sjabl.isEmpty()) {
        pagina << QStringLiteral("<body>") << QStringLiteral("<div id='pagina'>");
        return;
    }
    // With a template, the body tag itself and everything up to the marker are written, so the
    // template's own body attributes are kept.
    const QString body = sjabl.mid(sjabl.indexOf(QStringLiteral("<body"), 0, Qt::CaseInsensitive));
    pagina << body.left(body.indexOf(MARKER));
}

void html_paginavoet(QStringList& pagina, bool alleen_body, QStringList& meldingen)
{
    const QString sjabl = sjabloon(meldingen);
    if (!sjabl.isEmpty()) {
        // sjabloon() returns only templates that contain the marker, so the search here finds it.
        // Example: "<!--##tabel##--><p>v</p></body></html>" gives "<p>v</p></body></html>", or
        // "<p>v</p>" in body-only mode.
        QString staart = sjabl.mid(sjabl.indexOf(MARKER) + MARKER.size());
        if (alleen_body) {
            const qsizetype einde = staart.indexOf(QStringLiteral("</body"), 0, Qt::CaseInsensitive);
            if (einde >= 0)
                staart.truncate(einde);
        }
        pagina << staart;
        return;
    }
    const QString adres = html_voetlink.mid(html_voetlink.indexOf(QStringLiteral("://")) + 3);
    pagina << QStringLiteral("<div id='reclame'>");
    // English only when the output language is "EN"; any other language gets the Dutch text.
    pagina << (codeHippodar::uitvoertaal == u"EN" ? QStringLiteral("Made with ") : QStringLiteral("Gemaakt met "))
                  + QStringLiteral("Hippodar 3.5 software (<a href='") + html_voetlink
                  + QStringLiteral("' target='_blank'>") + adres + QStringLiteral("</a>)");
    // The two closing tags end the "reclame" div and the "pagina" div that the head opened.
    pagina << QStringLiteral("</div>") << QStringLiteral("</div>");
    if (!alleen_body)
        pagina << QStringLiteral("</body>") << QStringLiteral("</html>");
}

void html_tekstblok(QStringList& pagina, const QString& tekst, const QString& id)
{
    if (codeStringbewerkingen::trim_blanks(tekst).isEmpty())
        return;
    QString inhoud = tekst;
    // Trailing marks are removed first, so "a", mark, "b", mark, mark gives "a<br>\r\nb" with no
    // empty lines at the end.
    while (inhoud.endsWith(REGELTEKEN))
        inhoud.chop(1);
    // The text is not escaped: callers pass HTML.
    inhoud.replace(REGELTEKEN, QStringLiteral("<br>\r\n"));
    pagina << QStringLiteral("<div id='") + id + QStringLiteral("'>") << inhoud << QStringLiteral("</div>")
           << QStringLiteral("<br>");
}

void html_juryleden(const tROOSTERINFO& info, QStringList& pagina)
{
    if (codeHippodar::publicatie_instellingen.juryledenvermeldenvlag)
        officials(info, pagina, QStringLiteral("juryleden"), info.rjn, QStringLiteral("Jury bij"), QStringLiteral("Jury"));
}

void html_schrijvers(const tROOSTERINFO& info, QStringList& pagina)
{
    if (codeHippodar::publicatie_instellingen.schrijversvermeldenvlag)
        officials(info, pagina, QStringLiteral("schrijvers"), info.rsch, QStringLiteral("Schrijver bij"),
                  QStringLiteral("Schrijver"));
}

void html_toezichthouder(const tROOSTERINFO& info, QStringList& pagina)
{
    // The supervisor is shown only when the judges are, inside a div with the judges' id, and only
    // the first entry of rtoen is used.
    if (!codeHippodar::publicatie_instellingen.juryledenvermeldenvlag)
        return;
    pagina << QStringLiteral("<div id='juryleden'>");
    const bool genoemd = !info.rtoen[1].isEmpty();
    if (genoemd)
        pagina << codeHippodar::vertaal(QStringLiteral("Toezichthouder")) + QStringLiteral(": ")
                      + Htmltekst::html_codeer(info.rtoen[1]) + QStringLiteral("<br>");
    pagina << QStringLiteral("</div>");
    if (genoemd)
        pagina << QStringLiteral("<br>");
}

void html_uitcodes(QStringList& pagina, int16_t ringtype)
{
    // The legend is escaped here, and an empty legend writes nothing.
    const QString legenda = codeRoosterregels::uitsluitingsredenen_tekst(ringtype);
    if (!legenda.isEmpty())
        pagina << QStringLiteral("<div id='uitcodes'>") << QStringLiteral("<p>") << Htmltekst::html_codeer(legenda)
               << QStringLiteral("</p>") << QStringLiteral("</div>");
}

} // namespace codeHTML
