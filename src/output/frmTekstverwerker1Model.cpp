/*
 * Model of the output options dialog for start lists and results sent to the printer, a word
 * processor, HTML or Excel. Two tables pair each tick box with its Dutch caption and its flag in
 * tPublicatieInstellingen, so construction, loading, translation and saving loop over the same
 * list. Form_Load reads uitvoersoort to choose the captions, the boxes and frames that apply
 * (marked by Tag "true"/"false") and the option groups, loads the ticks from
 * publicatie_instellingen, and lays out the rows through schik_velden. vul_publicatie_instellingen
 * writes the dialog back into a record: the global settings on OK, or a copy saved to file by the
 * save button. geannuleerd stays true unless OK is pressed.
 */
#include "output/frmTekstverwerker1Model.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarBestandsfout.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarPublicatieInstellingenBestand.h"
#include "core/codeHippodarVertaal.h"
#include "output/Opmaakdiensten.h"
#include "output/Uitvoeropties.h"
#include "platform/Printer.h"
#include "platform/Ui.h"

#include <algorithm>

using Uitvoeropties::uitvoersoort;
using M = frmTekstverwerker1Model;
using P = tPublicatieInstellingen;

namespace {

// The height of one row of boxes. The scroll steps use it, and the scroll maximum is rounded down
// to a whole number of rows; for example, a 4650 overflow gives 18 rows, which is 4590.
constexpr int RIJHOOGTE = 255;

// Member pointers let one table entry both set the box and read or write its settings flag.
struct Veldvak {
    const char* naam;
    Vinkvak M::*vak;
    const char* bijschrift; // the Dutch design caption
    bool P::*veld;
    // Only entries marked this way get their captions replaced by vertaal; the others keep the
    // Dutch text.
    bool vertaald; // the caption follows the output vocabulary
};

// No entry here is translated, so the upper row always shows its Dutch captions.
const Veldvak bovenste_rij_tabel[] = {
    {"chkVermeldAanvangstijd", &M::chkVermeldAanvangstijd, "Datum en aanvangstijd", &P::aanvangstijdvermeldenvlag, false},
    {"chkVermeldParcoursverkennen", &M::chkVermeldParcoursverkennen, "Parcoursverkennen", &P::parcoursverkennenvermeldenvlag, false},
    {"chkVermeldJuryleden", &M::chkVermeldJuryleden, "Juryleden", &P::juryledenvermeldenvlag, false},
    {"chkVermeldSchrijvers", &M::chkVermeldSchrijvers, "Schrijvers", &P::schrijversvermeldenvlag, false},
    {"chkVermeldProeven", &M::chkVermeldProeven, "Proeven", &P::proevenvermeldenvlag, false},
    {"chkVermeldNotitiesSecretariaat", &M::chkVermeldNotitiesSecretariaat, "Notities secretariaat", &P::notitiessecretariaatvlag, false},
};

// The panel's boxes but the free fields. The category box also stands for the age category.
const Veldvak veldtabel[] = {
    {"chkHoofdstel", &M::chkHoofdstel, "Hoofdstelnummer", &P::hoofdstelkolomvlag, false},
    {"chkRugnummer", &M::chkRugnummer, "Rugnummer", &P::rugnummerkolomvlag, false},
    {"chkInschrijf", &M::chkInschrijf, "Inschrijfnummer", &P::inschrijfkolomvlag, false},
    {"chkCombinatie", &M::chkCombinatie, "Combinatienummer/Spannummer", &P::combinatiekolomvlag, true},
    {"chkRuiterNaam", &M::chkRuiterNaam, "Ruiter", &P::ruiternaamkolomvlag, true},
    {"chkRuiterKNHSnummer", &M::chkRuiterKNHSnummer, "Ruiter VAVU-nummer", &P::ruiterknhsnummerkolomvlag, false},
    {"chkDierNaam", &M::chkDierNaam, "Paard", &P::diernaamkolomvlag, true},
    {"chkDierGeslacht", &M::chkDierGeslacht, "Geslacht", &P::diergeslachtkolomvlag, true},
    {"chkDierLeeftijd", &M::chkDierLeeftijd, "Leeftijd", &P::dierleeftijdkolomvlag, true},
    {"chkDierVader", &M::chkDierVader, "Vader", &P::diervaderkolomvlag, true},
    {"chkDierEigenaar", &M::chkDierEigenaar, "Eigenaar", &P::diereigenaarkolomvlag, true},
    {"chkDierFokker", &M::chkDierFokker, "Fokker", &P::dierfokkerkolomvlag, true},
    {"chkDierStamboek", &M::chkDierStamboek, "Stamboek", &P::dierstamboekkolomvlag, true},
    {"chkDierKleur", &M::chkDierKleur, "Kleur", &P::dierkleurkolomvlag, true},
    {"chkDierJaar", &M::chkDierJaar, "Jaar", &P::dierjaarkolomvlag, true},
    {"chkDierVadervanmoeder", &M::chkDierVadervanmoeder, "VaderVanMoeder", &P::diervadermoederkolomvlag, true},
    {"chkDierFEInummer", &M::chkDierFEInummer, "UELN", &P::dierfeinummerkolomvlag, false},
    {"chkDierChipnummer", &M::chkDierChipnummer, "Chipnummer", &P::dierchipnummerkolomvlag, true},
    {"chkKlasse", &M::chkKlasse, "Klasse", &P::klassekolomvlag, true},
    {"chkCategorie", &M::chkCategorie, "Categorie", &P::categoriekolomvlag, true},
    {"chkHoogte", &M::chkHoogte, "Hoogte", &P::hoogtekolomvlag, true},
    {"chkRubriekID", &M::chkRubriekID, "RubriekID", &P::rubriekidkolomvlag, false},
    {"chkFactuurVoldaan", &M::chkFactuurVoldaan, "Factuur voldaan", &P::factuurvoldaankolomvlag, false},
    {"chkSpoorbreedte", &M::chkSpoorbreedte, "Hindernis-/spoorbreedte", &P::spoorbreedtekolomvlag, false},
    {"chkProefnummer", &M::chkProefnummer, "Proefnummer / 1e, 2e parcours", &P::proefnummerkolomvlag, false},
    {"chkVereniging", &M::chkVereniging, "Vereniging", &P::verenigingkolomvlag, true},
    {"chkKring", &M::chkKring, "Kring", &P::kringkolomvlag, false},
    {"chkVerPlaats", &M::chkVerPlaats, "Verenigingsplaats", &P::verplaatskolomvlag, false},
    {"chkWoonplaats", &M::chkWoonplaats, "Woonplaats", &P::woonplaatskolomvlag, true},
    {"chkLandAfkorting", &M::chkLandAfkorting, "Land v. herkomst afkorting", &P::landafkortingkolomvlag, false},
    {"chkLandVoluit", &M::chkLandVoluit, "Land v. herkomst voluit", &P::landvoluitkolomvlag, false},
    {"chkLandVlag", &M::chkLandVlag, "Land v. herkomst vlag", &P::landvlagkolomvlag, false},
    {"chkToonJuryScores", &M::chkToonJuryScores, "Individuele scores per jury (dressuur)", &P::toonjuryscoreskolomvlag, false},
    {"chkToonJuryRangordes", &M::chkToonJuryRangordes, "Rangorde per jury (dressuur)", &P::toonjuryrangordeskolomvlag, false},
    {"chkZuiverheid", &M::chkZuiverheid, "Ex aequo scores 1/2/3 (dressuur)", &P::zuiverheidkolomvlag, false},
    {"chkPrijzengeld", &M::chkPrijzengeld, "Prijzengeld", &P::prijzengeldkolomvlag, false},
};

// Elsewhere, any kind that is not a start list is treated as a result kind.
bool is_startlijst(const QString& soort)
{
    return soort == u"afdruk_startlijst" || soort == u"tekstverwerker_startlijst";
}

bool is_uitslag(const QString& soort)
{
    return soort == u"afdruk_uitslag" || soort == u"tekstverwerker_uitslag" || soort == u"html_uitslag"
        || soort == u"xls_uitslag";
}

bool is_printer(const QString& soort)
{
    return soort == u"afdruk_startlijst" || soort == u"afdruk_uitslag";
}

bool is_tekstverwerker(const QString& soort)
{
    return soort == u"tekstverwerker_startlijst" || soort == u"tekstverwerker_uitslag";
}

// Makes an option group behave like radio buttons: clears all, then sets one. An index at or past
// N leaves the whole group unset.
template <size_t N>
void kies(std::array<bool, N>& groep, size_t index)
{
    groep.fill(false);
    if (index < N)
        groep[index] = true;
}

} // namespace

