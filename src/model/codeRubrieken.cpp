/*
 * Keeps the class records in a global array indexed by class number, reads a TAB-separated class
 * line into a record and writes a record back as such a line. One table of keys, each bound to a
 * record member and a kind, drives both the reader and the writer, so their key sets and order
 * stay in step. Reading a line appends an item to gewijzigde_rubrieken for each round whose
 * allowed time or penalty rate differs from before. The remaining functions derive display text
 * from the records: ranking group titles, a long-name suffix, a jump height, a class code, and the
 * round count of a method.
 */
#include "model/codeRubrieken.h"

#include "core/Conversions.h"
#include "core/codeHippodarDisciplines.h"
#include "core/codeHippodarTekstrecords.h"
#include "model/codeHippodarRubrieknummer.h"
#include "model/tWEDSTRIJD.h"
#include "platform/TextFile.h"

#include "platform/Ui.h"

#include <QHash>

namespace codeRubrieken {

std::array<tRUBRIEK, MAX_RUBRIEKEN + 1> rubrieken;
QString gewijzigde_rubrieken;
QString geselecteerde_rubrieken;

namespace {

// How an item's value is stored: text kept as is, text upper-cased on read and write, a 16-bit
// integer, or a per-round course value.
enum class Soort { tekst, hoofdletters, geheel16, parcours };

// One item of the class line; the same table drives the reader and the writer.
struct Rubriekveld {
    // Only the member pointer that matches soort is set; the others stay null.
    const char* sleutel;
    Soort soort;
    QString tRUBRIEK::*tekst = nullptr;
    int16_t tRUBRIEK::*geheel = nullptr;
    std::array<QString, 4> tRUBRIEK::*parcours = nullptr;
    // Round 1..3 into a parcours array; unused for other kinds.
    int ronde = 0;
};

// Text items default to kept as is; only "id" and "vpn" are upper-cased.
Rubriekveld tekstveld(const char* sleutel, QString tRUBRIEK::*veld, Soort soort = Soort::tekst)
{
    return {sleutel, soort, veld};
}
Rubriekveld geheelveld(const char* sleutel, int16_t tRUBRIEK::*veld)
{
    return {sleutel, Soort::geheel16, nullptr, veld};
}
Rubriekveld parcoursveld(const char* sleutel, std::array<QString, 4> tRUBRIEK::*veld, int ronde)
{
    return {sleutel, Soort::parcours, nullptr, nullptr, veld, ronde};
}

// The items in the order in which the class line is written.
const std::vector<Rubriekveld>& rubriekvelden()
{
    using R = tRUBRIEK;
    // Built once on first call and never changed, which keeps the pointers in veldindex valid.
    // There are 35 items, so maak_rubriekregel always writes 35.
    static const std::vector<Rubriekveld> velden = {
        tekstveld("id", &R::id, Soort::hoofdletters),
        tekstveld("vpn", &R::vpn, Soort::hoofdletters),
        tekstveld("oms", &R::oms),
        tekstveld("aoms", &R::aoms),
        tekstveld("dis", &R::dis),
        tekstveld("discode", &R::discode),
        tekstveld("klasse", &R::klasse),
        tekstveld("cat", &R::cat),
        tekstveld("lcat", &R::lcat),
        tekstveld("ilg", &R::ilg),
        tekstveld("prgr", &R::prgr),
        tekstveld("pid", &R::pid),
        tekstveld("ptd", &R::ptd),
        tekstveld("dtm", &R::dtm),
        tekstveld("cpc", &R::cpc),
        tekstveld("mnc", &R::mnc),
        geheelveld("mop", &R::mop),
        geheelveld("edit", &R::edit),
        geheelveld("barr", &R::barr),
        tekstveld("hoogte", &R::hoogte),
        parcoursveld("len1", &R::len, 1), parcoursveld("tem1", &R::tem, 1),
        parcoursveld("ttd1", &R::ttd, 1), parcoursveld("sps1", &R::sps, 1),
        parcoursveld("len2", &R::len, 2), parcoursveld("tem2", &R::tem, 2),
        parcoursveld("ttd2", &R::ttd, 2), parcoursveld("sps2", &R::sps, 2),
        parcoursveld("len3", &R::len, 3), parcoursveld("tem3", &R::tem, 3),
        parcoursveld("ttd3", &R::ttd, 3), parcoursveld("sps3", &R::sps, 3),
        geheelveld("pkmode", &R::pkmode),
        tekstveld("pkopen", &R::pkopen),
        tekstveld("pkklas", &R::pkklas),
    };
    return velden;
}

const QHash<QString, const Rubriekveld*>& veldindex()
{
    // Maps each key to its table row for exact, case-sensitive lookup of the keys as written
    // above.
    static const QHash<QString, const Rubriekveld*> index = [] {
        QHash<QString, const Rubriekveld*> h;
        for (const auto& v : rubriekvelden())
            h.insert(QString::fromLatin1(v.sleutel), &v);
        return h;
    }();
    return index;
}

bool is_rubrieknummer(int nummer) { return nummer >= 1 && nummer <= MAX_RUBRIEKEN; }

} // namespace

void reset_rubrieken()
{
    // Overwrites every element, element 0 included, with a default-constructed record.
    rubrieken.fill(tRUBRIEK{});
    gewijzigde_rubrieken.clear();
    geselecteerde_rubrieken.clear();
}

void create_rubric_record(const QString& regel, int16_t rubrieknummer)
{
    if (!is_rubrieknummer(rubrieknummer))
        return;
    tRUBRIEK& rubriek = rubrieken[rubrieknummer];
    // Copies taken before reading, so the rounds can be compared after the whole line is applied.
    const auto oude_ttd = rubriek.ttd;
    const auto oude_sps = rubriek.sps;
    const auto& index = veldindex();
    bool overloop = false;

    // Items whose key is not in the table are skipped. When a key repeats, the later item wins for
    // text and integer items.
    for (const QString& item : regel.split(u'\t')) {
        const auto gevonden = index.constFind(codeHippodar::sleutel_van_regel(item));
        if (gevonden == index.constEnd())
            continue;
        const Rubriekveld& veld = **gevonden;
        const QString waarde = codeHippodar::waarde_van_regel(item);
        switch (veld.soort) {
        case Soort::tekst:
            rubriek.*veld.tekst = waarde;
            break;
        case Soort::hoofdletters:
            rubriek.*veld.tekst = textfile::to_upper(waarde);
            break;
        case Soort::geheel16:
            // A failed conversion only sets a flag. One message follows after the whole line,
            // however many items failed.
            if (!conv::to_int16(conv::leading_number(waarde), rubriek.*veld.geheel))
                overloop = true;
            break;
        case Soort::parcours: {
            // The secretary's own course values survive a re-import when the program may edit them.
            QString& doel = (rubriek.*veld.parcours)[veld.ronde];
            // An empty course value is always filled. A non-empty one is replaced only while
            // veldorineeditrubriek is 0.
            if (doel.isEmpty() || codeHippodar::veldorineeditrubriek == 0)
                doel = waarde;
            break;
        }
        }
    }

    // For example, a new ttd2 for class 12 appends TAB, "12-2". A first import into an empty
    // record also counts as a change when the line gives a non-empty value.
    for (int ronde = 1; ronde <= 3; ++ronde) {
        if (rubriek.ttd[ronde] != oude_ttd[ronde] || rubriek.sps[ronde] != oude_sps[ronde])
            gewijzigde_rubrieken += codeHippodar::TAB + QString::number(rubrieknummer) + u'-' + QString::number(ronde);
    }

    if (overloop)
        Ui::instance().msgbox(QStringLiteral("Public Sub create_rubric_record: Error 6: Overflow"));
}

// Returns "" for a number outside 1..MAX_RUBRIEKEN. Otherwise writes "key:value" items joined by
// TAB, with integers in decimal and the upper-case items upper-cased again.
QString maak_rubriekregel(int16_t rubrieknummer)
{
    if (!is_rubrieknummer(rubrieknummer))
        return {};
    const tRUBRIEK& rubriek = rubrieken[rubrieknummer];
    QStringList items;
    for (const auto& veld : rubriekvelden()) {
        QString waarde;
        switch (veld.soort) {
        case Soort::tekst:
            waarde = rubriek.*veld.tekst;
            break;
        case Soort::hoofdletters:
            waarde = textfile::to_upper(rubriek.*veld.tekst);
            break;
        case Soort::geheel16:
            waarde = QString::number(rubriek.*veld.geheel);
            break;
        case Soort::parcours:
            waarde = (rubriek.*veld.parcours)[veld.ronde];
            break;
        }
        items.append(QString::fromLatin1(veld.sleutel) + u':' + waarde);
    }
    return items.join(codeHippodar::TAB);
}

void rubriek_titels(const tROOSTERINFO& info, codeHippodar::Groepenlijst& titels, int16_t& hoogste)
{
    hoogste = -1;
    const int16_t laatste_index = static_cast<int16_t>(titels.size() - 1);
    // Pairing needs a rubric schedule, jumping by age category, a non-zero rulcat, an "S" ring
    // type and a non-empty category list.
    const bool gepaard = codeHippodar::singlesignin != 0 && codeHippodar::wedstrijdinfo.springenopleeftijdscategorie &&
                         info.rulcat != 0 && codeHippodar::discipline_van_ringtype(info.rcom) == u"S" &&
                         !info.rlcat.isEmpty();
    const QStringList categorieen = info.rlcat.split(u'/');
    // Empty groups from "//" are skipped, but empty categories are not. For example, rrubi "A/B"
    // with rlcat "1/2" paired gives "A en 1", "A en 2", "B en 1", "B en 2", and hoogste 3.
    for (const QString& groep : info.rrubi.split(u'/')) {
        if (groep.isEmpty())
            continue;
        if (gepaard) {
            for (const QString& categorie : categorieen) {
                // Stops once the last slot of titels is filled; further groups are dropped.
                if (hoogste >= laatste_index)
                    return;
                titels[++hoogste] = groep + QStringLiteral(" en ") + categorie;
            }
        } else {
            if (hoogste >= laatste_index)
                return;
            titels[++hoogste] = groep;
        }
    }
}

QString rubriek_naam_lang(int16_t rubrieknummer)
{
    if (!is_rubrieknummer(rubrieknummer))
        return {};
    const tRUBRIEK& rubriek = rubrieken[rubrieknummer];
    if (rubriek.pid.isEmpty())
        return {};
    // The discipline is compared after upper-casing. A class with an empty pid, or any other
    // discipline, gives "".
    const QString discipline = rubriek.discode.toUpper();
    if (discipline == u"D" || discipline == u"AD" || discipline == u"MD")
        return QStringLiteral(" (proefID ") + rubriek.pid + u')';
    if (discipline == u"S" || discipline == u"MV")
        return QStringLiteral(" (") + rubriek.pid + QStringLiteral(" parcours)");
    return {};
}

QString springhoogte_rij(int16_t inr)
{
    // Needs a rubric schedule (singlesignin non-zero) and an exact, case-sensitive discode of "S".
    const int16_t nummer = codeHippodar::singlesignin != 0 ? codeHippodar::rubrieknummer_van_inschrijving(inr) : 0;
    if (is_rubrieknummer(nummer) && rubrieken[nummer].discode == u"S")
        return springhoogte_uit_omschrijving(nummer);
    return {};
}

QString springhoogte_uit_omschrijving(int16_t rubrieknummer)
{
    if (!is_rubrieknummer(rubrieknummer))
        return {};
    // Pattern and height, in the order tested: a later hit overrides an earlier one.
    static const std::vector<std::pair<QString, QString>> patronen = [] {
        std::vector<std::pair<QString, QString>> p;
        const QStringList decimeters = {u"30"_qs, u"40"_qs, u"50"_qs, u"60"_qs, u"70"_qs, u"80"_qs, u"90"_qs};
        const QStringList meters = {u"1.00"_qs, u"1.05"_qs, u"1.10"_qs, u"1.15"_qs, u"1.20"_qs, u"1.25"_qs,
                                    u"1.30"_qs, u"1.35"_qs, u"1.40"_qs, u"1.45"_qs, u"1.50"_qs};
        // "0.20" and the "0.xx" decimeter forms map to themselves. The later loops add "30cm" and
        // "30 cm" mapping to "0.30", and "1.10m" and "1.10 m" mapping to "1.10".
        for (const QString& h : QStringList{u"0.20"_qs} + decimeters)
            p.emplace_back(h.size() == 2 ? u"0."_qs + h : h, h.size() == 2 ? u"0."_qs + h : h);
        for (const QString& cm : decimeters)
            p.emplace_back(cm + u"cm"_qs, u"0."_qs + cm);
        for (const QString& m : meters)
            p.emplace_back(m + u"m"_qs, m);
        for (const QString& cm : decimeters)
            p.emplace_back(cm + u" cm"_qs, u"0."_qs + cm);
        for (const QString& m : meters)
            p.emplace_back(m + u" m"_qs, m);
        return p;
    }();
    static const QStringList klassehoogtes = {
        u"0.30"_qs, u"0.40"_qs, u"0.50"_qs, u"0.60"_qs, u"0.70"_qs, u"0.80"_qs, u"0.90"_qs, u"1.00"_qs, u"1.05"_qs,
        u"1.10"_qs, u"1.15"_qs, u"1.20"_qs, u"1.25"_qs, u"1.30"_qs, u"1.35"_qs, u"1.40"_qs, u"1.45"_qs, u"1.50"_qs};

    const tRUBRIEK& rubriek = rubrieken[rubrieknummer];
    QString hoogte;
    const QString omschrijving = rubriek.oms.toLower();
    // Every pattern is tested against the lower-cased description, and the last match in table
    // order wins. For example, "0.80 tot 1.10m" ends with "1.10".
    for (const auto& [patroon, waarde] : patronen)
        if (omschrijving.contains(patroon))
            hoogte = waarde;
    // A klasse that exactly equals one of the listed heights overrides the description. A
    // non-empty hoogte overrides both.
    if (klassehoogtes.contains(rubriek.klasse))
        hoogte = rubriek.klasse;
    if (!rubriek.hoogte.isEmpty())
        hoogte = rubriek.hoogte;
    return hoogte;
}

bool lijst_heeft_inhoud(const QString& lijst)
{
    // Returns false for an empty string or one made only of slashes, commas and spaces.
    for (const QChar c : lijst)
        if (c != u'/' && c != u',' && c != u' ')
            return true;
    return false;
}

QString lijst_normaliseren(const QString& lijst)
{
    // For example, "1, /,2" loses its spaces to give "1,/,2", and then ",/," becomes "," to give
    // "1,2".
    QString resultaat = lijst;
    resultaat.remove(u' ');
    return resultaat.replace(QStringLiteral(",/,"), QStringLiteral(","));
}

QString rubriek_code_rij(int16_t inr)
{
    // Outside a rubric schedule the code comes from the first competition record, whatever the
    // entry. Inside one it is the upper-cased vpn of the entry's class, or "" for no valid class.
    if (codeHippodar::singlesignin != 1)
        return codeHippodar::wedstrijden[1].nummer;
    const int16_t nummer = codeHippodar::rubrieknummer_van_inschrijving(inr);
    return is_rubrieknummer(nummer) ? textfile::to_upper(rubrieken[nummer].vpn) : QString();
}

int16_t aantal_omlopen_van_manier(int16_t manier)
{
    // Round count per method: 1, 2 or 3, and 0 for any method number not listed.
    switch (manier) {
    case 4:
        return 1;
    case 1: case 2: case 3: case 5: case 8: case 10: case 16: case 17: case 19: case 20: case 22: case 23:
        return 2;
    case 6: case 9: case 11: case 14: case 18: case 21:
        return 3;
    default:
        return 0;
    }
}

} // namespace codeRubrieken
