#pragma once
// Category and class texts that need the schedule: an entry's category for the grid, the class
// and category lists of a rubric-based schedule, and the headings above the start list.
#include <QString>

struct tROOSTERINFO;

namespace codeHippodar {

// The entry's category for the grid: the age band of a youth dressage class ("D"), the short
// span code ("MD", "MV"), else the category as it stands.
QString categorie_tekst(int32_t inr, const QString& discipline);

// In a rubric-based schedule the age band that the entry's dressage class names; else the category.
QString categorie_dressuur(const QString& categorie, int32_t inr);

// Star lists of the distinct `klasse` (`cat`) values of the classes in a comma-separated list of
// class numbers, in order of first appearance ("*M*L*").
QString klassen_van_rubrieken(const QString& rubrieknummers);
QString categorieen_van_rubrieken(const QString& rubrieknummers);

// "Klasse L, M", "Categorie AB" (driving: "Categorie 1sp-po, 1sp-pa"), or empty.
QString klasse_kop(const tROOSTERINFO& info);
QString categorie_kop(const tROOSTERINFO& info);

// "Paard", "Pony" or "Paard/Pony" for the horse/pony column.
QString paard_pony_kop(const tROOSTERINFO& info);

} // namespace codeHippodar
