/*
 * Runs the jumping calculator for one entry and one round (actieve_omloop) of the schedule grid.
 * laad_omloop reads the entry from the grid's current row and picks a table kind from the method
 * and jury part. It shows the matching frames and fills the boxes from the entry's TAB-separated
 * scores record. Every box write goes through zet_tekst, which chains the computations: base and
 * penalty time give the end time, the end time gives time faults, and faults and marks give the
 * totals. The obstacle grid feeds the fault and penalty time boxes and locks them while it holds
 * values. Storing rewrites the round's keys, copies two result cells into the schedule grid, and
 * moving to another row or round offers to store first.
 */
#include "calculators/jumping/frmRekenmachineSpringenV5Model.h"

#include "calculators/jumping/frmMinimarathonStraffenModel.h"
#include "core/Conversions.h"
#include "core/MainWindowServices.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarDatums.h"
#include "core/codeHippodarDisciplines.h"
#include "core/codeHippodarMethodeteksten.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarTekstrecords.h"
#include "core/codeHippodarVertaal.h"
#include "core/codeNotatiesSecretariaat.h"
#include "core/codeStringbewerkingen.h"
#include "model/codeCelteksten.h"
#include "model/codeRoosterregels.h"
#include "model/codeRubrieken.h"
#include "model/codeSoortTabel.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "platform/Ui.h"
#include "ranking/codeScoresSpringen.h"
#include "ranking/codeUitgesloten.h"

#include <cmath>

using codeHippodar::actieve_omloop;
using codeHippodar::huidige_inr;
using codeHippodar::huidige_rij;
using codeHippodar::kolommen;

namespace {

const QString TAB = QStringLiteral("\t");

// Set through registreer_notitie_venster; while it is null, btnNotitie_Click leaves the note as it
// is.
frmRekenmachineSpringenV5Model::NotitieVenster notitie_venster = nullptr;

QString trim(const QString& tekst) { return codeStringbewerkingen::trim_blanks(tekst); }

// A box's text as a number: blanks trimmed, a decimal comma read as a point, 0 without a number.
QString als_getal_tekst(const QString& tekst)
{
    QString t = tekst;
    // Example: " 12,5 " becomes "12.5".
    return trim(t.replace(u',', u'.'));
}
// Example: "12,5" gives 12.5.
double waarde(const QString& tekst) { return conv::leading_number(als_getal_tekst(tekst)); }

// Stored values live in a TAB-separated one-line record; a CR LF line break is one blank.
QString zonder_scheidingstekens(const QString& tekst)
{
    // Example: "a\tb" is kept as "a b".
    return codeStringbewerkingen::regeleinden_naar_spatie(tekst).replace(u'\t', u' ');
}

// Removing a round empties its items where they stand; the round comes back at the end, so the
// empty items go, or every store of the same round would leave more of them.
QString zonder_lege_items(const QString& record)
{
    // Example: "x\t\t\ty" becomes "x\ty"; a record of nothing but TABs becomes empty.
    return record.split(TAB, Qt::SkipEmptyParts).join(TAB);
}

bool is_s8(const QString& jurypart)
{
    // Case-insensitive, so "s8-sp" counts too; these codes switch the young horse boxes to the
    // two-box set.
    const QString code = jurypart.toUpper();
    return code == u"S8" || code == u"S8-SP" || code == u"S8-SP-TD";
}

constexpr int32_t lichtgeel = 0xC0FFFF;
constexpr int32_t wit = 0xFFFFFF;
constexpr int32_t groen = 130 + 227 * 256 + 130 * 65536;

// One style criterion row: its name in column 0 and the two fault descriptions left (column 1) and
// right (column 5) of the three tick columns.
struct Criterium {
    const char16_t* naam;
    const char16_t* links;
    const char16_t* rechts;
};

// criteria1 to criteria3 fill style grids 1 to 3, read by row index up to the row counts 5, 4 and
// 2 in richt_stijlgrids_in.
const Criterium criteria1[] = {
    {u"1. Grondtempo en balans", u"te hoog of geen controle", u"te laag of niet constant"},
    {u"2. Afzetmoment", u"te groot", u"te dicht"},
    {u"3. Recht springen", u"springt scheef weg", u"niet in het midden"},
    {u"4. Rijden wendingen/lijnen", u"niet vloeiend gereden", u"niet correct aantal galopsprongen"},
    {u"5. Algehele uitstraling", u"teveel spanning", u"geen ongedwongenhouding en beweging paard"},
};
const Criterium criteria2[] = {
    {u"6. Balans en zit", u"voor de beweging", u"achter de beweging"},
    {u"7. Handhouding", u"onrustige hand", u"tegenwerkende hand"},
    {u"8. Ligging onderbeen", u"onderbeen beweegt", u"hakken zijn niet laagste punt"},
    {u"9. Hulpen", u"niet effectief", u"niet subtiel"},
};
const Criterium criteria3[] = {
    {u"10. Harmonie/Happy horse", u"constante spanning/onrustig/angst", u"af en toe spanning"},
    {u"11. Kleding/Optoming", u"ruiter niet correct gekleed", u"paard niet correct verzorgd/opgetoomd"},
};

// Key prefix of the criteria of grid i.
const char16_t* const stijlsleutel[] = {u"", u"r_wvr", u"r_hez", u"r_alg"};

} // namespace

void frmRekenmachineSpringenV5Model::registreer_notitie_venster(NotitieVenster opener) { notitie_venster = opener; }

frmRekenmachineSpringenV5Model::frmRekenmachineSpringenV5Model(const tSPRINGVARIANT& variant)
    : framePunten(variant.puntenframe), variant_(variant)
{
    if (!variant_.indeling_per_tabelsoort) {
        plaatsing = variant_.vaste_plaatsing;
        Breedte = variant_.vaste_breedte;
        Hoogte = variant_.vaste_hoogte;
    }
}

// ---------------------------------------------------------------------------------------------
// Loading

void frmRekenmachineSpringenV5Model::Form_Load()
{
    Caption = QStringLiteral("Rekenmachine");
    // Help shows only with singlesignin 1, the same condition toon_help_tabel checks.
    btnHelp_Visible = codeHippodar::singlesignin == 1;
    // Any output language other than EN, in any case, gets the Dutch captions.
    const bool engels = codeHippodar::uitvoertaal.toUpper() == u"EN";
    // The fifth code button has no caption, only the tooltip Wissen; btnCode_Click index 4 clears
    // the code.
    btnCode_caption = engels ? std::array<QString, 5>{QStringLiteral("NS"), QStringLiteral("RET"), QStringLiteral("EL"),
                                                      QStringLiteral("DIS"), QString()}
                             : std::array<QString, 5>{QStringLiteral("NG"), QStringLiteral("Vrijw"),
                                                      QStringLiteral("UIT"), QStringLiteral("DIS"), QString()};
    btnCode_tooltip = engels ? std::array<QString, 5>{QStringLiteral("Not Started"), QStringLiteral("Retired"),
                                                      QStringLiteral("Eliminated"), QStringLiteral("Disqualified"),
                                                      QStringLiteral("Wissen")}
                             : std::array<QString, 5>{QStringLiteral("Niet gestart"),
                                                      QStringLiteral("Vrijwillig verlaten"),
                                                      QStringLiteral("Uitgesloten"),
                                                      QStringLiteral("Gediskwalificeerd"), QStringLiteral("Wissen")};
    // The style grids are built before the first round loads, so lees_omloop can tick their cells.
    if (variant_.stijlcriteria)
        richt_stijlgrids_in();
    laad_omloop();
}

void frmRekenmachineSpringenV5Model::richt_stijlgrids_in()
{
    struct Grid {
        const Criterium* criteria;
        int rijen;
    };
    // Row counts match criteria1 to criteria3.
    const Grid grids[] = {{criteria1, 5}, {criteria2, 4}, {criteria3, 2}};
    // Name, left description, three tick columns of 300 each, right description.
    const int breedtes[] = {1860, 1920, 300, 300, 300, 2760};
    // grdStijl is used from index 1; element 0 is not set up here.
    for (int i = 1; i <= 3; ++i) {
        FlexGrid& grid = grdStijl[size_t(i)];
        const Grid& g = grids[i - 1];
        grid.setRows(g.rijen);
        grid.setCols(6);
        grid.setFixedRows(0);
        grid.setFixedCols(0);
        for (int k = 0; k < 6; ++k)
            grid.setColWidth(k, breedtes[k]);
        grid.setColAlignment(0, flex::flexAlignLeftCenter);
        grid.setColAlignment(5, flex::flexAlignLeftCenter);
        grid.setColAlignment(1, flex::flexAlignRightCenter);
        for (int k = 2; k <= 4; ++k)
            grid.setColAlignment(k, flex::flexAlignCenterCenter);
        for (int r = 0; r < g.rijen; ++r) {
            grid.setRowHeight(r, 240);
            grid.setTextMatrix(r, 0, QString::fromUtf16(g.criteria[r].naam));
            grid.setTextMatrix(r, 1, QString::fromUtf16(g.criteria[r].links));
            grid.setTextMatrix(r, 5, QString::fromUtf16(g.criteria[r].rechts));
            for (int k = 0; k < 6; ++k) {
                // Tick columns 2 and 4 are white, the middle tick column 3 is green, and the text
                // columns are light yellow.
                const int32_t kleur = (k == 2 || k == 4) ? wit : k == 3 ? groen : lichtgeel;
                grid.set_cell_format(r, k, flex::CellFormat{kleur, 0, false});
            }
        }
    }
}

