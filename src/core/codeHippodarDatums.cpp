/*
 * Converts the program's date, time and file-time texts. Day-month-year texts are split on hyphens
 * into day, month and year, with shorter texts filling from the year backwards; ages subtract
 * these parts with borrowing. Dates are built the way Windows dates are: a two-digit-year window,
 * then months and days rolled over, with the zero date for anything that cannot be made. File
 * times are formatted after the Windows date tokens are translated into Qt's format syntax.
 */
#include "core/codeHippodarDatums.h"

#include "core/Conversions.h"
#include "core/codeHippodarKlok.h"
#include "core/codeStringbewerkingen.h"

#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <cmath>

namespace codeHippodar {
namespace {

using codeStringbewerkingen::trim_blanks;

// The last `breedte` characters of the text padded on the left with zeros.
QString rechts_met_nullen(const QString& tekst, int breedte)
{
    // "7" with width 2 gives "07"; "12345" with width 4 keeps the last four, "2345".
    return (QString(breedte, u'0') + tekst).right(breedte);
}

struct Datumdelen {
    int dag = 0;
    int maand = 0;
    int jaar = 0;
    qsizetype aantal = 0; // number of "-"-separated parts
};

// "y" is (0, 0, y), "m-y" is (0, m, y), "d-m-y" is (d, m, y); more parts give all zero.
Datumdelen splits_datum(const QString& datum)
{
    Datumdelen d;
    if (datum.isEmpty())
        return d;
    // "1-2-2024" gives three parts; text without hyphens is one part, read as a year.
    const QStringList delen = datum.split(u'-');
    d.aantal = delen.size();
    // The part count is still returned so callers can reject more than three parts.
    if (d.aantal > 3)
        return d;
    d.jaar = conv::text_to_int16(delen.last());
    if (d.aantal >= 2)
        d.maand = conv::text_to_int16(delen[d.aantal - 2]);
    if (d.aantal == 3)
        d.dag = conv::text_to_int16(delen[0]);
    return d;
}

bool is_schrikkeljaar(int jaar)
{
    // Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
    return (jaar % 4 == 0 && jaar % 100 != 0) || jaar % 400 == 0;
}

int maandlengte(int maand, int jaar)
{
    switch (maand) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    case 4: case 6: case 9: case 11:
        return 30;
    case 2:
        return is_schrikkeljaar(jaar) ? 29 : 28;
    default:
        // A month outside 1..12 has length 0, so a day borrow then adds nothing.
        return 0;
    }
}

struct Leeftijd {
    int jaren = 0;
    int maanden = 0;
    int dagen = 0;
};

// Born 15-3-2000, reference 10-3-2024: 24 years, 0 months, days -5 borrow a month (23 years, 11
// months) and add March's 31, giving 26 days; the borrowed length is always that of the reference
// month.
Leeftijd bereken_leeftijd(const Datumdelen& geboren, const Datumdelen& peil, bool met_maanden, bool met_dagen)
{
    Leeftijd l;
    l.jaren = peil.jaar - geboren.jaar;
    if (met_maanden) {
        l.maanden = peil.maand - geboren.maand;
        if (l.maanden < 0) {
            --l.jaren;
            l.maanden += 12;
        }
    }
    if (met_dagen) {
        l.dagen = peil.dag - geboren.dag;
        if (l.dagen < 0) {
            if (--l.maanden < 0) {
                --l.jaren;
                l.maanden += 12;
            }
            l.dagen += maandlengte(peil.maand, peil.jaar);
        }
    }
    return l;
}

// The zero date of Windows date values, returned whenever a date cannot be made.
const QDate nuldatum(1899, 12, 30);

// A date from year, month and day as the Windows date constructor makes it: the two-digit-year
// window, then months and days rolled over; outside the years 100..9999 the zero date.
QDate datum_uit_delen(int jaar, int maand, int dag)
{
    // 24 becomes 2024 and 45 becomes 1945; 100 and above stay as they are.
    if (jaar >= 0 && jaar <= 29)
        jaar += 2000;
    else if (jaar >= 30 && jaar <= 99)
        jaar += 1900;
    // Counting months from year zero lets any month roll over: month 13 of 2023 becomes January
    // 2024 and month 0 becomes December of the year before; floor keeps negative counts right.
    const int maanden = jaar * 12 + (maand - 1);
    const int eerste_jaar = static_cast<int>(std::floor(maanden / 12.0));
    const int eerste_maand = maanden - eerste_jaar * 12 + 1;
    // A day offset of at most 32767 days cannot bring a first-of-month before year 1 past 99.
    if (eerste_jaar < 1)
        return nuldatum;
    // The day is an offset from the first of the month: day 0 gives the month's last day before
    // it, day 32 of January gives 1 February.
    const QDate datum = QDate(eerste_jaar, eerste_maand, 1).addDays(dag - 1);
    if (!datum.isValid() || datum.year() < 100 || datum.year() > 9999)
        return nuldatum;
    return datum;
}

// Translates Windows date format tokens into Qt's; see bestandsdatum_tekst.
QString qt_datumformaat(const QString& formaat)
{
    struct Token {
        const char16_t* origineel;
        const char16_t* qt;
    };
    // Longer tokens come before their prefixes so "yyyy" is not read as two "yy", and matching
    // ignores case, so "MM" is also read as the month.
    static const Token tokens[] = {
        {u"yyyy", u"yyyy"}, {u"yy", u"yy"}, {u"mm", u"MM"}, {u"m", u"M"}, {u"dd", u"dd"},
        {u"d", u"d"},       {u"hh", u"HH"}, {u"h", u"H"},   {u"nn", u"mm"}, {u"n", u"m"},
        {u"ss", u"ss"},     {u"s", u"s"},
    };
    QString uit;
    QString letterlijk; // characters copied as they stand, quoted as one piece for Qt
    auto sluit_letterlijk = [&uit, &letterlijk] {
        if (letterlijk.isEmpty())
            return;
        // Quotes inside the literal text are doubled, as Qt's format reads them.
        uit += u'\'' + letterlijk.replace(u'\'', QStringLiteral("''")) + u'\'';
        letterlijk.clear();
    };
    bool na_uur = false;
    qsizetype i = 0;
    while (i < formaat.size()) {
        const Token* gevonden = nullptr;
        for (const Token& t : tokens) {
            if (QStringView(formaat).mid(i).startsWith(QStringView(t.origineel), Qt::CaseInsensitive)) {
                gevonden = &t;
                break;
            }
        }
        if (!gevonden) {
            letterlijk += formaat[i++];
            continue;
        }
        sluit_letterlijk();
        const QStringView origineel(gevonden->origineel);
        QString qt = QString::fromUtf16(gevonden->qt);
        // "dd-mm-yyyy hh:nn:ss" becomes "dd'-'MM'-'yyyy' 'HH':'mm':'ss"; an "m" token right after
        // an hour token, with only literal characters between, means minutes.
        if (origineel.front() == u'm' && na_uur)
            qt = qt.toLower(); // minutes, not the month
        // Any token resets this, so only the next token after an hour is affected.
        na_uur = origineel.front() == u'h';
        uit += qt;
        i += origineel.size();
    }
    sluit_letterlijk();
    return uit;
}

} // namespace

