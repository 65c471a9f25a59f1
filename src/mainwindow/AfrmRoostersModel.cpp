/*
 * Fills and clears the schedule grid and the labels above it, and runs the main window's closing
 * steps. vulrooster first clears the display through roosterweergave_leegmaken and parses the
 * tab-separated header line into the shared roosterinfo record, getting one entry number and one
 * score group per row. It then restores header fields the line did not carry, writes each row
 * through vul_regel, and finally sets the column headers and menu rights. vullabels builds the
 * date, ring, group and method labels from roosterinfo, and every label change ends in meld_labels
 * so the window can show it. rooster_leegmaken empties the per-entry stores, column switches and
 * widths before clearing the display.
 */
#include "mainwindow/AfrmRoostersModel.h"

#include "core/Conversions.h"
#include "core/MainWindowServices.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarDatums.h"
#include "core/codeHippodarDisciplines.h"
#include "core/codeHippodarHoofdstelnummer.h"
#include "core/codeHippodarInigegevens.h"
#include "core/codeHippodarMethodeteksten.h"
#include "core/codeHippodarProgrammatitel.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarTekstrecords.h"
#include "core/codeHippodarVertaal.h"
#include "core/codeStringbewerkingen.h"
#include "files/codeLockfile.h"
#include "files/codeRingmeester.h"
#include "files/codeRoosterbestandVervolgaanroepen.h"
#include "model/codeHippodarGridselectie.h"
#include "model/codeHippodarGroepsindelingen.h"
#include "model/codeHippodarJeugdcategorie.h"
#include "model/codeHippodarKolomkoppen.h"
#include "model/codeHippodarKolomschakelaars.h"
#include "model/codeHippodarRijmarkeringen.h"
#include "model/codeHippodarRubriekkoppen.h"
#include "model/codeHippodarRubrieknummer.h"
#include "model/codeHippodarSpoorbreedte.h"
#include "model/codeRoosterregels.h"
#include "model/codeRubrieken.h"
#include "model/tCOMBINATIE.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "output/Landen.h"
#include "publication/codeHuidigeCombinatie.h"
#include "platform/FlexGrid.h"
#include "platform/Ui.h"
#include "ranking/codeBerekenDressuur.h"

#include <optional>
#include <vector>

using namespace codeHippodar;
using codeStringbewerkingen::trim_blanks;

namespace {

// The list of test ids separated by Chr(7) without empty places.
QString proeven_opgeruimd(QString proeven)
{
    // Loops until a pass no longer shortens the text, because one replace can leave new doubles:
    // three separators in a row become two, and a further pass makes them one.
    const QString scheiding(QChar(7));
    // Starts at -1 so the body runs at least once, even for an empty list.
    qsizetype lengte = -1;
    while (lengte != proeven.size()) {
        lengte = proeven.size();
        proeven.replace(scheiding + scheiding, scheiding);
        // At most one separator is dropped from each end per pass; the outer loop repeats until no
        // separator is left at either end.
        if (proeven.endsWith(scheiding))
            proeven.chop(1);
        if (proeven.startsWith(scheiding))
            proeven.remove(0, 1);
    }
    return proeven;
}

// Header fields that only the suite's main program writes and the display clearing empties. The
// program's own rebuilt line lacks them, and a refill from it must not lose them.
void herstel_niet_gedragen(const tROOSTERINFO& voor, const QStringList& gelezen)
{
    // Built once, on the first call: the six named keys plus rjp1..rjp5 and rjn1..rjn5, sixteen
    // keys in all.
    static const QStringList velden = [] {
        QStringList v{"rdatum", "rxqd", "rhjd", "rrtp", "rbgcs", "rbgcv"};
        for (int j = 1; j <= 5; ++j)
            v << QStringLiteral("rjp%1").arg(j) << QStringLiteral("rjn%1").arg(j);
        return v;
    }();
    // For each listed key the parse did not read, the value from the record as it was before
    // clearing is copied back into roosterinfo; keys that were read keep their new value.
    for (const tROOSTERINFO_sleutel& s : roosterinfo_sleutels())
        if (velden.contains(s.sleutel) && !gelezen.contains(s.sleutel))
            roosterinfo_veld_kopieren(roosterinfo, voor, s);
}

// What the fill reads once for all rows: the header's youth flag and the jump height of each class.
struct Vulgegevens {
    // Read once, when a Vulgegevens is built at the start of a fill, rather than once per row.
    bool jeugdcategorieen = jeugdcategorieen_gevraagd();
    // Indexed by class number 1..MAX_RUBRIEKEN, with slot 0 unused; an empty optional means the
    // height is not yet computed.
    std::vector<std::optional<QString>> hoogtes = std::vector<std::optional<QString>>(codeRubrieken::MAX_RUBRIEKEN + 1);