void frmRekenmachineSpringenV5Model::richt_hindernisgrid_in()
{
    FlexGrid& grid = gridHindernissen;
    // Four rows (label, penalty points, penalty seconds, note), with column 0 fixed for their
    // captions and 16 obstacle columns after it.
    grid.setRows(4);
    grid.setCols(17);
    grid.setFixedRows(0);
    grid.setFixedCols(1);
    grid.setColWidth(0, 1230);
    for (int k = 1; k <= 16; ++k) {
        grid.setColWidth(k, variant_.kolombreedte_hindernis);
        grid.setColAlignment(k, flex::flexAlignCenterCenter);
    }
    const QString koppen[] = {QStringLiteral("hindernis/straf"), QStringLiteral("strafpunten"),
                              QStringLiteral("strafseconden"), QStringLiteral("toelichting")};
    for (int r = 0; r < 4; ++r)
        grid.setTextMatrix(r, 0, koppen[r]);
    const bool tabel_c = tabelsoort == u"tabel C";
    // Table C counts no penalty points: row 1 gets height 0 and the grid's height drops from 975
    // to 730.
    grid.setRowHeight(1, tabel_c ? 0 : grid.RowHeight(0));
    // The width fits the caption column, 16 obstacle columns and 60 more. Example:
    // kolombreedte_hindernis 435 gives 1230 + 6960 + 60 = 8250.
    plaatsing[QStringLiteral("gridHindernissen")] = QRect(120, 360, 1230 + 16 * variant_.kolombreedte_hindernis + 60,
                                                          tabel_c ? 730 : 975);
    // Starts on the first obstacle's label cell.
    grid.set_current_cell(0, 1);
}

void frmRekenmachineSpringenV5Model::plaats_frames()
{
    const int boven = 1680, tussen = 225;
    const bool stijl = tabelsoort == u"rijstijl";
    // The four mark frames share one rectangle; only one of them is visible for any table kind.
    for (const char* naam : {"frameRijstijl", "framePunten", "frameJongePaarden1", "frameJongePaarden2"})
        plaatsing[QString::fromLatin1(naam)] = QRect(120, boven, 3735, 2175);
    int hindernistop;
    // Style rounds get a tall style frame on the left and stack navigation, faults, times and end
    // total in one column at x 9360, 225 apart. The tops come to 3720, 5640 and 7320, the same top
    // as the obstacle frame.
    if (stijl) {
        const int links = 9360;
        plaatsing[QStringLiteral("frameRijstijl")] = QRect(120, boven, links - tussen - 120, 7320 - tussen - boven);
        const QRect navigatie(links, boven, 2415, 1815);
        const QRect fouten(links, navigatie.bottom() + 1 + tussen, 2415, 1695);
        const QRect tijden(links, fouten.bottom() + 1 + tussen, 2415, 1455);
        plaatsing[QStringLiteral("sevFrameNavigatie")] = navigatie;
        plaatsing[QStringLiteral("frameFouten")] = fouten;
        plaatsing[QStringLiteral("frameTijden")] = tijden;
        plaatsing[QStringLiteral("frameEindTotaal")] = QRect(links, tijden.bottom() + 1 + tussen, 2415, 675);
        plaatsing[QStringLiteral("lblFoutenTotaal")] = QRect(120, 1245, 1200, 255);
        plaatsing[QStringLiteral("txtFoutenTotaal")] = QRect(1440, 1200, 855, 315);
        hindernistop = 7320;
    } else {
        const QRect fouten(120 + 3735 + tussen, boven, 2415, 2175);
        const QRect tijden(fouten.right() + 1 + tussen, boven, 2415, 1455);
        plaatsing[QStringLiteral("frameFouten")] = fouten;
        plaatsing[QStringLiteral("frameTijden")] = tijden;
        plaatsing[QStringLiteral("frameEindTotaal")] = QRect(tijden.left(), 3180, 2415, 675);
        plaatsing[QStringLiteral("sevFrameNavigatie")] = QRect(tijden.right() + 1 + tussen, boven, 2415, 2175);
        plaatsing[QStringLiteral("lblFoutenTotaal")] = QRect(120, 1845, 1200, 255);
        plaatsing[QStringLiteral("txtFoutenTotaal")] = QRect(1440, 1800, 855, 315);
        hindernistop = 4080;
    }
    // Read back from plaatsing, so the two small pictures follow whichever branch placed the
    // frames.
    const QRect tijden = plaatsing[QStringLiteral("frameTijden")];
    const QRect fouten = plaatsing[QStringLiteral("frameFouten")];
    plaatsing[QStringLiteral("picToegestaneTijd")] = QRect(tijden.left() + 1320, tijden.top() - 45, 735, 285);
    plaatsing[QStringLiteral("picStrafpuntenPerSeconden")] = QRect(fouten.left() + 1320, fouten.top() - 45, 735, 285);
    plaatsing[QStringLiteral("frameHindernissen")] = QRect(120, hindernistop, 8415, 1455);
    plaatsing[QStringLiteral("frameCodes")] = QRect(8760, hindernistop, 3015, 1455);
    // The buttons sit 1680 below the obstacle frame's top.
    const int knoppen = hindernistop + 1680;
    plaatsing[QStringLiteral("btnHelp")] = QRect(6840, knoppen, 375, 375);
    plaatsing[QStringLiteral("btnNotitie")] = QRect(7320, knoppen, 1815, 375);
    plaatsing[QStringLiteral("btnOK")] = QRect(9240, knoppen, 1215, 375);
    plaatsing[QStringLiteral("btnCancel")] = QRect(10560, knoppen, 1215, 375);
    // Example for a style round: 7320 + 1680 + 375 + 120 = 9495.
    Hoogte = knoppen + 375 + 120;
    // Both branches end their right column at 9360 + 2415, so one width fits both.
    Breedte = 9360 + 2415 + 120;
}

void frmRekenmachineSpringenV5Model::wis_omloop()
{
    // Every write goes through zet_tekst, so an already empty box does nothing. Once both fault
    // boxes are empty, the chain empties txtFoutenTotaal as well.
    for (int i = 1; i <= 3; ++i) {
        zet_tekst(txtStijl[size_t(i)], {});
        if (variant_.stijlcriteria)
            for (int r = 0; r < grdStijl[size_t(i)].Rows(); ++r)
                for (int k = 2; k <= 4; ++k)
                    grdStijl[size_t(i)].setTextMatrix(r, k, {});
    }
    zet_tekst(txtTipTop, {});
    for (int i = 1; i <= 4; ++i)
        zet_tekst(txtJongePaarden[size_t(i)], {});
    for (int i = 1; i <= 2; ++i)
        zet_tekst(txtJongePaarden2[size_t(i)], {});
    for (Tekstvak* vak : {&txtPunten, &txtSpringFouten, &txtTijdFouten, &txtBasisTijd, &txtStrafTijd, &txtEindTijd})
        zet_tekst(*vak, {});
    lblCode.clear();
    lblCode_code.clear();
    for (int r = 0; r < 4; ++r)
        for (int k = 1; k <= 16; ++k)
            gridHindernissen.setTextMatrix(r, k, {});
    zet_tekst(txtAlgemeneNotitie, {});
    // Totals of the round before would otherwise be stored with this one (style round 1, then the
    // table A round 2 of the young horses).
    for (int i = 1; i <= 3; ++i)
        lblStijlSubtotaal[size_t(i)].clear();
    for (int i = 1; i <= 2; ++i)
        lblJong2Subtotaal[size_t(i)].clear();
    for (Tekstvak* vak : {&txtStijlTotaal, &txtJongSubTotaal, &txtJongTotaal, &txtJong2Totaal, &txtEindTotaal})
        zet_tekst(*vak, {});
}

