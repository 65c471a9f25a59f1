#pragma once
// The competition data of a schedule file and the date questions asked of it: the date of a
// schedule without one, and whether a schedule lies before or after a rule date.
#include "model/tROOSTERINFO.h"

#include <QString>
#include <array>
#include <cstdint>

struct tWEDSTRIJDINFO {
    QString wedstrijdverenigingnaam;
    QString wedstrijdverenigingnummer;
    QString wedstrijdverenigingurl;
    QString wedstrijdpostcode;
    QString wedstrijdplaats;
    QString wedstrijdland;
    QString afzendernaam;
    QString afzendertelefoon;
    QString afzenderemail;
    bool useextendedbarragefunctions = false;
    bool usespringenprestatieklassen = false;
    bool springenopleeftijdscategorie = false;
    bool springenopleeftijdscategorienew = false;
    QString wedstrijdtekst;
    bool wedstrijdtekstbovenstartlijsten = false;
    bool wedstrijdtekstbovenuitslagen = false;
};

struct tWEDSTRIJD {
    QString nummer;
    QString nummersub;
    QString titel;
    QString omschrijving;
    QString datumvan;
    QString datumtot;
};

namespace codeHippodar {

constexpr int MAX_WEDSTRIJDEN = 4;

extern tWEDSTRIJDINFO wedstrijdinfo;
// Competitions 1..4; element 0 is never filled.
extern std::array<tWEDSTRIJD, MAX_WEDSTRIJDEN + 1> wedstrijden;

void reset_wedstrijdgegevens();

void wis_wedstrijdgegevens();
bool wedstrijd_gevuld(int16_t k);
int16_t zoek_wedstrijdnummer(const QString& nummer, bool melden);
QString datum_of_wedstrijddatum(const QString& datum);
QString bepaal_wedstrijddatum(const tROOSTERINFO& info);
// "voor", "na" or "onbepaald".
QString voor_of_na_wedstrijd(const QString& datum, const QString& referentiedatum, int16_t inr);
QString datum_of_standaard(const QString& datum);
QString jaartal_van_datum(const QString& datum);
void geen_actie();

} // namespace codeHippodar
