/*
 * Builds the result sheet row by row. uitslag_naar_XLS_rooster checks the judges' marks and the
 * output options, opens a workbook with one sheet "Uitslag", writes the header items, then lets
 * codeUitslag::uitslag_doorlopen drive Blad through the result's blocks and lines. Every writer
 * shares codeExcel's row counter xls_rijnummer and sheet pointer xls_werkblad. Each one moves the
 * counter before or after it writes, so the blank rows between parts depend on the order of the
 * calls. Blad collects the numbers of entries that have a note, and notities_schrijven writes
 * those notes after the table; the font name is set last, before the workbook is shown and
 * released.
 */
#include "publication/codeExcelUitslag.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarDisciplines.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarParcoursverkennen.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarTekstrecords.h"
#include "core/codeHippodarVertaal.h"
#include "core/tOPMAAK.h"
#include "model/codeHippodarGelijkeDecimalen.h"
#include "model/codeHippodarGroepsindelingen.h"
#include "model/codeHippodarJuryScorestring.h"
#include "model/codeHippodarProefparcours.h"
#include "model/codePuntenkolommen.h"
#include "model/codeRoosterregels.h"
#include "model/tWEDSTRIJD.h"
#include "output/Htmltekst.h"
#include "output/Uitvoeropties.h"
#include "output/codeUitslag.h"
#include "platform/FlexGrid.h"
#include "publication/codeExcel.h"
#include "publication/codeExcelUitslagrij.h"
#include "ranking/codeBepaalRangordeUitslagteksten.h"
#include "ranking/codeBerekenDressuur.h"
#include "ranking/codeRangPerJury.h"
#include "ranking/codeScoresSpringen.h"

namespace codeExcelUitslag {

using namespace codeHippodar;
using codeExcel::xls_rijnummer;
using codeExcel::xls_werkblad;

namespace {

// The line break in texts handed to html_naar_cel here; notities_schrijven turns each "<br>" of a
// note into it.
constexpr QChar regelteken(7);
const QString tab = QStringLiteral("\t");

// Discipline codes that count as dressage; any other code reads its scores through
// codeScoresSpringen.
bool is_dressuur(const QString& discipline)
{
    return discipline == u"D" || discipline == u"AD" || discipline == u"MD";
}

// Writes at the current row in column 1 and does nothing without a sheet, while callers still move
// the row counter.
void zet_kolom1(const QString& tekst)
{
    if (xls_werkblad)
        xls_werkblad->zet_waarde(xls_rijnummer, 1, tekst);
}

// html_naar_cel takes the column by non-const reference, so a local is passed and any change to it
// is dropped.
void html_naar_kolom1(const QString& tekst)
{
    int32_t kolom = 1;
    codeExcel::html_naar_cel(kolom, tekst);
}

// The secretariat's note on an entry; "<br>" marks its line breaks.
QString notitie(int16_t inr)
{
    // An entry number outside 0..MAX_INSCHRIJVINGEN gives an empty text, which callers treat as
    // having no note.
    if (inr < 0 || inr > MAX_INSCHRIJVINGEN)
        return {};
    // The note is the "not" field of the entry's tab-separated score line, taken from the dressage
    // or the jumping source according to rdis.
    const QString scores = is_dressuur(roosterinfo.rdis)
                               ? haal_scores_dressuur(inr, roosternummer)
                               : codeScoresSpringen::haal_scoresregel(inr);
    return haal_veld(QStringLiteral("not"), scores, tab);
}

// The lines of officials: per place with a name, the long form for dressage with the position.
void officiallijnen(const std::array<QString, 6>& namen, const QString& lang, const QString& kort, const tROOSTERINFO& info)
{
    // Dressage is decided here from the ring type rcom, not from rdis, and it chooses between the
    // long form with the judge's position rjp[j] and the short label.
    const bool dressuur = is_dressuur(discipline_van_ringtype(info.rcom));
    bool geschreven = false;
    // Only places 1 to 5 are used and index 0 is skipped; with names only at 2 and 4 this gives
    // two rows and then one blank row.
    for (size_t j = 1; j <= 5; ++j) {
        if (namen[j].isEmpty())
            continue;
        ++xls_rijnummer;
        zet_kolom1(dressuur ? vertaal(lang) + u' ' + info.rjp[j] + QStringLiteral(": ") + namen[j]
                            : vertaal(kort) + QStringLiteral(": ") + namen[j]);
        geschreven = true;
    }
    // The blank row after the block is added only when at least one line was written.
    if (geschreven)
        ++xls_rijnummer;
}

// Receives codeUitslag's callbacks and turns each into sheet rows through
// naarXLSbestand_uitslagrij, where row number 0 means a header line.
class Blad : public codeUitslag::Uitslaguitvoer {
public:
    void blok_begin(const codeUitslag::Uitslagblok& blok) override
    {
        // A start-order block gets only a header row, whose rank cell holds the caption of the
        // grid's nr column, with no block caption.
        if (codeUitslag::in_startvolgorde()) {
            ++xls_rijnummer;
            codeExcelUitslagrij::naarXLSbestand_uitslagrij(vertaal(grdRooster().TextMatrix(0, kolommen.nr)),
                                                           blok.methode, blok.mex, 0, false, QString());
            return;
        }
        // The ranks per judge are computed for each block before its lines ask for them through
        // juryrang.
        codeRangPerJury::bepaal_RangPerJury(QStringLiteral("Public Sub uitslag_naar_XLS_rooster()"));
        const QString kop = (rubrieken_omschrijving(blok.groepsleutel, roosterinfo.rcom) + proef_parcours_tekst() +
                             codeBepaalRangorde::tekst_aantal_gestart(blok.aantal_gestart, blok.aantal_te_gaan, blok.methode))
                                .trimmed();
        // Two rows of space come before the block caption, and one more row comes before the
        // header.
        xls_rijnummer += 2;
        zet_kolom1(kop);
        ++xls_rijnummer;
        codeExcelUitslagrij::naarXLSbestand_uitslagrij(vertaal(QStringLiteral("Rang")), blok.methode, blok.mex, 0, false,
                                                       QString());
    }

