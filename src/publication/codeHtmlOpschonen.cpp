/*
 * Cleans markup in a chain of passes, each taking the whole text and returning a new one. Most
 * passes walk the text with Tagloper: the text between tags is copied as it stands, and each tag
 * is dropped or rebuilt from its inner text. html_tag_ontleden and html_tag_opbouwen split a tag's
 * inner text into a name and numbered attributes and join them back, so clearing an attribute's
 * name is how a pass removes it. In html_opschonen the order matters: the font attribute passes
 * run before the pass that drops font tags left with no attributes.
 */
#include "publication/codeHtmlOpschonen.h"

#include "core/codeStringbewerkingen.h"

#include <QStringList>

using codeStringbewerkingen::trim_blanks;

namespace codeHtmlOpschonen {
namespace {

// The part of a tag's inner text up to its first blank, or all of it.
QString naam_van(const QString& binnentekst)
{
    // Only a blank splits here, so with a tab or line break after the name the whole inner text
    // counts as the name.
    const qsizetype blank = binnentekst.indexOf(u' ');
    return blank < 0 ? binnentekst : binnentekst.left(blank);
}

} // namespace

QString html_opschonen(const QString& tekst)
{
    QString t = office_tags_verwijderen(tekst);
    // Opening and closing forms both go, since the name is compared with and without a leading
    // "/"; the text between a span's tags stays.
    t = tag_verwijderen(t, QStringLiteral("img"));
    t = tag_verwijderen(t, QStringLiteral("span"));
    // Only the name of a p tag is kept, so "<P align=center>" becomes "<P>" and keeps its letter
    // case.
    t = tag_attributen_verwijderen(t, QStringLiteral("p"));
    // Each tag_attribuut_verwijderen call removes every CR and LF from the whole text, outside
    // tags too, so from here on the text has no line breaks.
    t = tag_attribuut_verwijderen(t, QStringLiteral("font"), QStringLiteral("size"));
    t = tag_attribuut_verwijderen(t, QStringLiteral("font"), QStringLiteral("face"));
    t = tag_attribuut_verwijderen(t, QStringLiteral("font"), QStringLiteral("style"));
    // Last, so that a font tag that lost all its attributes above goes with its closing tag.
    return kale_font_tags_verwijderen(t);
}

QString office_tags_verwijderen(const QString& tekst)
{
    QString uit;
    qsizetype pos = 0;
    while (pos < tekst.size()) {
        // Both prefixes are searched without regard to case, so "<O:P>" goes as well.
        const qsizetype open = tekst.indexOf(u"<o:", pos, Qt::CaseInsensitive);
        const qsizetype sluit = tekst.indexOf(u"</o:", pos, Qt::CaseInsensitive);
        // begin becomes the earlier of the two hits; when there is no opening hit, sluit is taken
        // even if it is -1 too, which ends the loop below.
        qsizetype begin = open;
        if (begin < 0 || (sluit >= 0 && sluit < begin))
            begin = sluit;
        if (begin < 0) {
            uit += tekst.mid(pos);
            break;
        }
        // Text before the Office tag is kept; the tag itself, up to and including its ">", is
        // skipped, so "a<o:p>b</o:p>c" gives "abc".
        uit += tekst.mid(pos, begin - pos);
        const qsizetype einde = tekst.indexOf(u'>', begin + 1);
        // With no ">" after the Office tag the loop stops, and nothing from begin on is copied.
        if (einde < 0)
            break;
        pos = einde + 1;
    }
    return uit;
}

// A kept tag is rebuilt from its trimmed inner text, so "< b >" comes out as "<b>"; the case of
// naam does not matter.
QString tag_verwijderen(const QString& tekst, const QString& naam)
{
    const QString gezocht = naam.toLower();
    const QString gezocht_sluit = u'/' + gezocht;
    QString uit;
    Tagloper loper(tekst);
    while (loper.volgende()) {
        uit += loper.voor();
        const QString binnen = trim_blanks(loper.binnen());
        const QString tagnaam = naam_van(binnen).toLower();
        if (tagnaam != gezocht && tagnaam != gezocht_sluit)
            uit += u'<' + binnen + u'>';
    }
    // overgebleven puts back a trailing "<" without its ">" exactly as it stood.
    uit += loper.overgebleven();
    return uit;
}

QString tag_attributen_verwijderen(const QString& tekst, const QString& naam)
{
    const QString gezocht = naam.toLower();
    QString uit;
    Tagloper loper(tekst);
    for (bool meer = true; meer;) {
        meer = loper.volgende();
        // voor() is appended before the check, so the text after the last complete tag is kept on
        // the final call that returns false.
        uit += loper.voor();
        // A "<" without its ">" takes the rest as the tag.
        if (!meer && !loper.zonder_einde())
            break;
        QString binnen = loper.binnen();
        // CR becomes a blank and LF goes, so "p\r\nclass=x" reads as name "p" followed by an
        // attribute; tags of other names are also written back in this normalised, trimmed form.
        binnen.replace(u'\r', u' ');
        binnen.remove(u'\n');
        binnen = trim_blanks(binnen);
        // The closing "/" is taken off before the name is split and put back after, so "<P
        // align=left/>" becomes "<P/>".
        const bool zelfsluitend = binnen.endsWith(u'/');
        if (zelfsluitend)
            binnen.chop(1);
        const QString tagnaam = naam_van(binnen);
        if (tagnaam.toLower() == gezocht)
            binnen = tagnaam;
        uit += u'<' + binnen + (zelfsluitend ? QStringLiteral("/") : QString()) + u'>';
    }
    return uit;
}

namespace {

// A style value with only its colour declarations, each closed with ";".
QString alleen_kleuren(const QString& stijl)
{
    // Declarations are copied as written, spacing and case included; a part without ":" is
    // dropped. "font-size:10pt; color:red" gives " color:red;".
    QString nieuw;
    for (const QString& deel : stijl.split(u';')) {
        const qsizetype dubbelepunt = deel.indexOf(u':');
        if (dubbelepunt < 0)
            continue;
        const QString naam = trim_blanks(deel.left(dubbelepunt).toLower());
        if (naam == u"color" || naam == u"background-color")
            nieuw += deel + u';';
    }
    return nieuw;
}

} // namespace

QString tag_attribuut_verwijderen(const QString& tekst, const QString& tagnaam, const QString& attribuutnaam)
{
    // A blank text comes back unchanged, line breaks included.
    if (trim_blanks(tekst).isEmpty())
        return tekst;
    QString invoer = tekst;
    invoer.remove(u'\n');
    invoer.remove(u'\r');
    const QString gezochte_tag = tagnaam.toLower();
    const QString gezocht_attribuut = attribuutnaam.toLower();
    QString uit;
    Tagloper loper(invoer);
    for (bool meer = true; meer;) {
        meer = loper.volgende();
        uit += loper.voor();
        // A "<" without its ">" takes the rest as the tag.
        if (!meer && !loper.zonder_einde())
            break;
        const QString binnen = trim_blanks(loper.binnen());
        tHTMLTAG tag = html_tag_ontleden(binnen);
        // Tags of other names are written back from their trimmed inner text without being parsed.
        if (tag.naam.toLower() != gezochte_tag) {
            uit += u'<' + binnen + u'>';
            continue;
        }
        // Position 0 is never filled by html_tag_ontleden, so the walk starts at 1.
        for (size_t i = 1; i < tag.attributen.size(); ++i) {
            tHTMLATTRIBUUT& a = tag.attributen[i];
            if (a.attribuut != gezocht_attribuut)
                continue;
            // For style="color:red; font-size:10pt" the value becomes "color:red;" and the
            // attribute stays; a style with no colour left is removed like any other attribute.
            if (gezocht_attribuut == u"style")
                a.waarde = alleen_kleuren(a.waarde);
            if (gezocht_attribuut != u"style" || a.waarde.isEmpty()) {
                // An emptied name makes html_tag_opbouwen skip the attribute.
                a.attribuut.clear();
                a.waarde.clear();
            }
        }
        // A matched tag is always rebuilt, so its other attributes come out normalised: "font
        // size=2 color=red" without size gives "font color=red".
        uit += u'<' + html_tag_opbouwen(tag) + u'>';
    }
    return uit;
}

QString kale_font_tags_verwijderen(const QString& tekst)
{
    // niveau counts the font tags open at this point, with or without attributes, so each closing
    // tag can be matched to its opening one.
    int niveau = 0;
    // TAB, level, TAB, level, TAB: the levels at which a font tag without attributes was dropped.
    QString niveaus = QStringLiteral("\t");
    QString uit;
    Tagloper loper(tekst);
    while (loper.volgende()) {
        uit += loper.voor();
        const QString tag = u'<' + loper.binnen() + u'>';
        const QString begin = tag.left(6).toLower();
        // Only a tag that is exactly "<font>" in any case counts as bare; the earlier passes
        // rebuild a font tag whose attributes were all removed into this form.
        if (begin == u"<font>") {
            ++niveau;
            niveaus += QString::number(niveau) + u'\t';
        } else if (begin == u"<font ") {
            ++niveau;
            uit += tag;
        } else if (begin == u"</font") {
            const QString sleutel = u'\t' + QString::number(niveau) + u'\t';
            const qsizetype gevonden = niveaus.indexOf(sleutel);
            if (gevonden >= 0)
                niveaus.remove(gevonden, sleutel.size() - 1);
            else
                uit += tag;
            --niveau;
        } else {
            uit += tag;
        }
    }
    uit += loper.overgebleven();
    return uit;
}

bool Tagloper::volgende()
{
    // binnen_ and zonder_einde_ are cleared on every call, so they never carry over from the
    // previous tag.
    binnen_.clear();
    zonder_einde_ = false;
    const qsizetype open = tekst_.indexOf(u'<', pos_);
    if (open < 0) {
        voor_ = tekst_.mid(pos_);
        // pos_ is put at the end, so any later call returns false with an empty voor_.
        pos_ = tekst_.size();
        return false;
    }
    voor_ = tekst_.mid(pos_, open - pos_);
    const qsizetype einde = tekst_.indexOf(u'>', open + 1);
    if (einde < 0) {
        binnen_ = tekst_.mid(open + 1);
        zonder_einde_ = true;
        pos_ = tekst_.size();
        return false;
    }
    binnen_ = tekst_.mid(open + 1, einde - open - 1);
    pos_ = einde + 1;
    return true;
}

tHTMLTAG html_tag_ontleden(const QString& binnentekst)
{
    tHTMLTAG tag;
    QString tekst = binnentekst;
    // The trailing "/" is taken off before the name is split, so "br/" gives name "br" and is
    // marked self-closing.
    if (tekst.endsWith(u'/')) {
        tag.zelfsluitend = true;
        tekst = trim_blanks(tekst.chopped(1));
    }
    const qsizetype blank = tekst.indexOf(u' ');
    QString rest;
    if (blank < 0) {
        tag.naam = tekst;
    } else {
        tag.naam = trim_blanks(tekst.left(blank));
        rest = trim_blanks(tekst.mid(blank + 1));
    }
    // At most 100 attributes are read; text after the hundredth is lost, and html_tag_opbouwen
    // does not write it.
    for (size_t i = 1; i < tag.attributen.size() && !rest.isEmpty(); ++i) {
        tHTMLATTRIBUUT& a = tag.attributen[i];
        const qsizetype is = rest.indexOf(u'=');
        const qsizetype spatie = rest.indexOf(u' ');
        if (is < 0 && spatie < 0)
            break; // a bare name at the end is not kept
        // A blank before the first "=", or no "=" at all, makes the next word a bare name with no
        // value.
        if (is < 0 || (spatie >= 0 && spatie < is)) {
            a.soort = QStringLiteral("parameter");
            a.attribuut = trim_blanks(rest.left(spatie).toLower());
            rest = trim_blanks(rest.mid(spatie + 1));
            continue;
        }
        a.soort = QStringLiteral("value");
        a.attribuut = trim_blanks(rest.left(is).toLower());
        QString waarde = trim_blanks(rest.mid(is + 1));
        if (waarde.startsWith(u'"')) {
            // The first character of the value picks its closing character; an unquoted value ends
            // at the next blank.
            a.aanhaling_open = a.aanhaling_sluit = QStringLiteral("\"");
        } else if (waarde.startsWith(u'\'')) {
            a.aanhaling_open = a.aanhaling_sluit = QStringLiteral("'");
        } else if (waarde.startsWith(u'[')) {
            a.aanhaling_open = QStringLiteral("[");
            a.aanhaling_sluit = QStringLiteral("]");
        } else {
            a.aanhaling_sluit = QStringLiteral(" ");
        }
        // Skips the opening quote; for an unquoted value aanhaling_open is empty and nothing is
        // skipped.
        waarde = waarde.mid(a.aanhaling_open.size());
        const qsizetype sluit = waarde.indexOf(a.aanhaling_sluit);
        if (sluit < 0) {
            // A value whose closing character is never found takes the rest of the text, and no
            // further attributes are read.
            a.waarde = waarde;
            rest.clear();
        } else {
            a.waarde = waarde.left(sluit);
            // Reading goes on after the closing character, so "size=2 color=red" gives "2" for
            // size, then "color=red".
            rest = trim_blanks(waarde.mid(sluit + 1));
        }
    }
    return tag;
}

QString html_tag_opbouwen(const tHTMLTAG& tag)
{
    QString tekst = tag.naam;
    for (size_t i = 1; i < tag.attributen.size(); ++i) {
        const tHTMLATTRIBUUT& a = tag.attributen[i];
        if (a.attribuut.isEmpty())
            continue;
        if (a.soort == u"parameter")
            tekst += u' ' + a.attribuut;
        else
            tekst += u' ' + a.attribuut + u'=' + trim_blanks(a.aanhaling_open + a.waarde + a.aanhaling_sluit);
    }
    if (tag.zelfsluitend)
        tekst += QStringLiteral(" /");
    return tekst;
}

} // namespace codeHtmlOpschonen
