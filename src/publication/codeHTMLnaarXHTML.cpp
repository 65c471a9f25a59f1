/*
 * Rewrites editor HTML into balanced XHTML in one pass over its tags. Text between tags is copied
 * unchanged, while each tag goes to a Normalisatie that writes into `xhtml_uitvoer` and keeps the
 * still-open tags on the `open_tags` stack. Paragraphs are cleaned before and after the pass, and
 * anything still open at the end is closed innermost first. The output buffer and the stack are
 * namespace-wide and shared by the static helpers, so html_naar_xhtml clears them with reset_xhtml
 * before it starts.
 */
#include "publication/codeHTMLnaarXHTML.h"

#include "core/codeStringbewerkingen.h"
#include "publication/codeHtmlOpschonen.h"

#include <QStringList>
#include <map>

using codeStringbewerkingen::trim_blanks;

namespace codeHTMLnaarXHTML {

QString xhtml_uitvoer;
std::array<QString, 1001> open_tags;
int16_t open_tags_hoogste = -1;

namespace {

// Highest usable index of `open_tags`: its 1001 entries run from 0 to 1000.
constexpr int16_t laatste_plaats = 1000;

// The kinds of which at most one is open at a time, and those counted.
const QStringList enkele_soorten = {QStringLiteral("b"), QStringLiteral("strong"), QStringLiteral("u"),
                                    QStringLiteral("strike"), QStringLiteral("i"), QStringLiteral("em"),
                                    QStringLiteral("p")};
const QStringList getelde_soorten = {QStringLiteral("font"), QStringLiteral("span"), QStringLiteral("li")};

struct Tagdelen {
    QString naam;
    QString attributen;
};

// Splits trimmed tag text at its first blank into name and attributes. For example, " font
// color='red' " gives "font" and "color='red'"; with no blank, the whole text is the name.
Tagdelen splits_tag(const QString& binnen)
{
    const QString tekst = trim_blanks(binnen);
    const qsizetype blank = tekst.indexOf(u' ');
    if (blank < 0)
        return {tekst, QString()};
    return {trim_blanks(tekst.left(blank)), trim_blanks(tekst.mid(blank + 1))};
}

QString naam_van_ingang(const QString& ingang) { return splits_tag(ingang).naam; }

void verwijder_lege_paragrafen(QString& tekst)
{
    // Only the exact empty pair is removed, in any letter case; "<p> </p>" or a paragraph with
    // attributes stays.
    tekst.remove(QStringLiteral("<p></p>"), Qt::CaseInsensitive);
}

void voeg_dubbele_paragrafen_samen(QString& tekst)
{
    qsizetype lengte = -1;
    // Repeats until the length stops changing, because one replace pass is not enough: "<p><p><p>"
    // becomes "<p><p>" on the first pass and "<p>" on the second.
    while (lengte != tekst.size()) {
        lengte = tekst.size();
        tekst.replace(QStringLiteral("<p><p>"), QStringLiteral("<p>"), Qt::CaseInsensitive);
        tekst.replace(QStringLiteral("</p></p>"), QStringLiteral("</p>"), Qt::CaseInsensitive);
    }
}

// Per-conversion tag state. `open_` marks which single kinds are open and `geteld_` counts the
// open tags of each counted kind, while the stack itself lives in the namespace globals.
class Normalisatie {
public:
    void tag(const QString& binnen)
    {
        const Tagdelen delen = splits_tag(binnen);
        const QString naam = tagnaam_normaliseren(delen.naam);
        // The tag is rebuilt from the normalised name and the trimmed attributes, joined by one
        // blank.
        const QString tagtekst = delen.attributen.isEmpty() ? naam : naam + u' ' + delen.attributen;
        const QString soort = naam.toLower();
        const bool sluit = soort.startsWith(u'/');
        const QString kern = sluit ? soort.mid(1) : soort;

        // Since p is a single kind, a <p> inside an open <p> is dropped, and the first </p> then
        // closes the outer paragraph.
        if (enkele_soorten.contains(kern)) {
            bool& open = open_[kern];
            if (open == !sluit)
                return; // a second opening, or a closing with nothing open, is dropped
            open = !sluit;
            sluit ? tag_sluiten(tagtekst) : tag_openen(tagtekst);
        } else if (getelde_soorten.contains(kern)) {
            int16_t& aantal = geteld_[kern];
            if (sluit) {
                if (aantal <= 0)
                    return;
                tag_sluiten(tagtekst);
                --aantal;
                return;
            }
            // A new <li> while one is counted open first ends the earlier item, so at most one
            // item is counted open at a time.
            if (kern == u"li" && aantal > 0) {
                vorig_item_sluiten();
                --aantal;
            }
            ++aantal;
            tag_openen(tagtekst);
        } else if (soort == u"br" || soort == u"img" || soort == u"object") {
            xhtml_uitvoer += u'<' + tagtekst + (tagtekst.endsWith(u'/') ? QString() : QStringLiteral("/")) + u'>';
        } else {
            xhtml_uitvoer += u'<' + tagtekst + u'>';
        }
    }

private:
    std::map<QString, bool> open_;
    std::map<QString, int16_t> geteld_;

