/*
 * Writes the open schedule's working copy, refreshes its lock file and words the message shown
 * when that write fails. BestandOpslaanOpdracht builds the schedule info line and publishes when
 * data changed. It then hands textfile::save_file a writer that emits the bytes from
 * werkkopie_bytes. A test can swap in its own line writer through
 * zet_werkkopieschrijver_voor_test.
 */
#include "files/codeRoosterbestandBestandOpslaanOpdracht.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarBestandsfout.h"
#include "files/codeLockfile.h"
#include "files/codeRoosterbestandFormaat.h"
#include "files/codeRoosterbestandRoosterscherm.h"
#include "files/codeRoosterbestandVervolgaanroepen.h"
#include "files/codeTestRechten.h"
#include "platform/Ui.h"

namespace codeRoosterbestand {

using namespace codeHippodar;

namespace {
// Empty unless a test has set it. While it is set, a save passes werkkopie_regels to it instead of
// writing the prebuilt bytes.
std::function<textfile::Result(QIODevice&, const QStringList&)> testschrijver;
}

void zet_werkkopieschrijver_voor_test(std::function<textfile::Result(QIODevice&, const QStringList&)> schrijver)
{
    testschrijver = std::move(schrijver);
}

QString opslagfout_tekst(int16_t foutnummer, const QString& beschrijving, const QString& werkkopie)
{
    return QStringList{
        QStringLiteral("Bestand opslaan error ") + QString::number(foutnummer) + QStringLiteral(": ") + beschrijving,
        QStringLiteral("Het bestand '") + werkkopie + QStringLiteral("' kan niet worden opgeslagen."),
        QStringLiteral("Controleer of u nog wel toegang hebt tot de map en of u schrijfrechten hebt."),
        QString(),
        codeTestRechten::test_rechten(werkkopie, QString()),
    }.join(QStringLiteral("\r\n"));
}

bool BestandOpslaanOpdracht(bool /*vlag*/, const QString& modus)
{
    // With no schedule open there is nothing to write. The changed mark is cleared and the call
    // counts as a success.
    if (werkkopie_pad.isEmpty()) {
        gewijzigd = false;
        return true;
    }

    // The warning lists incomplete penalties; the save goes on whichever button is chosen.
    (void)vervolgaanroepen().check_op_missende_scores(vb::vbOKCancel);

    bool gelukt = false;
    {
        const Zandloper zandloper;
        roosterscherm().maak_roosterinfo_regel(QString(), roosternummer);

        if (gewijzigd) {
            vervolgaanroepen().publiceer_monitorbestanden();
            vervolgaanroepen().publiceer_web_uitslag(QStringLiteral("BestandOpslaanOpdracht"));
        }

        const textfile::Result resultaat = textfile::save_file(werkkopie_pad, [](QIODevice& apparaat) {
            return testschrijver ? testschrijver(apparaat, werkkopie_regels()) : textfile::write_bytes(apparaat, werkkopie_bytes());
        });
        // `gewijzigd` is cleared only after a complete write; after a failure it stays set.
        gelukt = resultaat.ok();
        if (gelukt) {
            gewijzigd = false;
        } else {
            const int16_t nummer = resultaat.number;
            // The hourglass is switched off before the message box, because the Zandloper stays
            // alive until the end of the block.
            Ui::instance().set_hourglass(false);
            Ui::instance().msgbox(opslagfout_tekst(nummer, foutbeschrijving(nummer), werkkopie_pad), vb::vbOKOnly);
        }

        // This runs whether or not the write succeeded, and still inside the hourglass scope.
        codeLockfile::schrijf_lockfile(werkkopie_pad, modus);
    }
    return gelukt;
}

} // namespace codeRoosterbestand