    void scheiding() override { ++xls_rijnummer; }

    void regel(const codeUitslag::Uitslagblok& blok, const codeUitslag::Uitslagregel& r) override
    {
        const bool startvolgorde = codeUitslag::in_startvolgorde();
        // Bold is set on the next row because naarXLSbestand_uitslagrij moves the counter before
        // it writes. Non-winners are set to not bold explicitly.
        if (!startvolgorde && xls_werkblad)
            xls_werkblad->Rows_Font_Bold(xls_rijnummer + 1, r.prijswinnaar);
        codeExcelUitslagrij::naarXLSbestand_uitslagrij(r.rang, blok.methode, r.mex, r.rij, r.hc,
                                                       startvolgorde ? QString() : r.prijs);
        // Each entry with a note adds "number<tab>"; for example entries 12 and 30 give
        // "\t12\t30\t".
        if (!notitie(r.inr).isEmpty())
            notities += QString::number(r.inr) + tab;
    }

    void blok_einde(const codeUitslag::Uitslagblok&) override {}

    // Starts as one tab, so notities_schrijven sees "no notes" when the string is still equal to
    // tab.
    QString notities = tab;
};

// Uses the schedule's result caption, or the description roms when the caption is empty HTML or
// blank. Ring, date and start lines follow, and everything goes into one HTML cell.
void schematekst()
{
    const tROOSTERINFO& info = roosterinfo;
    QString tekst = info.rkopuitslag;
    if (Htmltekst::html_is_leeg(tekst) || tekst.trimmed().isEmpty())
        tekst = info.roms;
    // The title line always ends with a break, and each optional line then begins with its own
    // break.
    tekst += regelteken;
    if (!info.rring.isEmpty())
        tekst += regelteken + (info.rtype + u' ' + info.rring).trimmed();
    // Date and start time appear only with the publication flag. Each is left out when its text is
    // empty.
    if (publicatie_instellingen.aanvangstijdvermeldenvlag) {
        const QString datum = datum_of_wedstrijddatum(info.rdatum);
        if (!datum.isEmpty())
            tekst += regelteken + vertaal(QStringLiteral("Datum")) + QStringLiteral(": ") + datum;
        const QString aanvang = (info.rbty + parcoursverkennen_tekst(info.rcom)).trimmed();
        if (!aanvang.isEmpty())
            tekst += regelteken + vertaal(QStringLiteral("Aanvang")) + QStringLiteral(": ") + aanvang;
    }
    html_naar_kolom1(tekst);
}

void notities_schrijven(const QString& notities)
{
    // Nothing is written when no entry had a note or when notes are switched off.
    if (notities == tab || !publicatie_instellingen.notitiessecretariaatvlag)
        return;
    // Three rows of space come before the bold header "Notities secretariaat".
    xls_rijnummer += 3;
    if (xls_werkblad)
        xls_werkblad->Rows_Font_Bold(xls_rijnummer, true);
    zet_kolom1(QStringLiteral("Notities secretariaat"));
    ++xls_rijnummer;
    for (const QString& item : notities.split(tab)) {
        const double nummer = conv::leading_number(item);
        // Items whose leading number is outside 1..MAX_INSCHRIJVINGEN are skipped.
        if (nummer < 1 || nummer > MAX_INSCHRIJVINGEN)
            continue;
        const auto inr = int16_t(nummer);
        // The note is read again here, and an entry whose note is empty after the "<br>"
        // replacement is skipped.
        QString tekst = notitie(inr);
        tekst.replace(QStringLiteral("<br>"), QString(regelteken));
        if (tekst.isEmpty())
            continue;
        const QString& record = regelrecords[size_t(inr)];
        // Plain text before it joins the HTML note, so a name shows as typed.
        const QString combinatie = haal_veld(QStringLiteral("co"), record, tab) + QStringLiteral(", ") +
                                   haal_veld(QStringLiteral("na"), record, tab) + QStringLiteral(", ") +
                                   haal_veld(QStringLiteral("pa"), record, tab);
        // Each note is one cell: the encoded combination, co, na and pa, then a line break, then
        // the note text.
        html_naar_kolom1(Htmltekst::html_codeer_tekst(combinatie) + regelteken + tekst);
    }
}

} // namespace

// The number is padded and cut to its last three digits: 7 gives "uitslag007.xlsx" and 1234 gives
// "uitslag234.xlsx".
QString uitslag_bestandsnaam(int16_t nummer)
{
    return haal_documentenmap() + QStringLiteral("uitslag") + (QStringLiteral("000") + QString::number(nummer)).right(3) +
           QStringLiteral(".xlsx");
}

void xls_jurylijn(const tROOSTERINFO& info)
{
    // Written only when judges are to be listed.
    if (publicatie_instellingen.juryledenvermeldenvlag)
        officiallijnen(info.rjn, QStringLiteral("Jury bij"), QStringLiteral("Jury"), info);
}

void xls_schrijverlijn(const tROOSTERINFO& info)
{
    // Written only when scribes are to be listed.
    if (publicatie_instellingen.schrijversvermeldenvlag)
        officiallijnen(info.rsch, QStringLiteral("Schrijver bij"), QStringLiteral("Schrijver"), info);
}

void xls_toezichthouderlijn(const tROOSTERINFO& info)
{
    // Only the first steward is written, and the judges' flag controls it as well; one row comes
    // before the line and one after it.
    if (!publicatie_instellingen.juryledenvermeldenvlag || info.rtoen[1].isEmpty())
        return;
    ++xls_rijnummer;
    zet_kolom1(vertaal(QStringLiteral("Toezichthouder")) + QStringLiteral(": ") + info.rtoen[1]);
    ++xls_rijnummer;
}

void uitslag_naar_XLS_rooster(QWidget* eigenaar)
{
    // Each of these three checks returns before any workbook exists, so cancelling leaves nothing
    // behind.
    if (!codeBerekenDressuur::controleer_jurypunten_compleet(QStringLiteral("Sub uitslag_naar_XLS_rooster")))
        return;
    if (!Uitvoeropties::toon_uitvoeropties(QStringLiteral("xls_uitslag"), eigenaar))
        return;
    if (!codeExcel::excel_starten())
        return;
    auto& v = publicatie_instellingen;
    // Clears the cached column layout and standard width, so this workbook measures them again
    // with the current font setting.
    codeExcelUitslagrij::reset_uitslagrij();
    // The workbook is added to the application's list, and codeExcel's other functions reach it
    // through xls_werkmap.
    codeExcel::Werkmap& werkmap = codeExcel::xls_applicatie->Workbooks.emplace_back();
    codeExcel::xls_werkmap = &werkmap;
    werkmap.bestand = uitslag_bestandsnaam(roosternummer);
    xls_werkblad = &werkmap.Add();
    xls_werkblad->Name = QStringLiteral("Uitslag");
    {
        // Both objects live until the end of this block, which covers the whole writing of the
        // sheet.
        const RedrawOff stil(grdRooster());
        const codeUitslag::Proevenbeurt proeven;

        gelijke_decimalen_rooster();
        // The rider and horse name columns are forced on before the score column flags are worked
        // out.
        v.ruiternaamkolomvlag = true;
        v.diernaamkolomvlag = true;
        codePuntenkolommen::bepaal_puntenkolomvlaggen();

        // Writing starts at row 1; a layout logo sits at A1 and takes two rows.
        xls_rijnummer = 1;
        const tOPMAAK& opmaak = codeOpmaak::opmaak_uitslag;
        if (!opmaak.logo.isEmpty()) {
            codeExcel::xls_afbeelding_invoegen(*xls_werkblad, QStringLiteral("A1"), opmaak.logo, opmaak.logohoogte);
            xls_rijnummer += 2;
        }
        QString titel = vertaal(QStringLiteral("UITSLAG"));
        if (v.algemeen_pubdatumtijd)
            titel += u' ' + nu().toString(QStringLiteral("dd-MM-yyyy HH:mm:ss"));
        xls_werkblad->zet_waarde(xls_rijnummer, 1, titel);
        xls_werkblad->Cells(xls_rijnummer, 1).vet = true;
        ++xls_rijnummer;
        // The competition text is used only when it is set to appear above results and is not
        // empty.
        if (wedstrijdinfo.wedstrijdtekstbovenuitslagen && !wedstrijdinfo.wedstrijdtekst.isEmpty()) {
            ++xls_rijnummer;
            html_naar_kolom1(wedstrijdinfo.wedstrijdtekst);
        }
        if (!roosterinfo.rlogo.isEmpty()) {
            // The schedule's logo is placed at column A of the current row.
            codeExcel::xls_afbeelding_invoegen(*xls_werkblad, QStringLiteral("A") + QString::number(xls_rijnummer),
                                               roosterinfo.rlogo, roosterinfo.rlogohoogte);
            xls_rijnummer += 2;
        }
        schematekst();
        xls_jurylijn(roosterinfo);
        xls_schrijverlijn(roosterinfo);
        xls_toezichthouderlijn(roosterinfo);

        Blad blad;
        codeUitslag::uitslag_doorlopen(blad);
        notities_schrijven(blad.notities);

        // The legend of exclusion reasons and the footer each follow two rows of space, and each
        // is left out when empty.
        const QString redenen = codeRoosterregels::uitsluitingsredenen_tekst(roosterinfo.rcom);
        if (!redenen.isEmpty()) {
            xls_rijnummer += 2;
            html_naar_kolom1(redenen);
        }
        const QString voet = roosterinfo.rvoetuitslag.trimmed();
        if (!voet.isEmpty()) {
            xls_rijnummer += 2;
            html_naar_kolom1(voet);
        }
        // The font name is set on the sheet after all the cells are written.
        xls_werkblad->fontnaam = v.algemeen_fontname;
    }
    (void)codeExcel::excel_zichtbaar();
    codeExcel::excel_vrijgeven();
}

} // namespace codeExcelUitslag