void frmRekenmachineSpringenV5Model::lees_omloop(const QString& s)
{
    // Keys end in the round number: in round 2, r_wvr is read as r_wvr2.
    const QString r = QString::number(actieve_omloop);
    auto veld = [&](const QString& sleutel) { return codeHippodar::haal_veld(sleutel, s, TAB); };
    auto ronde = [&](const char* code) { return veld(QString::fromLatin1(code) + r); };

    zet_tekst(txtStijl[1], ronde("r_wvr"));
    zet_tekst(txtStijl[2], ronde("r_hez"));
    zet_tekst(txtStijl[3], ronde("r_alg"));
    if (variant_.stijlcriteria) {
        for (int i = 1; i <= 3; ++i) {
            FlexGrid& grid = grdStijl[size_t(i)];
            for (int k = 1; k <= grid.Rows(); ++k) {
                // Tick key: the grid's prefix, the 1-based row, "tt" and the round; row 3 of grid
                // 2 in round 1 is r_hez3tt1. The value lists the ticked columns as digits 1 to 3,
                // so "13" ticks columns 2 and 4.
                const QString vinkjes = veld(QString::fromUtf16(stijlsleutel[i]) + QString::number(k) +
                                             QStringLiteral("tt") + r);
                for (int kolom = 2; kolom <= 4; ++kolom)
                    if (vinkjes.contains(QString::number(kolom - 1)))
                        grid.setTextMatrix(k - 1, kolom, QStringLiteral("x"));
            }
        }
        zet_tekst(txtTipTop, ronde("r_tiptop"));
    }
    // With S8 juries r_jaa and r_jkw fill the two-box set; r_jge and r_jwv are read only for the
    // four-box set.
    if (is_s8(jurypart)) {
        zet_tekst(txtJongePaarden2[1], ronde("r_jaa"));
        zet_tekst(txtJongePaarden2[2], ronde("r_jkw"));
    } else {
        zet_tekst(txtJongePaarden[1], ronde("r_jaa"));
        zet_tekst(txtJongePaarden[2], ronde("r_jkw"));
        zet_tekst(txtJongePaarden[3], ronde("r_jge"));
        zet_tekst(txtJongePaarden[4], ronde("r_jwv"));
    }
    zet_tekst(txtSpringFouten, ronde("r_sprftn"));
    zet_tekst(txtTijdFouten, ronde("r_tijdftn"));
    zet_tekst(txtFoutenTotaal, ronde("r_ftntot"));
    zet_tekst(txtBasisTijd, ronde("r_tijd"));
    zet_tekst(txtStrafTijd, ronde("r_straftijd"));
    zet_tekst(txtEindTijd, ronde("r_eindtijd"));
    zet_tekst(txtPunten, ronde("r_punten"));
    lblCode_code = ronde("r_code");
    lblCode = ronde("r_codetekst");
    for (int i = 1; i <= 16; ++i) {
        // Obstacle keys end in round, underscore and column: r_hinp_2_5 is column 5's label in
        // round 2. Rows 0 to 3 read hinp, hins, hint and hino.
        const QString achter = r + u'_' + QString::number(i);
        gridHindernissen.setTextMatrix(0, i, veld(QStringLiteral("r_hinp_") + achter));
        gridHindernissen.setTextMatrix(1, i, veld(QStringLiteral("r_hins_") + achter));
        gridHindernissen.setTextMatrix(2, i, veld(QStringLiteral("r_hint_") + achter));
        gridHindernissen.setTextMatrix(3, i, veld(QStringLiteral("r_hino_") + achter));
    }
    // The "not" key has no round number, so every round of an entry shares one note.
    zet_tekst(txtAlgemeneNotitie, codeNotatiesSecretariaat::notitie_naar_tekst(veld(QStringLiteral("not"))));

    // Keys of earlier versions win where present.
    const struct {
        const char* code;
        Tekstvak* vak;
    } oud[] = {{"bt", &txtBasisTijd}, {"ss", &txtStrafTijd}, {"et", &txtEindTijd},
               {"sp", &txtSpringFouten}, {"tf", &txtTijdFouten}, {"ft", &txtFoutenTotaal}};
    // Old keys also carry the round number; blank values are skipped so they don't empty a box the
    // new key filled.
    for (const auto& o : oud) {
        const QString w = ronde(o.code);
        if (!trim(w).isEmpty())
            zet_tekst(*o.vak, w);
    }
    const QString tf = ronde("tf"), ft = ronde("ft");
    // When the old tf or ft is present, txtPunten becomes their sum and replaces r_punten: tf 4
    // and ft 8 give 12.
    if (!trim(tf).isEmpty() || !trim(ft).isEmpty())
        zet_tekst(txtPunten, conv::number_text(waarde(tf) + waarde(ft)));
}

void frmRekenmachineSpringenV5Model::laad_omloop()
{
    FlexGrid& rooster = codeHippodar::grdRooster();
    // The entry is the schedule grid's current row, and its inr column gives the entry number;
    // huidige_rij and huidige_inr are the shared codeHippodar values.
    huidige_rij = int16_t(rooster.Row());
    huidige_inr = conv::text_to_int16(rooster.TextMatrix(huidige_rij, kolommen.inr));
    // An entry number outside 0..MAX_INSCHRIJVINGEN reads as an empty record: no animal data and
    // no stored scores.
    const bool inr_geldig = huidige_inr >= 0 && huidige_inr <= codeHippodar::MAX_INSCHRIJVINGEN;
    const QString regelrecord = inr_geldig ? codeHippodar::regelrecords[size_t(huidige_inr)] : QString();

    lblCombinatie = rooster.TextMatrix(huidige_rij, kolommen.ruiter) + QStringLiteral(", ") +
                    rooster.TextMatrix(huidige_rij, kolommen.paard) + QStringLiteral(", ") +
                    rooster.TextMatrix(huidige_rij, kolommen.vereniging);
    lblKlasseCategorie = rooster.TextMatrix(huidige_rij, kolommen.klasse) + u'/' +
                         rooster.TextMatrix(huidige_rij, kolommen.categorie);
    lblDierGegegevens = codeCelteksten::celtekst_dier_rekenmachine(regelrecord);

    // Example: round 2 shows "2e omloop".
    const QString omloop = QString::number(actieve_omloop) + QStringLiteral("e omloop");
    sevFrameNavigatie = omloop;

    manier = codeRoosterregels::manier_van_regel(codeHippodar::roosterinfo.rcom, huidige_inr);
    jurypart = codeRoosterregels::jurypart_van_regel(codeHippodar::roosterinfo.rjpart, huidige_inr);
    // The table letter for this method and round, together with the jury part, gives the table
    // kind that picks frames, captions and computations.
    tabelsoort = codeSoortTabel::tabelsoort_van_letter(codeSoortTabel::soort_tabel(manier, actieve_omloop), jurypart);

    Caption = QStringLiteral("Rekenmachine ") +
              codeHippodar::competitie_omschrijving(manier, codeHippodar::roosterinfo.rmopp, jurypart) +
              QStringLiteral(", ") + omloop;
    const QString disc = discipline();
    // The caption names the table only for disciplines S and MV, and the style table only for S.
    if (tabelsoort == u"tabel A" && (disc == u"S" || disc == u"MV"))
        Caption += QStringLiteral(", Tabel A");
    else if (tabelsoort == u"tabel C" && (disc == u"S" || disc == u"MV"))
        Caption += QStringLiteral(", Tabel C");
    else if (tabelsoort == u"rijstijl" && disc == u"S")
        Caption += QStringLiteral(", Rijstijl");

    // An empty table kind leaves the obstacle frame's caption as it was.
    if (tabelsoort == u"tabel C")
        frameHindernissen = QStringLiteral("Strafseconden per hindernis") + variant_.hindernisframe_achtervoegsel;
    else if (!tabelsoort.isEmpty())
        frameHindernissen =
            QStringLiteral("Strafpunten en strafseconden per hindernis") + variant_.hindernisframe_achtervoegsel;

    // Runs on every load because table C changes row 1's height and the grid's size.
    richt_hindernisgrid_in();
    if (variant_.indeling_per_tabelsoort)
        plaats_frames();

    frameRijstijl_Visible = tabelsoort == u"rijstijl";
    frameJongePaarden1_Visible = tabelsoort == u"jongepaarden 281";
    frameJongePaarden2_Visible = tabelsoort == u"jongepaarden s8";
    framePunten_Visible = tabelsoort == u"punten";
    frameFouten_Visible = !tabelsoort.isEmpty() && tabelsoort != u"tabel C";
    // The end total shows only for the young horse and points kinds; the faults frame shows for
    // every non-empty kind except table C.
    frameEindTotaal_Visible = frameJongePaarden1_Visible || frameJongePaarden2_Visible || framePunten_Visible;
    // Methods 3 and 23 get their own frame and box captions when the variant asks; other methods
    // keep whatever caption framePunten holds.
    if (framePunten_Visible && variant_.puntenframe_per_methode) {
        if (manier == 3) {
            framePunten = QStringLiteral("Punten progressief");
            lblPunten = QStringLiteral("Totaal punten");
        } else if (manier == 23) {
            framePunten = QStringLiteral("Stijlpunten Bixie&Friends");
            lblPunten = QStringLiteral("Totaal stijlpunten");
        }
    }

    // Emptied first, so a round without a valid rubric shows no allowed time or rate, and time
    // faults stay unlocked.
    toegestane_tijd.clear();
    strafpunten_per_seconden.clear();
    const bool rubrieken = codeHippodar::singlesignin == 1;
    if (rubrieken) {
        const int16_t rubriek =
            conv::text_to_int16(codeHippodar::haal_veld(QStringLiteral("rubi"), regelrecord, TAB));
        // The rubric number from the entry's rubi field must lie in 1..MAX_RUBRIEKEN and the round
        // in 1..3 to index the rubric's per-round time (ttd) and rate (sps).
        if (rubriek >= 1 && rubriek <= codeRubrieken::MAX_RUBRIEKEN && actieve_omloop >= 1 && actieve_omloop <= 3) {
            const tRUBRIEK& r = codeRubrieken::rubrieken[size_t(rubriek)];
            toegestane_tijd = trim(QString(r.ttd[size_t(actieve_omloop)]).replace(u',', u'.'));
            strafpunten_per_seconden = trim(QString(r.sps[size_t(actieve_omloop)]).replace(u',', u'.'));
        }
    }
    picToegestaneTijd_Visible = rubrieken;
    picStrafpuntenPerSeconden_Visible = rubrieken;
    lblToegestaneTijd = toegestane_tijd;
    lblStrafpuntenPerSeconden = strafpunten_per_seconden;

    // Computed time faults are locked; a rate whose seconds allow no division computes nothing.
    txtTijdFouten.Locked = !toegestane_tijd.isEmpty() && !strafpunten_per_seconden.isEmpty() &&
                           (!strafpunten_per_seconden.contains(u'/') || tarief_bruikbaar());

    // Emptied before reading, so ticks, which lees_omloop only sets, start from nothing.
    wis_omloop();
    const QString scoresregel = inr_geldig ? codeScoresSpringen::haal_scoresregel(huidige_inr) : QString();
    if (!scoresregel.isEmpty())
        lees_omloop(scoresregel);

    // The locks follow the grid as loaded and the totals are computed once more. scores_gewijzigd
    // is reset last, because the zet_tekst calls above set it.
    vergrendel_foutvelden();
    bereken_totalen();
    scores_gewijzigd = false;
}

