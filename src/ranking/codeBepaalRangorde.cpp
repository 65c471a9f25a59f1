/*
 * Ranks one group of entries of the schedule grid: it picks the group's rows (by class and
 * youth-category lists in a rubric-based schedule, else by level/category items), counts starters,
 * non-starters and prizes, drops rows by selection mode, writes each row's sort keys into the sort
 * table, then sorts it and assigns ranks. Entry and class data read from records are cached in one
 * static state. A held Rangordebeurt keeps that cache across calls, and it is otherwise wiped at
 * each call. Vulling marks a run in progress so that a call made while a warning box is open
 * returns false at once. The cache is also dropped once such a warning has been shown.
 */
#include "ranking/codeBepaalRangorde.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarDisciplines.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarStatuscodes.h"
#include "core/codeHippodarTekstrecords.h"
#include "core/codeStringbewerkingen.h"
#include "model/codeHippodarJeugdcategorie.h"
#include "model/codeHippodarRijmarkeringen.h"
#include "model/codeRoosterregels.h"
#include "model/codeRubrieken.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "platform/Ui.h"
#include "ranking/codeBepaalRangordeBepaalRang.h"
#include "ranking/codeBepaalRangordeRangsleutels.h"
#include "ranking/codeBepaalRangordeSorteerkolom.h"

#include <QHash>
#include <QSet>
#include <optional>
#include <vector>

namespace codeBepaalRangorde {
namespace {

using codeHippodar::haal_veld;
using codeHippodar::TAB;

// One slot past the last valid entry number, shared by every larger number; the entry vector has
// one more element so this index is valid.
constexpr int BUITEN_BEREIK = codeHippodar::MAX_INSCHRIJVINGEN + 1;

// What the ranking reads of a class: the same for each of its entries. Entries without a class
// of 1..3000, and every entry of a schedule that is not rubric-based, share the header's values.
struct Klasse {
    int16_t manier = 0;
    int16_t mex = 0;
    QString jurypart;
    // 2 only for a class whose rubric has prgr "2"; the ranking callback hands it out per grid
    // row.
    int16_t prijstabel = 1;
};

// What a run needs of one entry apart from its scores; the same for every group.
struct Inschrijving {
    // Set by lees; the default value written back by wis makes the next lookup read the record
    // again.
    bool gelezen = false;
    // Points into Gegevens::klassen, whose vector is never resized, so the pointer holds until wis
    // resets that optional.
    const Klasse* klasse = nullptr;
    bool hc = false;
    QString rubi;      // rubric-based: the class as the record names it
    QString niveau;    // otherwise: the level for the discipline of the schedule's method
    QString categorie;
    // Both optionals are filled on first request, so a run that never asks for them never computes
    // them.
    std::optional<QString> jeugdcategorie;
    std::optional<QString> proefid;
};

// Cache of what a run reads from records and the grid, indexed by clamped entry number and by
// rubric number.
struct Gegevens {
    // Forgets everything read, at the cost of what was read.
    void wis()
    {
        // Only slots listed as read are reset, so wiping costs as much as was read rather than the
        // full 4001-slot vector.
        for (const int16_t i : gelezen_inschrijvingen)
            inschrijvingen[static_cast<size_t>(i)] = Inschrijving{};
        for (const int16_t k : gelezen_klassen)
            klassen[static_cast<size_t>(k)].reset();
        gelezen_inschrijvingen.clear();
        gelezen_klassen.clear();
        proeven.clear();
        rooster_revisie = 0;
        // An empty vector fails the size test in inrs for any grid with rows, forcing a fresh
        // read.
        rooster_inrs.clear();
        rubi_revisie = 0;
        rijen_per_rubi.clear();
        jeugdcategorieen.reset();
    }

    std::vector<Inschrijving> inschrijvingen = std::vector<Inschrijving>(BUITEN_BEREIK + 1);
    // Index 0 is the shared class of entries with no rubric in range and of every entry in a
    // schedule that is not rubric-based.
    std::vector<std::optional<Klasse>> klassen = std::vector<std::optional<Klasse>>(codeRubrieken::MAX_RUBRIEKEN + 1);
    QHash<QString, tPROEF> proeven; // by test id
    std::optional<bool> jeugdcategorieen; // the header's "rulcat", read once per run

