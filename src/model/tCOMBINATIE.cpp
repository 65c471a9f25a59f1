/*
 * Turns one entry's TAB-separated key/value record from regelrecords into a tCOMBINATIE. Three
 * tables of member pointers drive the reading: text fields are copied as they stand, class fields
 * are upper-cased, and number fields are converted to int16. Then a few fields are derived from
 * the entry number or from fields already read. The file also has two small tests, one on a
 * combination number and one on an entry's waiting-list value.
 */
#include "model/tCOMBINATIE.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarDatums.h"
#include "core/codeHippodarHoofdstelnummer.h"
#include "core/codeHippodarTekstrecords.h"
#include "core/codeHippodarVertaal.h"
#include "model/codeHippodarSpoorbreedte.h"

namespace codeHippodar {
namespace {

using Tekstveld = QString tCOMBINATIE::*;
using Getalveld = int16_t tCOMBINATIE::*;

// Fields that hold the value of the key of the same name as it stands.
const std::pair<const char16_t*, Tekstveld> tekstvelden[] = {
    {u"rub", &tCOMBINATIE::rub},           {u"rubi", &tCOMBINATIE::rubi},         {u"prekla", &tCOMBINATIE::prekla},
    {u"aut", &tCOMBINATIE::aut},           {u"type", &tCOMBINATIE::type},         {u"rugnr", &tCOMBINATIE::rugnr},
    {u"co", &tCOMBINATIE::co},             {u"status", &tCOMBINATIE::status},     {u"pe_nr", &tCOMBINATIE::pe_nr},
    {u"pe_fei", &tCOMBINATIE::pe_fei},     {u"vna", &tCOMBINATIE::vna},           {u"tna", &tCOMBINATIE::tna},
    {u"ana", &tCOMBINATIE::ana},           {u"na", &tCOMBINATIE::na},             {u"avtna", &tCOMBINATIE::avtna},
    {u"gebdat", &tCOMBINATIE::gebdat},     {u"gesl", &tCOMBINATIE::gesl},         {u"ad", &tCOMBINATIE::ad},
    {u"pc", &tCOMBINATIE::pc},             {u"pcx", &tCOMBINATIE::pcx},           {u"dist", &tCOMBINATIE::dist},
    {u"wp", &tCOMBINATIE::wp},             {u"ld", &tCOMBINATIE::ld},             {u"di_nr", &tCOMBINATIE::di_nr},
    {u"fei", &tCOMBINATIE::fei},           {u"pa", &tCOMBINATIE::pa},             {u"va", &tCOMBINATIE::va},
    {u"mo", &tCOMBINATIE::mo},             {u"di_kl", &tCOMBINATIE::di_kl},       {u"di_gs", &tCOMBINATIE::di_gs},
    {u"di_gb", &tCOMBINATIE::di_gb},       {u"ei", &tCOMBINATIE::ei},             {u"di_fok", &tCOMBINATIE::di_fok},
    {u"di_st", &tCOMBINATIE::di_st},       {u"di_stna", &tCOMBINATIE::di_stna},   {u"di_stnr", &tCOMBINATIE::di_stnr},
    {u"di_chip", &tCOMBINATIE::di_chip},   {u"ca", &tCOMBINATIE::ca},             {u"ve_nr", &tCOMBINATIE::ve_nr},
    {u"ve", &tCOMBINATIE::ve},             {u"ve_pl", &tCOMBINATIE::ve_pl},       {u"kr", &tCOMBINATIE::kr},
    {u"vv1", &tCOMBINATIE::vv1},           {u"vv2", &tCOMBINATIE::vv2},           {u"spb", &tCOMBINATIE::spb},
    {u"mop", &tCOMBINATIE::mop},           {u"opm", &tCOMBINATIE::opm},           {u"tel", &tCOMBINATIE::tel},
    {u"em", &tCOMBINATIE::em},             {u"d_filter", &tCOMBINATIE::d_filter}, {u"s_filter", &tCOMBINATIE::s_filter},
    {u"md_filter", &tCOMBINATIE::md_filter}, {u"mv_filter", &tCOMBINATIE::mv_filter},
    {u"dr_dagen", &tCOMBINATIE::dr_dagen}, {u"sp_dagen", &tCOMBINATIE::sp_dagen},
    {u"medr_dagen", &tCOMBINATIE::medr_dagen}, {u"meva_dagen", &tCOMBINATIE::meva_dagen},
};

// The classes per discipline, upper-cased.
const std::pair<const char16_t*, Tekstveld> klassevelden[] = {
    {u"dk", &tCOMBINATIE::dk}, {u"sk", &tCOMBINATIE::sk}, {u"mdk", &tCOMBINATIE::mdk}, {u"mvk", &tCOMBINATIE::mvk}};

// Fields that hold the leading number of their key's value.
const std::pair<const char16_t*, Getalveld> getalvelden[] = {
    {u"unnk", &tCOMBINATIE::unnk},       {u"da", &tCOMBINATIE::da},           {u"sa", &tCOMBINATIE::sa},
    {u"mda", &tCOMBINATIE::mda},         {u"mva", &tCOMBINATIE::mva},         {u"dh", &tCOMBINATIE::dh},
    {u"sh", &tCOMBINATIE::sh},           {u"mdh", &tCOMBINATIE::mdh},         {u"mvh", &tCOMBINATIE::mvh},
    {u"d_coup", &tCOMBINATIE::d_coup},   {u"s_coup", &tCOMBINATIE::s_coup},   {u"md_coup", &tCOMBINATIE::md_coup},
    {u"mv_coup", &tCOMBINATIE::mv_coup}, {u"d_af", &tCOMBINATIE::d_af},       {u"s_af", &tCOMBINATIE::s_af},
    {u"md_af", &tCOMBINATIE::md_af},     {u"mv_af", &tCOMBINATIE::mv_af},     {u"d_res", &tCOMBINATIE::d_res},
    {u"s_res", &tCOMBINATIE::s_res},     {u"md_res", &tCOMBINATIE::md_res},   {u"mv_res", &tCOMBINATIE::mv_res},
    {u"d_sel", &tCOMBINATIE::d_sel},     {u"s_sel", &tCOMBINATIE::s_sel},     {u"md_sel", &tCOMBINATIE::md_sel},
    {u"mv_sel", &tCOMBINATIE::mv_sel},   {u"d_gr", &tCOMBINATIE::d_gr},       {u"s_gr", &tCOMBINATIE::s_gr},
    {u"md_gr", &tCOMBINATIE::md_gr},     {u"mv_gr", &tCOMBINATIE::mv_gr},     {u"d_kur", &tCOMBINATIE::d_kur},
    {u"s_kur", &tCOMBINATIE::s_kur},     {u"md_kur", &tCOMBINATIE::md_kur},   {u"mv_kur", &tCOMBINATIE::mv_kur},
    {u"d_flex", &tCOMBINATIE::d_flex},   {u"s_flex", &tCOMBINATIE::s_flex},   {u"md_flex", &tCOMBINATIE::md_flex},
    {u"mv_flex", &tCOMBINATIE::mv_flex},
};

// The horse's sex as a word; codes compared exactly.
QString geslacht_van_dier(const QString& code)
{
    // The codes are compared exactly, so a lower-case "h" or an unknown code gives an empty string
    // rather than a word.
    if (code == u"H" || code == u"S")
        return vertaal(QStringLiteral("Hengst"));
    if (code == u"M")
        return vertaal(QStringLiteral("Merrie"));
    if (code == u"R" || code == u"G")
        return vertaal(QStringLiteral("Ruin"));
    if (code == u"O" || code == u"U")
        return vertaal(QStringLiteral("Onbekend"));
    return {};
}

} // namespace

void haal_combinatie(tCOMBINATIE& info, int32_t inr)
{
    // Resetting first means no value from an earlier entry survives in a field that this record
    // lacks.
    info = tCOMBINATIE{};
    // An entry number outside the range reads from an empty record instead of indexing
    // regelrecords, so the entry number is the only field that is sure to be set.
    const QString record = inr >= 0 && inr <= MAX_INSCHRIJVINGEN ? regelrecords[inr] : QString();
    auto veld = [&](const char16_t* sleutel) { return haal_veld(QString::fromUtf16(sleutel), record, TAB); };

    // The entry number is set even when it is out of range.
    info.inr = QString::number(inr);
    for (const auto& [sleutel, lid] : tekstvelden)
        info.*lid = veld(sleutel);
    for (const auto& [sleutel, lid] : klassevelden)
        info.*lid = veld(sleutel).toUpper();
    // Each number field gets the converted value of its key's text.
    for (const auto& [sleutel, lid] : getalvelden)
        info.*lid = conv::text_to_int16(veld(sleutel));

    // The head number comes from the entry number, not from a key in the record.
    info.hoofdstelnummer = bepaal_hoofdstelnummer(inr);
    // Only the leading number of "wacht" is kept, so any text after it is dropped when the value
    // is turned back into text.
    info.wacht = conv::number_text(conv::leading_number(veld(u"wacht")));
    // When the first-name, middle and last-name parts are all empty, ana falls back to the full
    // name in na.
    if (info.vna.isEmpty() && info.tna.isEmpty() && info.ana.isEmpty())
        info.ana = info.na;
    // The stored timestamp is turned into display text.
    info.indt = tijdstempel_naar_tekst(veld(u"indt"));
    // The passage width is worked out from the entry number rather than read from a key.
    info.doorgangsbreedte = minimale_doorgangsbreedte(inr);
    // Every asterisk is removed, wherever it stands: "A*B*" becomes "AB".
    info.naam_kaal = QString(info.na).remove(u'*');
    // Derived from di_gs after the text fields are filled, so it follows the record's own code.
    info.geslacht_dier = geslacht_van_dier(info.di_gs);
}

bool combinatienummer_is_tekst(const QString& combinatienummer)
{
    // With the setting off, no number counts as text, not even an empty one.
    if (!markeercombinatienummerlozen)
        return false;
    if (combinatienummer.isEmpty())
        return true;
    qsizetype cijfers = 0;
    for (const QChar c : combinatienummer)
        if (c >= u'0' && c <= u'9')
            ++cijfers;
    // Text needs strictly more non-digits than digits: "NL12AB" (4 against 2) is text, while "A1"
    // (1 against 1) and "123A" are not.
    return combinatienummer.size() - cijfers > cijfers;
}

bool op_wachtlijst(int32_t inr)
{
    // Entry 0 is rejected here, although haal_combinatie does read record 0.
    if (inr < 1 || inr > MAX_INSCHRIJVINGEN)
        return false;
    // Only a leading number of exactly 1 counts, so a value such as "2" is not on the waiting
    // list.
    return conv::leading_number(haal_veld(QStringLiteral("wacht"), regelrecords[inr], TAB)) == 1;
}

} // namespace codeHippodar
