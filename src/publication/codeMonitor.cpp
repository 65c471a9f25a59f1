/*
 * Writes the two monitor files of the open schedule, the start list and the result, into the
 * monitor folder of its discipline, each named after the schedule number. Each file is a run of
 * lines of the form key:cells, with the cells separated by TAB: header keys first, then rows such
 * as rij_k (captions), rij_d and rij_db (an entry's two lines), rij_c (a caption) and rij_s (the
 * prize line). The entry points each make one Roosterlezing, so the grid is read at most once per
 * publication even when both files are written. Bezig and mag_niet_starten keep a second
 * publication out while one runs; forced button calls skip the checkbox test but not that one.
 */
#include "publication/codeMonitor.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarCategorieteksten.h"
#include "core/codeHippodarDebugtrace.h"
#include "core/codeHippodarDisciplines.h"
#include "core/codeHippodarHoofdstelnummer.h"
#include "core/codeHippodarJurytotaal.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarPauzeer.h"
#include "core/codeHippodarRangordeVerbergen.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarVertaal.h"
#include "core/codeStringbewerkingen.h"
#include "model/codeHippodarGroepsindelingen.h"
#include "model/codeHippodarKolomkoppen.h"
#include "model/codeHippodarRijmarkeringen.h"
#include "model/codeHippodarRubriekkoppen.h"
#include "model/codePuntenkolommen.h"
#include "model/codeRoosterregels.h"
#include "model/codeRubrieken.h"
#include "model/tCOMBINATIE.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "platform/FlexGrid.h"
#include "platform/TextFile.h"
#include "platform/Ui.h"
#include "ranking/codeBarrage.h"
#include "ranking/codeBepaalRangorde.h"
#include "ranking/codeRangPerJury.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <optional>
#include <set>
#include <vector>

