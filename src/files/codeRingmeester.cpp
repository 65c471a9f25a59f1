/*
 * Exchanges the start list and its changes with the ring-master application through files in the
 * schedule's folder. ringmeester_make_export_file writes the grid rows, minus waiting entries, as
 * key:value lines with TAB-joined cells to ringmeester_exportbestand.
 * ringmeester_check_for_mutations deletes mutation files not dated today, lets kies_mutatiebestand
 * pick today's newest file for this schedule's rid, and applies it while its archive mark is set.
 * ringmeester_apply_mutation marks the file as applied before anything else, then sets or clears
 * not-started marks and reorders the rows, using a Rijindex kept in step with every swap.
 * ringmeester_rapport gathers a line for each change.
 */
#include "files/codeRingmeester.h"

#include "core/Conversions.h"
#include "core/MainWindowServices.h"
#include "core/codeFiles.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarBestandsnamen.h"
#include "core/codeHippodarCategorieteksten.h"
#include "core/codeHippodarDatums.h"
#include "core/codeHippodarDebugtrace.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarMethodeteksten.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarStatuscodes.h"
#include "core/codeHippodarTekstrecords.h"
#include "core/codeHippodarVertaal.h"
#include "files/codeRoosterbestandVervolgaanroepen.h"
#include "model/codeHippodarGridselectie.h"
#include "model/codeHippodarRubriekkoppen.h"
#include "model/codeHippodarStarttijden.h"
#include "model/tROOSTERINFO.h"
#include "platform/FileAttributes.h"
#include "platform/FileLookup.h"
#include "platform/FlexGrid.h"
#include "platform/TextFile.h"
#include "platform/Ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <map>
#include <set>
#include <vector>

using namespace codeHippodar;

