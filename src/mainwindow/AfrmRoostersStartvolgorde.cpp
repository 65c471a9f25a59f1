/*
 * Reorders the data rows of the roster grid, the start order, by head number, category, rubric,
 * total width, reversal, result, fewest faults or best 25%. Each public operation first asks for
 * confirmation when vragen is set. Most then wrap the change in frame_start/frame_einde, which
 * suspends redraw and afterwards recomputes start times, the combination count and the current
 * cell. Each order is built as a list of old row numbers and applied in one pass by herschik
 * through grid row moves. The ranking-based operations also fill lstSorteerStartlijst, and the
 * best-25% operation passes its count through the beste25 globals and a registered dialog.
 */
#include "mainwindow/AfrmRoostersStartvolgorde.h"

#include "core/Conversions.h"
#include "core/MainWindowServices.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarStatuscodes.h"
#include "core/codeHippodarTekstrecords.h"
#include "mainwindow/frmBeste25ProcentModel.h"
#include "model/codeHippodarCombinatienummerkleur.h"
#include "model/codeHippodarGridselectie.h"
#include "model/codeHippodarResultaathulpen.h"
#include "model/codeHippodarRoosterinforegel.h"
#include "model/tROOSTERINFO.h"
#include "platform/FlexGrid.h"
#include "platform/Ui.h"
#include "ranking/codeBarrage.h"
#include "ranking/codeBepaalRangorde.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <unordered_set>
#include <vector>

using namespace codeHippodar;