QString frmRekenmachineSpringenV5Model::discipline() const { return codeHippodar::discipline_van_ringtype(manier); }

bool frmRekenmachineSpringenV5Model::voor_1_april_2024() const
{
    // Without rules per date every competition counts as before the cut-off; otherwise only the
    // answer "voor" does, so "na" and "onbepaald" count as after.
    if (!variant_.regels_per_datum)
        return true;
    return codeHippodar::voor_of_na_wedstrijd(codeHippodar::roosterinfo.rdatum, QStringLiteral("01-04-2024"),
                                              huidige_inr) == u"voor";
}

// ---------------------------------------------------------------------------------------------
// Boxes

QString frmRekenmachineSpringenV5Model::naam_van(const Tekstvak& vak) const
{
    // Names take the form txtStijl(2), the same names volgende_na_enter returns and vak_van_naam
    // searches for. A box not listed gives an empty name.
    for (size_t i = 1; i <= 3; ++i)
        if (&vak == &txtStijl[i])
            return QStringLiteral("txtStijl(%1)").arg(i);
    for (size_t i = 1; i <= 4; ++i)
        if (&vak == &txtJongePaarden[i])
            return QStringLiteral("txtJongePaarden(%1)").arg(i);
    for (size_t i = 1; i <= 2; ++i)
        if (&vak == &txtJongePaarden2[i])
            return QStringLiteral("txtJongePaarden2(%1)").arg(i);
    const std::pair<const Tekstvak*, const char*> vakken[] = {
        {&txtStijlTotaal, "txtStijlTotaal"},     {&txtTipTop, "txtTipTop"},
        {&txtJongSubTotaal, "txtJongSubTotaal"}, {&txtJongTotaal, "txtJongTotaal"},
        {&txtJong2Totaal, "txtJong2Totaal"},     {&txtPunten, "txtPunten"},
        {&txtSpringFouten, "txtSpringFouten"},   {&txtTijdFouten, "txtTijdFouten"},
        {&txtFoutenTotaal, "txtFoutenTotaal"},   {&txtBasisTijd, "txtBasisTijd"},
        {&txtStrafTijd, "txtStrafTijd"},         {&txtEindTijd, "txtEindTijd"},
        {&txtEindTotaal, "txtEindTotaal"},       {&txtAlgemeneNotitie, "txtAlgemeneNotitie"},
    };
    for (const auto& [v, naam] : vakken)
        if (v == &vak)
            return QString::fromLatin1(naam);
    return {};
}

Tekstvak* frmRekenmachineSpringenV5Model::vak_van_naam(const QString& naam)
{
    // Searches by name through naam_van, so a name it never produces, such as btnOK or an empty
    // one, gives nullptr.
    for (Tekstvak* vak :
         {&txtStijl[1], &txtStijl[2], &txtStijl[3], &txtStijlTotaal, &txtTipTop, &txtJongePaarden[1],
          &txtJongePaarden[2], &txtJongePaarden[3], &txtJongePaarden[4], &txtJongSubTotaal, &txtJongTotaal,
          &txtJongePaarden2[1], &txtJongePaarden2[2], &txtJong2Totaal, &txtPunten, &txtSpringFouten, &txtTijdFouten,
          &txtFoutenTotaal, &txtBasisTijd, &txtStrafTijd, &txtEindTijd, &txtEindTotaal, &txtAlgemeneNotitie})
        if (naam_van(*vak) == naam)
            return vak;
    return nullptr;
}

void frmRekenmachineSpringenV5Model::tekst_getypt(Tekstvak& vak, const QString& tekst)
{
    // Only the note keeps line breaks and TABs; any other typed text is flattened before it enters
    // the chain.
    zet_tekst(vak, &vak == &txtAlgemeneNotitie ? tekst : zonder_scheidingstekens(tekst));
}

void frmRekenmachineSpringenV5Model::zet_tekst(Tekstvak& vak, const QString& tekst)
{
    // Writing the same text does nothing: no computation runs and scores_gewijzigd is untouched.
    // This also ends the chain once the values settle.
    if (vak.Text == tekst)
        return;
    vak.Text = tekst;
    // The chain runs base or penalty time to end time, then time faults, then totals; each step
    // writes the next box through zet_tekst again.
    if (&vak == &txtBasisTijd || &vak == &txtStrafTijd) {
        bereken_eindtijd();
    } else if (&vak == &txtEindTijd) {
        bereken_tijdfouten();
    } else if (&vak == &txtSpringFouten || &vak == &txtTijdFouten || &vak == &txtPunten ||
               &vak == &txtStijl[1] || &vak == &txtStijl[2] || &vak == &txtStijl[3] ||
               &vak == &txtJongePaarden[1] || &vak == &txtJongePaarden[2] || &vak == &txtJongePaarden[3] ||
               &vak == &txtJongePaarden[4] || &vak == &txtJongePaarden2[1] || &vak == &txtJongePaarden2[2]) {
        bereken_totalen();
    } else if (&vak != &txtTipTop && &vak != &txtAlgemeneNotitie) {
        return; // the computed boxes start no chain of their own
    }
    // Reached for input boxes, the end time, the tip text and the note.
    scores_gewijzigd = true;
}

QString frmRekenmachineSpringenV5Model::toetsklasse(const Tekstvak& vak) const
{
    // Times get the "tijd" key class, the tip text and the note take any key, and every other box
    // gets "cijfers-1punt".
    if (&vak == &txtBasisTijd || &vak == &txtStrafTijd)
        return QStringLiteral("tijd");
    if (&vak == &txtTipTop || &vak == &txtAlgemeneNotitie)
        return {};
    return QStringLiteral("cijfers-1punt");
}

