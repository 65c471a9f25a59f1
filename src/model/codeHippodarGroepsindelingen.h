#pragma once
// The ranking groups of a schedule that is not rubric-based: a division of the classes crossed
// with a division of the categories, or the groups the header lists explicitly. A group is a text
// of pairs of a class, "/" and one category letter, joined by "-" ("L/A-L/B-M/A"); the ranking and
// every output read this form. Also the titles and the one-line description of groups.
#include "core/codeHippodar.h"

#include <QString>
#include <cstdint>

struct tROOSTERINFO;

namespace codeHippodar {

// The class groups (classes joined by "/") present in the schedule, from index 0; hoogste is the
// highest index used, -1 when none.
void bepaal_klassen_indeling(const tROOSTERINFO& info, Groepenlijst& indeling, int16_t& hoogste);

// The category groups (runs of category letters) present in the schedule, from index 0.
void bepaal_categorie_indeling(const tROOSTERINFO& info, Groepenlijst& indeling, int16_t& hoogste);

// Every class group crossed with every category group (or the header's explicit groups) into
// `groepen` from index 0; returns the highest index used, -1 when there is no group.
int16_t combineer_indelingen(const tROOSTERINFO& info, const Groepenlijst& klassen, const Groepenlijst& categorieen,
                             Groepenlijst& groepen);

// The title of one ranking group in an output ("L/A en M/B", or the classes' own descriptions).
QString rubrieken_omschrijving(const QString& groep, int16_t ringtype);

// The description of all ranking groups of the schedule ("(L·M/A·B) en (Z/C)"); leaves the merged
// groups in `groepen`.
QString bepaal_groepen(const tROOSTERINFO& info);

// Merge the TAB-separated pairs of one group: pairs of the same class into one with all their
// categories ("L/A·B"), and then pairs of the same categories into one ("L·M/A·B").
QString voeg_categorieen_samen(QString& groep, int16_t ringtype);
QString voeg_klassen_samen(QString& groep);

} // namespace codeHippodar
