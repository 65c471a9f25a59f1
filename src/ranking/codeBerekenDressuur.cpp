#include "ranking/codeBerekenDressuur.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarTekstrecords.h"
#include "model/codeHippodarJuryScorestring.h"
#include "model/tROOSTERINFO.h"
#include "platform/Ui.h"

namespace codeBerekenDressuur {

namespace {

// The judges whose points the entry's calculator detail holds.
int juryleden_met_punten(const QString& detail, int aantal_juryleden)
{
    int aantal = 0;
    for (const QString& item : detail.split(codeHippodar::TAB)) {
        const QString sleutel = codeHippodar::sleutel_van_regel(item);
        if (sleutel.isEmpty() || sleutel == u"not")
            continue;
        const double jurylid = conv::leading_number(sleutel.section(u'_', 0, 0).trimmed());
        if (sleutel.mid(2) == u"s" && jurylid >= 1 && jurylid <= aantal_juryleden
            && !codeHippodar::waarde_van_regel(item).isEmpty())
            ++aantal;
    }
    return aantal;
}

} // namespace

QString jurypunten_onvolledig()
{
    using namespace codeHippodar;
    if (roosterinfo.rdis == u"S" || roosterinfo.rdis == u"MV")
        return {};
    const FlexGrid& rooster = grdRooster();
    QString lijst;
    for (int i = 1; i < rooster.Rows(); ++i) {
        const double inr = conv::leading_number(rooster.TextMatrix(i, kolommen.inr));
        if (inr < 1 || inr > MAX_INSCHRIJVINGEN)
            continue;
        const auto nummer = static_cast<int16_t>(inr);
        const int aantal = juryleden_met_punten(haal_scores_dressuur(nummer, roosternummer), roosterinfo.rajl);
        if (aantal >= 1 && aantal < roosterinfo.rajl) {
            const QString& record = regelrecords[static_cast<size_t>(nummer)];
            lijst += QStringLiteral("\r\n") + haal_veld(QStringLiteral("na"), record, TAB) + QStringLiteral(" met ")
                     + haal_veld(QStringLiteral("pa"), record, TAB);
        }
    }
    return lijst;
}

bool controleer_jurypunten_compleet(const QString& /*aanroeper*/)
{
    using namespace codeHippodar;
    const QString lijst = jurypunten_onvolledig();
    if (lijst.isEmpty())
        return true;
    const QString vraag = QStringLiteral("Voor rooster ") + QString::number(roosternummer) + QStringLiteral(": ")
                          + roosterinfo.roms + QStringLiteral("\r\n\r\n")
                          + QStringLiteral("Zijn bij de volgende deelnemer(s) in de rekenmachine niet voor alle juryleden de punten ingevuld.")
                          + QStringLiteral("\r\n") + lijst + QStringLiteral("\r\n\r\nDoorgaan?");
    return Ui::instance().msgbox(vraag, vb::vbOKCancel | vb::vbExclamation) == vb::vbOK;
}

} // namespace codeBerekenDressuur
