/*
 * Converts the schedule's HTML free texts for the documents. A left-to-right reader splits the
 * text into runs of text and tags, and two converters act on the tags: one writes rich-text
 * control words and BEL marks, the other writes BEL marks and list dashes. Entities are decoded
 * only after all tags are handled, so an escaped "&lt;b&gt;" stays text. Font colours live on a
 * stack that belongs to one conversion, links recurse into html_naar_rtf for their own text, and
 * pictures go through codeRTFIMAGE as metafiles. rtf_tekstblok escapes the raw text, converts it
 * and turns the BEL marks into paragraph ends.
 */
#include "output/codeRTFHtml.h"

#include "core/Conversions.h"
#include "core/codeStringbewerkingen.h"
#include "core/codeSystemFSO.h"
#include "output/Afbeeldingen.h"
#include "output/Eenheden.h"
#include "output/Htmltekst.h"
#include "output/codeRTF.h"
#include "output/codeRTFIMAGE.h"

#include <functional>

namespace codeRTF {
namespace {

using codeStringbewerkingen::trim_blanks;

// One tag as the reader found it.
struct Tag {
    QString naam;       // lower case
    QString attributen; // the text after the name, trimmed
};

// Walks the text tag by tag: the text between tags goes to `tekst`, each tag to `tag`, which may
// move the reading position (a link reads on to its closing tag).
void lees_tags(const QString& html, const std::function<void(QStringView)>& tekst,
               const std::function<void(const Tag&, qsizetype& positie)>& tag)
{
    qsizetype positie = 0;
    while (positie < html.size()) {
        const qsizetype open = html.indexOf(u'<', positie);
        if (open < 0) {
            tekst(QStringView(html).mid(positie));
            return;
        }
        tekst(QStringView(html).mid(positie, open - positie));
        const qsizetype dicht = html.indexOf(u'>', open + 1);
        QString inhoud = dicht < 0 ? QString() : trim_blanks(html.mid(open + 1, dicht - open - 1));
        // Example: in "a < b <i>c" the text between the first "<" and the next ">" is " b <i",
        // which holds a "<". So "<" is written as text and reading resumes after it; " b " then
        // follows as text and "<i>" as tag i.
        if (dicht < 0 || inhoud.contains(u'<')) {
            // A lone "<" is text.
            tekst(u"<");
            positie = open + 1;
            continue;
        }
        positie = dicht + 1;
        // A closing slash is dropped, so "<br/>" and "<BR />" both read as tag br once the name is
        // lower-cased.
        if (inhoud.endsWith(u'/'))
            inhoud = trim_blanks(inhoud.chopped(1));
        // Only a blank ends the name. The rest is kept as it is and goes to html_attribuutwaarde
        // when a tag needs it.
        const qsizetype spatie = inhoud.indexOf(u' ');
        Tag gelezen;
        gelezen.naam = trim_blanks(spatie < 0 ? inhoud : inhoud.left(spatie)).toLower();
        gelezen.attributen = spatie < 0 ? QString() : trim_blanks(inhoud.mid(spatie + 1));
        // The callback gets the position just past ">" and may move it forward. The loop goes on
        // from wherever the callback leaves it.
        tag(gelezen, positie);
    }
}

// Runs after all tags are read, so a decoded "<" or ">" is never taken for a tag. "&amp;" goes
// last, so "&amp;lt;" becomes "&lt;" instead of "<".
QString entiteiten(QString tekst)
{
    return tekst.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&nbsp;"), QStringLiteral(" "))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// Splits a style text into its lower-case property and value pairs.
std::vector<std::pair<QString, QString>> stijl_delen(const QString& stijl)
{
    std::vector<std::pair<QString, QString>> delen;
    for (const QString& deel : stijl.split(u';')) {
        const qsizetype dubbelepunt = deel.indexOf(u':');
        if (dubbelepunt < 0)
            continue;
        // Example: "Color: Red; width:10px" gives ("color","red") and ("width","10px"). A part
        // without ":" is skipped, and values are lower-cased too.
        delen.emplace_back(trim_blanks(deel.left(dubbelepunt)).toLower(), trim_blanks(deel.mid(dubbelepunt + 1)).toLower());
    }
    return delen;
}

// A size of a picture tag in millimetres: "px" pixels, "pt" points, a bare number pixels.
QString maat_in_mm(const QString& maat)
{
    if (maat.isEmpty())
        return {};
    // Example: "12pt" gives punten_naar_mm(12). "30px" and "30" both give pixels_naar_mm(30), and
    // the result is empty when that call has no value.
    const QString eenheid = maat.right(2).toLower();
    const bool punten = eenheid == u"pt";
    const QString getal = (punten || eenheid == u"px") ? maat.chopped(2) : maat;
    int32_t waarde = 0;
    conv::to_int32(conv::leading_number(getal), waarde);
    if (punten)
        return QString::number(Eenheden::punten_naar_mm(waarde));
    const std::optional<int32_t> mm = Eenheden::pixels_naar_mm(waarde);
    return mm ? QString::number(*mm) : QString();
}

// The local file a picture tag names; written on Windows as "file:///C:/..." with "%20" for blanks.
QString afbeeldingsbestand(QString bron)
{
    bron.replace(QStringLiteral("%20"), QStringLiteral(" ")).replace(u'\\', u'/');
    if (bron.left(8).toLower() == u"file:///")
        bron = bron.mid(7);
    return bron;
}

QString afbeelding_naar_rtf(const QString& attributen, const tOPMAAK& document)
{
    const tHTMLATTRIBUTEN lijst = html_attribuutwaarde(attributen);
    QString bron, breedte, hoogte, stijl;
    for (int i = 1; i <= lijst.aantal; ++i) {
        const QString& naam = lijst.namen[size_t(i)];
        const QString& waarde = lijst.waarden[size_t(i)];
        if (naam == u"src")
            bron = waarde;
        else if (naam == u"width")
            breedte = waarde;
        else if (naam == u"height")
            hoogte = waarde;
        else if (naam == u"style")
            stijl = waarde;
    }
    // A width or height in the style attribute wins over the plain attribute of the same name,
    // whatever their order.
    if (!stijl.isEmpty())
        for (const auto& [eigenschap, waarde] : stijl_delen(stijl)) {
            if (eigenschap == u"width")
                breedte = waarde;
            else if (eigenschap == u"height")
                hoogte = waarde;
        }
    if (bron.isEmpty())
        return {};
    const QString bestand = afbeeldingsbestand(bron);
    // No source or no such file gives no picture and adds nothing to the text.
    if (!codeSystemFSO::fso_bestand_bestaat(bestand))
        return {};
    // A copy of the document's layout, so its paper and margins size a picture without height. An
    // empty height gives an empty logohoogte and so the full text width.
    tOPMAAK opmaak = document;
    opmaak.logo = bestand;
    opmaak.logohoogte = maat_in_mm(hoogte);
    Afbeeldingen::Afbeeldingshouder Picture1;
    return codeRTFIMAGE::logo_naar_rtf(Picture1, opmaak);
}

// The colour and highlight of each open font level; level 0 is the document's own.
class Kleurenstapel {
public:
    Kleurenstapel()
    {
        kleur_[0] = QStringLiteral("\\cf0 ");
        markering_[0] = QStringLiteral("\\highlight0 ");
    }

    // Each open copies the parent level's colour and highlight, so that sluit can tell whether the
    // closed level changed them. Nesting past 200 levels keeps writing into level 200.
    void open(const QString& attributen, QString& uit)
    {
        if (diepte_ < 200) {
            ++diepte_;
            if (diepte_ >= 1) {
                kleur_[size_t(diepte_)] = kleur_[size_t(diepte_ - 1)];
                markering_[size_t(diepte_)] = markering_[size_t(diepte_ - 1)];
            }
        }
        // After extra closing tags the levels are gone: nothing can be set any more.
        if (diepte_ < 0)
            return;
        const tHTMLATTRIBUTEN lijst = html_attribuutwaarde(attributen);
        for (int i = 1; i <= lijst.aantal; ++i) {
            const QString& naam = lijst.namen[size_t(i)];
            // A color attribute and a style colour both set the same level: the later one wins,
            // and both are written.
            if (naam == u"color") {
                zet_kleur(lijst.waarden[size_t(i)], uit);
            } else if (naam == u"style") {
                for (const auto& [eigenschap, waarde] : stijl_delen(lijst.waarden[size_t(i)])) {
                    if (eigenschap == u"color")
                        zet_kleur(waarde, uit);
                    else if (eigenschap == u"background-color") {
                        markering_[size_t(diepte_)] = rtf_markeerkleur(waarde);
                        uit += markering_[size_t(diepte_)];
                    }
                }
            }
        }
    }

    void sluit(QString& uit)
    {
        // Writes the parent's colour or highlight only where the closed level differs. After
        // "<font color=#FF0000>" at level 1, "</font>" writes "\cf0 " back; a font without colours
        // writes nothing.
        --diepte_;
        if (diepte_ < 0)
            return;
        const size_t d = size_t(diepte_);
        if (kleur_[d] != kleur_[d + 1])
            uit += kleur_[d];
        if (markering_[d] != markering_[d + 1])
            uit += markering_[d];
    }

private:
    void zet_kleur(const QString& waarde, QString& uit)
    {
        kleur_[size_t(diepte_)] = rtf_tekstkleur(waarde);
        uit += kleur_[size_t(diepte_)];
    }

    std::array<QString, 201> kleur_;
    std::array<QString, 201> markering_;
    int diepte_ = 0;
};

} // namespace

// The link text shows in colour entry 5 of the table, underlined. The text goes in as given; when
// it comes from html_naar_rtf it is already rich text.
QString rtf_hyperlink(const QString& adres, const QString& tekst)
{
    QString veilig = adres;
    veilig.replace(u'"', QStringLiteral("%22"));
    return QStringLiteral("{\\field{\\*\\fldinst{HYPERLINK \"") + veilig + QStringLiteral("\"}}{\\fldrslt{\\cf5\\ul\\ ") +
           tekst + QStringLiteral("}}}");
}

// Reads name=value pairs from left to right until no "=" is left. Example: src="a b.png" width=30
// height=[20] gives src "a b.png" (quote-delimited), width "30" (ends at the next blank) and
// height "20" (bracket-delimited). A value without its closing delimiter runs to the end.
tHTMLATTRIBUTEN html_attribuutwaarde(const QString& attributen)
{
    tHTMLATTRIBUTEN lijst;
    QString rest = attributen;
    int n = 0;
    while (!rest.isEmpty()) {
        const qsizetype is = rest.indexOf(u'=');
        if (is < 0)
            break;
        ++n;
        const QString naam = trim_blanks(rest.left(is)).toLower();
        rest = trim_blanks(rest.mid(is + 1));
        QString open = QStringLiteral(" ");
        QString sluit = QStringLiteral(" ");
        if (rest.startsWith(u'"'))
            open = sluit = QStringLiteral("\"");
        else if (rest.startsWith(u'\''))
            open = sluit = QStringLiteral("'");
        else if (rest.startsWith(u'[')) {
            open = QStringLiteral("[");
            sluit = QStringLiteral("]");
        }
        if (open != u" ")
            rest = rest.mid(1);
        QString waarde;
        const qsizetype einde = rest.indexOf(sluit);
        if (einde >= 0) {
            waarde = rest.left(einde);
            rest = trim_blanks(rest.mid(einde + 1));
        } else {
            waarde = rest;
            rest.clear();
        }
        // Pairs past the hundredth are still read but not stored, so aantal stops at 100.
        if (n <= 100) {
            lijst.namen[size_t(n)] = naam;
            lijst.waarden[size_t(n)] = waarde;
            lijst.open[size_t(n)] = open;
            lijst.sluit[size_t(n)] = sluit;
            lijst.aantal = n;
        }
    }
    return lijst;
}

QString html_naar_rtf(const QString& html, const tOPMAAK& opmaak)
{
    QString uit;
    uit.reserve(html.size() + html.size() / 4);
    Kleurenstapel kleuren;
    // Conversion state: the blockquote depth, whether a list is open, and whether the next "li" is
    // its list's first, which must not start a new paragraph.
    int16_t citaatniveau = 0;
    bool in_lijst = false;
    bool eerste_item = false;

    const auto tekst = [&](QStringView deel) { uit += deel; };
    const auto tag = [&](const Tag& t, qsizetype& positie) {
        const QString& n = t.naam;
        if (n == u"b" || n == u"strong")
            uit += QStringLiteral("\\b ");
        else if (n == u"/b" || n == u"/strong")
            uit += QStringLiteral("\\b0 ");
        else if (n == u"i" || n == u"em")
            uit += QStringLiteral("\\i ");
        else if (n == u"/i" || n == u"/em")
            uit += QStringLiteral("\\i0 ");
        else if (n == u"u")
            uit += QStringLiteral("\\ul ");
        else if (n == u"/u")
            uit += QStringLiteral("\\ul0 ");
        else if (n == u"strike")
            uit += QStringLiteral("\\strike ");
        else if (n == u"/strike")
            uit += QStringLiteral("\\strike0 ");
        else if (n == u"sup")
            uit += QStringLiteral("\\super ");
        else if (n == u"sub")
            uit += QStringLiteral("\\sub ");
        else if (n == u"/sup" || n == u"/sub")
            uit += QStringLiteral("\\nosupersub ");
        else if (n == u"p") {
            const tHTMLATTRIBUTEN lijst = html_attribuutwaarde(t.attributen);
            for (int i = 1; i <= lijst.aantal; ++i) {
                if (lijst.namen[size_t(i)] != u"align")
                    continue;
                const QString a = lijst.waarden[size_t(i)].toLower();
                if (a == u"left")
                    uit += QStringLiteral("\\pard\\ql ");
                else if (a == u"center")
                    uit += QStringLiteral("\\pard\\qc ");
                else if (a == u"right")
                    uit += QStringLiteral("\\pard\\qr ");
                else if (a == u"justify")
                    uit += QStringLiteral("\\pard\\qj ");
            }
            // The blockquote indent reaches only paragraphs opened inside it, at 720 twips per
            // level, so two levels give "\li1440 ". A closing "p" adds two BEL marks.
            if (citaatniveau > 0)
                uit += QStringLiteral("\\li%1 ").arg(citaatniveau * 720);
        } else if (n == u"/p")
            uit += QString(2, QChar(BEL));
        else if (n == u"/div") {
            // Inside a list a closing div adds no line break, because items are already separated
            // by "\par".
            if (!in_lijst)
                uit += QStringLiteral("\\line ");
        } else if (n == u"blockquote")
            ++citaatniveau;
        else if (n == u"/blockquote")
            --citaatniveau;
        else if (n == u"br" || n == u"/br")
            uit += QStringLiteral("\\line ");
        else if (n == u"ul" || n == u"ol") {
            // "ul" gives bullet paragraphs and "ol" decimal numbers with a full stop, both hanging
            // 360 twips at a 720-twip indent. Every "li" except the first ends the previous item
            // with "\par".
            in_lijst = eerste_item = true;
            uit += n == u"ul" ? QStringLiteral("\\pard {\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}\\fi-360\\li720 ")
                              : QStringLiteral("\\pard {\\*\\pn\\pnlvlbody\\pnf1\\pnindent0\\pnstart1\\pndec{\\pntxta.}}"
                                               "\\fi-360\\li720 ");
        } else if (n == u"/ul" || n == u"/ol") {
            in_lijst = false;
            uit += QStringLiteral("\\par\\pard \\par ");
        } else if (n == u"li") {
            if (eerste_item)
                eerste_item = false;
            else
                uit += QStringLiteral("\\par ");
        } else if (n == u"a") {
            QString linktekst;
            // The link reads on to the next "</a>" in any case, converts that part by a nested
            // call and moves the position past it, so its tags are not seen again here. Without
            // "</a>" the link text is empty and reading goes on after "<a ...>".
            const qsizetype einde = html.indexOf(QStringLiteral("</a>"), positie, Qt::CaseInsensitive);
            if (einde >= 0) {
                linktekst = html.mid(positie, einde - positie);
                positie = einde + 4;
            }
            const QString omgezet = html_naar_rtf(linktekst, opmaak);
            const tHTMLATTRIBUTEN lijst = html_attribuutwaarde(t.attributen);
            // One field is written per href. An "a" without href leaves out its text.
            for (int i = 1; i <= lijst.aantal; ++i)
                if (lijst.namen[size_t(i)] == u"href")
                    uit += rtf_hyperlink(lijst.waarden[size_t(i)], omgezet);
        } else if (n == u"font")
            kleuren.open(t.attributen, uit);
        else if (n == u"/font")
            kleuren.sluit(uit);
        else if (n == u"img")
            uit += afbeelding_naar_rtf(t.attributen, opmaak);
    };
    lees_tags(html, tekst, tag);
    return entiteiten(uit);
}

QString html_naar_tekst(const QString& html)
{
    // Without both "<" and ">" the text comes back as it is, entities included.
    if (!html.contains(u'<') || !html.contains(u'>'))
        return html;
    QString uit;
    uit.reserve(html.size());
    bool in_lijst = false;
    bool eerste_item = false;
    const QChar bel(BEL);
    const auto tekst = [&](QStringView deel) { uit += deel; };
    const auto tag = [&](const Tag& t, qsizetype&) {
        const QString& n = t.naam;
        if (n == u"/p")
            uit += QString(2, bel);
        else if (n == u"/div") {
            if (!in_lijst)
                uit += bel;
        } else if (n == u"br" || n == u"/br")
            uit += bel;
        else if (n == u"ul" || n == u"ol")
            in_lijst = eerste_item = true;
        else if (n == u"/ul" || n == u"/ol") {
            in_lijst = false;
            uit += bel;
        } else if (n == u"li") {
            if (eerste_item)
                eerste_item = false;
            else
                uit += bel;
            // Each item starts a new line, except the list's first, and gets a dash and three
            // blanks. "<ul><li>x<li>y</ul>" gives "-   x", BEL, "-   y", BEL.
            uit += QStringLiteral("-   ");
        }
    };
    lees_tags(html, tekst, tag);
    return entiteiten(uit);
}

void rtf_tekstblok(RTFbestand& bestand, const QString& html)
{
    if (Htmltekst::html_is_leeg(html) || trim_blanks(html).isEmpty())
        return;
    // Escaping comes first, so braces and backslashes in the text become literal. The control
    // words added by the conversion come after it and stay as they are.
    QString rtf = html_naar_rtf(rtf_escape(html), bestand.opmaak());
    // Trailing BEL marks are removed, so a final "</p>" gives no empty paragraph before the
    // closing "\par".
    while (rtf.endsWith(QChar(BEL)))
        rtf.chop(1);
    rtf.replace(QChar(BEL), QStringLiteral("\\par\r\n"));
    bestand.schrijf(QStringLiteral("\\pard\\plain\\f0\\fs20 ") + rtf + QStringLiteral("\\par"));
    rtf_par(bestand, 1);
}

} // namespace codeRTF