namespace codeRingmeester {

// Cleared at the start of each check, filled by zet_ng, wis_ng and nieuwe_volgorde, and shown in
// the message box once a file has changed the grid.
QString ringmeester_rapport;

namespace {

// Mutation files the secretary was told could not be marked as applied: told once per file.
QSet<QString> ongemarkeerd_gemeld;

const QString CRLF = QStringLiteral("\r\n");
// The tail of every mutation file name read here; kies_mutatiebestand takes the rid from between
// position 16 and this tail.
const QString mutatiestaart = QStringLiteral("-ringmeester-s.mut");
// The mutation label's colour while a check runs; kleur_toegepast replaces it once a file has
// changed the grid.
constexpr int32_t kleur_rust = 0xEFF7F7;
constexpr int32_t kleur_toegepast = 0xBBFFBB;

void spoor(const QString& procedure, const QString& tekst)
{
    debug_schrijf({QStringLiteral("codeRingmeester"), procedure}, tekst);
}

// Control characters go as well as what geldige_bestandsnaam removes.
QString schone_naam(const QString& tekst)
{
    QString t;
    for (const QChar c : tekst)
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F)
            t += c;
    return geldige_bestandsnaam(t);
}

QString schoonmap() { return codeFiles::map_uit_pad(roosterbestand_pad); }

// Only files directly in the schedule's folder are written or deleted.
bool in_roostermap(const QString& pad)
{
    const QString map = schoonmap();
    // Both sides go through cleanPath, so "map/./x.rmr" counts as inside while a file in a
    // subfolder does not; an empty schedule folder counts as outside.
    return !map.isEmpty() && QDir::cleanPath(QFileInfo(pad).absolutePath()) == QDir::cleanPath(QFileInfo(map).absoluteFilePath());
}

void verwijder(const QString& pad)
{
    // The file's recorded marks are dropped before it is deleted.
    fileattributes::forget(pad);
    QFile::remove(pad);
}

double inr_waarde(const FlexGrid& grid, int rij) { return conv::leading_number(grid.TextMatrix(rij, kolommen.inr)); }

QString regelrecord(double n)
{
    // A number outside 0 to MAX_INSCHRIJVINGEN gives an empty record, so its name and wait field
    // read empty; a fraction is cut off by the size_t conversion, so 12.7 reads record 12.
    return n >= 0 && n <= MAX_INSCHRIJVINGEN ? regelrecords[size_t(n)] : QString();
}

QString naam_van(double n) { return haal_veld(QStringLiteral("na"), regelrecord(n), TAB); }

// D and MD score in one group of six columns; dressuur_of_team adds AD for the handling that uses
// only the first score column.
bool dressuur(const QString& rdis) { return rdis == u"D" || rdis == u"MD"; }
bool dressuur_of_team(const QString& rdis) { return dressuur(rdis) || rdis == u"AD"; }

QString veld(const FlexGrid& grid, int rij, int kolom) { return grid.TextMatrix(rij, kolom); }

// Header lines (owner, versions, an empty wnr and order, rid, title, date, start time and the two
// edit permissions as 0 or 1) come first. They are followed by a caption row and one "rij:" line
// of eleven TAB-joined cells for each row that is not waiting.
QStringList exportregels()
{
    const FlexGrid& grid = grdRooster();
    const tROOSTERINFO& info = roosterinfo;
    QStringList regels;
    regels << QStringLiteral("owner:veldorineprogramma") << QStringLiteral("versie:") + versie
           << QStringLiteral("versiefamilie:") + versiefamilie << QStringLiteral("wnr:")
           << QStringLiteral("rid:") + info.rid << QStringLiteral("order:");
    // Without a ring the title is just roms; otherwise type and ring are trimmed together, so an
    // empty type and ring "2" give "2, " followed by roms.
    const QString titel = info.rring.isEmpty() ? info.roms
                                               : (info.rtype + u' ' + info.rring).trimmed() + QStringLiteral(", ") + info.roms;
    regels << QStringLiteral("titel:") + titel << QStringLiteral("datum:") + info.rdatum
           << QStringLiteral("begintijd:") + info.rbty
           << QStringLiteral("editvolgorde:") + QString::number(ringmeestereditvolgorde)
           << QStringLiteral("editnietgestart:") + QString::number(ringmeestereditnietgestart);
    const auto kop = [&](int kolom) { return veld(grid, 0, kolom); };
    regels << QStringLiteral("rij:")
                  + QStringList{QStringLiteral("Inr"), kop(kolommen.nr), kop(kolommen.hnr), kop(kolommen.ruiter),
                                kop(kolommen.paard), kop(kolommen.vereniging), kop(kolommen.klasse),
                                kop(kolommen.categorie), kop(kolommen.proef), vertaal(QStringLiteral("Status")),
                                vertaal(QStringLiteral("NG"))}
                        .join(TAB);
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        // Entries whose record has wait field "1" are left out of the export.
        if (haal_veld(QStringLiteral("wacht"), regelrecord(inr_waarde(grid, r)), TAB) == u"1")
            continue;
        bool niet_gestart = false;
        const QString status = ringmeester_status(grid, r, niet_gestart);
        regels << QStringLiteral("rij:")
                      + QStringList{veld(grid, r, kolommen.inr), veld(grid, r, kolommen.nr), veld(grid, r, kolommen.hnr),
                                    veld(grid, r, kolommen.ruiter), veld(grid, r, kolommen.paard),
                                    zonder_haakjes(veld(grid, r, kolommen.vereniging)), veld(grid, r, kolommen.klasse),
                                    veld(grid, r, kolommen.categorie), veld(grid, r, kolommen.proef), status,
                                    niet_gestart ? QStringLiteral("N") : QString()}
                            .join(TAB);
    }
    return regels;
}

// The raw TAB-separated values of the three keys; a key absent from the file leaves its value
// empty.
struct Mutatie {
    QString order, notstarted, started;
};

// Empty when the file cannot be read. Lines without a colon are skipped, and a key that appears
// twice keeps its last value.
std::optional<Mutatie> lees_mutatie(const QString& pad)
{
    const textfile::ReadResult gelezen = textfile::read_lines(pad);
    if (!gelezen.ok())
        return std::nullopt;
    Mutatie m;
    for (const QString& regel : gelezen.lines) {
        if (!regel.contains(u':'))
            continue;
        const QString sleutel = sleutel_van_regel(regel);
        if (sleutel == u"order")
            m.order = waarde_van_regel(regel);
        else if (sleutel == u"notstarted")
            m.notstarted = waarde_van_regel(regel);
        else if (sleutel == u"started")
            m.started = waarde_van_regel(regel);
    }
    return m;
}