frmTekstverwerker1Model::frmTekstverwerker1Model()
{
    // Both tables give the boxes their Dutch captions first; vertaal_veldbijschriften later
    // replaces the translated ones.
    for (const Veldvak& v : bovenste_rij_tabel)
        (this->*v.vak).Caption = QString::fromUtf8(v.bijschrift);
    for (const Veldvak& v : veldtabel)
        (this->*v.vak).Caption = QString::fromUtf8(v.bijschrift);
    // Rider and horse start ticked, and Form_Load never reloads them, so they stay ticked.
    chkRuiterNaam.Value = 1;
    chkDierNaam.Value = 1;
    chkKring.Top = 4065;
}

std::vector<M::Benoemd> frmTekstverwerker1Model::bovenste_rij()
{
    std::vector<Benoemd> vakken;
    for (const Veldvak& v : bovenste_rij_tabel)
        vakken.push_back({QString::fromLatin1(v.naam), &(this->*v.vak)});
    return vakken;
}

std::vector<M::Benoemd> frmTekstverwerker1Model::panelvakken()
{
    std::vector<Benoemd> vakken;
    for (const Veldvak& v : veldtabel)
        vakken.push_back({QString::fromLatin1(v.naam), &(this->*v.vak)});
    // The free fields use indexes 1 and 2; index 0 is never listed.
    vakken.push_back({QStringLiteral("chkVrijVeld1"), &chkVrijVeld[1]});
    vakken.push_back({QStringLiteral("chkVrijVeld2"), &chkVrijVeld[2]});
    return vakken;
}