QString frmRekenmachineSpringenV5Model::volgende_na_enter(const Tekstvak& vak) const
{
    // Enter order: the marks in turn, then txtSpringFouten, txtTijdFouten, txtBasisTijd,
    // txtStrafTijd, btnOK; txtPunten jumps straight to txtBasisTijd. A box not listed gives an
    // empty name, and focus stays.
    for (size_t i = 1; i <= 3; ++i)
        if (&vak == &txtJongePaarden[i])
            return QStringLiteral("txtJongePaarden(%1)").arg(i + 1);
    if (&vak == &txtJongePaarden[4] || &vak == &txtJongePaarden2[2] || &vak == &txtStijl[3])
        return QStringLiteral("txtSpringFouten");
    if (&vak == &txtJongePaarden2[1])
        return QStringLiteral("txtJongePaarden2(2)");
    if (&vak == &txtStijl[1])
        return QStringLiteral("txtStijl(2)");
    if (&vak == &txtStijl[2])
        return QStringLiteral("txtStijl(3)");
    if (&vak == &txtPunten || &vak == &txtTijdFouten)
        return QStringLiteral("txtBasisTijd");
    if (&vak == &txtSpringFouten)
        return QStringLiteral("txtTijdFouten");
    if (&vak == &txtBasisTijd)
        return QStringLiteral("txtStrafTijd");
    if (&vak == &txtStrafTijd)
        return QStringLiteral("btnOK");
    return {};
}

void frmRekenmachineSpringenV5Model::KeyPress(Tekstvak& vak, int& KeyAscii)
{
    if (KeyAscii == 13) {
        if (&vak == &txtAlgemeneNotitie)
            return; // a new line in the note
        QString volgende = volgende_na_enter(vak);
        // A locked box takes no keys: what is typed after Enter belongs to the box after it.
        for (const Tekstvak* doel = vak_van_naam(volgende); doel && doel->Locked; doel = vak_van_naam(volgende))
            volgende = volgende_na_enter(*doel);
        if (!volgende.isEmpty())
            ActiveControl = volgende;
        // Zeroed so Enter never reaches the box's text.
        KeyAscii = 0;
        return;
    }
    const QString klasse = toetsklasse(vak);
    // Without a key class the key passes unfiltered.
    if (klasse.isEmpty())
        return;
    int16_t toets = int16_t(KeyAscii);
    // filter_toets may change the key or zero it, given the box's current text.
    codeStringbewerkingen::filter_toets(klasse, toets, vak.Text);
    KeyAscii = toets;
}

// ---------------------------------------------------------------------------------------------
// Obstacle grid

void frmRekenmachineSpringenV5Model::na_hinderniswijziging()
{
    // The sums overwrite whatever was typed in txtSpringFouten and txtStrafTijd; the locks then
    // follow whether the grid still holds points or seconds.
    bereken_hindernistotalen();
    vergrendel_foutvelden();
    scores_gewijzigd = true;
}

void frmRekenmachineSpringenV5Model::gridHindernissen_KeyPress(int& KeyAscii)
{
    FlexGrid& grid = gridHindernissen;
    const int rij = grid.Row(), kolom = grid.Col();
    const int teken = KeyAscii;
    KeyAscii = 0; // the grid never edits by itself
    // Only the 4 by 16 data cells take keys; caption column 0 doesn't.
    if (kolom < 1 || kolom > 16 || rij < 0 || rij > 3)
        return;

    QString standaardpunten, standaardseconden;
    const QString disc = discipline();
    // Defaults used when a label is first typed. Outside table C: 4 points for S and 3 for MV. In
    // table C, seconds instead: S gets 4 in round 1 and 3 later; MV gets 5, or 4 for minimarathon
    // methods 21 and 22 after the cut-off.
    if (tabelsoort != u"tabel C") {
        if (disc == u"S")
            standaardpunten = QStringLiteral("4");
        else if (disc == u"MV")
            standaardpunten = QStringLiteral("3");
    } else if (disc == u"S") {
        standaardseconden = actieve_omloop == 1 ? QStringLiteral("4") : QStringLiteral("3");
    } else if (disc == u"MV") {
        const bool minimarathon = manier == 21 || manier == 22;
        standaardseconden = (!minimarathon || voor_1_april_2024()) ? QStringLiteral("5") : QStringLiteral("4");
    }

    QString t = grid.TextMatrix(rij, kolom);
    // Character 8 removes the last character in any row; on an empty cell nothing is removed, but
    // the change still counts.
    if (teken == 8) {
        t.chop(1);
    } else if (rij == 1 || rij == 2) {
        // The points and seconds rows take digits only, so no decimal point or comma can be typed
        // there.
        if (teken < '0' || teken > '9')
            return;
        t += QChar(teken);
    } else {
        // Control characters would end up in the TAB-separated record of the round.
        if (teken < 32 || teken == 127)
            return;
        // The first character of a label fills the column's empty points and seconds cells with
        // the defaults. Example: in table A for S, typing "5" in row 0 puts 4 in row 1.
        if (rij == 0 && t.isEmpty()) {
            if (grid.TextMatrix(1, kolom).isEmpty() && !standaardpunten.isEmpty())
                grid.setTextMatrix(1, kolom, standaardpunten);
            if (grid.TextMatrix(2, kolom).isEmpty() && !standaardseconden.isEmpty())
                grid.setTextMatrix(2, kolom, standaardseconden);
        }
        t += QChar(char16_t(teken));
    }
    grid.setTextMatrix(rij, kolom, t);
    na_hinderniswijziging();
}

void frmRekenmachineSpringenV5Model::gridHindernissen_KeyDown(int& KeyCode, int Shift)
{
    // Only key code 46, with Shift 0.
    if (KeyCode != 46 || Shift != 0)
        return;
    FlexGrid& grid = gridHindernissen;
    // The selection is clamped to the data cells. Example: Row 3, RowSel 0, Col 0, ColSel 2 clears
    // rows 0 to 3 of columns 1 and 2.
    const int r1 = std::max(0, std::min(grid.Row(), grid.RowSel()));
    const int r2 = std::min(3, std::max(grid.Row(), grid.RowSel()));
    const int k1 = std::max(1, std::min(grid.Col(), grid.ColSel()));
    const int k2 = std::min(16, std::max(grid.Col(), grid.ColSel()));
    bool geleegd = false;
    for (int r = r1; r <= r2; ++r)
        for (int k = k1; k <= k2; ++k)
            if (!grid.TextMatrix(r, k).isEmpty()) {
                grid.setTextMatrix(r, k, {});
                geleegd = true;
            }
    // A range that was already empty neither recomputes nor counts as a change.
    if (geleegd)
        na_hinderniswijziging();
}

void frmRekenmachineSpringenV5Model::gridHindernissen_MouseUp(int Button, int rij, int kolom)
{
    FlexGrid& grid = gridHindernissen;
    if (kolom < 1 || kolom > 16)
        return;
    // A click on a points or seconds cell steps its value, only in a column with a label that has
    // no X.
    if (rij == 1 || rij == 2) {
        const QString label = grid.TextMatrix(0, kolom);
        if (label.isEmpty() || label.contains(u'X'))
            return;
        // The step is 5 only for seconds under MV with a method in the variant's stapmethoden;
        // otherwise it is 0 and a click just rewrites the value.
        int stap = 0;
        const auto& methoden = variant_.stapmethoden;
        if (rij == 2 && discipline() == u"MV" && std::find(methoden.begin(), methoden.end(), manier) != methoden.end())
            stap = 5;
        double v = waarde(grid.TextMatrix(rij, kolom));
        if (Button == 1)
            v += stap;
        else if (Button == 2)
            v -= stap;
        // Values of 0 or less leave the cell empty. Example: with step 5, Button 1 turns 10 into
        // 15, and Button 2 on 5 empties the cell.
        grid.setTextMatrix(rij, kolom, v > 0 ? conv::number_text(v) : QString());
        na_hinderniswijziging();
    } else if (rij == 0 && (manier == 21 || manier == 22)) {
        using codeMinimarathon::minimarathon_keuze;
        // A label click under methods 21 and 22 hands the column's label and seconds to the
        // picker, which writes its choice into the same record.
        minimarathon_keuze.minimarathon_regelset = voor_1_april_2024() ? QStringLiteral("1") : QStringLiteral("2");
        minimarathon_keuze.minimarathon_code = grid.TextMatrix(0, kolom);
        minimarathon_keuze.minimarathon_strafseconden = grid.TextMatrix(2, kolom);
        codeMinimarathon::toon_strafseconden_venster(eigenaar);
        const QString code = zonder_scheidingstekens(minimarathon_keuze.minimarathon_code);
        // An empty code leaves the column unchanged, as with Cancel on a column without a label.
        if (code.isEmpty())
            return;
        grid.setTextMatrix(0, kolom, code);
        // An obstacle number fills only empty seconds; an X code always replaces them with its own
        // seconds.
        if (grid.TextMatrix(2, kolom).isEmpty() || code.contains(u'X'))
            grid.setTextMatrix(2, kolom, zonder_scheidingstekens(minimarathon_keuze.minimarathon_strafseconden));
        na_hinderniswijziging();
    }
}

