/*
 * Keeps the length, tempo, allowed-time and penalty-rate texts of rounds 1 to 3 for the chosen
 * classes. It reads those classes as TAB-separated numbers from
 * codeRubrieken::geselecteerde_rubrieken. Form_Load fills the boxes from the first chosen class.
 * After that, typed text runs a change handler: length or tempo derive the allowed time, and the
 * allowed time derives the tempo, both through per_minuut_omhoog under the herberekenen_bezig
 * guard. btnOK_Click checks the rates, previews the recalculated scores of the changed classes in
 * the change log, and after confirmation writes every chosen class. codeHippodar::geannuleerd
 * stays true from Form_Load until a completed OK clears it, which tells the caller whether
 * anything was stored.
 */
#include "calculators/jumping/frmRubriekVraagToegestaneTijdModel.h"

#include "calculators/jumping/frmLOGModel.h"
#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeStringbewerkingen.h"
#include "model/codeRubriekHerberekening.h"
#include "model/codeRubrieken.h"
#include "model/tLOG.h"
#include "platform/Ui.h"

#include <map>

using codeRubrieken::rubrieken;
using codeWijzigingenlog::wijzigingenlog;

namespace {

// Both helpers work on the text with its surrounding blanks trimmed; waarde takes only the number
// the text starts with, through conv::leading_number.
QString trim(const QString& tekst) { return codeStringbewerkingen::trim_blanks(tekst); }
double waarde(const QString& tekst) { return conv::leading_number(trim(tekst)); }

// Guard of the derivation rules: set while they write, cleared at the end.
class Bezig {
public:
    // Sets the flag on construction and clears it in the destructor, so the flag is down again on
    // every return from the scope that holds it; while it is up, bereken_toegestane_tijd and
    // bereken_tempo return at once.
    explicit Bezig(bool& vlag) : vlag_(vlag) { vlag_ = true; }
    ~Bezig() { vlag_ = false; }
    Bezig(const Bezig&) = delete;
    Bezig& operator=(const Bezig&) = delete;

private:
    bool& vlag_;
};

} // namespace

QString frmRubriekVraagToegestaneTijdModel::per_minuut_omhoog(double meters, double deler)
{
    // A zero length or divisor yields an empty text, so the derived box is emptied, and a zero
    // divisor never reaches the division.
    if (meters == 0 || deler == 0)
        return {};
    const double x = 60 * meters / deler;
    // The fraction is seen on the 15-digit text, so 60 × 400 / 400 stays 60.
    const QString tekst = conv::number_text(x);
    // Any fraction rounds up: 500 m at 350 gives 85.714…, whose text has a point, so the result is
    // 85 + 1 = 86.
    if (tekst.contains(u'.'))
        return conv::number_text(conv::int_floor(x) + 1);
    return tekst;
}

QString& frmRubriekVraagToegestaneTijdModel::vak(Veld veld, int omloop)
{
    // Rounds outside 1..3 are clamped to 1 or 3, so element 0 is never returned and the index
    // stays inside the arrays.
    const size_t k = size_t(std::clamp(omloop, 1, 3));
    switch (veld) {
    case Veld::Lengte:
        return txtLengte[k];
    case Veld::Tempo:
        return txtTempo[k];
    case Veld::ToegestaneTijd:
        return txtToegestaneTijd[k];
    case Veld::StrafpuntenPerSeconde:
        break;
    }
    // StrafpuntenPerSeconde, and any value outside the four cases, ends up here.
    return txtStrafpuntenPerSeconde[k];
}

QString frmRubriekVraagToegestaneTijdModel::naam_van(Veld veld, int omloop)
{
    // The names follow Veld's declaration order, because the enum value indexes them;
    // (ToegestaneTijd, 2) gives "txtToegestaneTijd(2)". The round is not checked here.
    static const char* const namen[] = {"txtLengte", "txtTempo", "txtToegestaneTijd", "txtStrafpuntenPerSeconde"};
    return QStringLiteral("%1(%2)").arg(QLatin1String(namen[int(veld)])).arg(omloop);
}

std::vector<int16_t> frmRubriekVraagToegestaneTijdModel::gekozen_rubrieken() const
{
    std::vector<int16_t> gekozen;
    // An empty selection returns no classes at once, since splitting it would yield one empty
    // element.
    if (codeRubrieken::geselecteerde_rubrieken.isEmpty())
        return gekozen;
    // The selection's order is kept and duplicates are not removed; the int16_t conversion drops
    // any fraction.
    for (const QString& element : codeRubrieken::geselecteerde_rubrieken.split(u'\t')) {
        const double nummer = conv::leading_number(element);
        // A number outside the class records is skipped.
        if (nummer >= 1 && nummer <= codeRubrieken::MAX_RUBRIEKEN)
            gekozen.push_back(int16_t(nummer));
    }
    return gekozen;
}