void frmTekstverwerker1Model::Form_Load()
{
    using namespace codeHippodar;
    // The wheel registration comes first; the window does it before it runs this load.
    vertaal_veldbijschriften();
    const Zandloper zandloper;

    picContainer_Top = 0;
    picContainer_Height = 7650;
    VScroll1.Min = 0;
    // A first maximum; schik_velden recomputes it from the real number of rows.
    VScroll1.Max = (picContainer_Height - picHoofdcontainer_Height) / RIJHOOGTE * RIJHOOGTE;
    VScroll1.Value = 0;
    VScroll1.SmallChange = RIJHOOGTE;
    VScroll1.LargeChange = 10 * RIJHOOGTE;

    // Rider and horse are always included and cannot be unticked.
    chkRuiterNaam.Enabled = false;
    chkDierNaam.Enabled = false;
    Kader* const kaders[] = {&frameCombinatiesMetAsterisk, &frameCombinatiesMetHC, &frameAantalCombinaties,
                             &framePrinterinstelling, &framePapierstand};
    for (Kader* kader : kaders)
        kader->Visible = false;

    const QString& soort = uitvoersoort;
    const QString standaardtekst =
        QStringLiteral("Geef aan welke informatie (naast ruiter en paard) moet worden weergegeven.");
    lblToelichting = standaardtekst;
    // Every kind starts with the default explanation; only the printed start list and the Excel
    // result change it.
    if (soort == u"afdruk_startlijst") {
        Caption = QStringLiteral("Startlijst | Afdrukken");
        lblToelichting = QStringLiteral("Vink aan welke extra informatie naar de printer moet.");
    } else if (soort == u"afdruk_uitslag") {
        Caption = QStringLiteral("Uitslag | Afdrukken");
    } else if (soort == u"tekstverwerker_uitslag") {
        Caption = QStringLiteral("Uitslag | Naar Tekstverwerker");
    } else if (soort == u"html_uitslag") {
        Caption = QStringLiteral("Uitslag | Opslaan als HTML");
    } else if (soort == u"xls_uitslag") {
        Caption = QStringLiteral("Uitslag | Naar Excel [XLS]");
        lblToelichting = standaardtekst
            + QStringLiteral("\r\nTIP: Gebruik de menukeuze 'Bestand | Uitslagen | Naar Excel' als er meerdere "
                             "roosters geselecteerd moeten worden.");
    }

    btnSavePublicatieInstellingen = {QStringLiteral("Gebruik deze instellingen voor het uploaden van ..."), false};
    // The pair's second value is true only for html_uitslag.
    if (soort == u"html_uitslag")
        btnSavePublicatieInstellingen = {
            QStringLiteral("Gebruik deze instellingen voor het uploaden van html-uitslagen"), true};

    if (is_startlijst(soort))
        btnOpmaak.Caption = QStringLiteral("Startlijst");
    else if (soort == u"html_uitslag" || soort == u"afdruk_uitslag" || soort == u"tekstverwerker_uitslag")
        btnOpmaak.Caption = QStringLiteral("Uitslag");

    // Notes from the secretariat apply only to word processor results.
    const bool notities = soort == u"tekstverwerker_uitslag";
    chkVermeldNotitiesSecretariaat.Enabled = notities;
    chkVermeldNotitiesSecretariaat.Tag = notities ? QStringLiteral("true") : QStringLiteral("false");

    // These two boxes never apply. Tag "false" gets their ticks cleared below and keeps
    // schik_velden from giving them a row.
    for (Vinkvak* vak : {&chkRuiterKNHSnummer, &chkFactuurVoldaan}) {
        vak->Visible = false;
        vak->Tag = QStringLiteral("false");
    }
    // The region box is laid out like the club box, so the tick the outputs use can be seen.
    chkKring.Tag = QStringLiteral("true");

    // Judges' scores, judges' rankings, ex aequo and prize money apply to every kind except start
    // lists.
    const bool uitslag = !is_startlijst(soort);
    for (Vinkvak* vak : {&chkToonJuryScores, &chkToonJuryRangordes, &chkZuiverheid, &chkPrijzengeld}) {
        vak->Visible = uitslag;
        vak->Tag = uitslag ? QStringLiteral("true") : QStringLiteral("false");
    }
    const bool vrije_velden = soort == u"html_uitslag";
    for (int i : {1, 2}) {
        chkVrijVeld[i].Visible = vrije_velden;
        chkVrijVeld[i].Tag = vrije_velden ? QStringLiteral("true") : QStringLiteral("false");
    }

    // Only the applicable frames are stacked at x 5760, from 1200 down with a 120 gap. Example:
    // heights 600 and 900 give tops 1200 and 1920.
    const struct {
        Kader* kader;
        bool geldt;
    } kolom[] = {
        {&frameCombinatiesMetAsterisk, is_startlijst(soort)},
        {&frameCombinatiesMetHC, is_uitslag(soort)},
        {&frameAantalCombinaties,
         soort == u"afdruk_uitslag" || soort == u"tekstverwerker_uitslag" || soort == u"html_uitslag"},
        {&framePrinterinstelling, is_printer(soort)},
        {&framePapierstand, is_tekstverwerker(soort)},
    };
    int boven = 1200;
    for (const auto& k : kolom) {
        if (!k.geldt)
            continue;
        k.kader->Left = 5760;
        k.kader->Top = boven;
        k.kader->Visible = true;
        boven += k.kader->Height + 120;
    }

    const tPublicatieInstellingen& p = publicatie_instellingen;
    // Loading only adds ticks; a false flag leaves the box as it is.
    for (const Veldvak& v : bovenste_rij_tabel)
        if (p.*v.veld)
            (this->*v.vak).Value = 1;
    for (const Veldvak& v : veldtabel)
        if (v.vak != &M::chkRuiterNaam && v.vak != &M::chkDierNaam && p.*v.veld)
            (this->*v.vak).Value = 1;
    for (int i : {1, 2})
        if (p.vrijveldkolomvlag[size_t(i)])
            chkVrijVeld[i].Value = 1;

    // Per-judge rankings can be chosen only while per-judge scores are ticked.
    chkToonJuryRangordes.Enabled = chkToonJuryScores.Value == 1;

    // Boxes that do not apply are unticked even when stored as ticked, so saving writes false for
    // them.
    for (Vinkvak* vak : {&chkVermeldNotitiesSecretariaat, &chkRuiterKNHSnummer, &chkFactuurVoldaan, &chkVrijVeld[1],
                         &chkVrijVeld[2], &chkKring})
        if (vak->Tag == u"false")
            vak->Value = 0;

    // Index 0 means entries without a start card; index 1 is the other choice.
    kies(optAsterisk, p.deelnemerszonderstartkaart ? 0 : 1);
    // HTML follows the stored HC choice, other results are fixed at index 0, and start lists leave
    // the group as it is.
    if (soort == u"html_uitslag")
        kies(optHC, p.deelnemersmethc ? 0 : 1);
    else if (is_uitslag(soort))
        kies(optHC, 0);

    // Any stored value other than "portrait" selects landscape, index 1, in both the printer and
    // the word processor group.
    const size_t stand = p.papierstand == u"portrait" ? 0 : 1;
    kies(optPapierStand, stand);
    kies(optPrinterStand, stand);

    // A stored value outside the options selects none, so OK keeps it.
    kies(optUitslagCombinaties, p.uitslag_combinatiesvlag >= 0 ? size_t(p.uitslag_combinatiesvlag) : 7);

    // Index 1 means double lines; the same index chooses the layout.
    kies(optAantalRegels, p.algemeen_dubbeleregels ? 1 : 0);
    schik_velden(p.algemeen_dubbeleregels ? 1 : 0);

    for (int i : {1, 2}) {
        QString& omschrijving = vrijveld_omschrijving[size_t(i)];
        // An empty description becomes "Vrij veld 1" or "Vrij veld 2" and is kept in
        // vrijveld_omschrijving.
        if (omschrijving.trimmed().isEmpty())
            omschrijving = QStringLiteral("Vrij veld %1").arg(i);
        chkVrijVeld[i].Caption = omschrijving;
    }

    // Stays set until OK; the format buttons set it again.
    geannuleerd = true;
}

