/*
 * Re-reads a schedule file into the open schedule in one pass. importeer_deelnemers first checks
 * that the file is whole and has its header line. It then clears the entry records and contest
 * data and walks the lines. Chosen settings keys are set through the format table. Numbered lines
 * are sorted into classes, tests, entry records and rest amounts, and the per-entry detail is held
 * in Bestandsgegevens. The header line and records then fill grdImport through the registered main
 * window. voeg_rijen_samen merges grdImport into grdRooster by entry number, and vergelijk_rij
 * updates each matched row. Each step appends to the added, changed and removed lists of
 * codeImportLog.
 */
#include "files/codeRoosterbestandImporteerDeelnemers.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarDatums.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarTekstrecords.h"
#include "files/codeImportLog.h"
#include "files/codeRoosterbestandFormaat.h"
#include "files/codeRoosterbestandRoosterscherm.h"
#include "model/codeHippodarGridselectie.h"
#include "model/codeRubrieken.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "platform/FlexGrid.h"
#include "platform/Ui.h"
#include "platform/VbStrings.h"

#include <QHash>
#include <QSet>
#include <unordered_map>
#include <utility>
#include <vector>

namespace codeRoosterbestand {

using namespace codeHippodar;

namespace {

// Put before each appended log line, so every list starts with a line break rather than ending
// with one.
const QString crlf = QStringLiteral("\r\n");

// The settings keys the re-import takes from the schedule file; every other key keeps the value
// it got at the open.
QSet<QString> overgenomen_sleutels(Importsoort soort)
{
    QSet<QString> s;
    for (const char* sleutel :
         {"versieper01042022", "markeercombinatienummerlozen", "organisatie", "singlesignin", "hoofdstelnummerbepaling",
          "veldorineeditcnr", "veldorineedithc", "veldorineeditrubriek", "vrijveld_omschrijving1", "vrijveld_omschrijving2",
          "rooster_toon_live", "rooster_toon_cnr", "rooster_toon_pklasse", "rooster_toon_land", "rooster_toon_vader",
          "rooster_toon_vereniging", "rooster_toon_kring", "rooster_toon_categorie", "rooster_toon_restbedrag",
          "wedstrijdplaats", "wedstrijdpostcode", "wedstrijdland", "wedstrijdverenigingnaam", "wedstrijdverenigingnummer",
          "wedstrijdverenigingurl", "wedstrijdtekst", "afzendernaam", "afzendertelefoon", "afzenderemail",
          "wedstrijdtekstbovenstartlijsten", "wedstrijdtekstbovenuitslagen", "useextendedbarragefunctions",
          "usespringenprestatieklassen", "springenopleeftijdscategorie", "springenopleeftijdscategorienew", "rbgcs",
          "rdatum", "cbn"})
        s.insert(QString::fromLatin1(sleutel));
    // Adds the six fields for each of the four contests: k 1 gives "wedstrijdtitel", k 2 gives
    // "wedstrijd2titel", so 24 keys in all.
    for (int k = 1; k <= 4; ++k) {
        const QString voorvoegsel = QStringLiteral("wedstrijd") + (k == 1 ? QString() : QString::number(k));
        for (const char* veld : {"titel", "omschrijving", "nummer", "nummersub", "datumvan", "datumtot"})
            s.insert(voorvoegsel + QString::fromLatin1(veld));
    }
    // The working copy does not carry these: opening from it would leave them at their defaults.
    if (soort == Importsoort::openen)
        for (const char* sleutel : {"ringmeesterexports", "ringmeestereditvolgorde", "ringmeestereditnietgestart"})
            s.insert(QString::fromLatin1(sleutel));
    return s;
}

// Setting keys to the reader of their value in the schedule file's table.
const QHash<QString, const Roosterbestandregel*>& regel_per_sleutel()
{
    // Built once on the first call and kept for the program's life. It holds pointers into the
    // vector that roosterbestandregels() returns; on a duplicate key QHash::insert keeps the later
    // row.
    static const QHash<QString, const Roosterbestandregel*> index = [] {
        QHash<QString, const Roosterbestandregel*> h;
        for (const auto& r : roosterbestandregels())
            h.insert(r.regel.sleutel, &r);
        return h;
    }();
    return index;
}

bool heeft_kopregel(const QStringList& regels)
{
    for (qsizetype i = 1; i < regels.size(); ++i)
        if (sleutel_van_regel(regels[i]) == u"rnr" && waarde_van_regel(regels[i]).contains(u'\t'))
            return true;
    return false;
}

// Stores a test definition in the parallel lists rooster_proefcodes and rooster_proefdefinities.
// An existing id is overwritten; otherwise the first empty code slot is reused; otherwise a new
// slot is appended.
void voeg_proef_samen(const QString& id, const QString& definitie)
{
    // Pads the definitions to the length of the codes, so that every code index can be written
    // without going out of range.
    while (rooster_proefdefinities.size() < rooster_proefcodes.size())
        rooster_proefdefinities << QString();
    qsizetype index = rooster_proefcodes.indexOf(id);
    if (index < 0) {
        index = rooster_proefcodes.indexOf(QString());
        if (index < 0) {
            // Appending is allowed while the list holds 400 codes or fewer, so it can reach 401;
            // with 401 already present the definition is lost.
            if (rooster_proefcodes.size() > 400)
                return; // every place is taken: the line is dropped
            rooster_proefcodes << QString();
            rooster_proefdefinities << QString();
            index = rooster_proefcodes.size() - 1;
        }
        rooster_proefcodes[index] = id;
    }
    rooster_proefdefinities[index] = definitie;
}

// The rider without the markers the grid adds, compared and logged that way.
QString schone_ruiter(QString tekst)
{
    const QString twee_spaties = QStringLiteral("  ");
    // Each marker is removed, then the double spaces it leaves, with trimming in between. For
    // example, "Jan Smit (HC) (sel)" becomes "Jan Smit  (sel)", then "Jan Smit(sel)", then "Jan
    // Smit".
    tekst = vb::trim(tekst.remove(QStringLiteral("(HC)")));
    tekst = vb::trim(tekst.remove(twee_spaties));
    tekst = vb::trim(tekst.remove(QStringLiteral("(sel)")));
    return vb::trim(tekst.remove(twee_spaties));
}

// Reads the trimmed inr cell with 0 as the fallback for text_to_int32. The merge treats a number
// of 0 or less as a row without an entry.
int32_t inr_waarde(const FlexGrid& grid, int rij) { return conv::text_to_int32(grid.TextMatrix(rij, kolommen.inr).trimmed(), 0); }

// These rdis codes make vergelijk_rij and the merge use juryscoresregels and dptn. The two codes
// on the next line use scoresregels and sptn, and any other code uses neither.
bool is_dressuur(const QString& rdis) { return rdis == u"D" || rdis == u"AD" || rdis == u"MD"; }
bool is_springen(const QString& rdis) { return rdis == u"S" || rdis == u"MV"; }

// The cells of a row that the change lists show: Cnr, Ruiter, HC, Paard, Vader, Vereniging, Klasse
// and Categorie.
QString logcellen(const FlexGrid& grid, int rij)
{
    // Each cell is preceded by a TAB, so the result can be appended straight after a label such as
    // "toegevoegd".
    const auto& k = kolommen;
    QString regel;
    for (int16_t kolom : {k.cnr, k.ruiter, k.hc, k.paard, k.vader, k.vereniging, k.klasse, k.categorie})
        regel += u'\t' + grid.TextMatrix(rij, kolom);
    return regel;
}

// What the read pass holds back for the merge: the header line for vulrooster, and the dptn and
// sptn detail per entry number. The detail is stored only where a new row or an empty matched row
// takes it.
struct Bestandsgegevens {
    QString kopregel;
    std::unordered_map<int, QString> dptn, sptn;
};

// The two log lines of a matched entry, filled cell by cell; the entry counts as changed once a
// compared cell or the results were taken over.
struct Wijzigingspaar {
    QString van = QStringLiteral("gewijzigd\tvan");
    QString naar = QStringLiteral("\tnaar");
    bool gewijzigd = false;
    // Appends one column to both lines, so that van and naar stay aligned column by column,
    // unchanged cells included.
    void log(const QString& oud, const QString& nieuw)
    {
        van += u'\t' + oud;
        naar += u'\t' + nieuw;
    }
};

// Updates grdRooster row r from grdImport row i for entry n. The entry number, rider, HC and five
// text cells are compared and taken over. hnr, hinspr and proef are copied without comparing, and
// results are taken only into a row that has none. One change pair is logged when anything
// differed.
void vergelijk_rij(FlexGrid& rooster, int r, const FlexGrid& import, int i, int32_t n, const Bestandsgegevens& bestand)
{
    const auto& k = kolommen;
    const auto oud = [&](int kolom) { return rooster.TextMatrix(r, kolom); };
    const auto nieuw = [&](int kolom) { return import.TextMatrix(i, kolom); };
    Wijzigingspaar paar;

    if (nieuw(k.cnr).isEmpty()) {
        // The main program lost the number; the local one stays in the grid and the record.
        paar.log(oud(k.cnr), oud(k.cnr));
        if (!oud(k.cnr).isEmpty())
            zet_veld(QStringLiteral("co"), regelrecords[size_t(n)], oud(k.cnr), TAB);
    } else if (oud(k.cnr) != nieuw(k.cnr)) {
        paar.log(oud(k.cnr), nieuw(k.cnr));
        rooster.setTextMatrix(r, k.cnr, nieuw(k.cnr));
        paar.gewijzigd = true;
    } else {
        // An unchanged number is still logged, so every pair has its Cnr column.
        paar.log(oud(k.cnr), oud(k.cnr));
    }

    const QString ruiter_oud = schone_ruiter(oud(k.ruiter));
    const QString ruiter_nieuw = schone_ruiter(nieuw(k.ruiter));
    paar.log(ruiter_oud, ruiter_nieuw);
    // Riders are compared without markers and ignoring case, so "jan smit (HC)" against "Jan Smit"
    // counts as unchanged and the cell keeps its markers. A real difference writes the cleaned
    // name.
    if (ruiter_oud.compare(ruiter_nieuw, Qt::CaseInsensitive) != 0) {
        rooster.setTextMatrix(r, k.ruiter, ruiter_nieuw);
        paar.gewijzigd = true;
    }

    // HC is compared with case. An unchanged HC logs two empty cells rather than its value, unlike
    // the other columns.
    if (oud(k.hc) != nieuw(k.hc)) {
        paar.log(oud(k.hc), nieuw(k.hc));
        rooster.setTextMatrix(r, k.hc, nieuw(k.hc));
        paar.gewijzigd = true;
    } else {
        paar.log(QString(), QString());
    }

    // These five are logged whatever their state, but only a difference beyond letter case writes
    // the new value and marks the pair as changed.
    for (int16_t kolom : {k.paard, k.vader, k.vereniging, k.klasse, k.categorie}) {
        paar.log(oud(kolom), nieuw(kolom));
        if (oud(kolom).compare(nieuw(kolom), Qt::CaseInsensitive) != 0) {
            rooster.setTextMatrix(r, kolom, nieuw(kolom));
            paar.gewijzigd = true;
        }
    }

    // Copied without comparing or logging, so these columns never by themselves make an entry
    // count as changed.
    for (int16_t kolom : {k.hnr, k.hinspr, k.proef})
        rooster.setTextMatrix(r, kolom, nieuw(kolom));

    // Results typed at the ring, or a calculator's detail, always win over the file.
    const QString& rdis = roosterinfo.rdis;
    // A row has results when any of the six result columns a[1]..a[6] holds text.
    const auto heeft_resultaten = [&](const FlexGrid& grid, int rij) {
        for (size_t a = 1; a <= 6; ++a)
            if (!grid.TextMatrix(rij, k.a[a]).isEmpty())
                return true;
        return false;
    };
    const size_t nr = size_t(n);
    // Local detail blocks the file's results even when the grid row is empty: a stored jury score
    // line for the first group of disciplines, or a score line for the second.
    const bool oud_detail = (is_dressuur(rdis) && !juryscoresregels[nr].isEmpty())
                            || (is_springen(rdis) && !scoresregels[nr].isEmpty());
    const auto uit_bestand = [n](const std::unordered_map<int, QString>& tabel) {
        const auto gevonden = tabel.find(n);
        return gevonden == tabel.end() ? QString() : gevonden->second;
    };
    const QString nieuw_detail = is_dressuur(rdis) ? uit_bestand(bestand.dptn)
                                 : is_springen(rdis) ? uit_bestand(bestand.sptn)
                                                     : QString();
    // Results come from the file only when the local row has none, there is no local detail, and
    // the file row has some. Then all six cells are replaced and logged, and the file's detail, if
    // there is any, is stored for the discipline.
    if (!heeft_resultaten(rooster, r) && !oud_detail && heeft_resultaten(import, i)) {
        for (size_t a = 1; a <= 6; ++a) {
            paar.log(oud(k.a[a]), nieuw(k.a[a]));
            rooster.setTextMatrix(r, k.a[a], nieuw(k.a[a]));
        }
        if (!nieuw_detail.isEmpty())
            (is_dressuur(rdis) ? juryscoresregels : scoresregels)[nr] = nieuw_detail;
        paar.gewijzigd = true;
    }

    if (paar.gewijzigd)
        codeImportLog::importlog_gewijzigd += crlf + paar.van + crlf + paar.naar;
}

// Merges the rows of grdImport into grdRooster: matched rows updated, new ones added, all in the
// file's order, the rest removed. The order is worked out first and applied in one move, so that a
// large schedule is not shifted row by row.
void voeg_rijen_samen(const Bestandsgegevens& bestand)
{
    FlexGrid& rooster = grdRooster();
    const FlexGrid& import = grdImport();
    const auto& k = kolommen;
    const RedrawOff redraw_uit(rooster);

    const int oude_rijen = rooster.Rows();
    // Rows per entry number, top first; the k-th import row of a number takes the k-th of them.
    QHash<int32_t, std::vector<int>> rijen_van;
    // Row 0 is the fixed header row. Rows without a positive entry number are never matched, so
    // they end among the removed rows.
    for (int r = 1; r < oude_rijen; ++r) {
        const int32_t n = inr_waarde(rooster, r);
        if (n > 0)
            rijen_van[n].push_back(r);
    }
    // How many of each number's local rows are already taken. With two local rows of entry 12 and
    // three file rows of 12, the first two file rows update those rows in order and the third is
    // added.
    QHash<int32_t, size_t> gebruikt_van;
    // Entry numbers the file named before: a second row of one never brings the file's detail.
    QSet<int32_t> in_bestand;

    // The new row order, as indices into the grid with row 0 first. Rows appended during the loop
    // get indices from oude_rijen on and take their place in the file's order.
    std::vector<int> volgorde{0};
    std::vector<bool> geplaatst(size_t(oude_rijen), false);
    // Appends import row i to grdRooster as TAB-joined text, colours its fixed cells, adds it to
    // the order and returns its index.
    const auto rij_van_import = [&](int i) {
        QStringList cellen;
        for (int kolom = 0; kolom < import.Cols(); ++kolom)
            cellen << import.TextMatrix(i, kolom);
        rooster.AddItem(cellen.join(u'\t'));
        const int nieuw = rooster.Rows() - 1;
        kleur_vaste_cellen(rooster, nieuw);
        volgorde.push_back(nieuw);
        return nieuw;
    };

    for (int i = 1; i < import.Rows(); ++i) {
        const int32_t n = inr_waarde(import, i);
        // File rows without an entry number are always added with their row data and are never
        // logged.
        if (n <= 0) {
            const int nieuw = rij_van_import(i);
            rooster.setRowData(nieuw, import.RowData(i));
            continue;
        }
        // dubbel is tested before the number is recorded, so it is true only from the number's
        // second file row on.
        const bool dubbel = in_bestand.contains(n);
        in_bestand.insert(n);
        const auto kandidaten = rijen_van.constFind(n);
        size_t& gebruikt = gebruikt_van[n];
        if (kandidaten != rijen_van.cend() && gebruikt < kandidaten->size()) {
            const int r = (*kandidaten)[gebruikt++];
            vergelijk_rij(rooster, r, import, i, n, bestand);
            geplaatst[size_t(r)] = true;
            volgorde.push_back(r);
            continue;
        }
        rij_van_import(i);
        // Only the first file row of a number, within the per-entry tables' range, sets the
        // detail. It overwrites any local detail for that number, with an empty string when the
        // file has none.
        if (!dubbel && n <= MAX_INSCHRIJVINGEN) {
            const auto detail = [n](const std::unordered_map<int, QString>& tabel) {
                const auto gevonden = tabel.find(n);
                return gevonden == tabel.end() ? QString() : gevonden->second;
            };
            juryscoresregels[size_t(n)] = detail(bestand.dptn);
            scoresregels[size_t(n)] = detail(bestand.sptn);
        }
        // An added row is logged with "dubbel" after the label for a repeated number, then the log
        // cells, then the six results.
        QString regel =
            QStringLiteral("toegevoegd\t") + (dubbel ? QStringLiteral("dubbel") : QString()) + logcellen(import, i);
        for (size_t a = 1; a <= 6; ++a)
            regel += u'\t' + import.TextMatrix(i, k.a[a]);
        codeImportLog::importlog_toegevoegd += crlf + regel;
    }

    // Everything in volgorde so far stays. The unplaced old rows are put after index blijvend,
    // logged when their number is not 0, and then removed.
    const int blijvend = int(volgorde.size());
    for (int r = 1; r < oude_rijen; ++r)
        if (!geplaatst[size_t(r)])
            volgorde.push_back(r);
    rooster.reorder_rows(volgorde);

    for (int r = blijvend; r < rooster.Rows(); ++r)
        if (inr_waarde(rooster, r) != 0)
            codeImportLog::importlog_verwijderd += crlf + QStringLiteral("verwijderd\t") + logcellen(rooster, r);
    // Removed from the last row upward, so the rows still to be removed keep their indices.
    for (int r = rooster.Rows() - 1; r >= blijvend; --r)
        rooster.RemoveItem(r);
    rooster.clear_error();
}

} // namespace

bool importeer_deelnemers(const QString& pad, Importsoort soort)
{
    // The time before the content: a file rewritten while it is read is newer and comes again.
    const QString tijd = bestandsdatum_tekst(pad, QStringLiteral("yyyymmddhhnnss"));
    return importeer_deelnemers(lees_roosterbestand(pad), tijd, soort);
}

// Once the checks below pass, it always returns true and changes the open schedule in place:
// records cleared, lines read, grdImport filled, grids merged and display settings applied.
bool importeer_deelnemers(Roosterbestandinhoud inhoud, const QString& tijd, Importsoort soort)
{
    // A file caught while the main program writes it would make every entry look removed.
    if (inhoud.toestand != Bestandstoestand::goed || !heeft_kopregel(inhoud.regels))
        return false;

    const Zandloper zandloper;
    roosterbestand_tijd = tijd;
    // Every entry record is emptied, so an entry the file no longer lists keeps no record. cbn and
    // the contest data are cleared before the file's lines set them again.
    for (QString& record : regelrecords)
        record.clear();
    cbn.clear();
    wis_wedstrijdgegevens();

    const QSet<QString> sleutels = overgenomen_sleutels(soort);
    const auto& regels = regel_per_sleutel();
    Bestandsgegevens bestand;
    bool proef_gelezen = false;
    for (qsizetype i = 1; i < inhoud.regels.size(); ++i) {
        // Read through a const view, so the list is not detached for each line. The one non-const
        // access, gegevens_uit_regel, comes after the key and value are taken.
        const QString& regel = std::as_const(inhoud.regels)[i];
        const QString sleutel = sleutel_van_regel(regel);
        const QStringView waarde = waarde_in_regel(regel);
        // A chosen key that the table lacks is skipped. Keys outside the chosen set are never set
        // here, even when the table knows them.
        if (sleutels.contains(sleutel)) {
            if (const auto gevonden = regels.constFind(sleutel); gevonden != regels.cend())
                (*gevonden)->regel.zet(waarde.toString());
            continue;
        }
        // Numbered lines carry "number TAB data". Any other key that was not chosen is ignored.
        const bool genummerd = sleutel == u"rubriek" || sleutel == u"dnr" || sleutel == u"dptn" || sleutel == u"sptn"
                               || sleutel == u"versch" || sleutel == u"rnr" || sleutel == u"proef";
        if (!genummerd)
            continue;
        const qsizetype tab = waarde.indexOf(u'\t');
        if (tab < 0)
            continue;
        // voor is copied out first because waarde is a view into the line, and gegevens_uit_regel
        // leaves that line empty.
        const QString voor = waarde.first(tab).toString();
        const QString gegevens = gegevens_uit_regel(inhoud.regels[i], waarde, tab);
        // Tests are keyed by the text before the TAB as it stands, not by a number.
        if (sleutel == u"proef") {
            proef_gelezen = true;
            voeg_proef_samen(voor, gegevens);
            continue;
        }
        int16_t n = 0;
        // A line is skipped when the leading number before the TAB does not convert to int16.
        if (!conv::to_int16(conv::leading_number(voor), n))
            continue;
        if (sleutel == u"rubriek") {
            codeRubrieken::create_rubric_record(gegevens, n);
            continue;
        }
        // The last "rnr" line wins, setting both roosternummer and the header line that vulrooster
        // gets.
        if (sleutel == u"rnr") {
            roosternummer = n;
            bestand.kopregel = gegevens;
            continue;
        }
        // The per-entry stores are indexed by entry number, so numbers outside
        // 0..MAX_INSCHRIJVINGEN are skipped. The key left for the final branch is "versch", whose
        // data goes to restbedragen.
        if (n < 0 || n > MAX_INSCHRIJVINGEN)
            continue;
        if (sleutel == u"dnr")
            regelrecords[size_t(n)] = gegevens;
        else if (sleutel == u"dptn")
            bestand.dptn[n] = gegevens;
        else if (sleutel == u"sptn")
            bestand.sptn[n] = gegevens;
        else
            restbedragen[size_t(n)] = gegevens;
    }
    // Records whether the file carried any test line at all.
    proeven_uit_rooster = proef_gelezen;

    Roosterscherm& scherm = roosterscherm();
    // Set before vulrooster fills grdImport, so that its column indices match kolommen during the
    // merge.
    grdImport().setCols(kolommen.laatste + 1); // the schedule grid's columns
    scherm.vulrooster(QStringLiteral("Private Sub importeer_deelnemers"), grdImport(), bestand.kopregel, true);
    voeg_rijen_samen(bestand);

    scherm.zet_caption(roosterbestand_pad);
    // The schedule is marked as changed after every merge, even when no row differed.
    gewijzigd = true;
    FlexGrid& rooster = grdRooster();
    // The background uses rbgcv when the file set rbgcs, and the default colour otherwise.
    rooster.setBackColor(!roosterinfo.rbgcs.isEmpty() ? roosterinfo.rbgcv : grid_achtergrondkleurwaarde);
    // The rest-amount column shows at its stored width only when rooster_toon_restbedrag is 1; any
    // other value hides it with width 0.
    rooster.setColWidth(kolommen.restbedrag, rooster_toon_restbedrag == 1 ? kolombreedtes[size_t(kolommen.restbedrag)] : 0);
    // For the first group of disciplines, each row with an entry number gets its test id again
    // from its entry record, replacing the proef cell the merge copied from the file.
    if (is_dressuur(roosterinfo.rdis))
        for (int r = 1; r < rooster.Rows(); ++r)
            if (const int32_t n = inr_waarde(rooster, r); n != 0)
                rooster.setTextMatrix(r, kolommen.proef, proefid_van_regel(int16_t(n)));
    rooster.clear_error();
    return true;
}

} // namespace codeRoosterbestand