// Rows by the numeric value of their entry number, kept right on every swap.
class Rijindex {
public:
    // Fixed rows keep value 0 in waarden and are never put in rijen; several rows may share one
    // number.
    explicit Rijindex(const FlexGrid& grid)
    {
        waarden.resize(size_t(grid.Rows()));
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
            waarden[size_t(r)] = inr_waarde(grid, r);
            rijen[waarden[size_t(r)]].insert(r);
        }
    }
    // A copy is returned because nieuwe_volgorde swaps rows, and so changes rijen, while it walks
    // the result.
    std::vector<int> met(double n) const
    {
        const auto it = rijen.find(n);
        return it == rijen.end() ? std::vector<int>{} : std::vector<int>(it->second.begin(), it->second.end());
    }
    // Rows 3 (value 7) and 5 (value 9) give waarden[3]=9, waarden[5]=7, rijen[7]={5} and
    // rijen[9]={3}; equal values need no change.
    void wissel(int r, int t)
    {
        double& a = waarden[size_t(r)];
        double& b = waarden[size_t(t)];
        if (a == b)
            return;
        rijen[a].erase(r);
        rijen[b].erase(t);
        std::swap(a, b);
        rijen[a].insert(r);
        rijen[b].insert(t);
    }

private:
    std::vector<double> waarden;
    std::map<double, std::set<int>> rijen;
};

// When setRowPosition moves a row and shifts the rows between, two moves swap r and t. With r=2
// and t=5, row 5 moves to 2 and pushes old 2 to 3; then row 3 moves to 5, and old 3 and 4 slide
// back into place.
void wissel_rijen(FlexGrid& grid, int r, int t)
{
    if (r < t) {
        grid.setRowPosition(t, r);
        grid.setRowPosition(r + 1, t);
    } else {
        grid.setRowPosition(r, t);
        grid.setRowPosition(t + 1, r);
    }
}

void zet_ng(FlexGrid& grid, int rij, int kolom, const QString& naam, bool& resultaat)
{
    grid.setTextMatrix(rij, kolom, QStringLiteral("NG"));
    resultaat = true;
    ringmeester_rapport += CRLF + QStringLiteral("'Niet gestart' geplaatst bij ") + naam;
}

void wis_ng(FlexGrid& grid, int rij, int kolom, const QString& naam, bool& resultaat)
{
    grid.setTextMatrix(rij, kolom, QString());
    resultaat = true;
    ringmeester_rapport += CRLF + QStringLiteral("'Niet gestart' verwijderd bij ") + naam;
}

// For each number of 1 or more in the TAB list, every row holding it gets at most one NG. Dressage
// and team rows get it only in an empty first score column. Other rows are skipped when any of the
// six columns already holds NG. Otherwise NG goes into the first empty one of columns 1, 3 and 5
// whose caption is set: a score in 1 and an empty captioned 3 put NG in 3.
void niet_gestart(FlexGrid& grid, const Rijindex& index, const QString& lijst, bool& resultaat)
{
    const QString& rdis = roosterinfo.rdis;
    for (const QString& item : lijst.split(u'\t')) {
        const double n = conv::leading_number(item);
        // Empty items and anything below 1 name no entry.
        if (n < 1)
            continue;
        const QString naam = naam_van(n);
        for (const int r : index.met(n)) {
            if (dressuur_of_team(rdis)) {
                if (grid.TextMatrix(r, kolommen.a[1]).isEmpty())
                    zet_ng(grid, r, kolommen.a[1], naam, resultaat);
                continue;
            }
            bool al_ng = false;
            for (int k = 1; k <= 6; ++k)
                al_ng = al_ng || is_niet_gestart(grid.TextMatrix(r, kolommen.a[size_t(k)]));
            if (al_ng)
                continue;
            for (const int k : {1, 3, 5}) {
                const int kolom = kolommen.a[size_t(k)];
                if (grid.TextMatrix(0, kolom).isEmpty())
                    continue; // the round is not in use
                if (grid.TextMatrix(r, kolom).isEmpty()) {
                    zet_ng(grid, r, kolom, naam, resultaat);
                    break;
                }
            }
        }
    }
}