    QString springhoogte(int32_t inr)
    {
        // When singlesignin is 0 no class is looked up and rubriek stays 0, so each row computes
        // its own height without the cache.
        const int16_t rubriek = singlesignin != 0 ? rubrieknummer_van_inschrijving(inr) : 0;
        // Class 0 and out-of-range classes bypass the cache.
        if (rubriek < 1 || rubriek > codeRubrieken::MAX_RUBRIEKEN)
            return codeRubrieken::springhoogte_rij(int16_t(inr));
        std::optional<QString>& hoogte = hoogtes[size_t(rubriek)];
        // The first row of a class computes the height, and each later row of that class gets the
        // same text back.
        if (!hoogte)
            hoogte = codeRubrieken::springhoogte_rij(int16_t(inr));
        return *hoogte;
    }
};

// Writes one entry's row from its tab-separated record regelrecords[n]; vulrooster calls it only
// for n from 1 to MAX_INSCHRIJVINGEN.
void vul_regel(FlexGrid& grid, int rij, int32_t n, const QStringList& scores, const QString& discipline,
               Vulgegevens& gegevens)
{
    const auto& k = kolommen;
    const QString& r = regelrecords[size_t(n)];
    const auto veld = [&r](const char* sleutel) { return haal_veld(QString::fromLatin1(sleutel), r, TAB); };
    const auto zet = [&grid, rij](int kolom, const QString& tekst) { grid.setTextMatrix(rij, kolom, tekst); };

    zet(k.hnr, bepaal_hoofdstelnummer(n));
    zet(k.cnr, veld("co"));
    // The markings are appended after the name, and a leading '*' is then stripped before the
    // coupe marking is put in front.
    QString naam = veld("na") + markeringen(roosterinfo, n);
    if (naam.startsWith(u'*'))
        naam.remove(0, 1);
    zet(k.ruiter, coupe_markering(roosterinfo, n) + naam);
    zet(k.pklasse, veld("prekla"));
    zet(k.land, Landen::land_afkorting(veld("ld")));
    zet(k.vereniging, veld("ve"));
    zet(k.kring, veld("kr"));
    zet(k.hc, hc_markering(roosterinfo, r));
    zet(k.paard, veld("pa") + reserve_markering(roosterinfo, n));
    zet(k.vader, veld("va"));
    // Each discipline reads its class from a different record field; any other discipline writes
    // nothing to the class column.
    if (discipline == u"D" || discipline == u"AD")
        zet(k.klasse, veld("dk"));
    else if (discipline == u"S")
        zet(k.klasse, veld("sk"));
    else if (discipline == u"MD")
        zet(k.klasse, veld("mdk"));
    else if (discipline == u"MV")
        zet(k.klasse, veld("mvk"));
    zet(k.categorie, categorie_tekst(n, discipline));
    zet(k.lcat, bepaal_jeugdcategorie(n, gegevens.jeugdcategorieen));
    zet(k.hoogte, gegevens.springhoogte(n));
    // D, AD and MD take the test id from the row, while S and MV take it from the class or the
    // schedule.
    if (discipline == u"D" || discipline == u"AD" || discipline == u"MD")
        zet(k.proef, proefid_van_regel(int16_t(n)));
    else if (discipline == u"S" || discipline == u"MV")
        zet(k.proef, codeRoosterregels::proefid_rubriek_of_rooster(int16_t(n)));
    if (discipline == u"MV")
        zet(k.hinspr, spoorbreedte_tekst(n));
    zet(k.restbedrag, restbedragen[size_t(n)]);
    // At most six score texts go to a[1]..a[6]; extra texts are ignored, and with fewer the
    // remaining cells are not written.
    for (int i = 0; i < scores.size() && i < 6; ++i)
        zet(k.a[size_t(i + 1)], scores[i]);
}

// Does nothing when no error is pending; otherwise it shows the error once, labelled with the
// caller's step, and clears it so the next check starts clean.
void meld_fout(FlexGrid& grid, const char* nummer)
{
    if (grid.error_number() == 0)
        return;
    Ui::instance().msgbox(QStringLiteral("Vul rooster error %1: ").arg(QLatin1String(nummer)) + grid.error_description());
    grid.clear_error();
}

} // namespace

