/*
 * Serialises the header record and the schedule grid into one tab-separated line stored in
 * roosterinfo_regel. First come "key:value" items in kopitems order. Each value is produced by
 * roosterinfo_veldtekst for the key record found by name. After them, each data row adds "dnr:"
 * with its entry number and then six bare score cells. A Zandloper is held for the whole call.
 */
#include "model/codeHippodarRoosterinforegel.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeStringbewerkingen.h"
#include "model/tROOSTERINFO.h"
#include "platform/FlexGrid.h"
#include "platform/Ui.h"

#include <QHash>

namespace codeHippodar {

namespace {

struct Kopitem {
    const char16_t* sleutel;
    // When set, the value is trimmed of blanks before it is written.
    bool getrimd;
};

// The items in the order of the line; not the order of the key table.
constexpr Kopitem kopitems[] = {
    {u"rid", false},      {u"roms", false},        {u"rkop", false},         {u"rvoet", false},
    {u"rmed", false},     {u"rkopuitslag", false}, {u"rvoetuitslag", false}, {u"rmeduitslag", false},
    {u"rtype", true},     {u"rring", true},        {u"ruty", true},          {u"rmty", true},
    {u"rpty", true},      {u"rvnr", true},         {u"rtvk", false},         {u"rtvko", false},
    {u"rdkk", false},     {u"rajl", false},        {u"runo", false},         {u"rkla", false},
    {u"rcat", false},     {u"rklh", false},        {u"rklhs", true},         {u"rpkl", false},
    {u"rpklh", true},     {u"rhcapu", false},      {u"rhcap", true},         {u"rproeven", false},
    {u"rp12", false},     {u"rcom", false},        {u"rdis", false},         {u"rbarr", false},
    {u"rpkmode", false},  {u"rpkopen", false},     {u"rpkklas", false},
};

const tROOSTERINFO_sleutel* sleutel_van(const QString& naam)
{
    // The index is built once, on the first call, from roosterinfo_sleutels. A name missing from
    // it yields nullptr, and that item is written with an empty value.
    static const QHash<QString, const tROOSTERINFO_sleutel*> index = [] {
        QHash<QString, const tROOSTERINFO_sleutel*> h;
        for (const tROOSTERINFO_sleutel& s : roosterinfo_sleutels())
            h.insert(s.sleutel, &s);
        return h;
    }();
    return index.value(naam, nullptr);
}

bool niet_leeg(const QString& tekst) { return !codeStringbewerkingen::trim_blanks(tekst).isEmpty(); }

} // namespace

void maak_roosterinfo_regel(const QString& /*aanroeper*/, int16_t /*roosternummer_*/)
{
    const Zandloper zandloper;
    const tROOSTERINFO& info = roosterinfo;
    const FlexGrid& grid = grdRooster();
    const int inr = kolommen.inr;

    // There is something to write if roms or rkop is non-blank, rkla or rcat is non-empty, or any
    // grid row has a non-blank entry number. Otherwise the line is cleared.
    bool iets_te_schrijven = niet_leeg(info.roms) || niet_leeg(info.rkop) || !info.rkla.isEmpty()
                             || !info.rcat.isEmpty();
    for (int rij = 1; rij < grid.Rows() && !iets_te_schrijven; ++rij)
        iets_te_schrijven = niet_leeg(grid.TextMatrix(rij, inr));
    if (!iets_te_schrijven) {
        roosterinfo_regel.clear();
        return;
    }

    QStringList items;
    // The reserve covers the kopitems items plus seven items per grid row; the caption row is
    // included, so it slightly over-reserves.
    items.reserve(int(std::size(kopitems)) + 7 * grid.Rows());
    for (const Kopitem& item : kopitems) {
        const QString naam = QString::fromUtf16(item.sleutel);
        const tROOSTERINFO_sleutel* sleutel = sleutel_van(naam);
        QString waarde = sleutel ? roosterinfo_veldtekst(info, *sleutel) : QString();
        if (item.getrimd)
            waarde = codeStringbewerkingen::trim_blanks(waarde);
        items << naam + u':' + waarde;
    }
    for (int rij = 1; rij < grid.Rows(); ++rij) {
        // The six score cells follow without keys, so a reader must take them by position.
        // Example: entry 17 with scores "4" and "8" in a(1) and a(2) writes
        // "dnr:17\t4\t8\t\t\t\t".
        items << QStringLiteral("dnr:") + grid.TextMatrix(rij, inr);
        for (size_t k = 1; k <= 6; ++k)
            items << grid.TextMatrix(rij, kolommen.a[k]);
    }
    roosterinfo_regel = items.join(u'\t');
}

} // namespace codeHippodar