    static void tag_openen(const QString& tagtekst)
    {
        // A full list still writes the tag; it is then neither closed at the end nor found later.
        if (open_tags_hoogste < laatste_plaats)
            open_tags[size_t(++open_tags_hoogste)] = tagtekst;
        xhtml_uitvoer += u'<' + tagtekst + u'>';
    }

    static void tag_sluiten(const QString& tagtekst)
    {
        // With nothing on the stack, the closing tag is not written at all.
        if (open_tags_hoogste < 0)
            return;
        // `tagtekst` begins with '/', so "/B" is looked for as "b" among the stored names.
        const QString gezocht = tagtekst.mid(1).toLower();
        if (naam_van_ingang(open_tags[size_t(open_tags_hoogste)]).toLower() == gezocht) {
            xhtml_uitvoer += u'<' + tagtekst + u'>';
            open_tags[size_t(open_tags_hoogste--)].clear();
            return;
        }
        // Misnested: what was opened after the tag being closed is closed first and opened again.
        int k = 0;
        // Worked case: with the stack [b, i] and the closing tag /b, i does not match, so </i> is
        // written. Then b is found at 0, the entries above it shift down and the top is popped,
        // leaving [i]; </b> and <i> follow, giving "</i></b><i>". When no entry matches, every
        // open tag is closed, the closing tag is written and all are opened again.
        for (int j = open_tags_hoogste; j >= 0; --j) {
            const QString naam = naam_van_ingang(open_tags[size_t(j)]);
            if (naam.toLower() == gezocht) {
                k = j;
                for (int m = j; m < open_tags_hoogste; ++m)
                    open_tags[size_t(m)] = open_tags[size_t(m + 1)];
                open_tags[size_t(open_tags_hoogste--)].clear();
                break;
            }
            xhtml_uitvoer += QStringLiteral("</") + naam + u'>';
        }
        xhtml_uitvoer += u'<' + tagtekst + u'>';
        for (int j = k; j <= open_tags_hoogste; ++j)
            xhtml_uitvoer += u'<' + open_tags[size_t(j)] + u'>';
    }