namespace codeMonitor {

// Every result publication sets this to 10, even when it goes on to write nothing;
// monitor_timerbeurt does nothing while it is 1 or more.
int16_t aftellen_monitor = 0;
// Place 0 is the start-list checkbox, place 1 the result one; 1 means on.
std::array<int16_t, 2> chkMonitor{};

namespace {

using namespace codeHippodar;
namespace sb = codeStringbewerkingen;

// The round lists come from the jump-off module unless a test gives its own.
Rondelijsten rondelijsten{codeBarrage::tekst_tweede_manche, codeBarrage::tekst_barrage};
// Empty until an opener is registered, and toon_publicatieoverzicht does nothing until then.
Overzichtvenster overzichtvenster = nullptr;
bool publicatie_bezig = false; // a write (with its retry pause) is on its way

const tDEBUGPLAATS plaats{QStringLiteral("codeMonitor"), QStringLiteral("monitorbestand")};

bool is_dressuur(const QString& discipline)
{
    // The codes are compared exactly, in upper case.
    return discipline == u"D" || discipline == u"AD" || discipline == u"MD";
}

bool is_springen(const QString& discipline)
{
    return discipline == u"S" || discipline == u"MV";
}

// A value cannot shift the cells or add a line of the file.
QString schoon(QString tekst)
{
    for (QChar& c : tekst)
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    return tekst;
}

QString regel(const QString& sleutel, const QStringList& cellen)
{
    QString r = sleutel + u':';
    for (qsizetype i = 0; i < cellen.size(); ++i) {
        if (i > 0)
            r += u'\t';
        r += schoon(cellen[i]);
    }
    return r;
}

QString drie_cijfers(int32_t nummer)
{
    // Pads to at least three digits and keeps the last three: 7 gives "007", 1234 gives "234".
    return (QStringLiteral("000") + QString::number(nummer)).right(3);
}

QString titel()
{
    const tROOSTERINFO& info = roosterinfo;
    // Without a ring the title is the schedule text alone; with rtype "Ring" and rring "2" it is
    // "Ring 2, " followed by that text.
    if (info.rring.isEmpty())
        return info.roms;
    return (info.rtype + u' ' + info.rring).trimmed() + QStringLiteral(", ") + info.roms;
}

// One grid row's cells, each read once.
struct Rij {
    QString nr, inr_tekst, ruiter, paard, vader, vereniging, proef;
    // Index 0 is unused, so the score columns match kolommen.a[k] and kolommen.b[k] for k 1 to 6.
    std::array<QString, 7> a, b; // 1..6
    int32_t inr = 0;
    bool heeft_score() const
    {
        for (int k = 1; k <= 6; ++k)
            if (!a[size_t(k)].isEmpty())
                return true;
        return false;
    }
};

std::vector<Rij> lees_rooster()
{
    const FlexGrid& g = grdRooster();
    const tKOLOMMEN& k = kolommen;
    // One entry per grid row, so an index is a grid row number; fixed rows stay empty with inr 0,
    // and every caller starts at FixedRows().
    std::vector<Rij> rijen(size_t(std::max(0, g.Rows())));
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        Rij& rij = rijen[size_t(r)];
        rij.nr = g.TextMatrix(r, k.nr);
        rij.inr_tekst = g.TextMatrix(r, k.inr);
        rij.inr = conv::text_to_int32(rij.inr_tekst);
        rij.ruiter = g.TextMatrix(r, k.ruiter);
        rij.paard = g.TextMatrix(r, k.paard);
        rij.vader = g.TextMatrix(r, k.vader);
        rij.vereniging = g.TextMatrix(r, k.vereniging);
        rij.proef = g.TextMatrix(r, k.proef);
        for (int i = 1; i <= 6; ++i) {
            rij.a[size_t(i)] = g.TextMatrix(r, k.a[size_t(i)]);
            rij.b[size_t(i)] = g.TextMatrix(r, k.b[size_t(i)]);
        }
    }
    return rijen;
}

// The grid's rows read once for all files of one publication, and only when a file is written.
class Roosterlezing {
public:
    const std::vector<Rij>& rijen()
    {
        // The first call reads the grid, and later calls return that same reading.
        if (!rijen_)
            rijen_ = lees_rooster();
        return *rijen_;
    }

private:
    std::optional<std::vector<Rij>> rijen_;
};

// The monitor folder made (one level); false when its parent is missing or it cannot be used.
bool maak_map(const QString& map)
{
    if (map.isEmpty())
        return false;
    // Only one level is made, and its result is not checked: isDir decides, so an existing folder
    // passes too.
    QDir().mkdir(map);
    return QFileInfo(map).isDir();
}

// Writes the file whole through a temporary file; a failure is tried once more after a second and
// then given up without a word, leaving the old file as it was.
void schrijf(const QString& pad, const std::function<QStringList()>& maak_regels)
{
    for (int poging = 1; poging <= 2; ++poging) {
        // maak_regels runs again for the second try, so the lines are rebuilt rather than reused.
        const textfile::Result r = textfile::save_lines(pad, maak_regels());
        if (r.ok())
            return;
        debug_schrijf(plaats, QStringLiteral("Error %1: %2").arg(r.number).arg(r.text));
        if (poging == 1)
            pauzeer(1);
    }
}

void verwijder(const QString& pad)
{
    QFile::remove(pad);
}

// Held for one publication: no second one starts while it runs (its retry pause handles events).
struct Bezig {
    // The flag is set for the life of the object and cleared on every return from the publishing
    // function.
    Bezig() { publicatie_bezig = true; }
    ~Bezig() { publicatie_bezig = false; }
};

bool mag_niet_starten()
{
    // No publication starts while a ranking runs either.
    return publicatie_bezig || codeBepaalRangorde::rangorde_bezig();
}

QStringList kop(const QString& eigenaar, const QString& type, int16_t methode, const QString& mededeling)
{
    // Only values that come from data go through schoon; owner and type are fixed texts.
    return {QStringLiteral("owner:") + eigenaar,
            QStringLiteral("versie:") + schoon(versie),
            QStringLiteral("versiefamilie:") + schoon(versiefamilie),
            QStringLiteral("type:") + type,
            QStringLiteral("xcompetitie:") + QString::number(methode),
            QStringLiteral("titel:") + schoon(titel()),
            QStringLiteral("mededeling:") + schoon(mededeling)};
}

// ---- start list ----

// The round of the partial writer, from the scores in the grid: 4 when all three are complete.
int16_t omloop_uit_scores(const std::vector<Rij>& rijen, const QString& discipline)
{
    // Only jumping reads rounds from the scores; other disciplines always give 1.
    if (!is_springen(discipline))
        return 1;
    std::array<bool, 4> sommige{}, alle{true, true, true, true};
    for (int r = grdRooster().FixedRows(); r < int(rijen.size()); ++r) {
        const Rij& rij = rijen[size_t(r)];
        if (rij.inr < 1)
            continue;
        for (int k = 1; k <= 3; ++k) {
            // Round k counts as ridden by an entry when a[2k-1] or a[2k] holds text.
            const bool gereden = !rij.a[size_t(2 * k - 1)].isEmpty() || !rij.a[size_t(2 * k)].isEmpty();
            sommige[size_t(k)] = sommige[size_t(k)] || gereden;
            alle[size_t(k)] = alle[size_t(k)] && gereden;
        }
    }
    int16_t omloop = 1;
    for (int k = 1; k <= 3; ++k) {
        if (sommige[size_t(k)])
            omloop = int16_t(k);
        // All entries done with round k makes the next round current: all done with round 1 and
        // some with round 2 gives 2; all three complete gives 4. With no entries every alle stays
        // true and the result is 4.
        if (alle[size_t(k)])
            omloop = int16_t(k + 1);
    }
    return omloop;
}

QString nummerlijst(int16_t omloop)
{
    // The callbacks are called with true; a round whose callback is not set gives an empty list.
    if (omloop == 2 && rondelijsten.tekst_tweede_manche)
        return rondelijsten.tekst_tweede_manche(true);
    if (omloop == 3 && rondelijsten.tekst_barrage)
        return rondelijsten.tekst_barrage(true);
    return {};
}

QStringList startlijst_regels(bool omloopvariant, const std::vector<Rij>& rijen, const QString& discipline)
{
    const tROOSTERINFO& info = roosterinfo;
    QStringList regels = kop(omloopvariant ? QStringLiteral("hoofdprogramma") : QStringLiteral("veldorineprogramma"),
                             QStringLiteral("startlijst"), info.rcom, info.rmed);
    regels << QStringLiteral("coltype0:time") << QStringLiteral("coltype1:hnr") << QStringLiteral("coltype2:rider")
           << QStringLiteral("coltype3:horse") << QStringLiteral("coltype4:union") << QStringLiteral("coltype5:proef");

    int16_t omloop = 1;
    if (omloopvariant)
        omloop = actieve_omloop >= 1 && actieve_omloop <= 3 ? actieve_omloop : int16_t(1);
    else
        omloop = omloop_uit_scores(rijen, discipline);
    regels << QStringLiteral("omloop:") + QString::number(omloop);

    const QString lijst = (omloop == 2 || omloop == 3) ? nummerlijst(omloop) : QString();
    QSet<QString> in_lijst;
    for (const QString& n : lijst.split(u'\t', Qt::SkipEmptyParts))
        in_lijst.insert(n);

    const int eerste = grdRooster().FixedRows();
    const int aantal = int(rijen.size());
    std::vector<char> gemarkeerd(size_t(std::max(0, aantal)), 0);
    for (int r = eerste; r < aantal; ++r) {
        const Rij& rij = rijen[size_t(r)];
        // Rows start marked unless the entry is on the waiting list; rows without an entry number
        // start marked.
        bool m = !(rij.inr != 0 && op_wachtlijst(rij.inr));
        // In rounds 2 and 3 a row whose number text starts with a positive number is shown only
        // when that exact text is in the round's list.
        if (m && (omloop == 2 || omloop == 3) && conv::leading_number(rij.inr_tekst) > 0)
            m = in_lijst.contains(rij.inr_tekst);
        gemarkeerd[size_t(r)] = m;
    }
    bool onthouden = true;
    // Walking upward, a row without an entry number takes the mark of the nearest entry below it;
    // the rows at the bottom, below every entry, stay shown because onthouden starts true.
    for (int r = aantal - 1; r >= eerste; --r) {
        const Rij& rij = rijen[size_t(r)];
        if (rij.inr != 0) {
            if (is_dressuur(discipline)) {
                // In dressage an entry that has any score is left out, since it has ridden.
                if (rij.heeft_score())
                    gemarkeerd[size_t(r)] = 0;
            } else if (is_springen(discipline)) {
                // In jumping an entry that rode the current round is left out, and in round 4
                // every entry is.
                if (omloop == 4 || !rij.a[size_t(2 * omloop - 1)].isEmpty() || !rij.a[size_t(2 * omloop)].isEmpty())
                    gemarkeerd[size_t(r)] = 0;
            }
            onthouden = gemarkeerd[size_t(r)];
        } else {
            gemarkeerd[size_t(r)] = onthouden;
        }
    }
    // Line breaks go but the TABs stay, so each listed number becomes its own cell.
    regels << QStringLiteral("barrage_rijders:") + QString(lijst).remove(u'\r').remove(u'\n');

    // The order column of later rounds of the round variant follows "rtvk".
    const bool eerste_cel_aanpassen = omloopvariant && (omloop == 2 || omloop == 3);
    auto eerste_cel = [&](const QString& cel, bool koptekst) -> QString {
        if (!eerste_cel_aanpassen)
            return cel;
        // For rtvk 0 or 4 the order column is left empty, for 3 it gets "nr." as caption and the
        // part before the dashes as cells, and for any other value it stays as in the grid.
        if (info.rtvk == 0 || info.rtvk == 4)
            return {};
        if (info.rtvk == 3)
            return koptekst ? QStringLiteral("nr.") : sb::deel_voor_streepjes(cel);
        return cel;
    };

    regels << QStringLiteral("rij_c:\t\t");
    regels << regel(QStringLiteral("rij_k"),
                    {eerste_cel(grdRooster().TextMatrix(0, kolommen.nr), true), vertaal(QStringLiteral("Hnr")),
                     vertaal(QStringLiteral("Ruiter")), vertaal(paard_pony_kop(info)),
                     vertaal(QStringLiteral("Vereniging")),
                     is_dressuur(info.rdis) ? vertaal(QStringLiteral("Proef")) : vertaal(QStringLiteral("Parcours"))});
    regels << regel(QStringLiteral("rij_kb"),
                    {QString(), QString(), vertaal(QStringLiteral("Vereniging")), vertaal(QStringLiteral("Vader"))});

    for (int r = eerste; r < aantal; ++r) {
        if (!gemarkeerd[size_t(r)])
            continue;
        const Rij& rij = rijen[size_t(r)];
        const QStringList eerste_regel{eerste_cel(rij.nr, false), bepaal_hoofdstelnummer(rij.inr), rij.ruiter,
                                       rij.paard, zonder_haakjes(rij.vereniging), rij.proef};
        // An entry writes a line with its cells and a second line with club and sire; other rows
        // write one line, rij_p when the number text is "P" and rij_0 otherwise.
        if (rij.inr != 0) {
            regels << regel(QStringLiteral("rij_d"), eerste_regel);
            regels << regel(QStringLiteral("rij_db"),
                            {QString(), QString(), zonder_haakjes(rij.vereniging), zonder_haakjes(rij.vader)});
        } else {
            regels << regel(rij.inr_tekst == u"P" ? QStringLiteral("rij_p") : QStringLiteral("rij_0"), eerste_regel);
        }
    }
    return regels;
}

// ---- result ----

QString scorecel(const QString& cel)
{
    // Any text beginning with "uit", in any case, is written as "Uit"; every other cell gets the
    // local decimal sign.
    if (cel.left(3).compare(u"uit", Qt::CaseInsensitive) == 0)
        return QStringLiteral("Uit");
    return sb::lokaal_decimaalteken(cel);
}

QString verborgen(const QString& cel, bool verbergen)
{
    // Hiding turns a filled cell into "?"; an empty cell stays empty.
    return verbergen && !cel.isEmpty() ? QStringLiteral("?") : cel;
}

QString kolomkop(int16_t methode, int16_t mex, int16_t k, bool totaal)
{
    // A negative method takes the caption of the grid column itself; any other method builds it
    // from the schedule info.
    if (methode < 0)
        return vertaal(grdRooster().TextMatrix(0, totaal ? kolommen.b[size_t(k)] : kolommen.a[size_t(k)]));
    return totaal ? totaalkolomkop(roosterinfo, methode, mex, k) : scorekolomkop(roosterinfo, methode, mex, k);
}

int16_t juryleden()
{
    // At most five judges are written, even when more are set.
    return int16_t(std::min<int>(roosterinfo.rajl, 5));
}

// The caption of the horse or pony column: the same for every group, so read once per file.
QString dierkop() { return vertaal(paard_pony_kop(roosterinfo)); }

void schrijf_monitor_kopregels(QStringList& regels, const QString& layout, int16_t methode, int16_t mex,
                               const QString& dier)
{
    const tROOSTERINFO& info = roosterinfo;
    QStringList k{vertaal(QStringLiteral("rang")), vertaal(QStringLiteral("Hnr")), vertaal(QStringLiteral("Ruiter")),
                  dier, vertaal(QStringLiteral("Vereniging")), QString()};
    // Dressage gets six score captions and a blank, then the judges' names when there is more than
    // one judge; any other layout gets five cells per round: two a captions, two b captions and a
    // blank.
    if (is_dressuur(layout)) {
        for (int16_t c = 1; c <= 6; ++c)
            k << kolomkop(methode, mex, c, false);
        k << QString();
        if (info.rajl > 1)
            for (int j = 1; j <= juryleden(); ++j)
                k << info.rjp[size_t(j)];
    } else {
        for (int16_t ronde = 1; ronde <= 3; ++ronde)
            k << kolomkop(methode, mex, int16_t(2 * ronde - 1), false) << kolomkop(methode, mex, int16_t(2 * ronde), false)
              << kolomkop(methode, mex, int16_t(2 * ronde - 1), true) << kolomkop(methode, mex, int16_t(2 * ronde), true)
              << QString();
    }
    regels << regel(QStringLiteral("rij_k"), k);
    QStringList kb{QString(), QString(), vertaal(QStringLiteral("Vereniging")), vertaal(QStringLiteral("Vader")), QString()};
    // The second caption line gets twelve blanks and one more per judge after its five opening
    // cells.
    for (int i = 0; i < 12; ++i)
        kb << QString();
    if (info.rajl > 1)
        for (int j = 1; j <= juryleden(); ++j)
            kb << QString();
    regels << regel(QStringLiteral("rij_kb"), kb);
}

// Cells of a combination; judge totals with `decimalen` decimals (none: as stored), followed by the
// judge's rank in brackets with jury_rangen.
void schrijf_combinatie(QStringList& regels, const Rij& rij, const QString& rang, const QString& layout,
                        int16_t decimalen, bool verbergen, bool jury_rangen)
{
    QStringList d{verborgen(rang, verbergen), bepaal_hoofdstelnummer(rij.inr), rij.ruiter, rij.paard,
                  zonder_haakjes(rij.vereniging), QString()};
    QStringList db{QString(), QString(), zonder_haakjes(rij.vereniging), zonder_haakjes(rij.vader), QString()};
    if (is_dressuur(layout)) {
        for (int k = 1; k <= 6; ++k)
            d << verborgen(scorecel(rij.a[size_t(k)]), verbergen);
        d << QString();
        for (int i = 0; i < 6; ++i)
            db << QString();
        if (roosterinfo.rajl > 1) {
            for (int j = 1; j <= juryleden(); ++j) {
                // A judge's total gets the set number of decimals when decimalen is 1 or more,
                // then the local decimal sign.
                QString totaal = haal_puntentotaal_jury(rij.inr, j);
                if (decimalen >= 1)
                    totaal = sb::formatteer_decimalen(totaal, decimalen);
                QString jurycel = sb::lokaal_decimaalteken(totaal);
                const QString jury_rang = jury_rangen ? codeRangPerJury::haal_RangPerJury(int16_t(rij.inr), int16_t(j)) : QString();
                // The judge's rank, when there is one, follows in brackets, as in "312,5 (2)".
                if (!jury_rang.isEmpty())
                    jurycel += QStringLiteral(" (") + jury_rang + u')';
                d << verborgen(jurycel, verbergen);
                db << QString();
            }
        }
    } else {
        for (int ronde = 1; ronde <= 3; ++ronde) {
            d << verborgen(scorecel(rij.a[size_t(2 * ronde - 1)]), verbergen)
              << verborgen(scorecel(rij.a[size_t(2 * ronde)]), verbergen)
              << verborgen(scorecel(rij.b[size_t(2 * ronde - 1)]), verbergen)
              << verborgen(scorecel(rij.b[size_t(2 * ronde)]), verbergen) << QString();
        }
        for (int i = 0; i < 12; ++i)
            db << QString();
    }
    regels << regel(QStringLiteral("rij_d"), d);
    regels << regel(QStringLiteral("rij_db"), db);
}

void schrijf_gerangschikt(QStringList& regels, const std::vector<Rij>& rijen, const QString& layout, bool stil)
{
    const tROOSTERINFO& info = roosterinfo;
    int16_t hoogste = -1;
    // With singlesignin 1 the groups are the rubric titles; otherwise classes and categories are
    // combined into groups.
    if (singlesignin == 1) {
        codeRubrieken::rubriek_titels(info, groepen, hoogste);
    } else {
        int16_t hk = -1, hc = -1;
        bepaal_klassen_indeling(info, klassen_indeling, hk);
        bepaal_categorie_indeling(info, categorie_indeling, hc);
        hoogste = combineer_indelingen(info, klassen_indeling, categorie_indeling, groepen);
    }
    // hoogste is the last group index and is capped at MAX_GROEPEN.
    hoogste = int16_t(std::min<int>(hoogste, MAX_GROEPEN));
    const QString dier = dierkop();
    codeBepaalRangorde::Rangordebeurt beurt;
    for (int g = 0; g <= hoogste; ++g) {
        const QString groep = groepen[size_t(g)];
        int16_t gestart = 0, niet_gestart = 0, prijzen = 0;
        // bepaalvolgorde fills the sort table for this group: grid row in column 0, rank in column
        // 1; a group it rejects writes nothing.
        if (!codeBepaalRangorde::bepaalvolgorde(groep, gestart, niet_gestart, prijzen, 0, false, 1, !stil))
            continue;
        // The ranks per judge and the hiding shuffle are worked out again for each group, after
        // its order is set and before the table is read.
        codeRangPerJury::bepaal_RangPerJury(QStringLiteral("Public Sub publiceer_monitor_uitslag"));
        rangorde_verbergen_schudden(prijzen);
        const Sorteertabel& t = grdBepaalVolgorde();
        if (t.Rows() == 0)
            continue;
        // A row number outside the non-fixed grid rows gives nullptr, and that line is skipped.
        auto rij_van = [&](int i) -> const Rij* {
            const int r = conv::text_to_int32(t.TextMatrix(i, 0));
            return r >= grdRooster().FixedRows() && r < int(rijen.size()) ? &rijen[size_t(r)] : nullptr;
        };
        const Rij* eerste = rij_van(0);
        const int16_t inr0 = eerste ? int16_t(eerste->inr) : int16_t(0);
        // The group's method and mex come from its first-ranked entry.
        const int16_t methode = codeRoosterregels::manier_van_regel(info.rcom, inr0);
        const int16_t mex = codeRoosterregels::mex_van_regel(info.rmex, inr0);
        const QString bijschrift = (rubrieken_omschrijving(groep, methode) + QStringLiteral(", totaal ") +
                                    sb::meervoudsvorm(int16_t(t.Rows()), QStringLiteral("#n# $combinatie$")))
                                       .trimmed();
        regels << QStringLiteral("rij_c:\t\t") + schoon(bijschrift);
        schrijf_monitor_kopregels(regels, layout, methode, mex, dier);
        const int16_t decimalen = codePuntenkolommen::bepaal_max_decimalen_volgorde();
        bool vet = true;
        for (int i = 0; i < t.Rows(); ++i) {
            const Rij* rij = rij_van(i);
            if (!rij)
                continue;
            const QString rang = t.TextMatrix(i, 1);
            const double getal = conv::leading_number(rang);
            // "x" or a rank beyond the prize count falls outside the prizes; at the first such
            // line an rij_s line goes in and every later line is not bold, even a later rank
            // within the prizes. With 3 prizes and ranks 1 to 5: three bold lines, rij_s, two
            // plain ones.
            const bool buiten_prijzen = rang == u"x" || getal > prijzen;
            if (buiten_prijzen && vet) {
                regels << QStringLiteral("rij_s:");
                vet = false;
            }
            // Hidden ranks cover the prize places.
            const bool verbergen = rangorde_verbergen && !buiten_prijzen && getal >= 1;
            regels << QStringLiteral("bold:") + (vet ? QStringLiteral("True") : QStringLiteral("False"));
            schrijf_combinatie(regels, *rij, rang, layout, decimalen, verbergen, true);
        }
        // Each group ends with an rij_w line.
        regels << QStringLiteral("rij_w:");
    }
}

void schrijf_plat(QStringList& regels, const std::vector<Rij>& rijen, const QString& layout, int16_t methode)
{
    const tROOSTERINFO& info = roosterinfo;
    regels << QStringLiteral("rij_c:\t\t") + schoon(info.roms.trimmed());
    schrijf_monitor_kopregels(regels, layout, methode, info.rmex, dierkop());
    for (int r = grdRooster().FixedRows(); r < int(rijen.size()); ++r) {
        const Rij& rij = rijen[size_t(r)];
        // The flat list takes every entry in grid order, without ranks, and leaves out rows
        // without an entry number and those for which is_hc holds.
        if (rij.inr == 0 || is_hc(info, rij.inr))
            continue;
        regels << QStringLiteral("bold:False");
        schrijf_combinatie(regels, rij, QString(), layout, 0, false, false);
    }
    regels << QStringLiteral("rij_d:");
}

void publiceer_uitslag(bool forceer, bool stil, Roosterlezing& lezing)
{
    // The countdown is set before any check, so a tick waits even when nothing is written.
    aftellen_monitor = 10;
    if (werkkopie_pad.isEmpty())
        return;
    if (!forceer && chkMonitor[1] != 1)
        return;
    if (mag_niet_starten())
        return;
    const tROOSTERINFO& info = roosterinfo;
    const QString map = monitor_pad(info.rdis);
    if (!maak_map(map))
        return;
    // Both objects are held until the function returns, so the flag covers the retry pause inside
    // schrijf.
    Bezig bezig;
    Zandloper zandloper;
    const std::vector<Rij>& rijen = lezing.rijen();
    bool heeft_uitslagen = false;
    std::set<int16_t> methoden;
    for (int r = grdRooster().FixedRows(); r < int(rijen.size()); ++r) {
        const Rij& rij = rijen[size_t(r)];
        if (rij.inr < 1 || is_hc(info, rij.inr))
            continue;
        heeft_uitslagen = heeft_uitslagen || rij.heeft_score();
        methoden.insert(codeRoosterregels::manier_van_regel(info.rcom, int16_t(rij.inr)));
    }
    // A single method across all entries becomes the file's method; with two or more, or none, the
    // schedule's rcom is used.
    const int16_t methode = methoden.size() == 1 ? *methoden.begin() : info.rcom;
    const QString layout = discipline_van_ringtype(methode);
    const QString pad = uitslagbestand(map, roosternummer);
    // A schedule with no scores yet has no result file: an existing one is deleted.
    if (!heeft_uitslagen) {
        verwijder(pad);
        return;
    }
    schrijf(pad, [&] {
        QStringList regels = kop(QStringLiteral("veldorineprogramma"), QStringLiteral("uitslag"), methode, info.rmeduitslag);
        regels << QStringLiteral("coltype0:rank") << QStringLiteral("coltype1:hnr") << QStringLiteral("coltype2:rider")
               << QStringLiteral("coltype3:horse") << QStringLiteral("coltype4:union")
               << QStringLiteral("coltype5:separator");
        // Dressage: column 6 score, 7 to 11 xq, 12 separator, 13 to 17 jury, 18 to 20 empty.
        // Jumping: 6 to 19 score except separators at 10 and 15, 20 empty. Any other layout
        // describes only columns 0 to 5.
        if (is_dressuur(layout)) {
            regels << QStringLiteral("coltype6:score");
            for (int c = 7; c <= 11; ++c)
                regels << QStringLiteral("coltype%1:xq").arg(c);
            regels << QStringLiteral("coltype12:separator");
            for (int c = 13; c <= 17; ++c)
                regels << QStringLiteral("coltype%1:jury").arg(c);
            regels << QStringLiteral("coltype18:") << QStringLiteral("coltype19:") << QStringLiteral("coltype20:");
        } else if (is_springen(layout)) {
            for (int c = 6; c <= 20; ++c)
                regels << (c == 10 || c == 15 ? QStringLiteral("coltype%1:separator").arg(c)
                           : c == 20          ? QStringLiteral("coltype20:")
                                              : QStringLiteral("coltype%1:score").arg(c));
        }
        // rmeet 1 writes one unranked list; any other value writes a ranked list per group.
        if (info.rmeet == 1)
            schrijf_plat(regels, rijen, layout, methode);
        else
            schrijf_gerangschikt(regels, rijen, layout, stil);
        return regels;
    });
}

void publiceer_startlijst(bool forceer, Roosterlezing& lezing)
{
    if (werkkopie_pad.isEmpty())
        return;
    if (!forceer && chkMonitor[0] != 1)
        return;
    if (mag_niet_starten())
        return;
    const QString discipline = roosterinfo.rdis;
    const QString map = monitor_pad(discipline);
    if (!maak_map(map))
        return;
    Bezig bezig;
    Zandloper zandloper;
    const std::vector<Rij>& rijen = lezing.rijen();
    const QString pad = startlijstbestand(map, roosternummer);
    bool nog_te_rijden = false;
    // The search stops at the first entry that is not on the waiting list and has no score yet.
    for (int r = grdRooster().FixedRows(); r < int(rijen.size()) && !nog_te_rijden; ++r) {
        const Rij& rij = rijen[size_t(r)];
        nog_te_rijden = rij.inr >= 1 && !op_wachtlijst(rij.inr) && !rij.heeft_score();
    }
    // A dressage start list with nobody left to ride is deleted; jumping keeps its file.
    if (is_dressuur(discipline) && !nog_te_rijden) {
        verwijder(pad);
        return;
    }
    const bool omloopvariant = wedstrijdinfo.useextendedbarragefunctions;
    schrijf(pad, [&] { return startlijst_regels(omloopvariant, rijen, discipline); });
}

} // namespace