// The reverse of niet_gestart: for each listed row, one NG is cleared.
void gestart(FlexGrid& grid, const Rijindex& index, const QString& lijst, bool& resultaat)
{
    const QString& rdis = roosterinfo.rdis;
    for (const QString& item : lijst.split(u'\t')) {
        const double n = conv::leading_number(item);
        if (n < 1)
            continue;
        const QString naam = naam_van(n);
        for (const int r : index.met(n)) {
            if (dressuur_of_team(rdis)) {
                if (is_niet_gestart(grid.TextMatrix(r, kolommen.a[1])))
                    wis_ng(grid, r, kolommen.a[1], naam, resultaat);
                continue;
            }
            // Searching from the last round backwards clears only the latest NG, undoing what
            // niet_gestart placed.
            for (const int k : {5, 3, 1}) {
                const int kolom = kolommen.a[size_t(k)];
                if (is_niet_gestart(grid.TextMatrix(r, kolom))) {
                    wis_ng(grid, r, kolom, naam, resultaat);
                    break;
                }
            }
        }
    }
}

// Positions past the last row are passed over.
void nieuwe_volgorde(FlexGrid& grid, const QStringList& lijst, bool& resultaat)
{
    // The list gives, for each position from the first non-fixed row on, the Inr text wanted
    // there. The report is built in one pass, and the rows are moved in a second.
    grid.setRedraw(false);
    const int kolom = grid.Col();
    // The current entry's Inr text is kept so the cursor can return to the same entry after the
    // moves.
    const QString huidige_tekst = grid.Row() < grid.Rows() ? grid.TextMatrix(grid.Row(), kolommen.inr) : QString();

    // The report describes the grid as it was before any move.
    QHash<QString, int> eerste_rij;
    // Walking from the bottom up lets the upper row win, so each text maps to its first row.
    for (int r = grid.Rows() - 1; r >= grid.FixedRows(); --r)
        eerste_rij[grid.TextMatrix(r, kolommen.inr)] = r;
    const int vast = grid.FixedRows();
    for (int i = 0; i < lijst.size() && vast + i < grid.Rows(); ++i) {
        const int t = vast + i;
        const QString& tekst = lijst[i];
        const double n = conv::leading_number(tekst);
        const QString aanwezig = grid.TextMatrix(t, kolommen.inr);
        // No line when both the wanted and the present text have no number of 1 or more, or when
        // the wanted text is already in place.
        if ((n < 1 && conv::leading_number(aanwezig) < 1) || tekst == aanwezig)
            continue;
        const auto gevonden = eerste_rij.constFind(tekst);
        // An entry number that no row holds gets no report line, and the move pass finds no row
        // for it either.
        if (n >= 1 && gevonden == eerste_rij.constEnd())
            continue;
        const QString naam = n >= 1 ? naam_van(n) : QStringLiteral("lege regel");
        const int van = gevonden == eerste_rij.constEnd() ? t : *gevonden;
        ringmeester_rapport += CRLF + QStringLiteral("Wissel voor ") + naam + QStringLiteral(" van rij ")
                               + QString::number(van) + QStringLiteral(" naar rij ") + QString::number(t);
    }

    // For each wanted number, every row holding it that is not already at t is swapped into t;
    // positions whose text has no number of 1 or more are left to whatever the other swaps bring.
    Rijindex index(grid);
    for (int i = 0; i < lijst.size() && vast + i < grid.Rows(); ++i) {
        const int t = vast + i;
        const double n = conv::leading_number(lijst[i]);
        if (n < 1)
            continue;
        for (const int r : index.met(n)) {
            if (r == t)
                continue;
            wissel_rijen(grid, r, t);
            index.wissel(r, t);
            resultaat = true;
        }
    }

    bereken_starttijden();
    kleur_myFormGridSelectie(grid, true);
    // The cursor goes to the first row, from the top, with the kept text, and to row 1 when none
    // has it.
    int rij = 1;
    for (int r = grid.Rows() - 1; r >= vast; --r)
        if (grid.TextMatrix(r, kolommen.inr) == huidige_tekst) {
            rij = r;
            break;
        }
    if (rij < grid.Rows()) { // a grid of only its caption row keeps its current cell
        grid.setRow(rij);
        grid.setCol(kolom);
        // huidige_inr follows the new current row.
        huidige_inr = conv::text_to_int16(grid.TextMatrix(rij, kolommen.inr));
    }
    kleur_myFormGridSelectie(grid, false);
    grid.setRedraw(true);
}

} // namespace

