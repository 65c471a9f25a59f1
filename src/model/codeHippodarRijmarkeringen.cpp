/*
 * Reads an entry's marker flags from its tab-separated record, using the per-discipline keys in
 * the table. The is_* functions answer per entry number, and the *_markering functions turn those
 * answers into the suffix texts. HC follows its own rule in bepaal_hc. It starts from the
 * discipline flag. In single sign-in mode it may add the performance-class test; otherwise the
 * per-schedule rhc list can override the flag. Coupe takes its discipline from rcom, while the
 * other markers use rdis.
 */
#include "model/codeHippodarRijmarkeringen.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarDisciplines.h"
#include "core/codeHippodarTekstrecords.h"
#include "model/codeHippodarResultaathulpen.h"
#include "model/codeRubrieken.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"

namespace codeHippodar {
namespace {

// The order of these values must match the order of the key arrays below, because a value is cast
// to an index into them.
enum class Vlag { hc, coupe, selectie, imp, reserve };

// The flag keys of one discipline, in the order of Vlag.
struct Vlagsleutels {
    const char16_t* discipline;
    const char16_t* sleutel[5];
};
// D and AD share the same keys. Any discipline code not listed here finds no keys.
const Vlagsleutels vlagsleutels[] = {
    {u"D", {u"dh", u"d_coup", u"d_sel", u"d_gr", u"d_res"}},
    {u"AD", {u"dh", u"d_coup", u"d_sel", u"d_gr", u"d_res"}},
    {u"S", {u"sh", u"s_coup", u"s_sel", u"s_gr", u"s_res"}},
    {u"MD", {u"mdh", u"md_coup", u"md_sel", u"md_gr", u"md_res"}},
    {u"MV", {u"mvh", u"mv_coup", u"mv_sel", u"mv_gr", u"mv_res"}},
};

// A flag is set when its value reads exactly 1; disciplines without keys set no flag.
bool vlag_gezet(const QString& regelrecord, const QString& discipline, Vlag vlag)
{
    for (const Vlagsleutels& v : vlagsleutels)
        if (discipline == v.discipline)
            return conv::leading_number(haal_veld(QString::fromUtf16(v.sleutel[static_cast<int>(vlag)]),
                                                  regelrecord, TAB)) == 1;
    return false;
}

bool geldig_inr(int32_t inr) { return inr >= 0 && inr <= MAX_INSCHRIJVINGEN; }

bool vlag_van_inschrijving(const tROOSTERINFO& info, int32_t inr, Vlag vlag)
{
    return geldig_inr(inr) && vlag_gezet(regelrecords[inr], info.rdis, vlag);
}

// The performance-class rule of a rubric-based schedule: with an open list or a class list
// given, the entry's performance class must be in it.
bool buiten_prestatieklassen(const tROOSTERINFO& info, const QString& regelrecord)
{
    QString open_lijst, klasse_lijst;
    // With rpkmode 1, the lists come from the class record named by the entry's rubi, and only
    // when that class has pkmode 1. With rpkmode 2 they come from the header. Any other mode gives
    // no lists, so the entry is never outside.
    if (info.rpkmode == 1) {
        const int16_t rubriek = conv::text_to_int16(haal_veld(QStringLiteral("rubi"), regelrecord, TAB));
        if (rubriek >= 0 && rubriek <= codeRubrieken::MAX_RUBRIEKEN && codeRubrieken::rubrieken[rubriek].pkmode == 1) {
            open_lijst = codeRubrieken::rubrieken[rubriek].pkopen;
            klasse_lijst = codeRubrieken::rubrieken[rubriek].pkklas;
        }
    } else if (info.rpkmode == 2) {
        open_lijst = info.rpkopen;
        klasse_lijst = info.rpkklas;
    }
    const QString prekla = haal_veld(QStringLiteral("prekla"), regelrecord, TAB);
    bool buiten = false;
    // Failing either list is enough. Example: open list "L,M" with prekla "Z" puts the entry
    // outside. An empty prekla is outside whenever either list is non-empty.
    for (const QString& lijst : {open_lijst, klasse_lijst})
        if (!lijst.isEmpty() && (prekla.isEmpty() || !prestatieklasse_in_lijst(prekla, lijst)))
            buiten = true;
    return buiten;
}

} // namespace

QString bepaal_hc(const tROOSTERINFO& info, const QString& regelrecord)
{
    QString markering;
    if (vlag_gezet(regelrecord, info.rdis, Vlag::hc))
        markering = QStringLiteral("HC");
    // In single sign-in mode the discipline's "HC" wins. "(HC)" is added only when that flag is
    // absent, usespringenprestatieklassen is set and the entry falls outside the classes. rhc is
    // not read in this mode.
    if (singlesignin == 1) {
        if (markering.isEmpty() && wedstrijdinfo.usespringenprestatieklassen && buiten_prestatieklassen(info, regelrecord))
            markering = QStringLiteral("(HC)");
        return markering;
    }
    // The per-schedule choice overrides the discipline flag; a later item overrides an earlier one.
    const QString hc_ja = info.rid + QStringLiteral("(1)");
    const QString hc_nee = info.rid + QStringLiteral("(2)");
    // Example: with rid "12" and rhc "12(1),15(2),12(2)", the first item gives "(HC)", the second
    // matches nothing and the third gives "()". The result is "()", which also replaces an "HC"
    // set by the discipline flag.
    for (const QString& item : haal_veld(QStringLiteral("rhc"), regelrecord, TAB).split(u',')) {
        if (item == hc_ja)
            markering = QStringLiteral("(HC)");
        else if (item == hc_nee)
            markering = QStringLiteral("()");
    }
    return markering;
}

QString hc_markering(const tROOSTERINFO& info, const QString& regelrecord) { return bepaal_hc(info, regelrecord); }

bool is_hc(const tROOSTERINFO& info, int32_t inr)
{
    if (!geldig_inr(inr))
        return false;
    const QString markering = bepaal_hc(info, regelrecords[inr]);
    // "()" and "" both count as not out of competition.
    return markering == u"HC" || markering == u"(HC)";
}

QString hc_toevoeging(const tROOSTERINFO& info, int32_t inr)
{
    return is_hc(info, inr) ? QStringLiteral(" (HC)") : QString();
}

bool is_coupe(const tROOSTERINFO& info, int32_t inr)
{
    // Unlike the other flags, coupe uses the discipline derived from rcom rather than rdis.
    return geldig_inr(inr) && vlag_gezet(regelrecords[inr], discipline_van_ringtype(info.rcom), Vlag::coupe);
}

QString coupe_markering(const tROOSTERINFO& info, int32_t inr)
{
    return is_coupe(info, inr) ? QStringLiteral("*") : QString();
}

bool is_geselecteerd(const tROOSTERINFO& info, int32_t inr) { return vlag_van_inschrijving(info, inr, Vlag::selectie); }

QString selectie_markering(const tROOSTERINFO& info, int32_t inr)
{
    return is_geselecteerd(info, inr) ? QStringLiteral(" (sel)") : QString();
}

bool is_imp(const tROOSTERINFO& info, int32_t inr) { return vlag_van_inschrijving(info, inr, Vlag::imp); }

QString imp_markering(const tROOSTERINFO& info, int32_t inr)
{
    return is_imp(info, inr) ? QStringLiteral(" (imp)") : QString();
}

bool is_reserve(const tROOSTERINFO& info, int32_t inr) { return vlag_van_inschrijving(info, inr, Vlag::reserve); }

QString reserve_markering(const tROOSTERINFO& info, int32_t inr)
{
    return is_reserve(info, inr) ? QStringLiteral(" (res)") : QString();
}

QString markeringen(const tROOSTERINFO& info, int32_t inr)
{
    // Each text carries its own leading space, so they join directly, for example " (HC) (sel)".
    return hc_toevoeging(info, inr) + selectie_markering(info, inr) + imp_markering(info, inr);
}

} // namespace codeHippodar
