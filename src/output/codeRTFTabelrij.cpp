/*
 * Builds the row definition of the rich-text tables: each enabled column gets a fixed width in
 * centimetres or a weight, and these are turned into cumulative right cell edges in twips. The
 * page width for the paper orientation, minus the list's margins, gives the room A. Fixed columns
 * take their centimetres times U, and weighted columns share what is left by weight. When six
 * weight units would be too narrow, the font steps down from 10 pt to 9 pt to 8 pt, and the fixed
 * columns' unit shrinks with it. The chosen size words are left in globals for the row writers.
 * Text is measured through `picVoorbeeld`, whose widths are cached by font, size and text.
 */
#include "output/codeRTFTabelrij.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/tOPMAAK.h"
#include "model/codeHippodarKolomschakelaars.h"
#include "model/codeHippodarResultaathulpen.h"
#include "model/tROOSTERINFO.h"
#include "output/Eenheden.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <algorithm>
#include <vector>

namespace codeRTF {

// Set by each call of rtf_tabelrij_definitie and emptied by reset_tabelrij.
QString rtf_fontgrootte;
QString rtf_fontgrootte_klein;
tMeetvlak picVoorbeeld;

namespace {

// A 96-dpi surface (3780 dots a metre) to measure on, whatever the screen says.
const QImage& meetbeeld()
{
    // Built once, on the first call, and shared by every measurement after it.
    static const QImage beeld = [] {
        QImage b(1, 1, QImage::Format_RGB32);
        b.setDotsPerMeterX(3780);
        b.setDotsPerMeterY(3780);
        return b;
    }();
    return beeld;
}

// The cache key is font, size and text. reset_tabelrij does not empty it.
QHash<QString, int32_t> gemeten_breedtes;

// How a cell's measure becomes twips at the unit U (twips per centimetre) or V (twips per weight
// unit).
enum class Maat {
    Eenheden,  // a whole number of U
    Afgekapt,  // integer part of the width times U
    Afgerond,  // the width times U, halves to even
    Gewicht,   // weight times V
};

struct Celmaat {
    Maat soort;
    double maat; // centimetres, or the weight
};

// The margin is read as millimetres and turned into centimetres; a text starting with 25 gives
// 2.5.
double marge_cm(const QString& mm) { return conv::leading_number(mm) / 10; }

} // namespace

int32_t tMeetvlak::TextWidth(const QString& tekst) const
{
    // The 0x1f separator keeps the parts from running into one another, so "Arial", 9 and
    // "200.000" cannot clash with a different split of the same characters.
    const QString sleutel = FontName + u'\x1f' + QString::number(FontSize) + u'\x1f' + tekst;
    const auto gevonden = gemeten_breedtes.constFind(sleutel);
    if (gevonden != gemeten_breedtes.constEnd())
        return *gevonden;
    QFont font(FontName);
    font.setPointSizeF(FontSize);
    // 1440 twips an inch over 96 pixels an inch gives 15 twips a pixel.
    const int32_t twips = QFontMetrics(font, &meetbeeld()).horizontalAdvance(tekst) * 15;
    gemeten_breedtes.insert(sleutel, twips);
    return twips;
}

void reset_tabelrij()
{
    rtf_fontgrootte.clear();
    rtf_fontgrootte_klein.clear();
    picVoorbeeld = {};
}

void rtf_tabelrij_definitie(const QString& soort, RTFbestand& bestand, bool juryscores, const QString& papierstand,
                            bool /*geen_effect*/, bool koprij, int16_t regelnummer)
{
    using namespace codeHippodar;
    const auto& v = publicatie_instellingen;
    const bool twee = v.algemeen_dubbeleregels;

    // When the setting is on, caption rows are shaded with colour 3 of the document's colour
    // table.
    const QString achtergrond = koprij && v.algemeen_koprijkleuren ? QStringLiteral("\\clcbpat3") : QString();
    QString randen;
    if (v.algemeen_tabellijnen) {
        const QString links = QStringLiteral("\\clbrdrl\\brdrw10\\brdrs");
        const QString boven = QStringLiteral("\\clbrdrt\\brdrw10\\brdrs");
        const QString rechts = QStringLiteral("\\clbrdrr\\brdrw10\\brdrs");
        const QString onder = QStringLiteral("\\clbrdrb\\brdrw10\\brdrs");
        if (!twee)
            randen = links + boven + rechts + onder;
        else if (regelnummer == 1)
            randen = links + boven + rechts;
        else
            randen = links + rechts + onder;
    }

    // The page width in centimetres depends on the orientation: any text other than "portrait"
    // takes the wider value.
    const double P = Eenheden::twips_naar_cm(papierstand == u"portrait" ? 11907 : 16840);
    double L = 2.0;
    double R = 2.0;
    // Other list kinds keep the 2 cm margins set above.
    if (soort == u"startlijst" || soort == u"uitslag") {
        const tOPMAAK& o = soort == u"startlijst" ? codeOpmaak::opmaak_startlijst : codeOpmaak::opmaak_uitslag;
        L = marge_cm(o.linkermarge);
        R = marge_cm(o.rechtermarge);
    }
    const double A = P - L - R;

    picVoorbeeld.FontName = v.algemeen_fontname;
    picVoorbeeld.FontSize = 9;
    // A score column is as wide as "200.000" at 9 pt, in centimetres (567 twips a centimetre),
    // plus 0.4 cm.
    const double S = picVoorbeeld.TextWidth(QStringLiteral("200.000")) / 567.0 + 0.4;
    double S2 = S;
    // Single-line result rows with judge scores also leave room for a " (99)" rank after each
    // judge score. In two-line rows that rank goes on the second line.
    if (v.lijstsoort == u"uitslag" && toon_juryscores(roosterinfo) && !twee)
        S2 += picVoorbeeld.TextWidth(QStringLiteral(" (99)")) / 567.0;

    std::vector<Celmaat> cellen;
    cellen.reserve(48);
    // Widths of exactly 1 or 2 cm are multiplied by U without rounding; others are rounded half to
    // even. For example, 1.4 cm at U 567 is 793.8, which becomes 794.
    const auto vast = [&](bool aan, double cm) {
        if (!aan)
            return;
        const bool heel = cm == 1.0 || cm == 2.0;
        cellen.push_back({heel ? Maat::Eenheden : Maat::Afgerond, cm});
    };
    const auto gewicht = [&](bool aan, int w) {
        if (aan)
            cellen.push_back({Maat::Gewicht, double(w)});
    };
    vast(v.voorkolomvlag1, 1.0);
    if (v.voorkolomvlag2)
        cellen.push_back({Maat::Afgekapt, v.lijstsoort == u"startlijst" ? 1.9 : 1.2});
    vast(v.hoofdstelkolomvlag, 1.0);
    // Result rows write a back-number cell; without its own cell the table would shift.
    vast(juryscores && v.rugnummerkolomvlag, 1.0);
    vast(v.inschrijfkolomvlag, 1.0);
    vast(v.combinatiekolomvlag, 2.1);
    gewicht(v.ruiternaamkolomvlag, twee ? 7 : 6);
    gewicht(v.diernaamkolomvlag, twee ? 7 : 6);
    // Gender, age and sire cells exist only in single-line rows.
    vast(v.diergeslachtkolomvlag && !twee, 0.8);
    vast(v.dierleeftijdkolomvlag && !twee, 0.8);
    gewicht(v.diervaderkolomvlag && !twee, 6);
    vast(v.klassekolomvlag, 1.4);
    vast(v.categoriekolomvlag, 1.2);
    vast(v.lcategoriekolomvlag && kolom_lcat_van_toepassing(), 1.4);
    vast(v.hoogtekolomvlag && kolom_hoogte_van_toepassing(), 1.6);
    vast(v.rubriekidkolomvlag, 2.0);
    vast(v.factuurvoldaankolomvlag, 1.0);
    vast(v.spoorbreedtekolomvlag, 1.6);
    vast(v.proefnummerkolomvlag, 1.2);
    gewicht(v.verenigingkolomvlag, 6);
    gewicht(v.kringkolomvlag, 6);
    gewicht(v.verplaatskolomvlag, 6);
    gewicht(v.woonplaatskolomvlag, 5);
    vast(v.landafkortingkolomvlag, 1.2);
    gewicht(v.landvoluitkolomvlag, 5);
    vast(v.landvlagkolomvlag, 1.0);
    const bool jurycellen = juryscores && is_dressuurdiscipline(roosterinfo.rdis) && toon_juryscores(roosterinfo);
    // The record holds five judges, whatever the header says.
    const int juryleden = std::clamp<int>(roosterinfo.rajl, 0, 5);
    // The order must match uitslagcellen: score k, then the judge cells after score column 1, and
    // after each even k the totals of k-1 and k.
    for (size_t k = 1; k <= 6; ++k) {
        if (v.puntenkolomvlag[k])
            cellen.push_back({Maat::Afgekapt, S});
        if (k == 1 && jurycellen)
            for (int j = 0; j < juryleden; ++j)
                cellen.push_back({Maat::Afgekapt, S2});
        if (k % 2 == 0) {
            if (v.totaalkolomvlag[k - 1])
                cellen.push_back({Maat::Afgekapt, S});
            if (v.totaalkolomvlag[k])
                cellen.push_back({Maat::Afgekapt, S});
        }
    }
    vast(v.prijzengeldkolomvlag, 2.2);

    // F sums the fixed centimetres and W sums the weights.
    double F = 0;
    double W = 0;
    for (const Celmaat& c : cellen)
        (c.soort == Maat::Gewicht ? W : F) += c.maat;

    // When the fixed columns leave no room the weighted ones get nothing rather than a negative
    // width, so the right edges never fall.
    const auto per_gewicht = [&](double vast_deel) {
        // Twips per weight unit is the room left, times 567, over W, floored. For example, A 17, F
        // 9 and W 12 give 8*567/12 = 378.
        return W > 0 ? std::max(0.0, conv::int_floor((A - vast_deel) * 567 / W)) : 0.0;
    };
    double U = 567;
    double V = per_gewicht(F);
    rtf_fontgrootte = QStringLiteral("\\fs20");
    rtf_fontgrootte_klein = QStringLiteral("\\fs16");
    // If six weight units are under 3.7 cm, the font drops to 9 pt, U becomes floor(0.9*567) =
    // 510, and V is worked out again with the fixed part at 90%. If six units are still under 3
    // cm, it drops to 8 pt with U = 453.
    if (6 * V < 3.7 * 567) {
        rtf_fontgrootte = QStringLiteral("\\fs18");
        rtf_fontgrootte_klein = QStringLiteral("\\fs14");
        U = conv::int_floor(18.0 / 20 * 567);
        V = per_gewicht(F * 18 / 20);
        if (6 * V < 3 * 567) {
            rtf_fontgrootte = QStringLiteral("\\fs16");
            rtf_fontgrootte_klein = QStringLiteral("\\fs13");
            U = conv::int_floor(16.0 / 20 * 567);
            V = per_gewicht(F * 16 / 20);
        }
    }

    // A half-gap of 70 twips, with the row moved 70 twips left, so the cell text lines up with the
    // page margin.
    QString regel = QStringLiteral("\\trowd\\trgaph70\\trleft-70");
    const QString celkop = randen + achtergrond + QStringLiteral("\\cellx");
    double x = 0;
    for (const Celmaat& c : cellen) {
        switch (c.soort) {
        // x keeps growing, so each \cellx is a right edge measured from the row's left and not a
        // cell width.
        case Maat::Eenheden: x += c.maat * U; break;
        case Maat::Afgekapt: x += conv::int_floor(c.maat * U); break;
        case Maat::Afgerond: x += conv::round_half_even(c.maat * U); break;
        case Maat::Gewicht: x += c.maat * V; break;
        }
        // The edge is truncated to a whole number of twips for the control word.
        regel += celkop + QString::number(int64_t(x));
    }
    bestand.schrijf(regel);
}

} // namespace codeRTF