QString weekdag_van_datum(const QString& datum)
{
    // A date that cannot be made gives 30-12-1899, which falls on a Saturday, so "zaterdag" comes
    // back.
    return QLocale(QLocale::Dutch).toString(tekst_naar_datum(datum, false), QStringLiteral("dddd"));
}

QString minuten_naar_tijd(double minuten)
{
    // Rounds half up: 89.5 gives 90, "01:30"; -0.5 rounds to 0 and gets no sign; -90 gives
    // "-01:30".
    double m = std::floor(minuten + 0.5);
    QString teken;
    if (m < 0) {
        teken = QStringLiteral("-");
        m = std::fabs(m);
    }
    // 1500 minutes is 25 hours, which wraps to "01:00".
    const double uren = std::fmod(std::floor(m / 60), 24);
    const double rest = std::fmod(m, 60);
    return teken + rechts_met_nullen(conv::number_text(uren), 2) + u':'
        + rechts_met_nullen(conv::number_text(rest), 2);
}

QString datum_naar_jjjjmmdd(const QString& datum)
{
    const QString tekst = trim_blanks(datum);
    if (tekst.isEmpty())
        return {};
    const QStringList delen = tekst.split(u'-');
    // Missing parts count as empty and pad to zeros: "1-2-2024" gives "20240201", "5-3" gives
    // "00000305".
    auto deel = [&delen](int i) { return i < delen.size() ? trim_blanks(delen[i]) : QString(); };
    return rechts_met_nullen(deel(2), 4) + rechts_met_nullen(deel(1), 2) + rechts_met_nullen(deel(0), 2);
}