void frmTekstverwerker1Model::schik_velden(int16_t regels)
{
    // Starts at -1, so the first placed box gets row 0, at Top 0.
    int rij = -1;
    auto plaats = [&rij](Vinkvak& vak, int x, bool eigen_rij = true) {
        // With eigen_rij false the box shares the previous row. The x offsets 240, 1440 and 2880
        // indent a box or place it in a second or third column.
        if (eigen_rij)
            ++rij;
        vak.Left = x;
        vak.Top = RIJHOOGTE * rij;
    };
    // A box that applies to some kinds only gets a row when it applies.
    auto plaats_als_van_toepassing = [&](Vinkvak& vak, int x) {
        if (vak.Tag == u"true")
            plaats(vak, x);
    };
    auto plaats_vanaf_klasse = [&] {
        for (Vinkvak* vak : {&chkKlasse, &chkCategorie, &chkHoogte, &chkRubriekID})
            plaats(*vak, 0);
        plaats_als_van_toepassing(chkFactuurVoldaan, 0);
        for (Vinkvak* vak : {&chkSpoorbreedte, &chkProefnummer, &chkVereniging})
            plaats(*vak, 0);
        plaats_als_van_toepassing(chkKring, 0);
        for (Vinkvak* vak : {&chkVerPlaats, &chkWoonplaats, &chkLandAfkorting, &chkLandVoluit, &chkLandVlag})
            plaats(*vak, 0);
        plaats_als_van_toepassing(chkToonJuryScores, 0);
        plaats_als_van_toepassing(chkToonJuryRangordes, 240);
        plaats_als_van_toepassing(chkZuiverheid, 0);
        plaats_als_van_toepassing(chkPrijzengeld, 0);
        plaats_als_van_toepassing(chkVrijVeld[1], 0);
        plaats_als_van_toepassing(chkVrijVeld[2], 0);
    };
    Vinkvak* const diervakken[] = {&chkDierEigenaar, &chkDierFokker, &chkDierChipnummer, &chkDierKleur,
                                   &chkDierJaar, &chkDierVadervanmoeder, &chkDierStamboek, &chkDierFEInummer};

    // With one line the horse details are hidden. With two lines they sit beside and below the
    // horse and rider boxes, and are shown afterwards.
    if (regels == 0) {
        for (Vinkvak* vak : diervakken)
            vak->Visible = false;
        for (Vinkvak* vak : {&chkHoofdstel, &chkRugnummer, &chkInschrijf, &chkCombinatie, &chkRuiterNaam})
            plaats(*vak, 0);
        plaats_als_van_toepassing(chkRuiterKNHSnummer, 0);
        for (Vinkvak* vak : {&chkDierNaam, &chkDierGeslacht, &chkDierLeeftijd, &chkDierVader})
            plaats(*vak, 0);
        plaats_vanaf_klasse();
    } else if (regels == 1) {
        for (Vinkvak* vak : {&chkHoofdstel, &chkRugnummer, &chkInschrijf, &chkCombinatie, &chkRuiterNaam})
            plaats(*vak, 0);
        plaats(chkDierEigenaar, 240);
        plaats(chkDierFokker, 1440, false);
        plaats_als_van_toepassing(chkRuiterKNHSnummer, 0);
        plaats(chkDierNaam, 0);
        plaats(chkDierStamboek, 1440, false);
        plaats(chkDierGeslacht, 240);
        plaats(chkDierKleur, 1440, false);
        plaats(chkDierJaar, 2880, false);
        plaats(chkDierLeeftijd, 240);
        plaats(chkDierVader, 1440, false);
        plaats(chkDierVadervanmoeder, 2880, false);
        plaats(chkDierFEInummer, 240);
        plaats(chkDierChipnummer, 1440, false);
        plaats_vanaf_klasse();
        for (Vinkvak* vak : diervakken)
            vak->Visible = true;
    }

    // One empty row below the last.
    picContainer_Height = (rij + 2) * RIJHOOGTE;
    // The height is the last row plus one empty row; for example, last row 20 gives 22 × 255 =
    // 5610. When that fits in the visible area, scrolling is turned off and the container sits at
    // the top.
    if (picContainer_Height < picHoofdcontainer_Height) {
        picContainer_Top = 0;
        VScroll1.Enabled = false;
        VScroll1.Value = 0;
        VScroll1.Max = 0;
    } else {
        VScroll1.Max = (picContainer_Height - picHoofdcontainer_Height) / RIJHOOGTE * RIJHOOGTE;
        // When fewer rows lower the maximum, the value is clamped and VScroll1_Change moves the
        // container to match.
        if (VScroll1.Value > VScroll1.Max) {
            VScroll1.Value = VScroll1.Max;
            VScroll1_Change();
        }
        VScroll1.Enabled = true;
    }
    vertaal_veldbijschriften();
}

