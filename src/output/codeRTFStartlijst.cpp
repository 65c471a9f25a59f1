/*
 * Writes the body of the rich-text start list from the schedule grid. `startlijst_naar_RTF` writes
 * the header text, the people, the tests and the footer, and hands each grid row to
 * `naarRTFbestand_startlijstrij`. That function writes the caption lines for row 0 and an entry's
 * lines for any other row. Both take the same cell list from `kolommen_van_de_lijst`, and `kop`
 * and `inhoud` turn each cell kind into a marked caption or value, so the text's cells match the
 * cells of the row definition that `rtf_tabelrij_schrijven` writes. With two-line rows on, every
 * row also gets a second line in small type with only the rider and horse cells filled. The code
 * reads the shared publicatie_instellingen, roosterinfo, kolommen and regelrecords.
 */
#include "output/codeRTFStartlijst.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarDatums.h"
#include "core/codeHippodarHoofdstelnummer.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarTekstrecords.h"
#include "core/codeHippodarVertaal.h"
#include "core/codeStringbewerkingen.h"
#include "model/codeCelteksten.h"
#include "model/codeHippodarSpoorbreedte.h"
#include "model/codeRoosterregels.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "output/Landen.h"
#include "output/codeRTF.h"
#include "output/codeRTFHtml.h"
#include "output/codeRTFLijst.h"
#include "output/codeRTFPagina.h"
#include "output/codeRTFVlag.h"
#include "platform/Ui.h"

#include <vector>

namespace codeRTF {

using namespace codeHippodar;
using codeStringbewerkingen::trim_blanks;

namespace {

using codeAfdrukkolommen::Kolom;

// The start list's columns in table order, the same order the row definition gives them cells.
std::vector<Lijstcel> kolommen_van_de_lijst()
{
    const auto& v = publicatie_instellingen;
    // No back-number cell. This matches the row definition, which is called with juryscores false
    // and so adds no back-number width.
    std::vector<Lijstcel> cellen = deelnemercellen(false);
    // Score columns 1 to 6 are added where their flags are set. The start list has no judge or
    // total cells, and k is kept so that `kop` and `inhoud` read column kolommen.a[k].
    for (int k = 1; k <= 6; ++k)
        if (v.puntenkolomvlag[size_t(k)])
            cellen.push_back({Kolom::Punten, k});
    return cellen;
}

QString t(const char* term) { return vertaal(QString::fromLatin1(term)); }

// Every caption starts with its cell's alignment marker. The caption text is a translated fixed
// term, except for rider, horse and score.
QString kop(const Lijstcel& c, const FlexGrid& grid, const QString& ruiter, const QString& paard)
{
    switch (c.soort) {
    case Kolom::Hnr: return RTF_RECHTS + t("Hnr");
    case Kolom::Inr: return RTF_RECHTS + t("Inr");
    case Kolom::Comb: return RTF_LINKS + t("Comb.nr.");
    case Kolom::Ruiter: return RTF_LINKS + ruiter;
    case Kolom::Paard: return RTF_LINKS + paard;
    case Kolom::Geslacht: return RTF_MIDDEN + t("gs");
    case Kolom::Leeftijd: return RTF_RECHTS + t("lt");
    case Kolom::Vader: return RTF_LINKS + t("Vader");
    case Kolom::Klasse: return RTF_MIDDEN + t("Kl.");
    case Kolom::Categorie: return RTF_MIDDEN + t("Cat.");
    case Kolom::Lcat: return RTF_MIDDEN + t("L-Cat.");
    case Kolom::Hoogte: return RTF_MIDDEN + t("Hoogte");
    case Kolom::RubriekID: return RTF_MIDDEN + t("RubriekID");
    case Kolom::Factuur: return RTF_MIDDEN + t("Fac.");
    case Kolom::Spoor: return RTF_RECHTS + t("hin/spr");
    case Kolom::Proef: return RTF_RECHTS + t("P.nr.");
    case Kolom::Vereniging: return RTF_LINKS + t("Vereniging");
    case Kolom::Kring: return RTF_LINKS + t("Kring");
    case Kolom::Verplaats: return RTF_LINKS + t("Ver.plaats");
    case Kolom::Woonplaats: return RTF_LINKS + t("Woonplaats");
    case Kolom::Landcode: return RTF_LINKS + t("Nat.");
    case Kolom::Landnaam: return RTF_LINKS + t("Land v. herkomst");
    case Kolom::Vlag: return RTF_LINKS + t("");
    // The score caption is whatever grid row 0 shows in that score column.
    case Kolom::Punten: return RTF_RECHTS + grid.TextMatrix(0, kolommen.a[size_t(c.k)]);
    default: return {};
    }
}

// Holds one grid row: its index, the entry number, the entry's Tab-separated record, and the rider
// and horse texts the caller has already put together.
struct Invoer {
    const FlexGrid& grid;
    int rij = 0;
    int32_t inr = 0;
    QString record;
    QString ruiter;
    QString paard;