namespace AfrmRoostersStartvolgorde {

// Ranking lines built by the result and best-25% operations: a label (empty for the result order)
// and then every grid column from 1, tab-separated; cleared before each fill.
QStringList lstSorteerStartlijst;
// Called when an operation stops because there are no results or the method does not qualify; it
// may be unset, and then nothing happens.
std::function<void()> grid_focus;

namespace {

// Dialog opener for the best-25% count; it is called after beste25_volgorde and beste25_aantal are
// set, and beste25_aantal is read back afterwards.
Beste25Venster beste25_venster = nullptr;

const QString CRLF = QStringLiteral("\r\n");

// Joins the message lines with CRLF; an empty part gives a blank line between paragraphs.
QString regels(std::initializer_list<const char*> delen)
{
    QStringList lijst;
    for (const char* deel : delen)
        lijst << QString::fromUtf8(deel);
    return lijst.join(CRLF);
}

// Without vragen this is true and nothing is shown; otherwise it is true only when the user picks
// OK.
bool bevestigd(bool vragen, const QString& vraag)
{
    return !vragen || Ui::instance().msgbox(vraag, vb::vbOKCancel + vb::vbExclamation) == vb::vbOK;
}

void geef_focus()
{
    if (grid_focus)
        grid_focus();
}

// Row 0 holds the captions, so data rows run from 1 to Rows()-1; this gives 0 when there is only
// the caption row.
int laatste_rij() { return grdRooster().Rows() - 1; }

// A value of 0 in the entry-number cell marks a row without entry, such as an empty or pause row.
double inschrijvingswaarde(int rij) { return conv::leading_number(grdRooster().TextMatrix(rij, kolommen.inr)); }

// Must be paired with frame_einde; with redraw off, the many row moves do not repaint one by one.
void frame_start()
{
    FlexGrid& grid = grdRooster();
    kleur_myFormGridSelectie(grid, true);
    kleuren_bezig = true;
    grid.setRedraw(false);
}

// Row moves change start times and counts, so both are recomputed before redraw is restored; the
// cursor is then placed on row 1 in the first score column when a data row exists.
void frame_einde(bool markeer_combinatienummers)
{
    FlexGrid& grid = grdRooster();
    MainWindowServices& venster = main_window_services();
    venster.bereken_starttijden();
    venster.toon_aantal_combinaties();
    grid.setRedraw(true);
    if (markeer_combinatienummers)
        kleur_rijen_zonder_combinatienummer();
    if (grid.Rows() > 1) {
        grid.setTopRow(1);
        grid.set_current_cell(1, kolommen.a[1]);
    }
    kleur_myFormGridSelectie(grid, false);
    gewijzigd = true;
}

// Puts the rows below the captions in a new order in one pass: position i (from 1) receives the
// row that stood at volgorde[i - 1]; volgorde names every row 1..last once. Rows already placed
// sit at the top, the rest keep their relative order below, so a row's current place is the next
// position plus the number of unplaced rows that stood above it (counted in a Fenwick tree).
void herschik(const std::vector<int>& volgorde)
{
    FlexGrid& grid = grdRooster();
    const int n = int(volgorde.size());
    std::vector<int> boom(size_t(n) + 1, 0);
    const auto tel = [&](int i, int d) {
        for (; i <= n; i += i & -i)
            boom[size_t(i)] += d;
    };
    const auto som = [&](int i) {
        int s = 0;
        for (; i > 0; i -= i & -i)
            s += boom[size_t(i)];
        return s;
    };
    // Every row starts unplaced, counted once at its original index.
    for (int i = 1; i <= n; ++i)
        tel(i, 1);
    for (int p = 1; p <= n; ++p) {
        const int oud = volgorde[size_t(p - 1)];
        // Example, volgorde {3,1,2}: at p=1, row 3 has 2 unplaced rows above it, so nu=3 and it
        // moves to 1, giving [3,1,2]; at p=2, row 1 has none above, so nu=2 and nothing moves; p=3
        // likewise.
        const int nu = p + som(oud - 1);
        if (nu != p)
            grid.setRowPosition(nu, p);
        // Row oud now sits among the placed rows at the top and no longer pushes later rows down.
        tel(oud, -1);
    }
}

// Rows 1..last ordered stably by `voor` (a strict "comes before" on row numbers).
template <typename Voor> void sorteer_stabiel(Voor voor)
{
    std::vector<int> volgorde;
    for (int r = 1; r <= laatste_rij(); ++r)
        volgorde.push_back(r);
    // Stable, so rows with equal keys keep their current relative order.
    std::stable_sort(volgorde.begin(), volgorde.end(), voor);
    herschik(volgorde);
}

// Rank of every key among the distinct keys (equal keys share a rank, the smallest is 0).
template <typename Sleutel, typename Kleiner>
std::vector<int> rangen_van(const std::vector<Sleutel>& sleutel, Kleiner kleiner)
{
    std::vector<Sleutel> verschillend = sleutel;
    std::sort(verschillend.begin(), verschillend.end(), kleiner);
    // Duplicates are defined by the comparator, so keys it treats as equal collapse into one rank.
    verschillend.erase(std::unique(verschillend.begin(), verschillend.end(),
                                   [&](const Sleutel& a, const Sleutel& b) { return !kleiner(a, b) && !kleiner(b, a); }),
                       verschillend.end());
    std::vector<int> rang;
    rang.reserve(sleutel.size());
    for (const Sleutel& k : sleutel)
        rang.push_back(int(std::lower_bound(verschillend.begin(), verschillend.end(), k, kleiner) - verschillend.begin()));
    return rang;
}

// Rank of rows that stay put; as the largest int, it never counts as lower than a real rank.
constexpr int BLIJFT_STAAN = std::numeric_limits<int>::max();

// The exchange sort of the start orders on rows 1..last by rank (element 0 unused): each position
// in turn changes places with the lowest rank below it when that is lower than its own, the higher
// row winning among equal ranks; a row of rank BLIJFT_STAAN neither moves nor is taken. Rows of
// equal keys end up where this sort puts them, as in the orders the other stations make. The
// lowest rank below a position comes from a segment tree instead of a scan. Gives the order for
// herschik.
std::vector<int> uitwisselvolgorde(std::vector<int> rang)
{
    // Element 0 is unused, so laatste is the number of data rows.
    const int laatste = int(rang.size()) - 1;
    std::vector<int> volgorde(size_t(laatste) + 1);
    for (int r = 0; r <= laatste; ++r)
        volgorde[size_t(r)] = r;
    // The tree width is a power of two of at least laatste+1, so every position 0..laatste has a
    // leaf.
    int breedte = 1;
    while (breedte < laatste + 1)
        breedte *= 2;
    // Each node holds the position with the lowest rank below it (0 for none).
    std::vector<int> boom(size_t(2 * breedte), 0);
    // 0 means no candidate; otherwise the lower rank wins, and on a tie the smaller position wins.
    const auto beter = [&](int a, int b) {
        if (a == 0 || b == 0)
            return a == 0 ? b : a;
        if (rang[size_t(a)] != rang[size_t(b)])
            return rang[size_t(a)] < rang[size_t(b)] ? a : b;
        return std::min(a, b);
    };
    const auto zet = [&](int positie) {
        size_t knoop = size_t(breedte + positie);
        // A stay-put row is stored as 0 in its leaf, so no query ever returns it; the ancestors
        // are then recomputed up to the root.
        boom[knoop] = rang[size_t(positie)] == BLIJFT_STAAN ? 0 : positie;
        for (knoop /= 2; knoop >= 1; knoop /= 2)
            boom[knoop] = beter(boom[2 * knoop], boom[2 * knoop + 1]);
    };
    // Bottom-up query over the inclusive range van..tot, combining the nodes that cover it.
    const auto zoek = [&](int van, int tot) {
        int best = 0;
        for (int l = van + breedte, r = tot + breedte + 1; l < r; l /= 2, r /= 2) {
            if (l & 1)
                best = beter(best, boom[size_t(l++)]);
            if (r & 1)
                best = beter(best, boom[size_t(--r)]);
        }
        return best;
    };
    for (int r = 1; r <= laatste; ++r)
        zet(r);
    // The last position has nothing below it to exchange with.
    for (int i = 1; i < laatste; ++i) {
        if (rang[size_t(i)] == BLIJFT_STAAN)
            continue;
        const int best = zoek(i + 1, laatste);
        // The test is strict, so an equal rank below causes no exchange. Example, ranks {2,0,0}:
        // position 1 takes row 2, giving ranks {0,2,0}; position 2 takes row 3; the order becomes
        // 2,3,1.
        if (best != 0 && rang[size_t(best)] < rang[size_t(i)]) {
            std::swap(rang[size_t(i)], rang[size_t(best)]);
            std::swap(volgorde[size_t(i)], volgorde[size_t(best)]);
            zet(i);
            zet(best);
        }
    }
    // Drops element 0, so the list names rows 1..laatste as herschik expects.
    return std::vector<int>(volgorde.begin() + 1, volgorde.end());
}

// Chosen rows first, in their order, then the others in theirs.
void verplaats_naar_boven(const std::vector<bool>& gekozen)
{
    // gekozen is indexed by row number and needs laatste_rij()+1 elements.
    std::vector<int> volgorde;
    for (int r = 1; r <= laatste_rij(); ++r)
        if (gekozen[size_t(r)])
            volgorde.push_back(r);
    for (int r = 1; r <= laatste_rij(); ++r)
        if (!gekozen[size_t(r)])
            volgorde.push_back(r);
    herschik(volgorde);
}

// Removes the rows without entry (value 0), keeping at least one row below the captions.
void verwijder_rijen_zonder_inschrijving()
{
    FlexGrid& grid = grdRooster();
    // The loop runs bottom-up so that removing a row does not shift rows still to be checked;
    // while only one data row is left, rows are no longer removed.
    for (int r = laatste_rij(); r >= 1; --r)
        if (inschrijvingswaarde(r) == 0 && grid.Rows() > 2)
            grid.RemoveItem(r);
}

void voeg_lege_rij_in(int positie)
{
    FlexGrid& grid = grdRooster();
    // Positions 1..Rows() are accepted, and Rows() appends at the end; anything else is ignored.
    if (positie < 1 || positie > grid.Rows())
        return;
    grid.AddItem(QString(), positie);
    // Entry number 0 makes the new row count as a row without entry.
    grid.setTextMatrix(positie, kolommen.inr, QStringLiteral("0"));
}

bool heeft_resultaten()
{
    const FlexGrid& grid = grdRooster();
    const auto& k = kolommen;
    // Any non-blank cell in score columns a[1]..a[6] on any data row counts as a result.
    for (int r = 1; r < grid.Rows(); ++r)
        for (int i = 1; i <= 6; ++i)
            if (!grid.TextMatrix(r, k.a[size_t(i)]).trimmed().isEmpty())
                return true;
    return false;
}

struct Rangregel {
    QString label;
    int rij;
};

// Every group ranked in turn: its rows in ranking order, group after group; with `prijzen` the
// groups' prize counts added up.
std::vector<Rangregel> rangorde_van_groepen(int* prijzen = nullptr)
{
    std::vector<Rangregel> regels_;
    // Groups 0..hoogste are filled here and then ranked one by one.
    const int16_t hoogste = codeBarrage::vul_groepen();
    const codeBepaalRangorde::Rangordebeurt beurt;
    for (int g = 0; g <= hoogste; ++g) {
        int16_t gestart = 0, niet_gestart = 0, aantal_prijzen = 0;
        // A group whose ranking fails adds nothing, not even its prizes.
        if (!codeBepaalRangorde::bepaalvolgorde(groepen[size_t(g)], gestart, niet_gestart, aantal_prijzen, 0, true, 1))
            continue;
        if (prijzen)
            *prijzen += aantal_prijzen;
        // The ranking is read from the shared sort table: column 0 holds the grid row, column 1
        // the label.
        const Sorteertabel& tabel = grdBepaalVolgorde();
        for (int r = 0; r < tabel.Rows(); ++r) {
            const double rij = conv::leading_number(tabel.TextMatrix(r, 0));
            // Row numbers outside 1..last are dropped, so every Rangregel.rij can index the grid.
            if (rij >= 1 && rij <= laatste_rij())
                regels_.push_back({tabel.TextMatrix(r, 1), int(rij)});
        }
    }
    return regels_;
}

QString regel_van_rij(const QString& eerste_veld, int rij)
{
    const FlexGrid& grid = grdRooster();
    QString regel = eerste_veld;
    // The first field, then a tab before each grid column from 1 to the last.
    for (int c = 1; c < grid.Cols(); ++c)
        regel += TAB + grid.TextMatrix(rij, c);
    return regel;
}

} // namespace

void registreer_beste25_venster(Beste25Venster opener) { beste25_venster = opener; }

void rooster_startvolgorde_hoofdstelnummer(bool vragen)
{
    if (!bevestigd(vragen, regels({"De startvolgorde wordt volgens het hoofdstelnummer gezet.", "",
                                   "De originele startvolgorde is hierna niet weer terug te halen."})))
        return;
    frame_start();
    // Numbered rows first, ascending; empty or non-numeric head numbers after them as one key.
    const int laatste = laatste_rij();
    // Non-numeric or empty head numbers keep infinity, so they share the highest rank and go last.
    std::vector<double> sleutel(size_t(laatste) + 1, std::numeric_limits<double>::infinity());
    for (int r = 1; r <= laatste; ++r) {
        const QString tekst = grdRooster().TextMatrix(r, kolommen.hnr);
        if (conv::is_number(tekst))
            sleutel[size_t(r)] = conv::leading_number(tekst);
    }
    // The exchange sort rather than a stable sort decides where equal head numbers end up.
    herschik(uitwisselvolgorde(rangen_van(sleutel, std::less<double>())));
    frame_einde(false);
}

void rooster_startvolgorde_categorie(bool vragen)
{
    if (!bevestigd(vragen, regels({"De startvolgorde wordt volgens de ponycategorie en/of leeftijdscategorie gezet.", "",
                                   "De originele startvolgorde is alleen terug te halen door DIRECT te kiezen voor "
                                   "'Startvolgorde | Herstellen'"})))
        return;
    // The roster info line is made before any row moves.
    maak_roosterinfo_regel(QString(), roosternummer);
    frame_start();
    std::vector<QString> sleutel(size_t(laatste_rij()) + 1);
    for (int r = 1; r <= laatste_rij(); ++r) {
        // The entry number is rounded; values outside 1..MAX_INSCHRIJVINGEN use the category key
        // of 0.
        const double inr = conv::round_half_even(inschrijvingswaarde(r));
        sleutel[size_t(r)] = sorteersleutel_categorie(inr >= 1 && inr <= MAX_INSCHRIJVINGEN ? int32_t(inr) : 0);
    }
    // Keys are compared case-sensitively by character code; the sort is stable, so rows of one
    // category keep their order.
    sorteer_stabiel([&](int a, int b) { return QString::compare(sleutel[size_t(a)], sleutel[size_t(b)]) < 0; });
    frame_einde(false);
}

void rooster_startvolgorde_rubriek(const QString& richting, bool vragen)
{
    if (!bevestigd(vragen, regels({"De startvolgorde wordt volgens rubriek gezet.", "",
                                   "De originele startvolgorde is hierna niet weer terug te halen."})))
        return;
    frame_start();
    // Only "oplopend", in any letter case, sorts ascending; every other value sorts descending.
    const bool oplopend = richting.compare(QStringLiteral("oplopend"), Qt::CaseInsensitive) == 0;
    const int laatste = laatste_rij();
    std::vector<QString> sleutel(size_t(laatste) + 1);
    for (int r = 1; r <= laatste; ++r) {
        const double inr = conv::round_half_even(inschrijvingswaarde(r));
        if (inr >= 1 && inr <= MAX_INSCHRIJVINGEN)
            sleutel[size_t(r)] = haal_veld(QStringLiteral("rubi"), regelrecords[size_t(inr)], TAB);
    }
    // Keys compare as text by character code; rows without a key stay where they are.
    std::vector<int> rang = rangen_van(sleutel, [](const QString& a, const QString& b) { return QString::compare(a, b) < 0; });
    for (int r = 1; r <= laatste; ++r) {
        int& rang_van_rij = rang[size_t(r)];
        if (sleutel[size_t(r)].isEmpty())
            rang_van_rij = BLIJFT_STAAN;
        else if (!oplopend)
            rang_van_rij = -rang_van_rij;
    }
    herschik(uitwisselvolgorde(rang));
    frame_einde(false);
}

void rooster_startvolgorde_totaalbreedte(const QString& richting, bool vragen)
{
    if (!bevestigd(vragen, regels({"De startvolgorde wordt volgens de totaalbreedte gezet.", "",
                                   "De originele startvolgorde is hierna niet weer terug te halen."})))
        return;
    frame_start();
    // Unlike the rubric, direction here must match exactly; any other value moves nothing, but
    // frame_einde still recomputes start times and counts.
    const bool oplopend = richting == u"oplopend";
    if (oplopend || richting == u"aflopend") {
        // Numbers before texts, texts by character code, empty cells last in both directions.
        struct Sleutel {
            int soort; // 0 number, 1 text, 2 empty
            double getal;
            QString tekst;
        };
        std::vector<Sleutel> sleutel(size_t(laatste_rij()) + 1);
        for (int r = 1; r <= laatste_rij(); ++r) {
            const QString tekst = grdRooster().TextMatrix(r, kolommen.hinspr);
            if (tekst.trimmed().isEmpty())
                sleutel[size_t(r)] = {2, 0, {}};
            else if (conv::is_number(tekst))
                sleutel[size_t(r)] = {0, conv::leading_number(tekst), {}};
            else
                sleutel[size_t(r)] = {1, 0, tekst};
        }
        const auto kleiner = [&](const Sleutel& x, const Sleutel& y) {
            if (x.soort != y.soort)
                return x.soort < y.soort;
            return x.soort == 0 ? x.getal < y.getal : QString::compare(x.tekst, y.tekst) < 0;
        };
        sorteer_stabiel([&](int a, int b) {
            const Sleutel& x = sleutel[size_t(a)];
            const Sleutel& y = sleutel[size_t(b)];
            // Empty cells always go last; for the remaining rows, descending swaps the arguments,
            // so texts come before numbers.
            if ((x.soort == 2) != (y.soort == 2))
                return y.soort == 2;
            return oplopend ? kleiner(x, y) : kleiner(y, x);
        });
    }
    frame_einde(false);
}

void rooster_startvolgorde_omdraaien(bool vragen, int16_t van, int16_t tot)
{
    if (!bevestigd(vragen, regels({"De startvolgorde wordt omgedraaid.", "",
                                   "De originele startvolgorde is hierna niet weer terug te halen."})))
        return;
    const int laatste = laatste_rij();
    // With fewer than two rows there is nothing to reverse, but the schedule is still marked
    // changed.
    if (laatste < 2) {
        gewijzigd = true;
        return;
    }
    // -1 stands for the first or the last row, and both ends are clamped into 1..last.
    const int begin = std::clamp(van == -1 ? 1 : int(van), 1, laatste);
    const int eind = std::clamp(tot == -1 ? laatste : int(tot), 1, laatste);
    frame_start();
    if (begin < eind) {
        std::vector<int> volgorde;
        for (int r = 1; r <= laatste; ++r)
            volgorde.push_back(r >= begin && r <= eind ? begin + eind - r : r);
        herschik(volgorde);
    }
    // After a reversal, rows without a combination number are marked.
    frame_einde(true);
}

void rooster_startvolgorde_volgensuitslag(bool vragen)
{
    // Without any score there is no ranking; the focus goes back and nothing changes.
    if (!heeft_resultaten()) {
        geef_focus();
        return;
    }
    if (!bevestigd(vragen, regels({"De startvolgorde wordt volgens de uitslag gezet.", "", "Door deze actie:",
                                   "-  komt de (voorlopige) winnaar bovenaan.",
                                   "-  gaat de originele startvolgorde verloren.",
                                   "-  worden lege regels en pauzeregels verwijderd.",
                                   "-  worden HC combinaties onderaan geplaatst", "",
                                   "De originele startvolgorde is hierna niet meer terug te halen."})))
        return;
    lstSorteerStartlijst.clear();
    const std::vector<Rangregel> rangorde = rangorde_van_groepen();
    for (const Rangregel& regel : rangorde)
        lstSorteerStartlijst << regel_van_rij(QString(), regel.rij);

    // Listed rows in list order (a row listed twice at its first place), then every entry no group
    // listed in its old order, so that no entry and none of its scores leaves the schedule.
    FlexGrid& grid = grdRooster();
    // Redraw and kleuren_bezig are set here directly, in place of frame_start.
    grid.setRedraw(false);
    kleuren_bezig = true;
    const int laatste = laatste_rij();
    std::vector<bool> geplaatst(size_t(laatste) + 1, false);
    std::vector<int> volgorde;
    // A row ranked in more than one group is placed once, at its first listing.
    for (const Rangregel& regel : rangorde)
        if (!geplaatst[size_t(regel.rij)]) {
            geplaatst[size_t(regel.rij)] = true;
            volgorde.push_back(regel.rij);
        }
    // Entries that no group ranked are kept, in their old order, after the ranked rows.
    for (int r = 1; r <= laatste; ++r)
        if (!geplaatst[size_t(r)] && inschrijvingswaarde(r) != 0) {
            geplaatst[size_t(r)] = true;
            volgorde.push_back(r);
        }
    // Rows after this count are the no-entry rows, which are then removed.
    const size_t behouden = volgorde.size();
    for (int r = 1; r <= laatste; ++r)
        if (!geplaatst[size_t(r)])
            volgorde.push_back(r);
    herschik(volgorde);
    // Empty and pause rows go; the rebuilt rows bring no column 0 and no colours along.
    for (int r = laatste; r > int(behouden); --r)
        grid.RemoveItem(r);
    // At least one data row is kept below the captions.
    if (grid.Rows() < 2)
        grid.setRows(2);
    for (int r = 1; r < grid.Rows(); ++r) {
        grid.setTextMatrix(r, 0, QString());
        for (int c = 0; c < grid.Cols(); ++c)
            grid.set_cell_format(r, c, {});
    }
    frame_einde(true);
}

bool vraag_startvolgorde_laagste(bool vragen)
{
    // Only these rcom method codes allow the fewest-faults order.
    static constexpr std::array<int16_t, 12> toegestaan{1, 2, 5, 6, 8, 9, 10, 11, 14, 16, 19, 20};
    if (std::find(toegestaan.begin(), toegestaan.end(), roosterinfo.rcom) == toegestaan.end() || !heeft_resultaten()) {
        geef_focus();
        return false;
    }
    // With fewer than two rows there is nothing to order, and no focus callback runs.
    if (laatste_rij() < 2)
        return false;
    return bevestigd(vragen, regels({"De combinaties met de minste fouten in de 1e omloop worden bovenaan gezet.", "",
                                     "Door deze actie:", "-  gaat de originele startvolgorde verloren.",
                                     "-  worden lege regels en pauzeregels verwijderd.",
                                     "-  wordt 1 lege regel geplaatst na de laatste combinatie die 0 fouten in de 1e "
                                     "omloop heeft.",
                                     "",
                                     "De originele startvolgorde is alleen terug te halen door DIRECT te kiezen voor "
                                     "'Startvolgorde | Herstellen'"}));
}

void rooster_startvolgorde_laagste(bool vragen, int16_t& aantal)
{
    // aantal is 0 on every early return.
    aantal = 0;
    if (!vraag_startvolgorde_laagste(vragen))
        return;
    // Rows without entry are removed before the frame starts, so laatste counts only entries.
    verwijder_rijen_zonder_inschrijving();
    frame_start();
    const FlexGrid& grid = grdRooster();
    const auto& k = kolommen;
    const int laatste = laatste_rij();
    const auto waarde = [&](int r, int i) -> std::optional<double> {
        const QString tekst = grid.TextMatrix(r, k.a[size_t(i)]);
        // Empty cells and status codes give no value, so such rows are never chosen.
        if (tekst.isEmpty() || is_statuscode(tekst))
            return std::nullopt;
        // A decimal comma is read as a point.
        return conv::leading_number(QString(tekst).replace(u',', u'.'));
    };
    bool a1_gevuld = false, a3_gevuld = false;
    for (int r = 1; r <= laatste; ++r) {
        a1_gevuld = a1_gevuld || !grid.TextMatrix(r, k.a[1]).isEmpty();
        a3_gevuld = a3_gevuld || !grid.TextMatrix(r, k.a[3]).isEmpty();
    }
    const int16_t m = roosterinfo.rcom;
    // For these methods, once any a[3] cell is filled, a row's faults are a[1]+a[3], and a row
    // missing either score has none.
    const bool som = (m == 6 || m == 9 || m == 11 || m == 14) && a3_gevuld;
    int n = 0;
    // Method 20, or no a[1] filled on any row, leaves the order as it is with n=0.
    if (m != 20 && a1_gevuld) {
        std::vector<std::optional<double>> fouten(size_t(laatste) + 1);
        // Rows whose faults exceed this starting bound can only be chosen if a lower value exists.
        double minimum = 10000;
        for (int r = 1; r <= laatste; ++r) {
            const auto a1 = waarde(r, 1);
            const auto a3 = som ? waarde(r, 3) : std::optional<double>(0);
            if (a1 && a3) {
                fouten[size_t(r)] = *a1 + *a3;
                minimum = std::min(minimum, *fouten[size_t(r)]);
            }
        }
        std::vector<bool> gekozen(size_t(laatste) + 1, false);
        for (int r = 1; r <= laatste; ++r)
            if (fouten[size_t(r)] && *fouten[size_t(r)] == minimum) {
                gekozen[size_t(r)] = true;
                ++n;
            }
        verplaats_naar_boven(gekozen);
        // A single winner gets no separating empty row.
        if (n >= 2)
            voeg_lege_rij_in(n + 1);
    }
    frame_einde(false);
    aantal = int16_t(n);
}

void rooster_startvolgorde_laagste_opdracht(int16_t variant, bool vragen)
{
    // The question is asked once here, and the inner calls run with vragen false.
    if (!vraag_startvolgorde_laagste(vragen))
        return;
    // Variants 2 and 3 first order by result, so the fewest-faults rows move up in ranking order.
    if (variant == 2 || variant == 3)
        rooster_startvolgorde_volgensuitslag(false);
    int16_t n = 0;
    rooster_startvolgorde_laagste(false, n);
    // Variant 3 then reverses the block of tied rows at the top.
    if (variant == 3 && n >= 2)
        rooster_startvolgorde_omdraaien(false, 1, n);
}

bool vraag_startvolgorde_beste25procent(bool vragen)
{
    if (!heeft_resultaten()) {
        geef_focus();
        return false;
    }
    if (laatste_rij() < 2)
        return false;
    return bevestigd(vragen, regels({"De beset 25% van de combinaties worden bovenaan gezet.", "", "Door deze actie:",
                                     "-  gaat de originele startvolgorde verloren.",
                                     "-  worden lege regels en pauzeregels verwijderd.",
                                     "-  wordt 1 lege regel geplaatst na de laatste combinatie die 0 fouten in de 1e "
                                     "omloop heeft.",
                                     "",
                                     "De originele startvolgorde is alleen terug te halen door DIRECT te kiezen voor "
                                     "'Rooster | Herstellen'"}));
}

void rooster_startvolgorde_beste25procent_opdracht(bool vragen, int16_t& variant, int16_t& aantal)
{
    aantal = 0;
    if (!vraag_startvolgorde_beste25procent(vragen))
        return;
    int totaal = 0;
    lstSorteerStartlijst.clear();
    // totaal adds up the prize counts of all groups.
    const std::vector<Rangregel> rangorde = rangorde_van_groepen(&totaal);
    std::vector<QString> nummers; // the entry-number cell of each line
    for (const Rangregel& regel : rangorde) {
        lstSorteerStartlijst << regel_van_rij(regel.label, regel.rij);
        nummers.push_back(grdRooster().TextMatrix(regel.rij, kolommen.inr));
    }
    // Lines tied with the last one taken, or without a placing, join it.
    const QString grens = totaal >= 1 && totaal <= int(rangorde.size()) ? rangorde[size_t(totaal - 1)].label : QString();
    while (totaal >= 0 && totaal < int(rangorde.size())) {
        const QString& label = rangorde[size_t(totaal)].label;
        if (label != grens && !label.isEmpty())
            break;
        ++totaal;
    }

    // The dialog starts from these values, and its answer is read back from beste25_aantal.
    beste25_volgorde = variant;
    beste25_aantal = QString::number(totaal);
    if (beste25_venster)
        beste25_venster();
    else
        beste25_aantal.clear();
    if (beste25_aantal.isEmpty())
        return;
    // No number reads 0; beyond 16 bits takes the whole list; below 0 takes nothing.
    const double getal = conv::round_half_even(conv::leading_number(beste25_aantal));
    // Example: "7,6" reads as 7 or so, depending on leading_number; "-5" becomes -1 and takes no
    // lines.
    const int gevraagd = getal > std::numeric_limits<int16_t>::max() ? int(std::numeric_limits<int16_t>::max())
                                                                     : int(std::max(getal, -1.0));
    // n is clamped to 0..the number of ranking lines.
    const size_t n = size_t(std::clamp(gevraagd, 0, int(rangorde.size())));

    maak_roosterinfo_regel(QString(), roosternummer);
    verwijder_rijen_zonder_inschrijving();
    frame_start();
    // The best rows are matched by the text of their entry-number cell, so every row with one of
    // these numbers moves up.
    const std::unordered_set<QString> beste(nummers.begin(), nummers.begin() + ptrdiff_t(n));
    const int laatste = laatste_rij();
    std::vector<bool> gekozen(size_t(laatste) + 1, false);
    int verplaatst = 0;
    for (int r = 1; r <= laatste; ++r)
        if (beste.count(grdRooster().TextMatrix(r, kolommen.inr))) {
            gekozen[size_t(r)] = true;
            ++verplaatst;
        }
    verplaats_naar_boven(gekozen);
    // The empty row goes at the requested count plus one; when this falls outside 1..Rows(), as -1
    // gives 0, it is skipped.
    voeg_lege_rij_in(gevraagd + 1);
    frame_einde(true);
    // aantal is the number of rows actually moved, which can differ from the requested count.
    aantal = int16_t(verplaatst);
}

void rooster_startvolgorde_beste25procent(int16_t variant, bool vragen)
{
    if (!vraag_startvolgorde_beste25procent(vragen))
        return;
    // Variants 2 and 3 order by result first; variant is passed on by reference to the dialog
    // step.
    if (variant == 2 || variant == 3)
        rooster_startvolgorde_volgensuitslag(false);
    int16_t n = 0;
    rooster_startvolgorde_beste25procent_opdracht(false, variant, n);
    // Variant 3 reverses the moved rows at the top.
    if (variant == 3 && n >= 2)
        rooster_startvolgorde_omdraaien(false, 1, n);
}

} // namespace AfrmRoostersStartvolgorde