    // A list item opening while one is open ends the earlier one, and what is still open inside
    // it, so that no entry stays behind to be closed twice.
    void vorig_item_sluiten()
    {
        int item = open_tags_hoogste;
        // Searches from the innermost entry downward for the nearest open li.
        while (item >= 0 && naam_van_ingang(open_tags[size_t(item)]).toLower() != u"li")
            --item;
        // No li entry is on the stack, so only a closing tag is written.
        if (item < 0) {
            xhtml_uitvoer += QStringLiteral("</li>");
            return;
        }
        while (open_tags_hoogste >= item) {
            const QString naam = naam_van_ingang(open_tags[size_t(open_tags_hoogste)]);
            const QString kern = naam.toLower();
            xhtml_uitvoer += QStringLiteral("</") + naam + u'>';
            // Inner tags closed here bypass tag(), so their flags and counts are reset by hand;
            // the li's own count is lowered by the caller.
            if (enkele_soorten.contains(kern))
                open_[kern] = false;
            else if (kern != u"li" && getelde_soorten.contains(kern))
                --geteld_[kern];
            open_tags[size_t(open_tags_hoogste--)].clear();
        }
    }
};

} // namespace

QString tagnaam_normaliseren(const QString& naam)
{
    // Any character that lower-casing leaves unchanged, other than '/', such as a lower-case
    // letter or a digit, keeps the name as written. An empty name stays empty.
    for (const QChar teken : naam)
        if (teken != u'/' && teken.toLower() == teken)
            return naam;
    return naam.toLower();
}

void lege_tags_verwijderen(QString& tekst)
{
    static const char* const soorten[] = {"b", "strong", "u", "strike", "i", "em"};
    qsizetype lengte = -1;
    // Runs until a pass changes nothing, since removing one pair can empty another: "<b><font
    // x></font></b>" loses the font pair on the first pass and the b pair on the second.
    while (lengte != tekst.size()) {
        lengte = tekst.size();
        for (const char* s : soorten) {
            const QString soort = QString::fromLatin1(s);
            tekst.remove(u'<' + soort + QStringLiteral("></") + soort + u'>', Qt::CaseInsensitive);
            // Removing "</b><b>" joins two touching bold runs into one.
            tekst.remove(QStringLiteral("</") + soort + QStringLiteral("><") + soort + u'>', Qt::CaseInsensitive);
        }
        QString uit;
        codeHtmlOpschonen::Tagloper loper(tekst);
        while (loper.volgende()) {
            uit += loper.voor();
            const QString tag = u'<' + loper.binnen() + u'>';
            // Only font and span tags with a blank after the name are checked, so a bare "<span>"
            // is kept even when it is empty.
            const QString begin = tag.left(6).toLower();
            const QString sluittag = begin == u"<font " ? QStringLiteral("</font>")
                                     : begin == u"<span " ? QStringLiteral("</span>")
                                                          : QString();
            // An opening tag followed directly by its closing tag is dropped together with it.
            if (!sluittag.isEmpty() && loper.rest().startsWith(sluittag, Qt::CaseInsensitive)) {
                loper.sla_over(sluittag.size());
                continue;
            }
            uit += tag;
        }
        uit += loper.overgebleven();
        tekst = uit;
    }
}

QString html_naar_xhtml(const QString& tekst)
{
    reset_xhtml();
    QString rest = tekst;
    verwijder_lege_paragrafen(rest);
    voeg_dubbele_paragrafen_samen(rest);

    Normalisatie normalisatie;
    codeHtmlOpschonen::Tagloper loper(rest);
    while (loper.volgende()) {
        xhtml_uitvoer += loper.voor();
        normalisatie.tag(loper.binnen());
    }
    xhtml_uitvoer += loper.overgebleven();
    // Tags still open at the end are closed by name only, innermost first.
    for (int j = open_tags_hoogste; j >= 0; --j)
        xhtml_uitvoer += QStringLiteral("</") + naam_van_ingang(open_tags[size_t(j)]) + u'>';

    QString resultaat = xhtml_uitvoer;
    // Cleanup runs again because balancing can leave pairs that enclose nothing, such as a
    // reopened <i> that is closed straight away.
    lege_tags_verwijderen(resultaat);
    verwijder_lege_paragrafen(resultaat);
    voeg_dubbele_paragrafen_samen(resultaat);
    return resultaat;
}

void reset_xhtml()
{
    xhtml_uitvoer.clear();
    // All 1001 entries are cleared, not just those up to the old top.
    for (QString& ingang : open_tags)
        ingang.clear();
    open_tags_hoogste = -1;
}

} // namespace codeHTMLnaarXHTML