void AfrmRoostersModel::meld_labels()
{
    // The listener is optional; without one, the changed labels are not pushed to the window.
    if (labels_gewijzigd)
        labels_gewijzigd();
}

void AfrmRoostersModel::grdRooster_inrichten()
{
    FlexGrid& grid = grdRooster();
    const auto& k = kolommen;
    grid.setRedraw(false);
    // Columns run 0..laatste; only the header row exists until a fill adds rows.
    grid.setCols(k.laatste + 1);
    grid.setRows(1);
    grid.setFixedRows(1);
    // Every column up to and including the rider column stays fixed during horizontal scrolling.
    grid.setFixedCols(k.ruiter + 1);

    // Captions that name an entry's data pass through the output vocabulary; the others stand as they are.
    struct Kop {
        int16_t kolom;
        const char16_t* tekst;
        bool vertalen;
    };
    // Only captions flagged true pass through vertaal; the b score columns get empty captions
    // below.
    const Kop kopteksten[] = {
        {k.nr, u"nr.", false},          {k.live, u"Live", false},         {k.inr, u"Inr", false},
        {k.hnr, u"Hnr", true},          {k.cnr, u"Cnr", true},            {k.ruiter, u"Ruiter", true},
        {k.pklasse, u"P-Kl.", true},    {k.land, u"Land", true},          {k.hc, u"HC", false},
        {k.paard, u"Paard/Pony", true}, {k.vader, u"Vader", true},        {k.vereniging, u"Vereniging", true},
        {k.kring, u"Kring", true},      {k.klasse, u"Kl.", true},         {k.categorie, u"Cat.", true},
        {k.lcat, u"L-Cat.", true},      {k.hoogte, u"Hoogte", true},      {k.proef, u"Proef", true},
        {k.hinspr, u"hin/spr", true},   {k.restbedrag, u"Versch.", true}, {k.kolom20, u"", false},
        {k.a[1], u"ptn", false},        {k.a[2], u"xq1", false},          {k.a[3], u"xq2", false},
        {k.a[4], u"xq3", false},        {k.a[5], u"", false},             {k.a[6], u"", false},
    };
    for (const Kop& kop : kopteksten) {
        const QString tekst = QString::fromUtf16(kop.tekst);
        grid.setTextMatrix(0, kop.kolom, kop.vertalen ? vertaal(tekst) : tekst);
    }
    // With empty captions, the b columns get width 0 in rooster_leegmaken and so stay hidden.
    for (size_t i = 1; i <= 6; ++i)
        grid.setTextMatrix(0, k.b[i], QString());

    std::vector<int16_t> rechts = {k.nr, k.inr, k.hnr, k.restbedrag};
    for (size_t i = 1; i <= 6; ++i) {
        rechts.push_back(k.a[i]);
        rechts.push_back(k.b[i]);
    }
    // Each group sets both the body and the fixed-row alignment, so captions line up with their
    // cells.
    const std::pair<std::vector<int16_t>, int> uitlijningen[] = {
        {rechts, flex::flexAlignRightCenter},
        {{k.live, k.pklasse, k.hc, k.klasse, k.categorie, k.lcat, k.hoogte, k.proef, k.hinspr, k.kolom20},
         flex::flexAlignCenterCenter},
        {{k.cnr, k.ruiter, k.land, k.paard, k.vader, k.vereniging, k.kring}, flex::flexAlignLeftCenter},
    };
    for (const auto& [kolommen_, uitlijning] : uitlijningen)
        for (int16_t kolom : kolommen_) {
            grid.setColAlignment(kolom, uitlijning);
            grid.setFixedAlignment(kolom, uitlijning);
        }
    grid.setRedraw(true);
}