void frmTekstverwerker1Model::vertaal_veldbijschriften()
{
    for (const Veldvak& v : veldtabel)
        if (v.vertaald)
            (this->*v.vak).Caption = codeHippodar::vertaal(QString::fromUtf8(v.bijschrift));
}

void frmTekstverwerker1Model::vul_publicatie_instellingen(tPublicatieInstellingen& record) const
{
    // Every box in both tables writes its flag, so a hidden or unticked box writes false.
    for (const Veldvak& v : bovenste_rij_tabel)
        record.*v.veld = (this->*v.vak).Value == 1;
    for (const Veldvak& v : veldtabel)
        record.*v.veld = (this->*v.vak).Value == 1;
    // The age category flag follows the category box.
    record.lcategoriekolomvlag = chkCategorie.Value == 1;
    record.vrijveldkolomvlag[1] = chkVrijVeld[1].Value == 1;
    record.vrijveldkolomvlag[2] = chkVrijVeld[2].Value == 1;
    record.deelnemerszonderstartkaart = optAsterisk[0];
    record.deelnemersmethc = optHC[0];

    const QString& soort = uitvoersoort;
    // Only printer kinds set the printer orientation (1 portrait, 2 landscape); kinds other than
    // printer or word processor keep the stored paper orientation.
    if (is_printer(soort)) {
        record.papierstand = optPrinterStand[0] ? QStringLiteral("portrait") : QStringLiteral("landscape");
        printer().Orientation = optPrinterStand[0] ? 1 : 2;
    } else if (is_tekstverwerker(soort)) {
        record.papierstand = optPapierStand[0] ? QStringLiteral("portrait") : QStringLiteral("landscape");
    }

    // The last selected index wins. When none is selected, as with an out-of-range stored value,
    // the stored value is kept.
    for (size_t i = 0; i < optUitslagCombinaties.size(); ++i)
        if (optUitslagCombinaties[i])
            record.uitslag_combinatiesvlag = int16_t(i);

    record.algemeen_dubbeleregels = !optAantalRegels[0];

    const int16_t afdrukken = conv::text_to_int16(Text1, record.aantal_afdrukken);
    // The number of copies is clamped to 1..99; for example, 0 gives 1 and 150 gives 99.
    record.aantal_afdrukken = std::clamp<int16_t>(afdrukken, 1, 99);
}