QString leeftijd_tekst(const QString& geboortedatum, const QString& peildatum)
{
    if (geboortedatum.isEmpty() || peildatum.isEmpty())
        return {};
    const Datumdelen geboren = splits_datum(geboortedatum);
    // A birth date of more than three parts gives no age.
    if (geboren.aantal > 3)
        return {};
    // Months are compared only when the birth date has a month, days only when it has a day, so
    // "2000" against any date in 2024 gives "24 jaar".
    const Leeftijd l = bereken_leeftijd(geboren, splits_datum(peildatum), geboren.aantal >= 2, geboren.aantal == 3);
    QString uit = conv::number_text(l.jaren) + QStringLiteral(" jaar");
    // Both remainders are zero only on the birthday itself, once the day and month borrows are
    // done.
    if (geboren.aantal == 3 && l.maanden == 0 && l.dagen == 0)
        uit += QStringLiteral(", jarig");
    return uit;
}

QString leeftijd_in_jaren(const QString& geboortedatum, const QString& peildatum)
{
    if (geboortedatum.isEmpty())
        return {};
    // Always compares month and day; a birth date of year alone has month and day 0, so it never
    // borrows.
    return conv::number_text(
        bereken_leeftijd(splits_datum(geboortedatum), splits_datum(peildatum), true, true).jaren);
}

QString leeftijd_per_kalenderjaar(const QString& geboortedatum, const QString& peildatum)
{
    if (geboortedatum.isEmpty() || peildatum.isEmpty())
        return {};
    Datumdelen geboren = splits_datum(geboortedatum);
    // With 1 January as the birthday no borrow happens for a real reference date, so the age is
    // the difference of the years: born 31-12-2010, reference 1-1-2024 gives 14.
    geboren.dag = 1;
    geboren.maand = 1;
    return conv::number_text(bereken_leeftijd(geboren, splits_datum(peildatum), true, true).jaren);
}

QString normaliseer_datum(const QString& datum)
{
    QString tekst = trim_blanks(datum);
    if (tekst.isEmpty())
        return tekst;
    qsizetype lengte = 0;
    // Repeats until nothing changes, so any run of hyphens becomes one.
    do {
        lengte = tekst.size();
        tekst.replace(QStringLiteral("--"), QStringLiteral("-"));
    } while (tekst.size() != lengte);

    // One pivot for both forms, so that a date of this year typed with two digits stays in it.
    const QString huidig = rechts_met_nullen(conv::number_text(nu().date().year()), 2);
    auto met_eeuw = [&huidig](const QString& jj) {
        // A plain text comparison works because both sides are two digits: in 2024 "24" gives 2024
        // and "25" gives 1925.
        return (jj <= huidig ? QStringLiteral("20") : QStringLiteral("19")) + jj;
    };

    const qsizetype eerste = tekst.indexOf(u'-');
    if (eerste >= 0) {
        const qsizetype tweede = tekst.indexOf(u'-', eerste + 1);
        // "1-2-24" gives "01-02-2024".
        const QString dag = rechts_met_nullen(tekst.left(eerste), 2);
        const QString maand = rechts_met_nullen(
            tweede < 0 ? tekst.mid(eerste + 1) : tekst.mid(eerste + 1, tweede - eerste - 1), 2);
        // With no second hyphen the year stays empty: "1-2" gives "01-02-".
        QString jaar = tweede < 0 ? QString() : tekst.mid(tweede + 1);
        if (jaar.size() == 2)
            jaar = met_eeuw(jaar);
        return dag + u'-' + maand + u'-' + jaar;
    }
    // Six digits are read as ddmmyy: "010224" gives "01-02-2024".
    if (tekst.size() == 6)
        return tekst.left(2) + u'-' + tekst.mid(2, 2) + u'-' + met_eeuw(tekst.mid(4, 2));
    if (tekst.size() == 8)
        return tekst.left(2) + u'-' + tekst.mid(2, 2) + u'-' + tekst.mid(4, 4);
    // Text of any other length without a hyphen is returned as typed.
    return tekst;
}