void AfrmRoostersModel::roosterweergave_leegmaken(const QString& /*naam*/, FlexGrid& grid)
{
    roosterinfo_kop_reset(roosterinfo);
    lblRoosterOmschrijving.clear();
    lblRoosterRubriekOmschrijvingen.clear();
    lblRoosterDagTijd.clear();
    lblRoosterRingNaam.clear();
    lblRoosterPrijzenklassen.clear();
    // Goes back to the caption without a ring type; vullabels later puts rtype in front of it.
    lblRoosterRingType = QStringLiteral("Ring/Jury:");
    grid.setRows(1);
    grid.setBackColor(grid_achtergrondkleurwaarde);
    grid.clear_error();
    meld_labels();
}

void AfrmRoostersModel::vulrooster(const QString& naam, FlexGrid& grid, const QString& regel, bool melding)
{
    // The header is copied before roosterweergave_leegmaken resets it, so herstel_niet_gedragen
    // can restore unread fields from the copy.
    const tROOSTERINFO voor = roosterinfo;
    roosterweergave_leegmaken(naam, grid);
    grid.setCols(kolommen.laatste + 1);
    // The old score notation is captured before the load reset, so a change made by the parsed
    // line can be detected below.
    const int16_t oude_notatie = roosterinfo.runo;
    roosterinfo_laad_reset(roosterinfo);
    // An empty line leaves an empty schedule with only the header row, and labels, headers and
    // menus are not rebuilt.
    if (regel.isEmpty())
        return;

    const Zandloper zandloper;
    const QString discipline =
        discipline_van_ringtype(conv::text_to_int16(haal_veld(QStringLiteral("rcom"), regel, TAB), 0));

    std::vector<QStringList> scoregroepen;
    QStringList gelezen;
    // Returns one entry-number text per row; scoregroepen holds that row's score texts at the same
    // index, and gelezen the header keys found.
    const QStringList dnr_waarden =
        roosterinfo_uit_regel(regel, roosterinfo, Roosterinfolezing::huidig, scoregroepen, &gelezen);
    herstel_niet_gedragen(voor, gelezen);

    // All rows in one go while the views wait; the fill is what a schedule open waits for.
    const auto& k = kolommen;
    {
        // Redraw is off only inside this block; the guard turns it back on before labels and
        // headers are set.
        const RedrawOff redraw_uit(grid);
        grid.setRows(1 + int(dnr_waarden.size()));
        int gemarkeerde_rij = 0;
        Vulgegevens gegevens;
        for (int i = 0; i < dnr_waarden.size(); ++i) {
            const int rij = i + 1;
            QString v = dnr_waarden[i];
            int32_t n = conv::text_to_int32(v, 0);
            // Numbers outside the table have no record: an empty row.
            if (n > MAX_INSCHRIJVINGEN || n < 0) {
                n = 0;
                v = QStringLiteral("0");
            }
            grid.setTextMatrix(rij, k.inr, v);
            const QStringList& scores = scoregroepen[size_t(i)];
            if (n == 0) {
                // A "P" row has no entry record: its first score is a number stored as row data
                // and its second a text shown in the rider column.
                if (v == u"P") {
                    const int32_t duur = conv::text_to_int32(scores.value(0), 0);
                    grid.setTextMatrix(rij, k.ruiter, scores.value(1));
                    grid.setRowData(rij, duur);
                }
                kleur_vaste_cellen(grid, rij);
                continue;
            }
            vul_regel(grid, rij, n, scores, discipline, gegevens);
            const QString& r = regelrecords[size_t(n)];
            // Rows with an empty type field whose combination number is a text get the number cell
            // coloured with the back colour below.
            if (haal_veld(QStringLiteral("type"), r, TAB).isEmpty()
                && combinatienummer_is_tekst(haal_veld(QStringLiteral("co"), r, TAB))) {
                flex::CellFormat cel = grid.cell_format(rij, k.cnr);
                cel.back_color = 0xA0A0FF;
                grid.set_cell_format(rij, k.cnr, cel);
                gemarkeerde_rij = rij;
            }
            kleur_vaste_cellen(grid, rij);
        }
        // The last marked number cell ends as the current cell, as marking cell by cell leaves it.
        if (gemarkeerde_rij > 0)
            grid.set_current_cell(gemarkeerde_rij, k.cnr);
    }

    // Removes empty places from the test list, e.g. a leading, trailing or doubled separator.
    roosterinfo.rproeven = proeven_opgeruimd(roosterinfo.rproeven);
    // Gives "Rooster <number>: <type> <ring>, <description>", and trim_blanks drops the space when
    // the type or the ring is empty.
    lblRoosterOmschrijving = QStringLiteral("Rooster ") + QString::number(roosternummer) + QStringLiteral(": ")
                             + trim_blanks(roosterinfo.rtype + u' ' + roosterinfo.rring) + QStringLiteral(", ")
                             + roosterinfo.roms;
    meld_labels();

    const QString rcom_discipline = discipline_van_ringtype(roosterinfo.rcom);
    // Runs only when the caller asks for messages, the parsed notation differs from the one before
    // the fill, and the discipline is D, AD or MD. The scores are then recalculated from the old
    // notation to the new.
    if (melding && roosterinfo.runo != oude_notatie
        && (rcom_discipline == u"D" || rcom_discipline == u"AD" || rcom_discipline == u"MD")) {
        Ui::instance().msgbox(
            QStringLiteral("Omdat de notatie van de scores (absoluut, gemiddeld, procenten) in het Hoofdprogramma anders is dan in")
                + u'\n'
                + QStringLiteral("het Veldorineprogramma wordt er overgeschakeld naar de notatie zoals die in het Hoofdprogramma wordt gebruikt."),
            vb::vbExclamation + vb::vbOKOnly);
        codeBerekenDressuur::herbereken_dressuur(true, oude_notatie, roosterinfo.runo);
    }
    // Stored as the previous notation, so later comparisons start from this one.
    roosterinfo.runo_vorig = roosterinfo.runo;
    // A header without rdis takes the discipline derived from rcom.
    if (roosterinfo.rdis.isEmpty())
        roosterinfo.rdis = rcom_discipline;
    // The error checks are labelled 1 and 4, so a message shows which stage failed.
    meld_fout(grid, "1");

    // Headers and column visibility always go to the schedule grid returned by grdRooster(),
    // whichever grid was passed in.
    FlexGrid& rooster = grdRooster();
    zet_roosterkoppen(rooster, roosterinfo, true);
    menubalk.AfrmRoosters_menurechten();
    toon_alle_kolommen();
    meld_fout(grid, "4");
}