void registreer_rondelijsten(Rondelijsten lijsten)
{
    // Replaces both callbacks at once; an empty callback makes its round list empty.
    rondelijsten = std::move(lijsten);
}

void reset_monitor()
{
    aftellen_monitor = 0;
    chkMonitor = {};
    publicatie_bezig = false;
}

QString monitor_pad(const QString& discipline)
{
    QString pad = paden[PAD_GEDEELD];
    // The shared folder is used unless the dressage or jumping folder for this discipline is set.
    if (is_dressuur(discipline) && !monitor_pad_dressuur.isEmpty())
        pad = monitor_pad_dressuur;
    else if (is_springen(discipline) && !monitor_pad_springen.isEmpty())
        pad = monitor_pad_springen;
    // A path starting with "/" is used as it stands.
    if (pad.startsWith(u'/'))
        return sluit_map_af(pad);
    // Drive letters and network shares name nothing here.
    if ((pad.size() > 1 && pad[1] == u':') || pad.startsWith(QStringLiteral("\\\\"))) {
        debug_schrijf(plaats, QStringLiteral("monitor folder not usable here: ") + pad);
        return {};
    }
    // Any other path is taken relative to the documents base, with backslashes turned into
    // slashes: "monitor\dressuur" becomes the base followed by "monitor/dressuur".
    return sluit_map_af(paden[PAD_DOCUMENTENBASIS] + QString(pad).replace(u'\\', u'/'));
}