void frmTekstverwerker1Model::btnOK_Click()
{
    // Writes straight into the global settings that the print passes read.
    vul_publicatie_instellingen(codeHippodar::publicatie_instellingen);
    codeHippodar::geannuleerd = false;
}

bool frmTekstverwerker1Model::btnSavePublicatieInstellingen_Click()
{
    using namespace codeHippodar;
    // Works on a copy, so saving changes neither the global settings nor geannuleerd. The copy
    // goes to PublicatieUitslag.ini in the lists folder, and a write error is reported before
    // returning false.
    tPublicatieInstellingen kopie = publicatie_instellingen;
    vul_publicatie_instellingen(kopie);
    const QString pad = paden[PAD_LIJSTEN] + QStringLiteral("PublicatieUitslag.ini");
    const textfile::Result resultaat = schrijf_publicatie_instellingen(kopie, pad);
    if (!resultaat.ok()) {
        meld_fout_bestand_maken(resultaat.number, pad, QString());
        return false;
    }
    return true;
}

void frmTekstverwerker1Model::btnOpmaak_Click(QWidget* eigenaar)
{
    const QString& soort = uitvoersoort;
    // Each kind opens its own format dialog; xls_uitslag opens none.
    if (soort == u"html_uitslag")
        opmaakdiensten().toon_opmaak_html(eigenaar);
    else if (is_startlijst(soort))
        opmaakdiensten().toon_opmaak_startlijst(eigenaar);
    else if (soort == u"afdruk_uitslag" || soort == u"tekstverwerker_uitslag")
        opmaakdiensten().toon_opmaak_uitslag(eigenaar);
    // Only this dialog's own OK may clear it.
    codeHippodar::geannuleerd = true;
}