void AfrmRoostersModel::vullabels()
{
    const tROOSTERINFO& info = roosterinfo;
    lblRoosterPrijzenklassen = bepaal_groepen(info);

    QString datum = info.rdatum;
    // Without a schedule date, the first competition's start date is used.
    if (datum.isEmpty() && !wedstrijden[1].datumvan.isEmpty())
        datum = wedstrijden[1].datumvan;
    QString dagtijd;
    if (!datum.isEmpty())
        dagtijd = weekdag_van_datum(datum) + u' ' + datum;
    // The hour and minute are padded to two digits: ruty "9" and rmty "5" give ", 09:05 uur".
    if (!info.ruty.isEmpty())
        dagtijd += QStringLiteral(", ") + (QStringLiteral("00") + info.ruty).right(2) + u':'
                   + (QStringLiteral("00") + info.rmty).right(2) + QStringLiteral(" uur");
    lblRoosterDagTijd = dagtijd;

    lblRoosterRingType = info.rtype + QStringLiteral("/Jury:");
    QString ring = trim_blanks(info.rring);
    // Each judge name 1..5 that is not blank is added to the ring name after a '/'.
    for (size_t j = 1; j <= 5; ++j)
        if (!trim_blanks(info.rjn[j]).isEmpty())
            ring += u'/' + trim_blanks(info.rjn[j]);
    lblRoosterRingNaam = ring;

    QStringList manieren;
    verzamel_manieren(info, grdRooster(), manieren);
    const QString klasse = klasse_kop(info);
    const QString categorie = categorie_kop(info);
    QString methoden;
    for (const QString& m : manieren) {
        methoden += u'\t' + competitie_omschrijving(conv::text_to_int16(m, 0), info.rmopp, info.rjpart);
        if (!klasse.isEmpty())
            methoden += QStringLiteral(", ") + klasse;
        if (!categorie.isEmpty())
            methoden += QStringLiteral(", ") + categorie;
        // The round number rp12 is added only when singlesignin is not 1, as "e proef" for D, AD
        // and MD or "e parcours" for S and MV.
        if (singlesignin != 1) {
            if (info.rdis == u"D" || info.rdis == u"AD" || info.rdis == u"MD")
                methoden += QStringLiteral(", ") + QString::number(info.rp12) + QStringLiteral("e proef");
            else if (info.rdis == u"S" || info.rdis == u"MV")
                methoden += QStringLiteral(", ") + QString::number(info.rp12) + QStringLiteral("e parcours");
        }
    }
    // mid(1) drops the leading tab and the other tabs become " / ", so two methods read "A, kl /
    // B, kl".
    lblRoosterRubriekOmschrijvingen = methoden.mid(1).replace(u'\t', QStringLiteral(" / "));
    meld_labels();
}