QString startlijstbestand(const QString& map, int32_t nummer)
{
    // For schedule 7 this gives the folder followed by "hippodar startlijst rooster 007.dat".
    return map + QStringLiteral("hippodar startlijst rooster ") + drie_cijfers(nummer) + QStringLiteral(".dat");
}

QString uitslagbestand(const QString& map, int32_t nummer)
{
    return map + QStringLiteral("hippodar uitslag rooster ") + drie_cijfers(nummer) + QStringLiteral(".dat");
}

void publiceer_monitor_startlijst(bool forceer)
{
    Roosterlezing lezing;
    publiceer_startlijst(forceer, lezing);
}

void publiceer_monitor_uitslag(bool forceer)
{
    Roosterlezing lezing;
    publiceer_uitslag(forceer, false, lezing);
}

void publiceer_monitorbestanden()
{
    // Both files share one reading, and each is still gated by its own checkbox.
    Roosterlezing lezing;
    publiceer_startlijst(false, lezing);
    publiceer_uitslag(false, false, lezing);
}

void monitor_timerbeurt()
{
    // While the countdown is 1 or more a tick writes nothing; otherwise the result is ranked with
    // stil set.
    if (aftellen_monitor >= 1)
        return;
    Roosterlezing lezing;
    publiceer_startlijst(false, lezing);
    publiceer_uitslag(false, true, lezing);
}