    // The entry number of every row of the schedule grid (row 0 too), read again only when the
    // grid changed since.
    const std::vector<int32_t>& inrs(const FlexGrid& rooster)
    {
        // The row-count test also catches a grid resized without a revision change.
        if (rooster_revisie != rooster.revision() || rooster_inrs.size() != static_cast<size_t>(rooster.Rows())) {
            rooster_revisie = rooster.revision();
            // Row 0 stays 0, and callers skip entry numbers of 0 or less.
            rooster_inrs.assign(static_cast<size_t>(rooster.Rows()), 0);
            const int16_t kolom = codeHippodar::kolommen.inr;
            for (int rij = 1; rij < rooster.Rows(); ++rij)
                rooster_inrs[static_cast<size_t>(rij)] =
                    conv::text_to_int32(codeStringbewerkingen::trim_blanks(rooster.TextMatrix(rij, kolom)), 0);
        }
        return rooster_inrs;
    }

    // The entry rows of each class of a rubric-based schedule, by the record's "rubi", in grid
    // order: an output ranks group after group, and each group takes the rows of its classes
    // instead of testing every row.
    const QHash<QString, std::vector<int>>& rijen_van_klassen(const FlexGrid& rooster)
    {
        const std::vector<int32_t>& nummers = inrs(rooster);
        // Relies on inrs having just stored the grid's revision, so the grouping is rebuilt only
        // when the grid was read again.
        if (rubi_revisie != rooster_revisie) {
            rubi_revisie = rooster_revisie;
            rijen_per_rubi.clear();
            for (int rij = 1; rij < rooster.Rows(); ++rij)
                if (nummers[static_cast<size_t>(rij)] > 0)
                    rijen_per_rubi[inschrijving(nummers[static_cast<size_t>(rij)]).rubi].push_back(rij);
        }
        return rijen_per_rubi;
    }

    // Entry numbers above 4000 all read the empty record.
    Inschrijving& inschrijving(int32_t inr)
    {
        // Clamping maps every number above the maximum to the shared slot, whose record lees reads
        // as empty.
        const int16_t i = static_cast<int16_t>(std::min(inr, BUITEN_BEREIK));
        Inschrijving& ins = inschrijvingen[static_cast<size_t>(i)];
        if (!ins.gelezen) {
            lees(ins, i);
            gelezen_inschrijvingen.push_back(i);
        }
        return ins;
    }

    QString jeugdcategorie(int32_t inr)
    {
        Inschrijving& ins = inschrijving(inr);
        if (!ins.jeugdcategorie) {
            // The header's setting is asked once per cache lifetime, on the first entry needing a
            // category.
            if (!jeugdcategorieen)
                jeugdcategorieen = codeHippodar::jeugdcategorieen_gevraagd();
            // Entries past the maximum get an empty category, which bepaalvolgorde rejects
            // whenever a category list is given.
            ins.jeugdcategorie =
                inr <= codeHippodar::MAX_INSCHRIJVINGEN ? codeHippodar::bepaal_jeugdcategorie(inr, *jeugdcategorieen) : QString();
        }
        return *ins.jeugdcategorie;
    }

    // The entry's dressage test, looked up once per test id.
    const tPROEF& proef(int32_t inr)
    {
        const int16_t i = static_cast<int16_t>(std::min(inr, BUITEN_BEREIK));
        Inschrijving& ins = inschrijving(inr);
        if (!ins.proefid)
            ins.proefid = codeHippodar::proefid_van_regel(i);
        auto gevonden = proeven.find(*ins.proefid);
        // Cached by test id, so entries sharing a test do one lookup; the cached test is built
        // from the first such entry's row.
        if (gevonden == proeven.end())
            gevonden = proeven.insert(*ins.proefid, codeHippodar::get_tPROEF(i, codeHippodar::roosterinfo));
        return *gevonden;
    }

private:
    std::vector<int16_t> gelezen_inschrijvingen;
    std::vector<int16_t> gelezen_klassen;
    uint64_t rooster_revisie = 0;
    std::vector<int32_t> rooster_inrs;
    uint64_t rubi_revisie = 0;
    QHash<QString, std::vector<int>> rijen_per_rubi;