void AfrmRoostersModel::rooster_leegmaken(const QString& naam)
{
    // The four per-entry stores keep their size, and every slot becomes an empty string.
    for (auto* lijst : {&regelrecords, &juryscoresregels, &scoresregels, &restbedragen})
        lijst->fill(QString());
    codeRubrieken::reset_rubrieken();
    roosterinfo_regel.clear();
    roosterinfo.rkop.clear();
    roosterinfo.rvoet.clear();
    roosterinfo.rkopuitslag.clear();
    roosterinfo.rvoetuitslag.clear();

    // The column switches return to their start values before toon_alle_kolommen applies them.
    rooster_toon_live = 0;
    rooster_toon_inr = 0;
    rooster_toon_cnr = 1;
    rooster_toon_pklasse = 0;
    rooster_toon_land = 0;
    rooster_toon_vader = 1;
    rooster_toon_vereniging = 1;
    rooster_toon_kring = 0;
    rooster_toon_categorie = 1;
    rooster_toon_restbedrag = 1;

    FlexGrid& grid = grdRooster();
    // Widths come from kolombreedtes by column number, so that table needs entries for columns
    // 0..laatste.
    for (int kolom = 0; kolom <= kolommen.laatste; ++kolom)
        grid.setColWidth(kolom, kolombreedtes[size_t(kolom)]);
    for (size_t i = 1; i <= 6; ++i)
        if (grid.TextMatrix(0, kolommen.b[i]).isEmpty())
            grid.setColWidth(kolommen.b[i], 0);
    toon_alle_kolommen();

    roosterweergave_leegmaken(naam, grid);
    wedstrijdinfo.wedstrijdtekst.clear();
    roosternummer = 1;
}

void AfrmRoostersModel::chkBarrageIngebouwd_Click()
{
    // A checked box (1) gives rbarr 3 and anything else gives 2; the barrage is then recomputed
    // and the schedule marked changed.
    roosterinfo.rbarr = chkBarrageIngebouwd == 1 ? 3 : 2;
    main_window_services().bepaal_barrage(QStringLiteral("Private Sub chkBarrageIngebouwd_Click"), true);
    gewijzigd = true;
}

void AfrmRoostersModel::Form_Unload(bool& cancel)
{
    cancel = false;
    MainWindowServices& venster = main_window_services();
    if (!werkkopie_pad.isEmpty()) {
        // A changed schedule is first saved without asking, and the user is asked only when that
        // save fails. Cancel, or Yes followed by another failed save, keeps the window open and
        // keeps the lock file.
        if (gewijzigd && !venster.BestandOpslaanOpdracht(false, QStringLiteral("save"))) {
            const int antwoord = Ui::instance().msgbox(QStringLiteral("De gegevens zijn gewijzigd, opslaan?"),
                                                       vb::vbYesNoCancel + vb::vbQuestion, codeHippodar::programmatitel());
            if (antwoord == vb::vbCancel) {
                cancel = true;
                return;
            }
            if (antwoord == vb::vbYes && !venster.BestandOpslaanOpdracht(false, QStringLiteral("save"))) {
                cancel = true;
                return;
            }
        }
        // The working copy's lock file is removed only once closing is certain.
        codeLockfile::verwijder_lockfile(werkkopie_pad);
    }
    // These steps run on every close, with or without a working copy: the current-combination
    // publication is emptied, the ring master export is removed and the settings are written.
    const Zandloper zandloper;
    codeHuidigeCombinatie::publiceer_huidige_combinatie(QStringLiteral("empty"));
    codeRoosterbestand::vervolgaanroepen().ringmeester_verwijder_exportbestand();
    schrijf_inigegevens(inigegevens_pad());
}