void frmRubriekVraagToegestaneTijdModel::Form_Load()
{
    // The boxes and OK take input only in edit mode, when veldorineeditrubriek is 1.
    Enabled = codeHippodar::veldorineeditrubriek == 1;
    const std::vector<int16_t> gekozen = gekozen_rubrieken();
    if (!gekozen.empty()) {
        // The stored texts as they are: deriving here would show (and on OK store) another tempo.
        const Bezig bezig(herberekenen_bezig);
        const tRUBRIEK& r = rubrieken[size_t(gekozen.front())];
        for (size_t k = 1; k <= 3; ++k) {
            txtLengte[k] = r.len[k];
            txtTempo[k] = r.tem[k];
            txtToegestaneTijd[k] = r.ttd[k];
            txtStrafpuntenPerSeconde[k] = r.sps[k];
        }
    } else {
        // With no chosen class the dialog closes at once.
        gesloten = true;
    }
    // Stays marked cancelled until btnOK_Click completes, so closing by any other path tells the
    // caller that nothing was stored.
    codeHippodar::geannuleerd = true;
}

void frmRubriekVraagToegestaneTijdModel::tekst_getypt(Veld veld, int omloop, const QString& tekst)
{
    // Rounds outside 1..3 are ignored here, unlike in vak, which clamps them.
    if (omloop < 1 || omloop > 3)
        return;
    // The class line is TAB-separated: a pasted TAB or line break (CR LF as one) becomes a blank.
    const QString schoon = codeStringbewerkingen::regeleinden_naar_spatie(tekst).replace(u'\t', u' ');
    QString& t = vak(veld, omloop);
    // An unchanged text returns before the handler runs, so writing the same value back derives
    // nothing.
    if (t == schoon)
        return;
    t = schoon;
    switch (veld) {
    case Veld::Lengte:
        txtLengte_Change(omloop);
        break;
    case Veld::Tempo:
        txtTempo_Change(omloop);
        break;
    case Veld::ToegestaneTijd:
        txtToegestaneTijd_Change(omloop);
        break;
    case Veld::StrafpuntenPerSeconde:
        break;
    }
}

void frmRubriekVraagToegestaneTijdModel::KeyPress(Veld veld, int omloop, int& KeyAscii) const
{
    // The filter class follows Veld's order: digits for length and tempo, "cijfers-1punt" for the
    // allowed time, and its own class for the rate. The filter gets the box's text, reached
    // through const_cast because vak is not const, and the possibly changed code is handed back.
    static const QString klassen[] = {QStringLiteral("cijfers"), QStringLiteral("cijfers"),
                                      QStringLiteral("cijfers-1punt"), QStringLiteral("strafpuntenperseconde")};
    int16_t code = int16_t(KeyAscii);
    codeStringbewerkingen::filter_toets(klassen[int(veld)], code,
                                        const_cast<frmRubriekVraagToegestaneTijdModel*>(this)->vak(veld, omloop));
    KeyAscii = code;
}

void frmRubriekVraagToegestaneTijdModel::txtLengte_Change(int omloop) { bereken_toegestane_tijd(omloop); }
void frmRubriekVraagToegestaneTijdModel::txtTempo_Change(int omloop) { bereken_toegestane_tijd(omloop); }
void frmRubriekVraagToegestaneTijdModel::txtToegestaneTijd_Change(int omloop) { bereken_tempo(omloop); }

void frmRubriekVraagToegestaneTijdModel::bereken_toegestane_tijd(int omloop)
{
    if (herberekenen_bezig || omloop < 1 || omloop > 3)
        return;
    const size_t k = size_t(omloop);
    // Both length and tempo must be non-blank. For example, 500 m at 350 gives 60 × 500 / 350 =
    // 85.7, shown as 86. A length or tempo that reads as 0 empties the allowed time.
    if (trim(txtLengte[k]).isEmpty() || trim(txtTempo[k]).isEmpty())
        return;
    const Bezig bezig(herberekenen_bezig);
    txtToegestaneTijd[k] = per_minuut_omhoog(waarde(txtLengte[k]), waarde(txtTempo[k]));
}

void frmRubriekVraagToegestaneTijdModel::bereken_tempo(int omloop)
{
    if (herberekenen_bezig || omloop < 1 || omloop > 3)
        return;
    const size_t k = size_t(omloop);
    // Only the allowed time must be non-blank, so a blank length reads as 0 and empties the tempo.
    // For example, 500 m in 86 gives 60 × 500 / 86 = 348.8, shown as 349.
    if (trim(txtToegestaneTijd[k]).isEmpty())
        return;
    const Bezig bezig(herberekenen_bezig);
    txtTempo[k] = per_minuut_omhoog(waarde(txtLengte[k]), waarde(txtToegestaneTijd[k]));
}

// Compares only the allowed times and rates with the class record, as exact texts. A change of
// length or tempo alone does not count, so such a change is stored without recalculation.
bool frmRubriekVraagToegestaneTijdModel::gewijzigd_tov(int16_t rubriek) const
{
    const tRUBRIEK& r = rubrieken[size_t(rubriek)];
    for (size_t k = 1; k <= 3; ++k)
        if (txtToegestaneTijd[k] != r.ttd[k] || txtStrafpuntenPerSeconde[k] != r.sps[k])
            return true;
    return false;
}

