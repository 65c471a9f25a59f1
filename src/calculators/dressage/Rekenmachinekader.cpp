/*
 * Helpers shared by the dressage calculator windows: captions and labels from the schedule grid
 * and roosterinfo, a fast mark reader, cached number formatting, weight and column lookups on the
 * test record, entry hints, and the Yes/No store check. getal parses plain digit-and-point texts
 * itself and hands every other form to conv::leading_number. patroon, vast and getaltekst share
 * one per-thread cache, onthouden, which is keyed by the value's bits and a format kind.
 */
#include "calculators/dressage/Rekenmachinekader.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "platform/Ui.h"

#include <array>
#include <cstring>

namespace rekenmachinekader {

QString titel(const QString& naam)
{
    const QString via = codeHippodar::proeven_uit_rooster ? QStringLiteral(" via Hoofdprogramma") : QString();
    return naam + QStringLiteral(" (") + codeHippodar::proevenlijst_naam + via + u')';
}

QString naamregel(int rij)
{
    const FlexGrid& rooster = codeHippodar::grdRooster();
    const auto& k = codeHippodar::kolommen;
    return rooster.TextMatrix(rij, k.ruiter) + QStringLiteral(", ") + rooster.TextMatrix(rij, k.paard) +
           QStringLiteral(", ") + rooster.TextMatrix(rij, k.vereniging);
}

QString vorig_totaal(int rij)
{
    return codeHippodar::grdRooster().TextMatrix(rij, codeHippodar::kolommen.a[1]);
}

QString jurylabel(int jurylid)
{
    // Only judges 1 to 5 have a position and name in roosterinfo; any other number gives an empty
    // label.
    if (jurylid < 1 || jurylid > 5)
        return {};
    const auto& info = codeHippodar::roosterinfo;
    return info.rjp[size_t(jurylid)] + u' ' + info.rjn[size_t(jurylid)];
}

bool geldig_inr(int16_t inr)
{
    return inr >= 0 && inr <= codeHippodar::MAX_INSCHRIJVINGEN;
}

double getal(const QString& tekst)
{
    // Up to 15 digits and a power of ten up to 10^15 are exact doubles, so one division rounds
    // exactly as the general reader does.
    static constexpr double machten[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const qsizetype n = tekst.size();
    if (n == 0)
        return 0; // an empty cell
    // Longer texts could overflow the 64-bit mantissa or need a power beyond the table, so they go
    // to the general reader.
    if (n > 15)
        return conv::leading_number(tekst);
    int64_t mantisse = 0;
    int decimalen = -1;
    // Example: "210.25" gives mantisse 21025 with decimalen 2, so the result is 210.25. "7" leaves
    // decimalen at -1 and returns 7. A second point, a sign, a space or any other character sends
    // the whole text to the general reader.
    for (const QChar c : tekst) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9') {
            mantisse = mantisse * 10 + (u - u'0');
            if (decimalen >= 0)
                ++decimalen;
        } else if (u == u'.' && decimalen < 0) {
            decimalen = 0;
        } else {
            return conv::leading_number(tekst);
        }
    }
    // "7." and "." and ".5" keep the general reader's rules.
    if (decimalen == 0 || tekst.front() == u'.')
        return conv::leading_number(tekst);
    return decimalen < 0 ? double(mantisse) : double(mantisse) / machten[decimalen];
}

namespace {

// A small table indexed by the value's bits: a hit returns the text made before, a miss makes it.
template <class Maak>
QString onthouden(double waarde, int soort, Maak maak)
{
    struct Plaats {
        uint64_t bits = 0;
        int soort = -1;
        QString tekst;
    };
    // Each thread has its own 1024 slots. The value's bits are mixed with the kind, and the top 10
    // bits of the product pick a slot, so two values can share one and the later overwrites the
    // earlier. Checking both the bits and the kind keeps a slot from returning another value's
    // text or another format's text.
    thread_local std::array<Plaats, 1024> tabel;
    uint64_t bits = 0;
    std::memcpy(&bits, &waarde, sizeof bits);
    uint64_t h = (bits ^ uint64_t(soort)) * 0x9E3779B97F4A7C15ull;
    Plaats& plaats = tabel[size_t(h >> 54)];
    if (plaats.soort == soort && plaats.bits == bits)
        return plaats.tekst;
    plaats.tekst = maak();
    plaats.bits = bits;
    plaats.soort = soort;
    return plaats.tekst;
}

} // namespace