QString ringmeester_bestandsnaam()
{
    const tROOSTERINFO& info = roosterinfo;
    // The number is left-padded to four digits and cut to the last four: 7 gives "0007", 12345
    // gives "2345".
    const QString nummer = (QStringLiteral("0000") + QString::number(roosternummer)).right(4);
    QString naam = schone_naam(QStringLiteral("ringmeester rst-") + nummer + QStringLiteral(", ")
                               + (info.rtype + u' ' + info.rring).trimmed() + QStringLiteral(", ")
                               + competitie_omschrijving(info.rcom, -1, QString()));
    if (const QString kop = klasse_kop(info); !kop.isEmpty())
        naam += u' ' + schone_naam(kop);
    if (const QString kop = categorie_kop(info); !kop.isEmpty())
        naam += u' ' + schone_naam(kop);
    // Cut to what the file system takes, never through a character.
    constexpr int max_bytes = 255;
    const QString extensie = QStringLiteral(".rmr");
    // One UTF-16 unit is chopped at a time until the encoded name plus ".rmr" fits in 255 bytes. A
    // high surrogate left at the end goes too, so no half pair remains. The extension is not
    // returned; the caller appends it.
    while (!naam.isEmpty() && QFile::encodeName(naam + extensie).size() > max_bytes) {
        naam.chop(1);
        if (!naam.isEmpty() && naam.back().isHighSurrogate())
            naam.chop(1);
    }
    return naam;
}

// Dressage rows form one group of columns 1 to 6; other rows form three groups: 1-2, 3-4 and 5-6.
// Each group with a filled cell adds a code: the last cell in the group that is recognised sets
// it, and -O is used when no cell is recognised. The first dash becomes a space, so "-O-N" returns
// " O-N" with niet_gestart set, and all groups empty return an empty text.
QString ringmeester_status(const FlexGrid& grid, int rij, bool& niet_gestart)
{
    niet_gestart = false;
    const bool een_groep = dressuur(roosterinfo.rdis);
    const int grootte = een_groep ? 6 : 2;
    QString codes;
    for (int begin = 1; begin <= 6; begin += grootte) {
        QString code;
        bool leeg = true;
        for (int k = begin; k < begin + grootte; ++k) {
            const QString cel = grid.TextMatrix(rij, kolommen.a[size_t(k)]).trimmed();
            if (cel.isEmpty())
                continue;
            leeg = false;
            if (is_niet_gestart(cel))
                code = QStringLiteral("-N");
            else if (is_vrijwillig(cel))
                code = QStringLiteral("-V");
            else if (is_uitgesloten(cel))
                code = QStringLiteral("-U");
            else if (is_gediskwalificeerd(cel))
                code = QStringLiteral("-D");
        }
        if (leeg)
            continue;
        if (code.isEmpty())
            code = QStringLiteral("-O");
        niet_gestart = niet_gestart || code == u"-N";
        codes += code;
    }
    return codes.isEmpty() ? QString() : u' ' + codes.mid(1);
}

void ringmeester_make_export_file()
{
    // Runs only with exports on and an export name set, and writes only inside the schedule's
    // folder.
    if (ringmeesterexports != 1 || ringmeester_exportbestand.isEmpty())
        return;
    const QString procedure = QStringLiteral("Public Sub ringmeester_make_export_file()");
    const QString map = schoonmap();
    if (map.isEmpty() || !QDir().mkpath(map)) {
        spoor(procedure, QStringLiteral("Error 76: Path not found"));
        return;
    }
    if (!in_roostermap(ringmeester_exportbestand)) {
        spoor(procedure, QStringLiteral("export outside the schedule's folder: ") + ringmeester_exportbestand);
        return;
    }
    const Zandloper zandloper;

    const QString vandaag = nu().toString(QStringLiteral("dd-MM-yyyy"));
    // Ring-master exports whose file date is not today are deleted, whatever schedule they belong
    // to.
    for (const QString& pad : filelookup::find_files(map, QStringLiteral("ringmeester*.rmr")))
        if (QFileInfo(pad).isFile() && bestandsdatum_tekst(pad, QStringLiteral("dd-mm-yyyy")) != vandaag)
            QFile::remove(pad);

    const QString nummer = (QStringLiteral("0000") + QString::number(roosternummer)).right(4);
    const QStringList eerdere = filelookup::find_files(map, QStringLiteral("ringmeester rst-") + nummer + QStringLiteral("*.rmr"));

    const tROOSTERINFO& info = roosterinfo;
    // A schedule without a description, or dated another day, gets no export; an empty date counts
    // as today.
    if (info.roms.isEmpty() || (!info.rdatum.isEmpty() && info.rdatum != vandaag))
        return;
    // An earlier export of the same schedule number under another name is replaced; only the first
    // one found goes.
    if (!eerdere.isEmpty() && eerdere.first() != ringmeester_exportbestand)
        QFile::remove(eerdere.first());

    // A failed write is only traced; the user gets no message.
    if (const textfile::Result r = textfile::save_lines(ringmeester_exportbestand, exportregels()); !r.ok())
        spoor(procedure, QStringLiteral("Error ") + QString::number(r.number) + QStringLiteral(": ") + r.text);
}

