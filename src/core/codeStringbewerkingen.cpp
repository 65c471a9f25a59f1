/*
 * Implements the text helpers declared in the header. The keystroke filter looks its field class
 * up in a fixed table of twelve classes. Each class has an allowed character set, an optional
 * one-character conversion and up to three per-character count limits, checked against the field's
 * current text. The other helpers are independent and keep no state; number texts go through conv
 * and blank trimming through vb::trim.
 */
#include "core/codeStringbewerkingen.h"

#include "core/Conversions.h"
#include "platform/VbStrings.h"

#include <QLocale>
#include <array>
#include <cmath>
#include <limits>

namespace codeStringbewerkingen {
namespace {

// A cap on how often one character may stand in a field; a limit whose character is null is
// unused.
struct Limiet {
    QChar teken;
    int16_t maximum; // the key is refused when the text already holds this many
};

// One field class of the key filter, found by its lower-case name.
struct Toetsklasse {
    const char16_t* naam;
    QChar van; // conversion: a typed `van` becomes `naar` (null: none)
    QChar naar;
    const char16_t* toegestaan;
    bool hoofdletters; // test the upper-case form, so lower-case letters pass too
    // Slots left out of an initialiser stay value-initialised, so their character is null and
    // filter_toets skips them.
    std::array<Limiet, 3> limieten;
};

// Names must be lower case, because zoek_klasse lowers the asked name before comparing. Example:
// in "bedragmetkomma" a typed "." becomes ",", and a second "," or a second "-" is refused.
const std::array<Toetsklasse, 12> toetsklassen{{
    {u"cijfers", {}, {}, u"0123456789", false, {}},
    {u"cijfers-punten", {}, {}, u"0123456789.", false, {}},
    {u"cijfers-punten-letters", {}, {}, u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ.", true, {}},
    {u"cijfers-letters", {}, {}, u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", true, {}},
    {u"cijfers-koppeltekens", {}, {}, u"0123456789-", false, {}},
    {u"cijfers-1dubbelepunt", {}, {}, u"0123456789:", false, {{{u':', 1}}}},
    {u"cijfers-1punt", u',', u'.', u"0123456789.", false, {{{u'.', 1}}}},
    {u"datum", {}, {}, u"0123456789-", false, {{{u'-', 2}}}},
    {u"bedragmetkomma", u'.', u',', u"1234567890,-", false, {{{u',', 1}, {u'-', 1}}}},
    {u"datum-tijd", {}, {}, u"1234567890 -:", false, {{{u' ', 1}, {u'-', 2}, {u':', 2}}}},
    {u"tijd", u',', u'.', u"1234567890.:", false, {{{u':', 2}, {u'.', 1}}}},
    {u"strafpuntenperseconde", u',', u'.', u"1234567890./", false, {{{u'/', 1}}}},
}};

const Toetsklasse* zoek_klasse(const QString& klasse)
{
    // Lowering makes the lookup case-insensitive: "Cijfers" finds "cijfers".
    const QString naam = klasse.toLower();
    for (const Toetsklasse& k : toetsklassen)
        if (naam == QStringView(k.naam))
            return &k;
    return nullptr;
}

} // namespace

void voeg_toe_met_tab(QString& tekst, const QString& waarde)
{
    tekst += u'\t';
    tekst += waarde;
}

void voeg_toe_met_tab(QString& tekst, double waarde)
{
    voeg_toe_met_tab(tekst, conv::number_text(waarde));
}

int16_t tel_teken(const QString& tekst, const QString& teken)
{
    if (teken.size() != 1)
        return 0;
    // The count is a 16-bit integer: it stops growing at its maximum.
    const qsizetype aantal = tekst.count(teken.front());
    return static_cast<int16_t>(std::min<qsizetype>(aantal, std::numeric_limits<int16_t>::max()));
}

void filter_toets(const QString& klasse, int16_t& toetscode, const QString& tekst)
{
    // These codes pass before the class is looked up, so they are never swallowed, even for an
    // unknown class.
    if (toetscode == 8 || toetscode == 1 || toetscode == 3 || toetscode == 22 || toetscode == 24)
        return;
    const Toetsklasse* k = zoek_klasse(klasse);
    // An unknown class leaves every code as it is, a negative one included.
    if (!k)
        return;
    if (toetscode < 0) { // no character at all
        toetscode = 0;
        return;
    }
    QChar ch(static_cast<char16_t>(toetscode));
    // The conversion comes before the allowed-set test, so the converted character is the one
    // tested and counted. In "tijd" a typed "," is accepted as "." while the field holds no "."
    // yet.
    if (!k->van.isNull() && ch == k->van) {
        ch = k->naar;
        toetscode = static_cast<int16_t>(ch.unicode());
    }
    // Only ASCII letters are upper-cased: accented letters must stay refused.
    const QChar getest = (k->hoofdletters && ch >= u'a' && ch <= u'z') ? ch.toUpper() : ch;
    if (!QStringView(k->toegestaan).contains(getest)) {
        toetscode = 0;
        return;
    }
    // Each limit counts the character already in the field. With maximum 1 the first occurrence
    // passes and the second is refused. Example: in "datum" with text "12-05", which holds one
    // "-", another "-" passes (1 < 2); with two already, it does not.
    for (const Limiet& limiet : k->limieten)
        if (!limiet.teken.isNull() && ch == limiet.teken && tel_teken(tekst, limiet.teken) >= limiet.maximum)
            toetscode = 0;
}

QString lokaal_decimaalteken(const QString& tekst)
{
    // The decimal sign a number is written with here ("1,5"): asked of the locale, not formatted.
    if (!QLocale().decimalPoint().contains(u','))
        return tekst;
    QString uit = tekst;
    return uit.replace(u'.', u',');
}

int16_t aantal_decimalen(const QString& tekst)
{
    // Example: "3.1415" gives 4; "1.2.3" counts only the "2" and gives 1; "5." gives 0.
    const qsizetype punt = tekst.indexOf(u'.');
    if (punt < 0)
        return 0;
    const qsizetype tweede = tekst.indexOf(u'.', punt + 1);
    const qsizetype einde = tweede < 0 ? tekst.size() : tweede;
    return static_cast<int16_t>(std::min<qsizetype>(einde - punt - 1, std::numeric_limits<int16_t>::max()));
}

QString formatteer_decimalen(const QString& tekst, int16_t n)
{
    if (tekst.isEmpty() || n < 1)
        return tekst;
    QString getal = tekst;
    // A decimal comma becomes a point before the leading number is read, so "2,5" with n 2 gives
    // "2.50".
    getal.replace(u',', u'.');
    return conv::format_fixed(conv::leading_number(getal), n);
}

bool is_veelvoud_van_stap(double waarde, const QString& stap)
{
    // The step becomes the number of steps per whole mark; a multiple of the step is then a whole
    // number after scaling.
    double factor = 0;
    if (stap == u"1.0")
        factor = 1;
    else if (stap == u"0.5")
        factor = 2;
    else if (stap == u"0.25")
        factor = 4;
    else if (stap == u"0.1")
        factor = 10;
    else
        return true;
    const double x = factor * waarde;
    // Rounding to the nearest whole number with a margin of 0.001 absorbs floating-point error.
    // 7.3 with step "0.1" scales to about 73.0000000001 and passes; 7.35 scales to 73.5 and fails.
    return std::fabs(x - std::floor(x + 0.5)) <= 0.001;
}

QString regeleinden_naar_spatie(const QString& tekst)
{
    QString uit = tekst;
    // CR LF goes first, so that a pair becomes one blank, not two.
    uit.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    uit.replace(u'\r', u' ');
    uit.replace(u'\n', u' ');
    return uit;
}

QString meervoudsvorm(int16_t n, const QString& sjabloon)
{
    // Each marker is replaced whole, dollar signs and all, and only when n is not 1. Example: n 3
    // with "#n# $combinatie$ $is$ gestart" gives "3 combinaties zijn gestart".
    static const std::array<std::pair<const char16_t*, const char16_t*>, 14> meervouden{{
        {u"$combinatie$", u"combinaties"},
        {u"$span$", u"spannen"},
        {u"$rooster$", u"roosters"},
        {u"$jurylid$", u"juryleden"},
        {u"$is$", u"zijn"},
        {u"$was$", u"waren"},
        {u"$kan$", u"kunnen"},
        {u"$kon$", u"konden"},
        {u"$wordt$", u"worden"},
        {u"$werd$", u"werden"},
        {u"$staat$", u"staan"},
        {u"$stond$", u"stonden"},
        {u"$ontbreekt$", u"ontbreken"},
        {u"$ontbrak$", u"ontbraken"},
    }};
    QString uit = sjabloon;
    if (n != 1)
        for (const auto& [enkelvoud, meervoud] : meervouden)
            uit.replace(QString::fromUtf16(enkelvoud), QString::fromUtf16(meervoud));
    uit.replace(QStringLiteral("#n#"), conv::number_text(n));
    // For n equal to 1, and for markers missing from the table, only the dollar signs go, leaving
    // the word as written: "$is$" gives "is".
    uit.remove(u'$');
    return uit;
}

QString verwijder_alinea_tags(const QString& tekst)
{
    QString uit = tekst;
    bool veranderd = true;
    // The loop repeats until a pass removes nothing, so nested wrappers such as "<p><p>x</p></p>"
    // all go; an emptied text ends the loop.
    while (veranderd && !uit.isEmpty()) {
        veranderd = false;
        if (uit.startsWith(u"<p>", Qt::CaseInsensitive)) {
            uit.remove(0, 3);
            veranderd = true;
        }
        if (uit.endsWith(u"</p>", Qt::CaseInsensitive)) {
            uit.chop(4);
            veranderd = true;
        }
    }
    return uit;
}

QString deel_voor_streepjes(const QString& tekst)
{
    const qsizetype streepjes = tekst.indexOf(QStringLiteral("--"));
    if (streepjes >= 0)
        return trim_blanks(tekst.left(streepjes));
    // Without "--", a text holding a colon gives an empty result instead of itself.
    if (tekst.contains(u':'))
        return {};
    return trim_blanks(tekst);
}

QString trim_blanks(const QString& tekst)
{
    return vb::trim(tekst);
}

} // namespace codeStringbewerkingen
