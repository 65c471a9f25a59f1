#pragma once
// Dates travel through the program as day-month-year texts with hyphens ("d-m-yyyy" or
// "dd-mm-yyyy"), times as "hh:nn:ss" and file times as "yyyymmddhhnnss". These helpers convert
// between those texts, sortable keys, dates, ages and clock times; a text that does not parse gives
// a best-effort result, never an error.
#include <QDate>
#include <QString>
#include <cstdint>

namespace codeHippodar {

// Weekday name of the date in Dutch ("maandag"), whatever the machine's language.
QString weekdag_van_datum(const QString& datum);

// Clock text "hh:mm" of a number of minutes (rounded, hours modulo 24), "-" in front when negative.
QString minuten_naar_tijd(double minuten);

// Sortable key "yyyymmdd" of a day-month-year text; "" for an empty text.
QString datum_naar_jjjjmmdd(const QString& datum);

// Age as "<years> jaar", with ", jarig" on the birthday; a birth date may be a year alone or
// month-year. "" when either date is empty.
QString leeftijd_tekst(const QString& geboortedatum, const QString& peildatum);

// Whole years between the dates as text; "" when the birth date is empty.
QString leeftijd_in_jaren(const QString& geboortedatum, const QString& peildatum);

// Age counted from 1 January of the birth year, as text; "" when either date is empty.
QString leeftijd_per_kalenderjaar(const QString& geboortedatum, const QString& peildatum);

// A typed date ("1-2-24", "010224", "01022024") as "dd-mm-yyyy" where it can be recognised.
// A two-digit year up to the current year's two digits gets "20", a later one "19".
QString normaliseer_datum(const QString& datum);

// The part after the last "-" (the year); the whole text without "-".
QString laatste_datumdeel(const QString& datum);

// "yyyymmddhhnnss" as "dd-mm-yyyy hh:nn:ss"; "" for an empty text.
QString tijdstempel_naar_tekst(const QString& tijdstempel);

// Dutch day name of a day number 0 (Monday) .. 6 (Sunday); "onbekend" for any other number.
QString dagnaam(int16_t dagnummer);

// Weekday of the date as one digit, Monday "0" .. Sunday "6"; "" for an empty text.
QString weekdag_index(const QString& datum);

// The file's last-modified local time in a date format written with the Windows date tokens:
// yyyy, yy, mm / m (month; minutes right after an hour token), dd, d, hh, h (24-hour), nn, n
// (minutes), ss, s. Other characters are copied as they stand. Callers use "yyyymmddhhnnss" and
// "dd-mm-yyyy hh:nn:ss". "" when the path is empty or the file time cannot be read.
QString bestandsdatum_tekst(const QString& pad, const QString& formaat);

// The date of a day-month-year text, or of 8 digits read as ddmmyyyy (yyyymmdd when jjjjmmdd is
// set). Days and months out of range roll over into the neighbouring month or year; a year 0..29
// means 2000..2029, 30..99 means 1930..1999. A date that cannot be made gives 30-12-1899, the
// zero date of Windows dates.
QDate tekst_naar_datum(const QString& datum, bool jjjjmmdd);

// Seconds of a time of ":"-separated parts ("1:23,5" gives "83.5", an empty part counts 0); a
// text without ":", or with a part that is no number ("1:10x"), unchanged.
QString tijd_naar_seconden(const QString& tijd);

} // namespace codeHippodar