void frmRekenmachineSpringenV5Model::bereken_hindernistotalen()
{
    double punten = 0, seconden = 0;
    // Every column counts, whatever its label, including row 1 while table C keeps it at height 0;
    // empty cells count 0.
    for (int k = 1; k <= 16; ++k) {
        punten += waarde(gridHindernissen.TextMatrix(1, k));
        seconden += waarde(gridHindernissen.TextMatrix(2, k));
    }
    zet_tekst(txtSpringFouten, conv::number_text(punten));
    zet_tekst(txtStrafTijd, conv::number_text(seconden));
}

void frmRekenmachineSpringenV5Model::vergrendel_foutvelden()
{
    bool punten = false, seconden = false;
    for (int k = 1; k <= 16; ++k) {
        // A box locks as soon as any column holds a non-blank value in its row.
        punten = punten || !trim(gridHindernissen.TextMatrix(1, k)).isEmpty();
        seconden = seconden || !trim(gridHindernissen.TextMatrix(2, k)).isEmpty();
    }
    txtSpringFouten.Locked = punten;
    txtStrafTijd.Locked = seconden;
    gridHindernissen.clear_error();
}

// ---------------------------------------------------------------------------------------------
// Style criteria

void frmRekenmachineSpringenV5Model::grdStijl_Click(int index)
{
    if (index < 1 || index > 3)
        return;
    FlexGrid& grid = grdStijl[size_t(index)];
    const int rij = grid.Row(), kolom = grid.Col();
    // Only the tick columns 2 to 4 toggle.
    if (rij < 0 || rij >= grid.Rows() || kolom < 2 || kolom > 4)
        return;
    // A ticked cell is unticked. Ticking the middle column clears both outer ones, and ticking an
    // outer one clears only the middle, so columns 2 and 4 can be ticked together.
    if (!grid.TextMatrix(rij, kolom).isEmpty()) {
        grid.setTextMatrix(rij, kolom, {});
    } else {
        grid.setTextMatrix(rij, kolom, QStringLiteral("x"));
        if (kolom == 3) {
            grid.setTextMatrix(rij, 2, {});
            grid.setTextMatrix(rij, 4, {});
        } else {
            grid.setTextMatrix(rij, 3, {});
        }
    }
    scores_gewijzigd = true;
}

// ---------------------------------------------------------------------------------------------
// Computations

void frmRekenmachineSpringenV5Model::bereken_eindtijd()
{
    const QString basis = codeHippodar::tijd_naar_seconden(als_getal_tekst(txtBasisTijd.Text));
    const QString straf = codeHippodar::tijd_naar_seconden(als_getal_tekst(txtStrafTijd.Text));
    // The end time is the sum of the two converted times, and is empty only when both convert to
    // empty. Example: 65.3 and 4 give 69.3.
    zet_tekst(txtEindTijd, basis.isEmpty() && straf.isEmpty()
                               ? QString()
                               : conv::number_text(conv::leading_number(basis) + conv::leading_number(straf)));
}

bool frmRekenmachineSpringenV5Model::tarief_bruikbaar() const
{
    // The rate reads as points/seconds; it is usable only when the part after the first slash is a
    // number above 0. "1/4" is usable; "1/0" and "1/" are not.
    const QString seconden = trim(strafpunten_per_seconden.section(u'/', 1));
    return conv::is_number(seconden) && conv::leading_number(seconden) > 0;
}

void frmRekenmachineSpringenV5Model::bereken_tijdfouten()
{
    // Table C has no time faults, but the totals are still recomputed.
    if (tabelsoort != u"tabel C") {
        const QString e = als_getal_tekst(txtEindTijd.Text);
        const QString& a = toegestane_tijd;
        // Without an allowed time or an end time, and with the box unlocked, typed faults stay as
        // they are.
        if (e.isEmpty() && txtTijdFouten.Locked) {
            // Faults of an end time that is gone could not be cleared by hand.
            zet_tekst(txtTijdFouten, {});
        } else if (!a.isEmpty() && !e.isEmpty()) {
            // A rate without a slash gives no faults at all.
            if (!strafpunten_per_seconden.contains(u'/')) {
                zet_tekst(txtTijdFouten, {});
            } else if (tarief_bruikbaar()) {
                // Overtime is rounded through a 4-decimal text first, so a tiny float remainder
                // doesn't count as overtime.
                const double overtijd =
                    conv::leading_number(conv::format_fixed(conv::leading_number(e) - waarde(a), 4));
                double fouten = 0;
                if (overtijd > 0) {
                    const double p = waarde(strafpunten_per_seconden.section(u'/', 0, 0));
                    const double s = waarde(strafpunten_per_seconden.section(u'/', 1));
                    // Counted on the decimal value: 2.47 / 0.01 is 247 periods, not 247.00000000000003.
                    const double q = conv::leading_number(conv::format_fixed(overtijd / s, 9));
                    const double n = std::floor(q);
                    // Every started period costs p points. With rate 1/4, 9.5 seconds over gives q
                    // 2.375 and n 2, so 2 × 1 + 1 = 3 faults; exactly 8 seconds over gives 2.
                    fouten = n * p + (n < q ? p : 0);
                }
                zet_tekst(txtTijdFouten, conv::number_text(fouten));
            }
        }
    }
    bereken_totalen();
    // Marks the scores changed on every end time change, table C included.
    scores_gewijzigd = true;
}

void frmRekenmachineSpringenV5Model::bereken_totalen()
{
    const QString j = als_getal_tekst(txtSpringFouten.Text), t = als_getal_tekst(txtTijdFouten.Text);
    QString totaaltekst;
    double totaal = 0;
    // The fault total is empty only when both fault boxes are empty; otherwise it is their sum,
    // e.g. 4 and 1 give 5.
    if (!j.isEmpty() || !t.isEmpty()) {
        totaal = conv::leading_number(j) + conv::leading_number(t);
        totaaltekst = conv::number_text(totaal);
    }
    zet_tekst(txtFoutenTotaal, totaaltekst);

    if (tabelsoort == u"rijstijl") {
        // Weights 5, 4 and 1. Marks 7, 6.5 and 8 give 35, 26 and 8, for a total of 69; an empty
        // mark is left out, not counted as 0.
        const double gewichten[] = {0, 5, 4, 1};
        double som = 0;
        bool iets = false;
        for (size_t i = 1; i <= 3; ++i) {
            if (txtStijl[i].Text.isEmpty()) {
                lblStijlSubtotaal[i].clear();
                continue;
            }
            const double gewogen = gewichten[i] * waarde(txtStijl[i].Text);
            lblStijlSubtotaal[i] = conv::format_fixed(gewogen, 1);
            som += gewogen;
            iets = true;
        }
        zet_tekst(txtStijlTotaal, iets ? conv::format_fixed(som, 1) : QString());
    } else if (tabelsoort == u"jongepaarden 281") {
        // Four marks summed, times 2.5, less the fault total. Marks 7, 7, 8 and 6 give 28, then
        // 70; with 4 faults the end total is 66.
        double som = 0;
        bool iets = false;
        for (size_t i = 1; i <= 4; ++i) {
            som += waarde(txtJongePaarden[i].Text);
            iets = iets || !txtJongePaarden[i].Text.isEmpty();
        }
        zet_tekst(txtJongSubTotaal, iets ? conv::format_fixed(som, 1) : QString());
        zet_tekst(txtJongTotaal, iets ? conv::format_fixed(som * 2.5, 2) : QString());
        zet_tekst(txtEindTotaal, txtJongTotaal.Text.isEmpty() && totaaltekst.isEmpty()
                                     ? QString()
                                     : conv::format_fixed(som * 2.5 - totaal, 1));
    } else if (tabelsoort == u"jongepaarden s8") {
        // Weights 2 and 1: marks 8 and 7 give 16 + 7 = 23, and with 4 faults the end total is 19.
        const double gewichten[] = {0, 2, 1};
        double som = 0;
        bool iets = false;
        for (size_t i = 1; i <= 2; ++i) {
            if (txtJongePaarden2[i].Text.isEmpty()) {
                lblJong2Subtotaal[i].clear();
                continue;
            }
            const double gewogen = gewichten[i] * waarde(txtJongePaarden2[i].Text);
            lblJong2Subtotaal[i] = conv::format_fixed(gewogen, 1);
            som += gewogen;
            iets = true;
        }
        const QString somtekst = iets ? conv::format_fixed(som, 2) : QString();
        zet_tekst(txtJong2Totaal, somtekst);
        zet_tekst(txtEindTotaal, somtekst.isEmpty() && totaaltekst.isEmpty() ? QString()
                                                                            : conv::format_fixed(som - totaal, 1));
    } else if (tabelsoort == u"punten") {
        // Points less the fault total: 30 points and 4 faults give 26. The end total is empty only
        // when both the points and the fault total are empty.
        zet_tekst(txtEindTotaal, txtPunten.Text.isEmpty() && totaaltekst.isEmpty()
                                     ? QString()
                                     : conv::number_text(waarde(txtPunten.Text) - totaal));
    }
}