QString laatste_datumdeel(const QString& datum)
{
    // Without a hyphen lastIndexOf gives -1, so mid(0) returns the whole text.
    return datum.mid(datum.lastIndexOf(u'-') + 1);
}

QString tijdstempel_naar_tekst(const QString& tijdstempel)
{
    if (tijdstempel.isEmpty())
        return {};
    const QString& t = tijdstempel;
    // Fixed positions: "20240201093005" gives "01-02-2024 09:30:05"; a shorter text leaves the
    // missing pieces empty.
    return t.mid(6, 2) + u'-' + t.mid(4, 2) + u'-' + t.mid(0, 4) + u' ' + t.mid(8, 2) + u':' + t.mid(10, 2)
        + u':' + t.mid(12, 2);
}

QString dagnaam(int16_t dagnummer)
{
    static const char16_t* const namen[] = {u"maandag", u"dinsdag",  u"woensdag", u"donderdag",
                                            u"vrijdag", u"zaterdag", u"zondag"};
    if (dagnummer < 0 || dagnummer > 6)
        return QStringLiteral("onbekend");
    return QString::fromUtf16(namen[dagnummer]);
}

QString weekdag_index(const QString& datum)
{
    if (datum.isEmpty())
        return {};
    // Qt numbers Monday 1 to Sunday 7, so subtracting 1 gives Monday "0".
    return conv::number_text(tekst_naar_datum(datum, false).dayOfWeek() - 1);
}

QString bestandsdatum_tekst(const QString& pad, const QString& formaat)
{
    if (pad.isEmpty())
        return {};
    const QFileInfo info(pad);
    if (!info.exists())
        return {};
    const QDateTime tijd = info.lastModified();
    if (!tijd.isValid())
        return {};
    // The C locale keeps the digits and separators the same on every machine.
    return QLocale::c().toString(tijd, qt_datumformaat(formaat));
}

QDate tekst_naar_datum(const QString& datum, bool jjjjmmdd)
{
    const QString tekst = trim_blanks(datum);
    int dag = 0;
    int maand = 0;
    int jaar = 0;
    // A text with a hyphen is read as day-month-year; "1-2" has no year part, so the year is 0 and
    // becomes 2000.
    if (tekst.contains(u'-')) {
        const QStringList delen = tekst.split(u'-');
        dag = conv::text_to_int16(delen[0]);
        maand = conv::text_to_int16(delen[1]);
        jaar = delen.size() > 2 ? conv::text_to_int16(delen[2]) : 0;
    } else if (jjjjmmdd) {
        jaar = conv::text_to_int16(tekst.mid(0, 4));
        maand = conv::text_to_int16(tekst.mid(4, 2));
        dag = conv::text_to_int16(tekst.mid(6, 2));
    } else {
        // Without hyphens the default reading is ddmmyyyy: "01022024" gives 1 February 2024.
        dag = conv::text_to_int16(tekst.mid(0, 2));
        maand = conv::text_to_int16(tekst.mid(2, 2));
        jaar = conv::text_to_int16(tekst.mid(4, 4));
    }
    return datum_uit_delen(jaar, maand, dag);
}

QString tijd_naar_seconden(const QString& tijd)
{
    if (!tijd.contains(u':'))
        return tijd;
    QStringList delen = tijd.split(u':');
    for (QString& deel : delen) {
        // A comma is read as the decimal point, so "23,5" counts as 23.5.
        deel.replace(u',', u'.');
        // A part that is no number makes the text no time: read as one, "7.85x:78" would become
        // a number nobody typed.
        if (!deel.trimmed().isEmpty() && !conv::is_number(deel))
            return tijd;
    }
    double totaal = 0;
    for (const QString& deel : delen)
        totaal = totaal * 60 + conv::leading_number(deel);
    return conv::number_text(totaal);
}

} // namespace codeHippodar