void ringmeester_verwijder_exportbestand()
{
    // The same guards as for writing, so only an export file inside the schedule's folder is ever
    // deleted.
    if (ringmeesterexports == 1 && !ringmeester_exportbestand.isEmpty() && in_roostermap(ringmeester_exportbestand))
        QFile::remove(ringmeester_exportbestand);
}

// The same form as the order value of a mutation file, so the two can be compared as text.
QString ringmeester_huidige_volgorde()
{
    const FlexGrid& grid = grdRooster();
    QStringList teksten;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        teksten << grid.TextMatrix(r, kolommen.inr);
    return teksten.join(TAB);
}

Mutatiekeuze kies_mutatiebestand(const QStringList& namen, const QString& rid, const QString& vandaag)
{
    Mutatiekeuze keuze;
    for (const QString& naam : namen) {
        // date(8) "-" time(6) "-" rid "-ringmeester-s.mut": read at the fixed places.
        if (naam.size() < 16 + mutatiestaart.size() || naam[8] != u'-' || naam[15] != u'-'
            || !naam.endsWith(mutatiestaart, Qt::CaseInsensitive))
            continue;
        const QString eigen_rid = naam.mid(16, naam.size() - 16 - mutatiestaart.size());
        if (eigen_rid.compare(rid, Qt::CaseInsensitive) != 0 || naam.left(8) != vandaag)
            continue;
        if (keuze.kandidaat.isEmpty()) {
            keuze.kandidaat = naam;
        } else if (naam.mid(9, 6) > keuze.kandidaat.mid(9, 6)) {
            keuze.weg << keuze.kandidaat;
            keuze.kandidaat = naam;
        }
    }
    return keuze;
}

bool ringmeester_apply_mutation(const QString& pad)
{
    const QString procedure = QStringLiteral("Public Function ringmeester_apply_mutation()");
    // Marked applied only once it was read whole: a file still being written is tried again.
    const std::optional<Mutatie> gelezen = lees_mutatie(pad);
    if (!gelezen)
        return false;
    // The marks are recorded in the lists folder, as in ringmeester_check_for_mutations.
    fileattributes::set_record_folder(paden[PAD_LIJSTEN]);
    if (!fileattributes::write(pad, fileattributes::Marks{false, true})) {
        // Applying a file that cannot be marked would apply it again on every tick.
        spoor(procedure, QStringLiteral("cannot mark as applied: ") + pad);
        // The message comes once per path until reset_ringmeester_rapport; the trace line comes on
        // every try.
        if (!ongemarkeerd_gemeld.contains(pad)) {
            ongemarkeerd_gemeld.insert(pad);
            Ui::instance().msgbox(QStringLiteral("De ringmeester wijzigingen in het bestand '") + pad
                                      + QStringLiteral("' zijn niet doorgevoerd: het bestand kan niet als verwerkt "
                                                       "gemarkeerd worden."),
                                  vb::vbOKOnly + vb::vbExclamation);
        }
        return false;
    }
    Mutatie m = *gelezen;
    // A file without an order changes nothing, even when it has not-started lists, and it stays
    // marked.
    if (m.order.isEmpty())
        return false;
    const QString volgorde = ringmeester_huidige_volgorde();
    // With order editing off, the order is replaced by the current one, so the later comparisons
    // treat it as unchanged.
    if (ringmeestereditvolgorde != 1 && m.order != volgorde) {
        spoor(procedure, QStringLiteral("order refused: editvolgorde is off"));
        m.order = volgorde;
    }
    if (ringmeestereditnietgestart != 1 && !(m.notstarted.isEmpty() && m.started.isEmpty())) {
        spoor(procedure, QStringLiteral("notstarted/started refused: editnietgestart is off"));
        m.notstarted.clear();
        m.started.clear();
    }
    // Nothing left to do returns false, and the file stays marked as applied.
    if (m.order == volgorde && m.notstarted.isEmpty() && m.started.isEmpty())
        return false;

    FlexGrid& grid = grdRooster();
    bool resultaat = false;
    {
        // The marks are set before any move, on an index built from the rows as they stand;
        // nieuwe_volgorde builds its own.
        const Rijindex index(grid);
        if (!m.notstarted.isEmpty())
            niet_gestart(grid, index, m.notstarted, resultaat);
        if (!m.started.isEmpty())
            gestart(grid, index, m.started, resultaat);
    }
    if (m.order != volgorde)
        nieuwe_volgorde(grid, m.order.split(u'\t'), resultaat);
    grid.clear_error();
    return resultaat;
}

