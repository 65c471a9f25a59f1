/*
 * Builds the texts shown for categories and classes. Span codes come from a fixed table keyed on
 * the upper-cased first letter of a category. Age bands are found by normalising the description,
 * so every way of writing a range looks alike, and then searching for each band in turn. Star
 * lists and parenthesised names are reduced to plain text.
 */
#include "core/codeHippodarCategorieteksten.h"

#include "core/codeHippodarDisciplines.h"
#include "core/codeStringbewerkingen.h"

#include <QStringList>

namespace codeHippodar {
namespace {

// One span code letter with its short and long text.
struct Spancode {
    char16_t letter;
    const char16_t* kort;
    const char16_t* lang;
};
// Twelve letters; lookups upper-case first, so "a" and "A" give the same entry.
const Spancode spancodes[] = {
    {u'A', u"1-po", u"1sp-po"}, {u'B', u"1-pa", u"1sp-pa"}, {u'C', u"2-po", u"2sp-po"}, {u'D', u"2-pa", u"2sp-pa"},
    {u'E', u"h-po", u"hob-po"}, {u'P', u"h-pa", u"hob-pa"}, {u'S', u"t-po", u"tdm-po"}, {u'T', u"t-pa", u"tdm-pa"},
    {u'U', u"4-po", u"4sp-po"}, {u'V', u"4-pa", u"4sp-pa"}, {u'W', u"s-po", u"sul-po"}, {u'X', u"s-pa", u"sul-pa"},
};

// Only the first character counts: "Bx" gives the entry for B, an empty text gives none.
const Spancode* zoek_spancode(const QString& categorie)
{
    if (categorie.isEmpty())
        return nullptr;
    const QChar letter = categorie.at(0).toUpper();
    for (const Spancode& s : spancodes)
        if (letter == s.letter)
            return &s;
    return nullptr;
}

struct Leeftijdsband {
    const char16_t* gezocht; // lower bound, range sign, upper bound as the normalised text writes it
    const char16_t* naam;
};
// Order matters: leeftijdsgroep keeps the last band found, so a text naming both 9-11 and 12-14
// gives "12-14".
const Leeftijdsband leeftijdsbanden[] = {
    {u"6 $$$ 8", u"6-8"}, {u"9 $$$ 11", u"9-11"}, {u"12 $$$ 14", u"12-14"}, {u"15 $$$ 18", u"15-18"}};

// Every way of writing a range ("tm", "t/m", "-") becomes one range sign between single blanks.
QString genormaliseerde_omschrijving(const QString& omschrijving)
{
    // Lower-casing first lets "TM", "T/M" and "Jaar" match the lower-case searches below.
    QString t = omschrijving.toLower();
    const QString teken = QStringLiteral(" $$$ ");
    // "9 t/m 11", "9tm11" and "9-11" all end as "9 $$$ 11" once the blanks are collapsed below.
    t.replace(QStringLiteral("tm"), teken);
    t.replace(QStringLiteral("t/m"), teken);
    t.replace(QStringLiteral("-"), teken);
    // Replacing leaves doubled blanks ("9  $$$  11"); collapsing them is needed for the bands'
    // single-blank texts to match.
    while (t.contains(QStringLiteral("  ")))
        t.replace(QStringLiteral("  "), QStringLiteral(" "));
    return t;
}

// Only the disciplines "MD" and "MV" count as driving schedules.
bool is_rijdrooster(int16_t ringtype)
{
    const QString discipline = discipline_van_ringtype(ringtype);
    return discipline == u"MD" || discipline == u"MV";
}

} // namespace

QString spancode_kort(const QString& categorie)
{
    const Spancode* s = zoek_spancode(categorie);
    return s ? QString::fromUtf16(s->kort) : QString();
}

QString spancode_lang(const QString& categorie)
{
    const Spancode* s = zoek_spancode(categorie);
    return s ? QString::fromUtf16(s->lang) : QString();
}

QString spancodes_tekst(const QString& categorieen, int16_t ringtype)
{
    if (!is_rijdrooster(ringtype))
        return codeStringbewerkingen::trim_blanks(categorieen);
    QString letters = categorieen;
    // After removing commas and blanks each character is one category letter: "A, B" becomes "AB".
    letters.remove(u',').remove(u' ');
    QStringList codes;
    for (const QChar letter : letters)
        codes << spancode_lang(QString(letter));
    return codes.join(QStringLiteral(", "));
}

bool is_leeftijdsgroep(const QString& omschrijving) { return !leeftijdsgroep(omschrijving).isEmpty(); }

QString leeftijdsgroep(const QString& omschrijving)
{
    const QString t = genormaliseerde_omschrijving(omschrijving);
    // A description without "jaar" never gives a band, even when it names a range.
    if (!t.contains(QStringLiteral("jaar")))
        return {};
    QString gevonden;
    for (const Leeftijdsband& band : leeftijdsbanden)
        if (t.contains(QString::fromUtf16(band.gezocht)))
            gevonden = QString::fromUtf16(band.naam);
    return gevonden;
}

QString sterlijst_naar_tekst(const QString& sterlijst)
{
    QString t = sterlijst;
    // One star is dropped from each end, then the inner stars become ", ": "*L*M*" to "L*M" to "L,
    // M".
    if (t.endsWith(u'*'))
        t.chop(1);
    if (t.startsWith(u'*'))
        t.remove(0, 1);
    return t.replace(u'*', QStringLiteral(", "));
}

QString zonder_haakjes(const QString& tekst)
{
    QString uit;
    // Counts nesting, so "A (b (c)) d" keeps only "A " and " d"; characters are kept only while no
    // parenthesis is open.
    int diepte = 0;
    for (const QChar c : tekst) {
        if (c == u'(')
            ++diepte;
        else if (c == u')')
            --diepte;
        else if (diepte < 1)
            uit += c;
    }
    // Stars go after the parentheses, so a star inside parentheses was already dropped with them.
    return codeStringbewerkingen::trim_blanks(uit.remove(u'*'));
}

} // namespace codeHippodar