    QString cel(int16_t kolom) const { return grid.TextMatrix(rij, kolom); }
    QString veld(const char* sleutel) const { return haal_veld(QString::fromLatin1(sleutel), record, TAB); }
};

// Values come from three places: the grid cells of the row, fields of the record, and lookups by
// entry number.
QString inhoud(const Lijstcel& c, const Invoer& in)
{
    const auto& k = kolommen;
    switch (c.soort) {
    case Kolom::Hnr: return RTF_RECHTS + bepaal_hoofdstelnummer(in.inr);
    case Kolom::Inr: return RTF_RECHTS + QString::number(in.inr);
    // The combination number is upper-cased and right-aligned, unlike its left-aligned caption.
    case Kolom::Comb: return RTF_RECHTS + in.veld("co").toUpper();
    case Kolom::Ruiter: return RTF_LINKS + in.ruiter;
    case Kolom::Paard: return RTF_LINKS + in.paard;
    case Kolom::Geslacht: return RTF_MIDDEN + in.veld("di_gs");
    case Kolom::Leeftijd:
        // The age is worked out from the trimmed birth-date field and today's date, which is
        // passed as d-M-yyyy text.
        return RTF_RECHTS + leeftijd_per_kalenderjaar(trim_blanks(in.veld("di_gb")),
                                                      nu().date().toString(QStringLiteral("d-M-yyyy")));
    case Kolom::Vader: return RTF_LINKS + in.cel(k.vader);
    case Kolom::Klasse: return RTF_MIDDEN + in.cel(k.klasse);
    case Kolom::Categorie: return RTF_MIDDEN + in.cel(k.categorie);
    case Kolom::Lcat: return RTF_MIDDEN + in.cel(k.lcat);
    case Kolom::Hoogte: return RTF_MIDDEN + in.cel(k.hoogte);
    case Kolom::RubriekID: return RTF_MIDDEN + in.veld("rub");
    case Kolom::Factuur:
        // "V" appears only when the entry number is at least 1 and the remaining-amount cell is
        // empty. For example, entry 12 with an empty cell shows V, while entry 0 shows nothing.
        return RTF_MIDDEN + (in.inr >= 1 && in.cel(k.restbedrag).isEmpty() ? QStringLiteral("V") : QString());
    case Kolom::Spoor: return RTF_RECHTS + spoorbreedte_tekst(in.inr);
    case Kolom::Proef:
        // Dressage schedules take the test id of the line; other disciplines go through
        // proefid_rubriek_of_rooster. Both get the entry number narrowed to int16_t.
        return RTF_RECHTS + (is_dressuurdiscipline(roosterinfo.rdis)
                                 ? proefid_van_regel(int16_t(in.inr))
                                 : codeRoosterregels::proefid_rubriek_of_rooster(int16_t(in.inr)));
    case Kolom::Vereniging: return RTF_LINKS + in.cel(k.vereniging);
    case Kolom::Kring: return RTF_LINKS + in.veld("kr");
    case Kolom::Verplaats: return RTF_LINKS + trim_blanks(in.veld("ve_pl"));
    case Kolom::Woonplaats: return RTF_LINKS + in.veld("wp");
    case Kolom::Landcode: return RTF_LINKS + Landen::land_afkorting(in.veld("ld"));
    case Kolom::Landnaam: return RTF_LINKS + Landen::land_voluit(in.veld("ld"));
    // The cell holds only the flag marker; `rtf_tabelrij_schrijven` puts the picture group in its
    // place after escaping.
    case Kolom::Vlag: return RTF_LINKS + RTF_VLAG;
    case Kolom::Punten: return RTF_RECHTS + in.cel(k.a[size_t(c.k)]);
    default: return {};
    }
}

// The second line of an entry or of the caption: empty cells but for rider and horse.
QString tweede_regel(const std::vector<Lijstcel>& cellen, const QString& ruiter, const QString& paard, bool blanco)
{
    // The start list has no judge cells, so the judge callback always gives empty text.
    return codeRTF::tweede_regel(cellen, ruiter, paard, blanco, [](int) { return QString(); });
}

void schrijf_regel(RTFbestand& bestand, const QString& rij, bool koprij, int16_t regelnummer, const QString& vlag,
                   const QString& vet)
{
    // "startlijst" chooses the start-list margins, and juryscores false leaves the back-number
    // width out of the definition.
    rtf_tabelrij_schrijven(bestand, rij, QStringLiteral("startlijst"), false, koprij, regelnummer, vlag, vet);
}

void kopregels(RTFbestand& bestand, const FlexGrid& grid, const std::vector<Lijstcel>& cellen)
{
    const auto& v = publicatie_instellingen;
    const QString vet = QStringLiteral("\\b");
    // With two-line rows the horse caption is the horse-and-studbook caption; otherwise it is the
    // horse caption in grid row 0.
    const QString paard = v.algemeen_dubbeleregels ? codeCelteksten::celtekst_paard_stamboek_kop(false)
                                                   : grid.TextMatrix(0, kolommen.paard);
    // The first cell is the number caption from grid row 0 with no Tab in front; each listed cell
    // then adds a Tab and its text.
    QString rij = RTF_RECHTS + grid.TextMatrix(0, kolommen.nr);
    for (const Lijstcel& c : cellen)
        rtf_celtekst(rij, kop(c, grid, t("Ruiter"), paard), false);
    // The caption row is passed as koprij, which gets it shaded when the setting asks for that. It
    // is always bold.
    schrijf_regel(bestand, rij, true, 1, {}, vet);
    if (!v.algemeen_dubbeleregels)
        return;
    const QString ruiter2 = RTF_KLEIN + codeCelteksten::celtekst_eigenaar_fokker_kop(false) + RTF_GROOT;
    const QString paard2 = RTF_KLEIN + codeCelteksten::celtekst_dier_kop(false) + RTF_GROOT;
    // The second caption line is bold only when the first-line-bold setting is off.
    schrijf_regel(bestand, tweede_regel(cellen, ruiter2, paard2, false), true, 2, {},
                  v.algemeen_eersteregelbold ? QString() : vet);
}

} // namespace

void naarRTFbestand_startlijstrij(RTFbestand& bestand, const FlexGrid& grid, int16_t rij, bool hc)
{
    const auto& v = publicatie_instellingen;
    const std::vector<Lijstcel> cellen = kolommen_van_de_lijst();
    // Row 0 is the caption; no entry data is read for it.
    if (rij == 0) {
        kopregels(bestand, grid, cellen);
        return;
    }

    Invoer in{grid, rij, 0, {}, {}, {}};
    const QString inr_cel = in.cel(kolommen.inr);
    in.inr = conv::text_to_int32(inr_cel);
    // An entry number outside the records leaves the record empty.
    if (in.inr >= 0 && in.inr <= MAX_INSCHRIJVINGEN)
        in.record = regelrecords[size_t(in.inr)];
    // An entry's first line is bold only when both two-line rows and first-line bold are set.
    const QString vet = v.algemeen_dubbeleregels && v.algemeen_eersteregelbold ? QStringLiteral("\\b") : QString();
    // For a rider cell starting with '*', and only while the setting for entries without a start
    // card is off, every cell after the number is written empty. The number cell is not passed
    // through rtf_celtekst, so it still shows.
    const bool blanco = in.cel(kolommen.ruiter).startsWith(u'*') && !v.deelnemerszonderstartkaart;
    // A row whose entry cell reads "P" (in either case) gets only the rider cell text: no HC
    // prefix and no horse.
    if (inr_cel.compare(u"P", Qt::CaseInsensitive) == 0) {
        in.ruiter = in.cel(kolommen.ruiter);
    } else {
        in.ruiter = (hc ? QStringLiteral("(HC) ") : QString()) + in.cel(kolommen.ruiter);
        in.paard = v.algemeen_dubbeleregels ? codeCelteksten::celtekst_paard_stamboek(in.record, false) : in.veld("pa");
    }

    QString tekst = RTF_RECHTS + in.cel(kolommen.nr);
    QString vlag;
    for (const Lijstcel& c : cellen) {
        // The flag picture is looked up only when a flag column is listed; otherwise `vlag` stays
        // empty.
        if (c.soort == Kolom::Vlag)
            vlag = rtf_vlag(Landen::land_afkorting(in.veld("ld")));
        rtf_celtekst(tekst, inhoud(c, in), blanco);
    }
    schrijf_regel(bestand, tekst, false, 1, vlag, vet);
    if (!v.algemeen_dubbeleregels)
        return;
    const QString ruiter2 = RTF_KLEIN + codeCelteksten::celtekst_eigenaar_fokker(in.record, false) + RTF_GROOT;
    const QString paard2 = RTF_KLEIN + codeCelteksten::celtekst_dier(in.record, false) + RTF_GROOT;
    // The second line is never bold.
    schrijf_regel(bestand, tweede_regel(cellen, ruiter2, paard2, blanco), false, 2, vlag, {});
}

void startlijst_naar_RTF(RTFbestand& bestand, const FlexGrid& grid)
{
    const Zandloper zandloper;
    const auto& v = publicatie_instellingen;
    const auto& info = roosterinfo;
    // A flag file read for this document is not read again for the next row of the same country.
    vergeet_rtf_vlaggen();

    // The header uses rkop unless it is blank after trimming, and then roms.
    const QString kop = lijstkop(trim_blanks(info.rkop).isEmpty() ? info.roms : info.rkop);
    rtf_tekstblok(bestand, kop);

    rtf_jury(info, bestand);
    rtf_schrijvers(info, bestand);
    rtf_toezichthouder(info, bestand);
    rtf_proeven(bestand);

    for (int r = 0; r < grid.Rows(); ++r) {
        // Row 0 is always written, so the caption stays even when only the selection is printed.
        if (r != 0 && v.alleen_selectie && !codeRoosterregels::regel_in_selectie(int16_t(r)))
            continue;
        // `hc` is set when the row's HC cell has any text.
        naarRTFbestand_startlijstrij(bestand, grid, int16_t(r), !grid.TextMatrix(r, kolommen.hc).isEmpty());
    }

    // \pard ends the table's paragraph settings, so the footer is not read as part of the last
    // row.
    bestand.schrijf(QStringLiteral("\\pard"));
    rtf_par(bestand, 1);
    rtf_tekstblok(bestand, info.rvoet);
    // The signature lines are written only for a jury score sheet.
    if (v.jurykladlijst)
        rtf_ondertekening(bestand);
}

} // namespace codeRTF
