/*
 * Writes the header row of the schedule grid: fixed captions, "Proef" or "Parcours" according to
 * discipline, score and total captions chosen by the scoring method, and the round names on the
 * option buttons. Score captions are translated through vertaal, while total captions are written
 * as their codes. kolomkop_omschrijving maps a header back to a long description through the
 * omschrijvingen table. verzamel_manieren lists the methods found in the grid's rows.
 */
#include "model/codeHippodarKolomkoppen.h"

#include "core/Conversions.h"
#include "core/MainWindowServices.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarDisciplines.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarVertaal.h"
#include "model/codeHippodarKolomschakelaars.h"
#include "model/codeHippodarRubriekkoppen.h"
#include "model/codeRoosterregels.h"
#include "model/tROOSTERINFO.h"
#include "platform/FlexGrid.h"

#include <algorithm>
#include <initializer_list>

namespace codeHippodar {

namespace {

bool een_van(int16_t manier, std::initializer_list<int> manieren)
{
    return std::find(manieren.begin(), manieren.end(), manier) != manieren.end();
}

// Captions of one row of a table, position 1 first; missing positions are empty.
QString kop_uit(std::initializer_list<const char16_t*> koppen, int16_t k)
{
    // k counts from 1: kop_uit({"btijd1", "etijd1"}, 2) gives "etijd1", and k = 3 gives an empty
    // string.
    if (k < 1 || k > int16_t(koppen.size()))
        return {};
    return QString::fromUtf16(koppen.begin()[k - 1]);
}

QString scorekop_onvertaald(const tROOSTERINFO& info, int16_t manier, int16_t k)
{
    // For these methods, column 1 shows the result kind from runo (0, 1 or 2; any other value is
    // empty) and columns 2 to 4 show the ex aequo parts.
    if (een_van(manier, {0, 7, 12, 13, 15})) {
        if (k == 1) {
            switch (info.runo) {
            case 0: return QStringLiteral("ptn.");
            case 1: return QStringLiteral("gem.");
            case 2: return QStringLiteral("prc.");
            default: return {};
            }
        }
        return kop_uit({u"", u"xq1", u"xq2", u"xq3"}, k);
    }
    if (een_van(manier, {1, 16}))
        return kop_uit({u"sptn1", u"stijl1", u"sptn2", u"stijl2"}, k);
    if (een_van(manier, {2, 8, 10}))
        return kop_uit({u"sptn1", u"tijd1", u"sptn2", u"tijd2"}, k);
    if (een_van(manier, {3, 23}))
        return kop_uit({u"ptn1", u"tijd1", u"ptn2", u"tijd2"}, k);
    if (manier == 4)
        return kop_uit({u"btijd1", u"etijd1"}, k);
    if (een_van(manier, {5, 20}))
        return kop_uit({u"sptn1", u"tijd1", u"btijd2", u"etijd2"}, k);
    if (een_van(manier, {6, 9}))
        return kop_uit({u"sptn1", u"tijd1", u"sptn2", u"tijd2", u"sptn3", u"tijd3"}, k);
    if (manier == 11)
        return kop_uit({u"sptn1", u"tijd1", u"sptn2", u"tijd2", u"sptn3", u"stijl3"}, k);
    if (manier == 14)
        return kop_uit({u"sptn1", u"stijl1", u"sptn2", u"stijl2", u"sptn3", u"stijl3"}, k);
    if (manier == 17)
        return kop_uit({u"ptn1", u"tijd1", u"sptn2", u"tijd2"}, k);
    if (een_van(manier, {18, 21}))
        return kop_uit({u"btijd1", u"etijd1", u"btijd2", u"etijd2", u"btijd3", u"etijd3"}, k);
    if (manier == 19)
        return kop_uit({u"sptn1", u"stijl1", u"sptn2", u"tijd2"}, k);
    if (manier == 22)
        return kop_uit({u"btijd1", u"etijd1", u"btijd2", u"etijd2"}, k);
    return {};
}

struct Omschrijving {
    const char16_t* code;
    const char16_t* tekst;
};

// In this order: the first code whose translation equals the header gives the description.
constexpr Omschrijving omschrijvingen[] = {
    {u"ptn.", u"punten"},
    {u"gem.", u"gemiddelde"},
    {u"prc.", u"percentage"},
    {u"xq1", u"ex aequo onderdeel 1"},
    {u"xq2", u"ex aequo onderdeel 2"},
    {u"xq3", u"ex aequo onderdeel 3"},
    {u"sptn1", u"strafpunten 1e omloop"},
    {u"stijl1", u"stijlpunten 1e omloop"},
    {u"tijd1", u"tijd 1e omloop"},
    {u"wvr1", u"wijze van rijden 1e omloop"},
    {u"ptn1", u"punten 1e omloop"},
    {u"btijd1", u"basistijd 1e omloop"},
    {u"etijd1", u"eindtijd 1e omloop"},
    {u"sptn2", u"strafpunten 2e omloop"},
    {u"stijl2", u"stijlpunten 2e omloop"},
    {u"tijd2", u"tijd 2e omloop"},
    {u"wvr2", u"wijze van rijden 2e omloop"},
    {u"ptn2", u"punten 2e omloop"},
    {u"btijd2", u"basistijd 2e omloop"},
    {u"etijd2", u"eindtijd 2e omloop"},
    {u"sptn3", u"strafpunten 3e omloop"},
    {u"stijl3", u"stijlpunten 3e omloop"},
    {u"tijd3", u"tijd 3e omloop"},
    {u"wvr3", u"wijze van rijden 3e omloop"},
    {u"ptn3", u"punten 3e omloop"},
    {u"btijd3", u"basistijd 3e omloop"},
    {u"etijd3", u"eindtijd 3e omloop"},
    {u"pp1", u"plaatsingspunten 1e omloop"},
    {u"pp2", u"plaatsingspunten 2e omloop"},
    {u"pp.tot", u"plaatsingspunten totaal"},
    {u"tijd.tot", u"tijd totaal"},
    {u"sptn.tot", u"strafpunten totaal"},
    {u"stijl.tot", u"stijlpunten totaal"},
};

} // namespace

// Gives names for rounds 1 to 3; a round the method lacks gives an empty string, so method 4,
// round 2 is empty.
QString omloopnaam(int16_t manier, int16_t omloop)
{
    if (een_van(manier, {1, 2, 3, 8, 17, 19, 20, 23}))
        return kop_uit({u"1e omloop", u"barrage"}, omloop);
    if (manier == 4)
        return kop_uit({u"1e omloop"}, omloop);
    if (een_van(manier, {5, 10, 16}))
        return kop_uit({u"1e fase", u"2e fase"}, omloop);
    if (een_van(manier, {6, 9, 11, 14, 18, 21}))
        return kop_uit({u"1e manche", u"2e manche", u"barrage"}, omloop);
    if (manier == 22)
        return kop_uit({u"1e manche", u"2e manche"}, omloop);
    return {};
}

QString scorekolomkop(const tROOSTERINFO& info, int16_t manier, int16_t /*mex*/, int16_t k)
{
    const QString kop = scorekop_onvertaald(info, manier, k);
    // An empty code is not sent through vertaal, so a column without a caption stays empty.
    return kop.isEmpty() ? kop : vertaal(kop);
}

QString totaalkolomkop(const tROOSTERINFO& /*info*/, int16_t manier, int16_t mex, int16_t k)
{
    // mex 1, 2 or 3 picks the first-round, second-round or total code; any other mex gives an
    // empty string. Example: method 6, mex 3, k 4 gives "tijd.tot".
    const auto per_mex = [mex](const char16_t* een, const char16_t* twee, const char16_t* drie) {
        switch (mex) {
        case 1: return QString::fromUtf16(een);
        case 2: return QString::fromUtf16(twee);
        case 3: return QString::fromUtf16(drie);
        default: return QString();
        }
    };
    if (manier == 1)
        return kop_uit({u"wvr1", u"", u"wvr2"}, k);
    if (een_van(manier, {6, 9, 11})) {
        if (k == 3)
            return QStringLiteral("sptn.tot");
        return k == 4 ? per_mex(u"tijd1", u"tijd2", u"tijd.tot") : QString();
    }
    // Method 10 shows totals only when mex is 3.
    if (manier == 10)
        return mex == 3 ? kop_uit({u"", u"", u"sptn.tot", u"tijd2"}, k) : QString();
    if (manier == 14) {
        if (k == 3)
            return QStringLiteral("sptn.tot");
        return k == 4 ? per_mex(u"stijl1", u"stijl2", u"stijl.tot") : QString();
    }
    if (een_van(manier, {18, 21, 22}))
        return kop_uit({u"", u"", u"totaal"}, k);
    if (manier == 19)
        return kop_uit({u"wvr1", u"pp1", u"pp2", u"pp.tot"}, k);
    return {};
}

QString kolomkop_omschrijving(int16_t kolom)
{
    FlexGrid& grid = grdRooster();
    const QString kop = grid.TextMatrix(0, kolom);
    grid.clear_error();
    // The header is compared with the translation of each code, so lookup works in any language;
    // the first match in table order wins.
    for (const Omschrijving& o : omschrijvingen)
        if (kop == vertaal(QString::fromUtf16(o.code)))
            return QString::fromUtf16(o.tekst);
    return {};
}

void verzamel_manieren(const tROOSTERINFO& info, const FlexGrid& grid, QStringList& lijst)
{
    const QChar tab = u'\t';
    // Starts from "\t<rcom>\t" and appends each new method followed by a TAB. The check for
    // "\tn\t" keeps 1 from matching 11. Example: rcom 3 with rows of methods 3, 1, 3 gives
    // "\t3\t1\t", which is cut to "3\t1" and split into ["3", "1"].
    QString tekst = tab + QString::number(info.rcom) + tab;
    const int16_t inr_kolom = kolommen.inr;
    for (int rij = 1; rij < grid.Rows(); ++rij) {
        const QString cel = grid.TextMatrix(rij, inr_kolom);
        if (!conv::is_number(cel))
            continue;
        int16_t inr = 0;
        // Rows whose entry cell is not a number, or is 0, are skipped, as are negative methods.
        if (!conv::to_int16(conv::leading_number(cel), inr) || inr == 0)
            continue;
        const int16_t manier = codeRoosterregels::rubriekmanier_van_regel(inr);
        const QString deel = tab + QString::number(manier) + tab;
        if (manier >= 0 && !tekst.contains(deel))
            tekst += QString::number(manier) + tab;
    }
    lijst = tekst.mid(1, tekst.size() - 2).split(tab);
}

void zet_roosterkoppen(FlexGrid& grid, const tROOSTERINFO& info, bool forceer)
{
    // Without forceer, headers are rewritten only for rubric-based schedules.
    if (!forceer && singlesignin == 0)
        return;
    const auto& k = kolommen;
    const int top_rij = grid.TopRow();
    const int linker_kolom = grid.LeftCol();

    int16_t manier = info.rcom;
    int16_t mex = info.rmex;
    // Row 0 is the header, so the current row gives its own method and mex only from row 1 on, and
    // only when its entry number is at least 1.
    if (singlesignin == 1 && grid.Row() >= 1) {
        const int16_t inr = conv::text_to_int16(grid.TextMatrix(grid.Row(), k.inr));
        if (inr >= 1) {
            manier = codeRoosterregels::manier_van_regel(info.rcom, inr);
            mex = codeRoosterregels::mex_van_regel(info.rmex, inr);
        }
    }

    struct Kop {
        int16_t kolom;
        QString tekst;
        bool vertalen;
    };
    // The columns that a toggle shows or hides get their caption from the toggle below, which runs
    // on every rewrite; writing it here first would only change each such header twice.
    const Kop vaste_koppen[] = {
        {k.hnr, QStringLiteral("Hnr"), true},
        {k.ruiter, QStringLiteral("Ruiter"), true},
        {k.hc, QStringLiteral("HC"), false},
        {k.paard, paard_pony_kop(info), true},
        {k.klasse, QStringLiteral("Kl."), true},
        {k.kolom20, QString(), false},
    };
    for (const Kop& kop : vaste_koppen)
        grid.setTextMatrix(0, kop.kolom, kop.vertalen ? vertaal(kop.tekst) : kop.tekst);
    // A method outside 0..23 has no discipline and leaves the test/course caption as it was.
    const QString discipline = discipline_van_ringtype(manier);
    if (discipline == u"D" || discipline == u"AD" || discipline == u"MD")
        grid.setTextMatrix(0, k.proef, QStringLiteral("Proef"));
    else if (discipline == u"S" || discipline == u"MV")
        grid.setTextMatrix(0, k.proef, QStringLiteral("Parcours"));

    for (int16_t i = 1; i <= 6; ++i) {
        grid.setTextMatrix(0, k.a[i], scorekolomkop(info, manier, mex, i));
        const QString totaal = totaalkolomkop(info, manier, mex, i);
        grid.setTextMatrix(0, k.b[i], totaal);
        // A total column without a caption gets width 0; otherwise it takes its width from
        // kolombreedtes.
        grid.setColWidth(k.b[i], totaal.isEmpty() ? 0 : kolombreedtes[size_t(k.b[i])]);
    }

    MainWindowServices& venster = main_window_services();
    for (int16_t r = 1; r <= 3; ++r)
        venster.optActieveOmloop_Caption(r, omloopnaam(manier, r));

    // When rbgcs is empty, the default grid colour is used instead of the schedule's rbgcv.
    grid.setBackColor(info.rbgcs.isEmpty() ? grid_achtergrondkleurwaarde : info.rbgcv);
    grid.setRedraw(false);

    toon_alle_kolommen();

    // The top row and left column saved at the start are restored if the rewrite moved them.
    if (grid.TopRow() != top_rij)
        grid.setTopRow(top_rij);
    if (grid.LeftCol() != linker_kolom)
        grid.setLeftCol(linker_kolom);
    grid.clear_error();
}

} // namespace codeHippodar