// ---------------------------------------------------------------------------------------------
// Codes, store, moving

void frmRekenmachineSpringenV5Model::btnCode_Click(int index)
{
    switch (index) {
    case 0:
        lblCode_code = QStringLiteral("NG");
        lblCode = QStringLiteral("Niet gestart");
        break;
    case 1:
        lblCode_code = QStringLiteral("Vrijw");
        lblCode = QStringLiteral("Vrijwillig verlaten");
        break;
    case 2: {
        // The exclusion is asked through the shared uitsluiting record, filled with the
        // discipline, the current code and the competition date. The answer is taken when its
        // number is 1 or more, or when its discipline comes back empty.
        tUITSLUITING& u = codeUitgesloten::uitsluiting;
        u.discipline = discipline();
        u.celtekst = lblCode_code;
        u.datum = codeHippodar::roosterinfo.rdatum;
        codeUitgesloten::vraag_uitsluiting(eigenaar);
        if (u.nummer >= 1 || u.discipline.isEmpty()) {
            lblCode_code = zonder_scheidingstekens(u.celtekst);
            lblCode = zonder_scheidingstekens(u.reden);
        }
        break;
    }
    case 3:
        lblCode_code = QStringLiteral("Dis");
        lblCode = QStringLiteral("Gediskwalificeerd");
        break;
    case 4:
        lblCode_code.clear();
        lblCode.clear();
        break;
    default:
        // An unknown index counts as no change.
        return;
    }
    scores_gewijzigd = true;
}

bool frmRekenmachineSpringenV5Model::controleer_cijfers()
{
    struct Controle {
        Tekstvak* vak;
        const char* stap;
        const char* regel;
    };
    const char* kwart = "Er mogen alleen hele, halve en kwart punten gegeven worden.";
    const char* half = "Er mogen alleen hele en halve punten gegeven worden.";
    const char* tiende = "Er mogen alleen tiende punten gegeven worden.";
    // Checked in this order. The first box that breaks a rule gets focus and one message listing
    // its faults, and storing stops; an empty box is checked as 0.
    const Controle controles[] = {
        {&txtStijl[1], "0.25", kwart},         {&txtStijl[2], "0.25", kwart},
        {&txtStijl[3], "0.25", kwart},         {&txtJongePaarden[1], "0.5", half},
        {&txtJongePaarden[2], "0.5", half},    {&txtJongePaarden[3], "0.5", half},
        {&txtJongePaarden[4], "0.5", half},    {&txtJongePaarden2[1], "0.1", tiende},
        {&txtJongePaarden2[2], "0.1", tiende},
    };
    for (const Controle& c : controles) {
        const double v = waarde(c.vak->Text);
        QStringList regels;
        if (v > 10)
            regels << QStringLiteral("Er is een score hoger dan 10 ingevuld.");
        if (!codeStringbewerkingen::is_veelvoud_van_stap(v, QString::fromLatin1(c.stap)))
            regels << QString::fromLatin1(c.regel);
        if (!regels.isEmpty()) {
            ActiveControl = naam_van(*c.vak);
            Ui::instance().msgbox(regels.join(QStringLiteral("\r\n")), vb::vbOKOnly);
            return false;
        }
    }
    return true;
}

bool frmRekenmachineSpringenV5Model::frmRekenmachineSpringen_opslag(bool controleer)
{
    // With controleer false the mark checks are skipped.
    if (controleer && !controleer_cijfers())
        return false;

    // Once a style mark or a time is present, empty fault boxes become 0, and the totals chain
    // runs before anything is stored.
    if (!trim(txtStijl[1].Text).isEmpty() || !trim(txtStijl[2].Text).isEmpty() ||
        !trim(txtBasisTijd.Text).isEmpty() || !trim(txtEindTijd.Text).isEmpty()) {
        if (trim(txtSpringFouten.Text).isEmpty())
            zet_tekst(txtSpringFouten, QStringLiteral("0"));
        if (trim(txtTijdFouten.Text).isEmpty())
            zet_tekst(txtTijdFouten, QStringLiteral("0"));
    }

    const int16_t ronde = actieve_omloop;
    // The round's items are removed and the empty ones dropped, so the keys written below come at
    // the end of the record.
    codeScoresSpringen::wis_scores_springen(huidige_inr, ronde);
    QString s = zonder_lege_items(codeScoresSpringen::haal_scoresregel(huidige_inr));

    QString b = txtBasisTijd.Text, p = txtStrafTijd.Text, e = txtEindTijd.Text;
    // A missing base or end time is stored as the other one: an end time of 70 alone stores 70 for
    // both.
    if (b.isEmpty())
        b = e;
    if (e.isEmpty())
        e = b;
    // Base and penalty times are stored converted by tijd_naar_seconden; the end time is stored as
    // it is.
    b = codeHippodar::tijd_naar_seconden(b);
    p = codeHippodar::tijd_naar_seconden(p);

    const QString r = QString::number(ronde);
    // Every value is flattened by zonder_scheidingstekens before it goes into the record.
    auto zet = [&](const QString& sleutel, const QString& waarde) {
        codeHippodar::zet_veld(sleutel, s, zonder_scheidingstekens(waarde), TAB);
    };
    auto zet_ronde = [&](const char* code, const QString& waarde) { zet(QString::fromLatin1(code) + r, waarde); };

    zet_ronde("r_wvr", txtStijl[1].Text);
    zet_ronde("r_hez", txtStijl[2].Text);
    zet_ronde("r_alg", txtStijl[3].Text);
    // r_stijltot, r_jongtot and r_eindtot are not read back by lees_omloop; loading recomputes
    // those totals.
    zet_ronde("r_stijltot", txtStijlTotaal.Text);
    if (variant_.stijlcriteria) {
        for (int i = 1; i <= 3; ++i) {
            const FlexGrid& grid = grdStijl[size_t(i)];
            for (int n = 1; n <= grid.Rows(); ++n) {
                QString vinkjes;
                for (int kolom = 2; kolom <= 4; ++kolom)
                    if (grid.TextMatrix(n - 1, kolom) == u"x")
                        vinkjes += QString::number(kolom - 1);
                // The same key form lees_omloop reads: the grid's prefix, the row, "tt" and the
                // round.
                zet(QString::fromUtf16(stijlsleutel[i]) + QString::number(n) + QStringLiteral("tt") + r, vinkjes);
            }
        }
        zet_ronde("r_tiptop", codeStringbewerkingen::regeleinden_naar_spatie(trim(txtTipTop.Text)));
    }
    const bool s8 = is_s8(jurypart);
    // With S8 the two boxes go under the first two keys, and r_jge and r_jwv are not written for
    // the round.
    zet_ronde("r_jaa", s8 ? txtJongePaarden2[1].Text : txtJongePaarden[1].Text);
    zet_ronde("r_jkw", s8 ? txtJongePaarden2[2].Text : txtJongePaarden[2].Text);
    if (!s8) {
        zet_ronde("r_jge", txtJongePaarden[3].Text);
        zet_ronde("r_jwv", txtJongePaarden[4].Text);
    }
    zet_ronde("r_jongtot", s8 ? txtJong2Totaal.Text : txtJongTotaal.Text);
    zet_ronde("r_sprftn", txtSpringFouten.Text);
    zet_ronde("r_tijdftn", txtTijdFouten.Text);
    zet_ronde("r_ftntot", txtFoutenTotaal.Text);
    zet_ronde("r_eindtot", txtEindTotaal.Text);
    zet_ronde("r_tijd", b);
    zet_ronde("r_straftijd", p);
    zet_ronde("r_eindtijd", e);
    zet_ronde("r_punten", txtPunten.Text);
    zet_ronde("r_code", lblCode_code);
    zet_ronde("r_codetekst", lblCode);
    for (int c = 1; c <= 16; ++c) {
        const QString achter = r + u'_' + QString::number(c);
        zet(QStringLiteral("r_hinp_") + achter, gridHindernissen.TextMatrix(0, c));
        zet(QStringLiteral("r_hins_") + achter, gridHindernissen.TextMatrix(1, c));
        zet(QStringLiteral("r_hint_") + achter, gridHindernissen.TextMatrix(2, c));
        zet(QStringLiteral("r_hino_") + achter, gridHindernissen.TextMatrix(3, c));
    }
    zet(QStringLiteral("not"), codeNotatiesSecretariaat::notitie_naar_opslag(txtAlgemeneNotitie.Text));
    // The record is written back only after every key is set.
    codeScoresSpringen::zet_scoresregel(huidige_inr, s);

    if (ronde >= 1 && ronde <= 3) {
        FlexGrid& rooster = codeHippodar::grdRooster();
        // Each round has two schedule cells, kolommen.a[2r-1] and kolommen.a[2r]; round 2 uses
        // a[3] and a[4].
        const int eerste = kolommen.a[size_t(2 * ronde - 1)], tweede = kolommen.a[size_t(2 * ronde)];
        // A code fills the first cell and empties the second.
        if (!lblCode_code.isEmpty()) {
            rooster.setTextMatrix(huidige_rij, eerste, lblCode_code);
            rooster.setTextMatrix(huidige_rij, tweede, {});
        } else {
            // Without a code the cells follow the table letter: S shows faults and style total, J
            // and P end total and end time, A faults and end time, C base and end time. Any other
            // letter leaves both cells as they were.
            const QString letter = codeSoortTabel::soort_tabel(manier, ronde);
            QString cel1, cel2;
            bool schrijven = true;
            // The time cells show the times as the string holds them, also where a box held none
            // and the other time stood in for it: loading and storing the round again then
            // shows the same.
            const QString tijd = codeHippodar::haal_veld(QStringLiteral("r_tijd") + r, s, TAB);
            const QString eindtijd = codeHippodar::haal_veld(QStringLiteral("r_eindtijd") + r, s, TAB);
            if (letter == u"S") {
                cel1 = txtFoutenTotaal.Text;
                cel2 = txtStijlTotaal.Text;
            } else if (letter == u"J" || letter == u"P") {
                cel1 = txtEindTotaal.Text;
                cel2 = eindtijd;
            } else if (letter == u"A") {
                cel1 = txtFoutenTotaal.Text;
                cel2 = eindtijd;
            } else if (letter == u"C") {
                cel1 = tijd;
                cel2 = eindtijd;
            } else {
                schrijven = false;
            }
            if (schrijven) {
                rooster.setTextMatrix(huidige_rij, eerste, zonder_scheidingstekens(cel1));
                rooster.setTextMatrix(huidige_rij, tweede, zonder_scheidingstekens(cel2));
            }
        }
    }
    // Marks the competition as changed.
    codeHippodar::gewijzigd = true;
    return true;
}