bool ringmeester_check_for_mutations()
{
    ringmeester_rapport.clear();
    bool resultaat = false;
    // With exports off, the mutation label is hidden and nothing is read or deleted.
    if (ringmeesterexports != 1) {
        main_window_services().lblRingmeesterMutatie_Visible(false);
        return false;
    }
    if (roosterbestand_pad.isEmpty() || ringmeester_rid.isEmpty())
        return false;
    main_window_services().lblRingmeesterMutatie_BackColor(kleur_rust);
    fileattributes::set_record_folder(paden[PAD_LIJSTEN]);

    const QString map = schoonmap();
    const QString vandaag = nu().toString(QStringLiteral("yyyyMMdd"));
    // The name starts with its date, so mutation files of any schedule dated another day are
    // deleted.
    for (const QString& pad : filelookup::find_files(map, QStringLiteral("*-*-*-ringmeester-*.mut")))
        if (QFileInfo(pad).fileName().left(8) != vandaag)
            verwijder(pad);

    QStringList namen;
    for (const QString& pad : filelookup::find_files(map, QStringLiteral("*") + mutatiestaart))
        namen << QFileInfo(pad).fileName();
    const Mutatiekeuze keuze = kies_mutatiebestand(namen, ringmeester_rid, vandaag);
    // Older files of today for this schedule are deleted unread.
    for (const QString& naam : keuze.weg)
        verwijder(QDir(map).filePath(naam));
    if (!keuze.kandidaat.isEmpty()) {
        const QString pad = QDir(map).filePath(keuze.kandidaat);
        // Only a candidate whose archive mark reads as set is applied.
        if (fileattributes::read(pad).archive)
            resultaat = ringmeester_apply_mutation(pad);
        // The export is rewritten after each check that finds a candidate, whether or not anything
        // was applied.
        ringmeester_make_export_file();
    }
    if (resultaat) {
        main_window_services().lblRingmeesterMutatie_Visible(true);
        main_window_services().lblRingmeesterMutatie_BackColor(kleur_toegepast);
        Ui::instance().msgbox(QStringLiteral("Ringmeester wijzingen doorgevoerd:") + CRLF + ringmeester_rapport, vb::vbOKOnly);
        // An applied file marks the schedule as changed.
        gewijzigd = true;
    }
    return resultaat;
}

void verbind()
{
    auto& v = codeRoosterbestand::vervolgaanroepen();
    v.ringmeester_verwijder_exportbestand = [] { ringmeester_verwijder_exportbestand(); };
    v.ringmeester_make_export_file = [] { ringmeester_make_export_file(); };
    // The result is dropped; the check shows its own message when something was applied.
    v.ringmeester_check_for_mutations = [] { (void)ringmeester_check_for_mutations(); };
}

void reset_ringmeester_rapport()
{
    ringmeester_rapport.clear();
    // Also empties the set of paths already reported as unmarkable, so they are reported again.
    ongemarkeerd_gemeld.clear();
}

} // namespace codeRingmeester