    // Reads the hc flag and class for an entry; only for a schedule that is not rubric-based does
    // it go on to the level and category.
    void lees(Inschrijving& ins, int16_t inr)
    {
        const tROOSTERINFO& info = codeHippodar::roosterinfo;
        const QString record = inr <= codeHippodar::MAX_INSCHRIJVINGEN ? codeHippodar::regelrecords[static_cast<size_t>(inr)]
                                                                       : QString();
        ins.gelezen = true;
        ins.hc = codeHippodar::is_hc(info, inr);
        int16_t rubriek = 0;
        if (codeHippodar::singlesignin == 1) {
            ins.rubi = haal_veld(QStringLiteral("rubi"), record, TAB);
            rubriek = conv::text_to_int16(ins.rubi);
            if (rubriek < 1 || rubriek > codeRubrieken::MAX_RUBRIEKEN)
                rubriek = 0;
        }
        // A class is read from the first entry met with that rubric number (or 0), using that
        // entry's row for method, tie-break and jury part; later entries of the class share it.
        std::optional<Klasse>& klasse = klassen[static_cast<size_t>(rubriek)];
        if (!klasse) {
            gelezen_klassen.push_back(rubriek);
            klasse = Klasse{codeRoosterregels::manier_van_regel(info.rcom, inr), codeRoosterregels::mex_van_regel(info.rmex, inr),
                            codeRoosterregels::jurypart_van_regel(info.rjpart, inr),
                            int16_t(rubriek > 0 && codeRubrieken::rubrieken[static_cast<size_t>(rubriek)].prgr == u"2" ? 2 : 1)};
        }
        ins.klasse = &*klasse;
        // Rubric-based entries leave niveau and categorie empty, since selection then goes by
        // rubi.
        if (codeHippodar::singlesignin == 1)
            return;
        // The level field depends on the class's discipline: D or AD reads dk, S sk, MD mdk, MV
        // mvk; any other discipline leaves the level empty.
        const QString discipline = codeHippodar::discipline_van_ringtype(klasse->manier);
        QString sleutel;
        if (discipline == u"D" || discipline == u"AD")
            sleutel = QStringLiteral("dk");
        else if (discipline == u"S")
            sleutel = QStringLiteral("sk");
        else if (discipline == u"MD")
            sleutel = QStringLiteral("mdk");
        else if (discipline == u"MV")
            sleutel = QStringLiteral("mvk");
        if (!sleutel.isEmpty())
            ins.niveau = haal_veld(sleutel, record, TAB);
        ins.categorie = haal_veld(QStringLiteral("ca"), record, TAB);
    }
};

// Whether `scheiding` & lijst & `scheiding` holds `scheiding` & waarde & `scheiding`: the items of
// the list are known once, so a value without the separator is looked up among them.
class Lijst {
public:
    // split keeps empty pieces, so an empty list holds one empty item.
    Lijst(const QString& lijst, QChar scheiding)
        : omsloten_(scheiding + lijst + scheiding), scheiding_(scheiding)
    {
        for (const QString& item : lijst.split(scheiding))
            items_.insert(item);
    }
    bool bevat(const QString& waarde) const
    {
        // A value with the separator may span items: in list "1,2,3" the value "2,3" is found
        // inside ",1,2,3,".
        if (waarde.contains(scheiding_))
            return omsloten_.contains(scheiding_ + waarde + scheiding_);
        return items_.contains(waarde);
    }
    const QSet<QString>& items() const { return items_; }
    QChar scheiding() const { return scheiding_; }

private:
    QString omsloten_;
    QChar scheiding_;
    QSet<QString> items_;
};

// State shared by every run of the program, through toestand.
struct Toestand {
    bool vullend = false; // a run is filling the table
    // How many Rangordebeurt objects are alive; nested turns share one cache.
    int beurten = 0;
    // Kept from run to run only while a turn is held; otherwise each run starts afresh.
    Gegevens gegevens;
    // Set when a warning box was shown, so the Vulling destructor wipes the cache.
    bool gegevens_verouderd = false;
};

Toestand& toestand()
{
    static Toestand t;
    return t;
}

// Marks a run in progress for its lifetime, so that a call made during events (as while a message
// box is open) is refused.
class Vulling {
public:
    Vulling() { toestand().vullend = true; }
    ~Vulling()
    {
        Toestand& t = toestand();
        t.vullend = false;
        // Events ran while a warning box was open; what was read of the entries may have changed.
        if (t.gegevens_verouderd)
            t.gegevens.wis();
        t.gegevens_verouderd = false;
    }
    Vulling(const Vulling&) = delete;
    Vulling& operator=(const Vulling&) = delete;
};

// The rows a group can hold, in grid order: with a class list, the rows of its classes and of
// classes named with the list's separator (which the list is searched for); otherwise every row.
std::vector<int> te_lezen_rijen(Gegevens& gegevens, const FlexGrid& rooster, const Lijst* klassen)
{
    std::vector<int> rijen;
    if (!klassen) {
        for (int rij = 1; rij < rooster.Rows(); ++rij)
            rijen.push_back(rij);
        return rijen;
    }
    const QHash<QString, std::vector<int>>& per_klasse = gegevens.rijen_van_klassen(rooster);
    // Rows of each listed class that occurs in the grid.
    for (const QString& klasse : klassen->items())
        if (const auto gevonden = per_klasse.constFind(klasse); gevonden != per_klasse.cend())
            rijen.insert(rijen.end(), gevonden->begin(), gevonden->end());
    // A class whose rubi holds the separator may match the list by substring, so its rows are
    // taken too and filtered by the caller.
    for (auto it = per_klasse.cbegin(); it != per_klasse.cend(); ++it)
        if (it.key().contains(klassen->scheiding()))
            rijen.insert(rijen.end(), it->begin(), it->end());
    // Sorting and removing duplicates restore grid order and drop rows added twice.
    std::sort(rijen.begin(), rijen.end());
    rijen.erase(std::unique(rijen.begin(), rijen.end()), rijen.end());
    return rijen;
}

// Scores a[1..6] of a row; a[0] stays empty.
struct Deelnemer {
    int rij = 0;
    int32_t inr = 0;
    std::array<QString, 7> a;
};

bool is_leeg_of_niet_gestart(const QString& cel)
{
    const QString c = cel.toUpper();
    return c.isEmpty() || c == u"NG" || c == u"NS";
}

// Mode 0 gives one prize per 4, 8 or 12 starters without hc (rdubprijs 0, 1, 2), rounded up; any
// other rdubprijs gives none. Mode 1 gives every starter a prize, hc included; mode 2 takes the
// fixed count from rprijzenaantal.
int16_t aantal_prijzen_van(int16_t aantal_gestart, int aantal_gestart_zonder_hc)
{
    const tROOSTERINFO& info = codeHippodar::roosterinfo;
    switch (info.rprijzen1op4) {
    case 0: {
        const int deler = info.rdubprijs == 0 ? 4 : info.rdubprijs == 1 ? 8 : info.rdubprijs == 2 ? 12 : 0;
        if (deler == 0)
            return 0;
        // For 9 starters and divisor 4: floor(8 / 4) + 1 = 3 prizes.
        return static_cast<int16_t>(conv::int_floor((aantal_gestart_zonder_hc - 1) / static_cast<double>(deler)) + 1);
    }
    case 1:
        return aantal_gestart;
    case 2:
        return conv::text_to_int16(info.rprijzenaantal, 0);
    default:
        return 0;
    }
}

QString waarschuwing(const QString& soort)
{
    return QStringLiteral("De combinaties/spannen in rooster ") + QString::number(codeHippodar::roosternummer) +
           QStringLiteral(" hebben verschillende ") + soort + QStringLiteral(".\r\nPlaats rubrieken die verschillende ") +
           soort + QStringLiteral(" hebben niet in handicap.");
}

} // namespace

Rangordebeurt::Rangordebeurt()
{
    Toestand& t = toestand();
    // Only the outermost turn wipes the cache; nested turns reuse what earlier calls read.
    if (t.beurten++ == 0)
        t.gegevens.wis();
}

Rangordebeurt::~Rangordebeurt()
{
    // The cache is left as it is; the next outermost turn or unheld call wipes it.
    --toestand().beurten;
}

bool rangorde_bezig()
{
    return toestand().vullend || toestand().beurten > 0;
}

// Applies the method's column sorts in order, then sorts column 3, which holds the hc flag "0" or
// "1".
void sorteer_volgens_methode(int16_t methode, const QString& jurypart)
{
    for (const Kolomsortering& s : sorteervolgorde(methode, jurypart))
        sorteer_kolom(s.kolom, s.aflopend ? QStringLiteral("aflopend") : QStringLiteral("oplopend"));
    sorteer_kolom(3, QStringLiteral("oplopend"));
}

bool bepaalvolgorde(const QString& groep, int16_t& aantal_gestart, int16_t& aantal_niet_gestart,
                    int16_t& aantal_prijzen, int16_t zonder_tijd, bool met_hc, int16_t selectiemodus,
                    bool waarschuwen)
{
    Toestand& toe = toestand();
    // Returns false and leaves the table untouched while another run is filling it.
    if (toe.vullend)
        return false;
    const Vulling vulling;
    Gegevens& gegevens = toe.gegevens;
    // Without a held turn each call starts from a wiped cache.
    if (toe.beurten == 0)
        gegevens.wis();

    codeHippodar::Sorteertabel& tabel = codeHippodar::grdBepaalVolgorde();
    tabel.leegmaken();
    aantal_gestart = 0;
    aantal_niet_gestart = 0;
    aantal_prijzen = 0;

    const FlexGrid& rooster = codeHippodar::grdRooster();
    const codeHippodar::tKOLOMMEN& k = codeHippodar::kolommen;
    const tROOSTERINFO& info = codeHippodar::roosterinfo;
    auto cel = [&](int rij, int kolom) { return codeStringbewerkingen::trim_blanks(rooster.TextMatrix(rij, kolom)); };

    // Selection and counts.
    const bool per_rubriek = codeHippodar::singlesignin == 1;
    // A rubric-based group reads "classes en categories": "3,4 en J1,J2" gives classes "3,4" and
    // categories "J1,J2"; mid skips the four characters of " en ".
    const qsizetype en = groep.indexOf(QStringLiteral(" en "));
    const Lijst klassen(en < 0 ? groep : groep.left(en), u',');
    const QString categorielijst = en < 0 ? QString() : groep.mid(en + 4);
    const Lijst categorieen(categorielijst, u',');
    // Otherwise the group is a '-' separated list of "level/category" or "/category" items.
    const Lijst items(groep, u'-');

    std::vector<Deelnemer> deelnemers;
    int gestart_zonder_hc = 0;
    const std::vector<int32_t>& inrs = gegevens.inrs(rooster);
    for (const int rij : te_lezen_rijen(gegevens, rooster, per_rubriek ? &klassen : nullptr)) {
        const int32_t inr = inrs[static_cast<size_t>(rij)];
        if (inr <= 0)
            continue;
        const Inschrijving& ins = gegevens.inschrijving(inr);
        if (!met_hc && ins.hc)
            continue;
        if (per_rubriek) {
            // Still needed, since rows of classes named with a comma were added without matching.
            if (!klassen.bevat(ins.rubi))
                continue;
            if (!categorielijst.isEmpty()) {
                const QString categorie = gegevens.jeugdcategorie(inr);
                if (categorie.isEmpty() || !categorieen.bevat(categorie))
                    continue;
            }
        } else if (!items.bevat(ins.niveau + u'/' + ins.categorie) && !items.bevat(u'/' + ins.categorie)) {
            continue;
        }
        Deelnemer d{rij, inr, {}};
        QString samen;
        // The six cells are joined and upper-cased: all empty counts as not started, exactly "NG"
        // or "NS" counts as neither, anything else as started; every row stays a participant.
        for (int i = 1; i <= 6; ++i) {
            d.a[static_cast<size_t>(i)] = cel(rij, k.a[static_cast<size_t>(i)]);
            samen += d.a[static_cast<size_t>(i)];
        }
        samen = samen.toUpper();
        if (samen.isEmpty()) {
            ++aantal_niet_gestart;
        } else if (samen != u"NG" && samen != u"NS") {
            ++aantal_gestart;
            if (!ins.hc)
                ++gestart_zonder_hc;
        }
        deelnemers.push_back(std::move(d));
    }
    // Prizes come from the counts before the selection mode drops any row.
    aantal_prijzen = aantal_prijzen_van(aantal_gestart, gestart_zonder_hc);

    // Mode 0 drops rows whose cells are all empty or status codes; mode 2 drops rows whose cells
    // are all empty, NG or NS; other modes keep every row.
    if (selectiemodus == 0 || selectiemodus == 2) {
        std::erase_if(deelnemers, [&](const Deelnemer& d) {
            for (int i = 1; i <= 6; ++i) {
                const QString& c = d.a[static_cast<size_t>(i)];
                if (selectiemodus == 0 ? !c.isEmpty() && !codeHippodar::is_statuscode(c) : !is_leeg_of_niet_gestart(c))
                    return false;
            }
            return true;
        });
    }

    // One method, tie-break setting and article code for the whole group: the last row's.
    Sleutelinstellingen inst{info.rcom, info.rmex, info.rjpart, zonder_tijd};
    bool manier_gemengd = false, mex_gemengd = false, jurypart_gemengd = false;
    QString jurypart_referentie;
    // Method and tie-break are compared with the first participant, jury part with the first
    // non-empty one; inst ends with the last participant's settings.
    for (size_t i = 0; i < deelnemers.size(); ++i) {
        const Inschrijving& ins = gegevens.inschrijving(deelnemers[i].inr);
        if (i > 0) {
            manier_gemengd = manier_gemengd || ins.klasse->manier != gegevens.inschrijving(deelnemers[0].inr).klasse->manier;
            mex_gemengd = mex_gemengd || ins.klasse->mex != gegevens.inschrijving(deelnemers[0].inr).klasse->mex;
        }
        if (jurypart_referentie.isEmpty())
            jurypart_referentie = ins.klasse->jurypart;
        jurypart_gemengd = jurypart_gemengd || ins.klasse->jurypart != jurypart_referentie;
        inst.methode = ins.klasse->manier;
        inst.mex = ins.klasse->mex;
        inst.jurypart = ins.klasse->jurypart;
    }
    if (waarschuwen && (manier_gemengd || mex_gemengd || jurypart_gemengd)) {
        if (manier_gemengd)
            Ui::instance().msgbox(waarschuwing(QStringLiteral("competitiecodes")), vb::vbOKOnly);
        if (mex_gemengd || jurypart_gemengd)
            Ui::instance().msgbox(waarschuwing(QStringLiteral("artikelcodes")), vb::vbOKOnly);
        // A message box lets events run, so the cache read so far is marked stale.
        toe.gegevens_verouderd = true;
    }

    // Keys.
    const bool dressuur = is_dressuurmethode(inst.methode);
    // Prize table by grid row, defaulting to 1; sized at least 1 so the vector is never empty.
    std::vector<int16_t> prijstabel_per_rij(static_cast<size_t>(std::max(rooster.Rows(), 1)), 1);
    for (const Deelnemer& d : deelnemers) {
        const Inschrijving& ins = gegevens.inschrijving(d.inr);
        prijstabel_per_rij[static_cast<size_t>(d.rij)] = ins.klasse->prijstabel;
        Rijscores scores;
        scores.inr = d.inr;
        scores.a = d.a;
        // Method 19 also ranks on the b[2..4] cells.
        if (inst.methode == 19)
            for (int i = 2; i <= 4; ++i)
                scores.b[static_cast<size_t>(i)] = cel(d.rij, k.b[static_cast<size_t>(i)]);
        if (dressuur)
            scores.proefsoort = gegevens.proef(d.inr).soort;
        // Column 0 holds the grid row, column 3 the hc flag and columns 4 to 9 the keys; methods
        // outside 0..23 leave the keys empty.
        std::array<QString, codeHippodar::Sorteertabel::KOLOMMEN> cellen;
        cellen[0] = QString::number(d.rij);
        cellen[3] = ins.hc ? QStringLiteral("1") : QStringLiteral("0");
        if (inst.methode >= 0 && inst.methode <= 23) {
            std::array<QString, 6> sleutels = rangsleutels(scores, inst);
            std::move(sleutels.begin(), sleutels.end(), cellen.begin() + 4);
        }
        tabel.voeg_toe(std::move(cellen));
    }
    // The test of the last participant becomes the current test.
    if (dressuur && !deelnemers.empty())
        codeHippodar::huidige_proef = gegevens.proef(deelnemers.back().inr);

    sorteer_volgens_methode(inst.methode, inst.jurypart);
    // The callback reads the grid row from column 0 of table row r and returns that row's prize
    // table, or 1 for a row outside the vector.
    bepaal_rang(inst.methode, aantal_prijzen, true, [&](int r) {
        const double rij = tabel.getal(r, 0);
        return rij >= 0 && rij < static_cast<double>(prijstabel_per_rij.size())
                   ? prijstabel_per_rij[static_cast<size_t>(rij)]
                   : int16_t(1);
    });
    return true;
}

} // namespace codeBepaalRangorde