void verwijder_monitor_startlijst()
{
    // Deleting does not depend on the checkboxes or on a publication running.
    if (werkkopie_pad.isEmpty())
        return;
    const QString map = monitor_pad(roosterinfo.rdis);
    if (!map.isEmpty())
        verwijder(startlijstbestand(map, roosternummer));
}

void verwijder_monitor_uitslag()
{
    if (werkkopie_pad.isEmpty())
        return;
    const QString map = monitor_pad(roosterinfo.rdis);
    if (!map.isEmpty())
        verwijder(uitslagbestand(map, roosternummer));
}

QString titel_van_monitorbestand(const QString& pad)
{
    QString resultaat;
    const textfile::ReadResult r = textfile::read_lines(pad);
    for (const QString& regel : r.lines) {
        const qsizetype dubbelepunt = regel.indexOf(u':');
        if (dubbelepunt < 0)
            continue;
        // The key is matched trimmed and in any case; with several title lines the last one wins,
        // and with none the result is empty.
        if (regel.left(dubbelepunt).trimmed().toLower() == u"titel")
            resultaat = regel.mid(dubbelepunt + 1).trimmed();
    }
    return resultaat;
}

void registreer_overzichtvenster(Overzichtvenster opener)
{
    overzichtvenster = opener;
}