void frmTekstverwerker1Model::btnOpmaakAlgemeen_Click(QWidget* eigenaar)
{
    opmaakdiensten().toon_opmaak_algemeen(eigenaar);
    // The general format dialog may clear geannuleerd, so it is set again here.
    codeHippodar::geannuleerd = true;
}

void frmTekstverwerker1Model::btnPrinterinstelling_Click(QWidget* eigenaar)
{
    // The option's index maps to the printer setup's orientation values (0 to 1 for portrait, 1 to
    // 2 for landscape). A cancelled setup leaves the choice as it was.
    const int16_t stand = optPrinterStand[0] ? 1 : 2;
    const std::optional<int16_t> gekozen = Ui::instance().printer_setup(eigenaar, stand);
    if (gekozen)
        kies(optPrinterStand, *gekozen == 1 ? 0 : 1);
}

void frmTekstverwerker1Model::chkToonJuryScores_Click()
{
    chkToonJuryRangordes.Enabled = chkToonJuryScores.Value == 1;
}

void frmTekstverwerker1Model::optAantalRegels_Click(int16_t index)
{
    kies(optAantalRegels, size_t(index));
    // Changing the number of lines lays the boxes out again and recomputes the scroll range.
    schik_velden(index);
}

void frmTekstverwerker1Model::VScroll1_Change()
{
    // Scrolling moves the container up by the scroll value.
    picContainer_Top = -VScroll1.Value;
}