void frmRekenmachineSpringenV5Model::kleur_rooster_selectie()
{
    // The selection colouring of the schedule grid comes with the main window's grid work; until
    // then moving only changes the grid's current cell.
}

void frmRekenmachineSpringenV5Model::btnNavigate_Click(int index)
{
    FlexGrid& rooster = codeHippodar::grdRooster();
    auto inr_van = [&](int rij) { return conv::leading_number(rooster.TextMatrix(rij, kolommen.inr)); };
    int rij = rooster.Row();
    int ronde = actieve_omloop;
    const int laatste = rooster.Rows() - 1;
    switch (index) {
    // Index 0 moves up to the nearest row with a non-zero entry number, going no higher than row
    // 1; if row 1 has none either, nothing moves. Index 1 does the same downward to the last row.
    case 0:
        do {
            if (rij > 1)
                --rij;
        } while (inr_van(rij) == 0 && rij > 1);
        if (inr_van(rij) == 0)
            return;
        break;
    case 1:
        do {
            if (rij < laatste)
                ++rij;
        } while (inr_van(rij) == 0 && rij < laatste);
        if (inr_van(rij) == 0)
            return;
        break;
    case 2:
        // Index 2 goes to the round before, never below 1.
        if (ronde <= 1)
            return;
        --ronde;
        break;
    case 3: {
        // Index 3 goes to the next round, at most 3, only when one of its two schedule header
        // cells has a caption.
        if (ronde >= 3 || ronde < 0)
            return;
        const size_t volgende = size_t(ronde + 1);
        if (rooster.TextMatrix(0, kolommen.a[2 * volgende - 1]).isEmpty() &&
            rooster.TextMatrix(0, kolommen.a[2 * volgende]).isEmpty())
            return;
        ++ronde;
        break;
    }
    default:
        return;
    }
    // Nothing happens when row and round are unchanged, as at the first row.
    if (rij == rooster.Row() && ronde == actieve_omloop)
        return;
    // Changed scores ask first. Cancel stays; Yes stores with checks and stays if they fail; No
    // drops the changes.
    if (scores_gewijzigd) {
        const int antwoord = Ui::instance().msgbox(QStringLiteral("De scores zijn gewijzigd.\r\n\r\nOpslaan?"),
                                                   vb::vbYesNoCancel + vb::vbQuestion);
        if (antwoord == vb::vbCancel)
            return;
        if (antwoord == vb::vbYes && !frmRekenmachineSpringen_opslag(true))
            return;
    }
    // The schedule grid's current cell moves to the first cell of the new round.
    if (ronde >= 1 && ronde <= 3)
        rooster.set_current_cell(rij, kolommen.a[size_t(2 * ronde - 1)]);
    kleur_rooster_selectie();
    // actieve_omloop must be set before laad_omloop, which uses it for keys, table kind and
    // rubric.
    actieve_omloop = int16_t(ronde);
    laad_omloop();
}

bool frmRekenmachineSpringenV5Model::handel_navigatietoets_af(int& KeyCode, int Shift)
{
    // Needs bit 4 in Shift; key codes 38, 40, 37 and 39 map to indices 0 to 3 of
    // btnNavigate_Click.
    if (!(Shift & 4))
        return false;
    int index;
    switch (KeyCode) {
    case 38: index = 0; break;
    case 40: index = 1; break;
    case 37: index = 2; break;
    case 39: index = 3; break;
    default: return false;
    }
    btnNavigate_Click(index);
    // Zeroed to mark the key as handled.
    KeyCode = 0;
    return true;
}

void frmRekenmachineSpringenV5Model::Form_KeyDown(int& KeyCode, int Shift)
{
    // Key code 112 shows help and then still goes through the navigation check.
    if (KeyCode == 112)
        toon_help_tabel();
    handel_navigatietoets_af(KeyCode, Shift);
}

void frmRekenmachineSpringenV5Model::btnOK_Click()
{
    // In round 2 of a style table, a lone third mark without the first two is dropped before
    // storing.
    if (tabelsoort == u"rijstijl" && actieve_omloop == 2 && txtStijl[1].Text.isEmpty() &&
        txtStijl[2].Text.isEmpty() && !txtStijl[3].Text.isEmpty()) {
        zet_tekst(txtStijl[3], {});
        scores_gewijzigd = true;
    }
    // Stores only when something changed; a failed check keeps the window open.
    if (scores_gewijzigd && !frmRekenmachineSpringen_opslag(true))
        return;
    gesloten = true;
}

// Closes without storing, whatever changed.
void frmRekenmachineSpringenV5Model::btnCancel_Click() { gesloten = true; }

void frmRekenmachineSpringenV5Model::btnHelp_Click() { toon_help_tabel(); }

void frmRekenmachineSpringenV5Model::toon_help_tabel()
{
    if (codeHippodar::singlesignin != 1)
        return;
    // One help page per table kind; a kind not listed shows no help.
    const std::pair<const char*, int16_t> paginas[] = {{"rijstijl", 552}, {"jongepaarden s8", 553},
                                                        {"jongepaarden 281", 554}, {"tabel A", 555},
                                                        {"punten", 556}, {"tabel C", 557}};
    for (const auto& [soort, pagina] : paginas)
        if (tabelsoort == QLatin1String(soort))
            main_window_services().toon_help(pagina, -1);
}

void frmRekenmachineSpringenV5Model::btnNotitie_Click()
{
    if (!notitie_venster) {
        qCritical("No note window registered; the note stays as it is");
        return;
    }
    // When the note window returns no value, the note stays. A returned text goes to zet_tekst,
    // which does not flatten it, so its line breaks stay until notitie_naar_opslag converts them
    // when storing.
    if (const std::optional<QString> notitie = notitie_venster(eigenaar, txtAlgemeneNotitie.Text))
        zet_tekst(txtAlgemeneNotitie, *notitie);
}