void toon_publicatieoverzicht(QWidget* eigenaar)
{
    if (overzichtvenster)
        overzichtvenster(eigenaar);
}

void chkMonitor_Click(int16_t index, int16_t waarde)
{
    if (index != 0 && index != 1)
        return;
    // The value is stored first, so the unforced publication that follows writes only when the box
    // is now 1.
    chkMonitor[size_t(index)] = waarde;
    if (index == 0)
        publiceer_monitor_startlijst(false);
    else
        publiceer_monitor_uitslag(false);
}

bool monitor_knoppen_aan(int16_t index)
{
    return (index == 0 || index == 1) && chkMonitor[size_t(index)] == 1;
}

void btnMonitorbestand_Click(int16_t index)
{
    // Buttons 0 and 2 write the start list and the result even with their checkbox off; 1 and 3
    // delete those files.
    switch (index) {
    case 0: publiceer_monitor_startlijst(true); break;
    case 1: verwijder_monitor_startlijst(); break;
    case 2: publiceer_monitor_uitslag(true); break;
    case 3: verwijder_monitor_uitslag(); break;
    default: break;
    }
}

void btnOverzichtPublicaties_Click(QWidget* hoofdvenster)
{
    toon_publicatieoverzicht(hoofdvenster);
}

} // namespace codeMonitor