void frmRubriekVraagToegestaneTijdModel::btnOK_Click()
{
    // Outside edit mode OK does nothing and the dialog stays open.
    if (!Enabled)
        return;
    for (int k = 1; k <= 3; ++k) {
        const QString tarief = trim(txtStrafpuntenPerSeconde[size_t(k)]);
        // A non-blank rate must have the form points/seconds. The first rate without "/" gets the
        // focus and stops OK before any record is touched.
        if (!tarief.isEmpty() && !tarief.contains(u'/')) {
            ActiveControl = naam_van(Veld::StrafpuntenPerSeconde, k);
            Ui::instance().msgbox(QStringLiteral("Noteer het aantalstrafpunten/aantalseconden als bv. 1/4 (dus 1 "
                                                 "strafpunt per 4 seconden) of 0.5/1 (dus 0.5 strafpunt per 1 "
                                                 "seconden)."),
                                  vb::vbOKOnly);
            return;
        }
    }

    const std::vector<int16_t> gekozen = gekozen_rubrieken();
    wijzigingenlog.koppen = {QStringLiteral("Rooster"), QStringLiteral("Combinatie"), QStringLiteral("Omloop"),
                             QStringLiteral("Oude score"), QStringLiteral("Nieuwe score")};
    wijzigingenlog.breedtes = {QStringLiteral("780"), QStringLiteral("6030"), QStringLiteral("750"),
                               QStringLiteral("1110"), QStringLiteral("1230")};
    wijzigingenlog.uitlijningen = {QStringLiteral("links"), QStringLiteral("links"), QStringLiteral("rechts"),
                                   QStringLiteral("rechts"), QStringLiteral("rechts")};
    // The log is cleared so that the preview shows only this run's lines.
    codeWijzigingenlog::log_wissen();

    // Preview: the window's allowed times and rates in the changed classes' records, all of them
    // recalculated in one run without storing, then the records put back.
    struct Bewaard {
        std::array<QString, 4> ttd, sps;
    };
    std::map<int16_t, Bewaard> bewaard;
    std::vector<int16_t> gewijzigd;
    for (const int16_t rubriek : gekozen) {
        // A class seen before stays in the changed list, even though its record now holds the
        // window's values and would compare equal. The second check then skips saving it again,
        // which would overwrite the saved originals with the window's texts.
        if (!bewaard.count(rubriek) && !gewijzigd_tov(rubriek))
            continue;
        gewijzigd.push_back(rubriek);
        if (bewaard.count(rubriek))
            continue;
        tRUBRIEK& r = rubrieken[size_t(rubriek)];
        bewaard[rubriek] = {r.ttd, r.sps};
        for (size_t k = 1; k <= 3; ++k) {
            r.ttd[k] = txtToegestaneTijd[k];
            r.sps[k] = txtStrafpuntenPerSeconde[k];
        }
    }
    // The saved allowed times and rates are put back afterwards; these are the only fields the
    // preview changed.
    codeRubriekHerberekening::rubric_recalculate_lijst(gewijzigd, false);
    for (const auto& [rubriek, oud] : bewaard) {
        rubrieken[size_t(rubriek)].ttd = oud.ttd;
        rubrieken[size_t(rubriek)].sps = oud.sps;
    }

    // Without log lines, OK stores without asking. With log lines, the log window is shown with a
    // cancel option, and a geannuleerd that is still set leaves every record as it was before OK.
    if (codeWijzigingenlog::log_heeft_regels()) {
        wijzigingenlog.titel = QStringLiteral("De scores zullen worden aangepast voor de volgende combinaties");
        wijzigingenlog.annuleren = true;
        frmLOGModel::toon_log_venster(eigenaar);
        if (codeHippodar::geannuleerd)
            return;
    }

    // Storing: every chosen class receives all twelve texts; the changed ones are recalculated.
    gewijzigd.clear();
    for (const int16_t rubriek : gekozen) {
        // The comparison runs before the write, because afterwards every record equals the window.
        // A repeated class therefore compares equal the second time and is recalculated only once.
        const bool veranderd = gewijzigd_tov(rubriek);
        tRUBRIEK& r = rubrieken[size_t(rubriek)];
        for (size_t k = 1; k <= 3; ++k) {
            r.len[k] = txtLengte[k];
            r.tem[k] = txtTempo[k];
            r.ttd[k] = txtToegestaneTijd[k];
            r.sps[k] = txtStrafpuntenPerSeconde[k];
        }
        if (veranderd)
            gewijzigd.push_back(rubriek);
    }
    codeRubriekHerberekening::rubric_recalculate_lijst(gewijzigd, true);
    // Clearing geannuleerd is what makes frmRubriekenModel refresh the main window and save.
    codeHippodar::geannuleerd = false;
    codeHippodar::gewijzigd = true;
    gesloten = true;
}

// Cancel only closes; geannuleerd keeps the true set by Form_Load.
void frmRubriekVraagToegestaneTijdModel::btnCancel_Click() { gesloten = true; }