QString patroon(double waarde, int decimalen)
{
    // Only two and three decimals are remembered, under kinds 2 and 3; any other count is
    // formatted on every call.
    if (decimalen == 2)
        return onthouden(waarde, 2, [waarde] { return conv::format_pattern(waarde, QStringLiteral("0.00")); });
    if (decimalen == 3)
        return onthouden(waarde, 3, [waarde] { return conv::format_pattern(waarde, QStringLiteral("0.000")); });
    return conv::format_pattern(waarde, QStringLiteral("0.") + QString(decimalen, u'0'));
}

QString vast(double waarde, int decimalen)
{
    // vast uses kinds 100 to 115, which stay apart from the kinds used by patroon and getaltekst.
    // Counts outside 0 to 15 are not cached.
    if (decimalen < 0 || decimalen > 15)
        return conv::format_fixed(waarde, decimalen);
    return onthouden(waarde, 100 + decimalen, [waarde, decimalen] { return conv::format_fixed(waarde, decimalen); });
}

QString getaltekst(double waarde)
{
    return onthouden(waarde, 1, [waarde] { return conv::number_text(waarde); });
}

int aantal_kolommen(const tPROEF& proef)
{
    const int n = proef.aantal_groep1 + proef.aantal_groep2;
    return n < 1 ? 30 : n;
}

QString gewicht(const tPROEF& proef, int kolom)
{
    // The test's weight texts are indexed from 1, so column c reads gewicht[c + 1]. A negative
    // column, or one past the list, gives an empty weight.
    return kolom >= 0 && size_t(kolom + 1) < proef.gewicht.size() ? proef.gewicht[size_t(kolom + 1)] : QString();
}

void tel_gewicht_op(int& som, double gewicht)
{
    // Example: a sum of 10 plus a weight of 2.5 gives 12.5, which rounds to 12, while 11 plus 2.5
    // gives 13.5, which rounds to 14.
    som = int(conv::round_half_even(som + gewicht));
}

QString gemiddelde(const std::vector<QString>& teksten)
{
    double som = 0;
    int aantal = 0;
    for (const QString& tekst : teksten)
        if (!tekst.trimmed().isEmpty()) {
            som += getal(tekst);
            ++aantal;
        }
    return aantal == 0 ? QString() : patroon(som / aantal, 3);
}

QString invoerhint(Stap stap, bool twee_cijfers)
{
    switch (stap) {
    case Stap::halven:
        return twee_cijfers ? QStringLiteral("Voer scores in als 00 05 10 15 20, etc. (er is geen <Enter> nodig).")
                            : QStringLiteral("Voer scores in als 0<Enter>0.5<Enter>1<Enter>1.5<Enter> etc.");
    case Stap::tienden:
        return twee_cijfers ? QStringLiteral("Voer scores in als 00 01 02 10 11 12, etc. (er is geen <Enter> nodig).")
                            : QStringLiteral("Voer scores in als 0<Enter>0.1<Enter>1<Enter>1.1<Enter> etc.");
    default: return QStringLiteral("Voer scores in als 0 1 2 3 4, etc. (er is geen <Enter> nodig).");
    }
}

QString invoerhints_groep1(const tPROEF& proef, bool twee_cijfers)
{
    QString hints;
    if (proef.groep1_halven)
        hints += QStringLiteral("\r\n") + invoerhint(Stap::halven, twee_cijfers);
    if (proef.groep1_tienden)
        hints += QStringLiteral("\r\n") + invoerhint(Stap::tienden, twee_cijfers);
    return hints;
}

QString honderdtallen_tekst(Stap stap)
{
    switch (stap) {
    case Stap::halven: return QStringLiteral("Scores invoeren als 00 05 10 15 etc.");
    case Stap::tienden: return QStringLiteral("Scores invoeren als 00 01 02 03 etc.");
    default: return QStringLiteral("Scores invoeren als 00 10 20 30 etc.");
    }
}

bool doorgaan(const QString& tekst)
{
    return Ui::instance().msgbox(tekst + QStringLiteral("\r\n\r\nDoorgaan?"), vb::vbYesNo + vb::vbExclamation) == vb::vbYes;
}

} // namespace rekenmachinekader
