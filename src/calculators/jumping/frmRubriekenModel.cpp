/*
 * Lists the classes named in the schedule's class list and hands the selected ones to the
 * allowed-time dialog. vul_rubriekenlijst turns the list into one line per existing class record,
 * with a separator line between groups. The button writes the selected class numbers, TAB-joined,
 * into codeRubrieken::geselecteerde_rubrieken, where the dialog reads them. It then sets
 * codeHippodar::geannuleerd and opens the registered dialog, and only when that flag comes back
 * cleared does it refresh the main window and save. Edit mode (veldorineeditrubriek 1) changes
 * only the explanatory texts here.
 */
#include "calculators/jumping/frmRubriekenModel.h"

#include "core/Conversions.h"
#include "core/MainWindowServices.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarCategorieteksten.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeStringbewerkingen.h"
#include "model/codeExtraKolommen.h"
#include "model/codeRubrieken.h"
#include "model/tROOSTERINFO.h"
#include "platform/Ui.h"

#include <QDebug>

namespace {

// Null until the window library registers the dialog; until then the button only logs.
frmRubriekenModel::ToegestaneTijdVenster toegestane_tijd_venster = nullptr;

bool bewerkmodus() { return codeHippodar::veldorineeditrubriek == 1; }

} // namespace

void frmRubriekenModel::registreer_toegestane_tijd_venster(ToegestaneTijdVenster opener)
{
    toegestane_tijd_venster = opener;
}

const QString& frmRubriekenModel::scheidingsregel()
{
    // Holds 81 '=' characters, built once; its line carries ItemData 0, which the button skips.
    static const QString regel(81, u'=');
    return regel;
}

void frmRubriekenModel::Form_Load()
{
    if (bewerkmodus()) {
        lblToelichting = QStringLiteral("Selecteer 1 of meer rubrieken en pas de toegestane tijd en het "
                                        "aantalstrafpunten/aantalseconden aan.");
        btnBewerkenToegestaneTijd = QStringLiteral("Wijzig de toegestanetijd en het aantalstrafpunten/aantalseconden");
    } else {
        lblToelichting = QStringLiteral("Selecteer een rubriek en bekijk de toegestane tijd en het "
                                        "aantalstrafpunten/aantalseconden.");
        btnBewerkenToegestaneTijd = QStringLiteral("Bekijk de toegestanetijd en het aantalstrafpunten/aantalseconden");
    }
    vul_rubriekenlijst(codeHippodar::roosterinfo.rrubi);
}

void frmRubriekenModel::vul_rubriekenlijst(const QString& lijst)
{
    lstRubrieken.clear();
    // Groups are separated by '/' and classes within a group by ','. For example, "3,5/7" gives
    // lines for 3 and 5, a separator, and a line for 7. An empty list gives one empty group and no
    // lines.
    const QStringList groepen = lijst.split(u'/');
    for (qsizetype g = 0; g < groepen.size(); ++g) {
        for (const QString& element : groepen[g].split(u',')) {
            // Empty elements, as in "3,,5" or after a trailing comma, are skipped.
            if (element.isEmpty())
                continue;
            const double nummer = conv::leading_number(element);
            // The class records run from 1 to 3000; another number has no record.
            if (nummer < 1 || nummer > codeRubrieken::MAX_RUBRIEKEN)
                continue;
            const int16_t rubriek = int16_t(nummer);
            const tRUBRIEK& r = codeRubrieken::rubrieken[size_t(rubriek)];
            // A class number whose record has an empty id gets no line.
            if (r.id.isEmpty())
                continue;
            const QString discode = r.discode.toUpper();
            // For disciplines MD and MV the category is shown in its long form through
            // spancode_lang; other disciplines show it as stored.
            const QString categorie =
                discode == u"MD" || discode == u"MV" ? codeHippodar::spancode_lang(r.cat) : r.cat;
            const QString vijf(5, u' ');
            const QString tekst = r.dtm + vijf + r.klasse + u'/' + categorie + vijf + r.oms +
                                  codeRubrieken::rubriek_naam_lang(rubriek);
            // The line is the date, five blanks, class/category, five blanks, then description and
            // long name, with outer blanks trimmed.
            lstRubrieken.push_back({codeStringbewerkingen::trim_blanks(tekst), rubriek, false});
        }
        // A separator follows every group but the last, even a group that produced no lines.
        if (g + 1 < groepen.size())
            lstRubrieken.push_back({scheidingsregel(), 0, false});
    }
}

void frmRubriekenModel::btnBewerkenToegestaneTijd_Click()
{
    QStringList gekozen;
    for (const Regel& regel : lstRubrieken)
        if (regel.Selected && regel.ItemData != 0)
            gekozen << QString::number(regel.ItemData);
    // Written before the empty check, so the selection is also cleared when nothing is chosen.
    codeRubrieken::geselecteerde_rubrieken = gekozen.join(u'\t');
    if (gekozen.isEmpty()) {
        Ui::instance().msgbox(bewerkmodus() ? QStringLiteral("Selecteer 1 of meer rubrieken.")
                                            : QStringLiteral("Selecteer 1 rubriek."),
                              vb::vbOKOnly);
        return;
    }

    // Set before the dialog, so that a missing dialog, or any close other than a completed OK,
    // leaves it set and nothing below runs.
    codeHippodar::geannuleerd = true;
    if (toegestane_tijd_venster)
        toegestane_tijd_venster(eigenaar);
    else
        qCritical() << "No allowed-time dialog registered; nothing is changed";
    if (codeHippodar::geannuleerd)
        return;

    // After a completed change, the schedule grid, labels, start times, combination count, extra
    // columns and barrage are rebuilt from the changed classes. The data are then marked changed
    // and saved.
    MainWindowServices& hoofdvenster = main_window_services();
    hoofdvenster.vulrooster(QStringLiteral("Private Sub btnBewerkenToegestaneTijd_Click"), codeHippodar::grdRooster(),
                            codeHippodar::roosterinfo_regel, true);
    hoofdvenster.vullabels();
    hoofdvenster.bereken_starttijden();
    hoofdvenster.toon_aantal_combinaties();
    codeExtraKolommen::bepaal_extra_kolommen(-1);
    hoofdvenster.bepaal_barrage(QString(), true);
    codeHippodar::gewijzigd = true;
    // A failed save reports itself and leaves the data marked as changed for the next save.
    (void)hoofdvenster.BestandOpslaanOpdracht(false, QStringLiteral("save"));
}

// Cancel only closes the list.
void frmRubriekenModel::btnCancel_Click() { gesloten = true; }
