#pragma once
// The classes of a rubric-based schedule: the class records, their "rubriek:" lines, the class
// titles of the ranking groups and a few small helpers of the same module.
#include "core/codeHippodar.h"
#include "model/tROOSTERINFO.h"

#include <QString>
#include <array>
#include <cstdint>

struct tRUBRIEK {
    QString id;
    QString vpn;
    QString oms;
    QString aoms;
    QString dis;
    QString discode;
    QString klasse;
    QString cat;
    QString lcat;
    QString ilg;
    QString prgr;
    QString pid;
    QString ptd;
    QString dtm;
    QString cpc;
    QString mnc;
    QString jurydelen;
    int16_t mop = 0;
    int16_t edit = 0;
    int16_t barr = 0;
    int16_t pkmode = 0;
    QString pkopen;
    QString pkklas;
    QString hoogte;
    std::array<QString, 4> len; // rounds 1..3
    std::array<QString, 4> tem;
    std::array<QString, 4> ttd;
    std::array<QString, 4> sps;
};

namespace codeRubrieken {

constexpr int MAX_RUBRIEKEN = 3000;

// Indexed by class number 1..3000; element 0 is never filled.
extern std::array<tRUBRIEK, MAX_RUBRIEKEN + 1> rubrieken;
// Rounds whose allowed time or penalty rate changed while class lines were read: TAB, class
// number, "-", round, for each change.
extern QString gewijzigde_rubrieken;
// The classes chosen in the class list for the allowed-time dialog: numbers joined by TAB.
extern QString geselecteerde_rubrieken;

// Empties every class record and the change list.
void reset_rubrieken();

// Reads a class line into the class record; keys the line lacks keep their earlier values.
void create_rubric_record(const QString& regel, int16_t rubrieknummer);
// The 35 items of the class line in their fixed order; "" for a number outside 1..3000.
QString maak_rubriekregel(int16_t rubrieknummer);

// Titles of the class groups of a schedule from index 0 upward (at most 101); hoogste is set to
// the highest index used, -1 when none.
void rubriek_titels(const tROOSTERINFO& info, codeHippodar::Groepenlijst& titels, int16_t& hoogste);

QString rubriek_naam_lang(int16_t rubrieknummer);
QString springhoogte_rij(int16_t inr);
QString springhoogte_uit_omschrijving(int16_t rubrieknummer);
bool lijst_heeft_inhoud(const QString& lijst);
QString lijst_normaliseren(const QString& lijst);
QString rubriek_code_rij(int16_t inr);
int16_t aantal_omlopen_van_manier(int16_t manier);

} // namespace codeRubrieken
