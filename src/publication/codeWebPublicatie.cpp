/*
 * Republishes the ring's result page on each timer run and empties it once when publishing stops.
 * publiceer_web_uitslag compares the web check value with the one seen on the last run that got
 * past its early returns. A value of 1 writes the page with the publication profile; a change to 0
 * writes an empty page once. laatst_gezien carries that value between runs, and
 * reset_webpublicatie zeroes it together with the countdown.
 */
#include "publication/codeWebPublicatie.h"

#include "core/Conversions.h"
#include "core/MainWindowServices.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarInigegevens.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarPublicatieInstellingenBestand.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/tOPMAAK.h"
#include "platform/FileLookup.h"
#include "platform/FlexGrid.h"
#include "platform/Ui.h"
#include "publication/codeHTMLUitslag.h"

namespace codeWebPublicatie {

int16_t aftellen_web = 0;

namespace {

using namespace codeHippodar;

// Updated only by runs that pass the working-copy and minimised checks.
int16_t laatst_gezien = 0;

// The settings the profile replaces, kept in memory and put back whatever the page did.
class Instellingenmoment {
public:
    Instellingenmoment() : publicatie_(publicatie_instellingen), startlijst_(codeOpmaak::opmaak_startlijst), uitslag_(codeOpmaak::opmaak_uitslag) {}
    // The settings are restored when the object leaves its scope, including through an exception.
    // The profile therefore affects only the page written inside that scope.
    ~Instellingenmoment()
    {
        publicatie_instellingen = publicatie_;
        codeOpmaak::opmaak_startlijst = startlijst_;
        codeOpmaak::opmaak_uitslag = uitslag_;
    }
    Instellingenmoment(const Instellingenmoment&) = delete;
    Instellingenmoment& operator=(const Instellingenmoment&) = delete;

private:
    tPublicatieInstellingen publicatie_;
    tOPMAAK startlijst_, uitslag_;
};

// Uses the profile file found in the lists folder. When none is found, it returns the path the
// file would have there, which may not exist.
QString profielpad()
{
    const QString naam = QStringLiteral("PublicatieUitslag.ini");
    const QString gevonden = filelookup::find_path(paden[PAD_LIJSTEN], naam);
    return gevonden.isEmpty() ? paden[PAD_LIJSTEN] + naam : gevonden;
}

} // namespace

void reset_webpublicatie()
{
    aftellen_web = 0;
    laatst_gezien = 0;
}

// A later marked row overrides an earlier one. Marks are compared in lower case, so "LIVE" also
// counts.
void live_en_nieuw(int16_t& live_inr, int16_t& new_inr)
{
    live_inr = 0;
    new_inr = 0;
    const FlexGrid& g = grdRooster();
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        const QString merk = g.TextMatrix(r, kolommen.live).toLower();
        if (merk == u"live")
            live_inr = conv::text_to_int16(g.TextMatrix(r, kolommen.inr));
        else if (merk == u"new")
            new_inr = conv::text_to_int16(g.TextMatrix(r, kolommen.inr));
    }
}

void publiceer_web_uitslag(QWidget* form)
{
    // The countdown is reset before the early returns, so a skipped run also waits 30 seconds.
    aftellen_web = 30;
    if (werkkopie_pad.isEmpty())
        return;
    if (main_window_services().AfrmRoosters_geminimaliseerd())
        return;
    const int16_t waarde = chkWeb[1];
    if (waarde == 1 || (waarde != laatst_gezien && waarde == 0)) {
        const Zandloper zandloper;
        if (waarde == 1) {
            int16_t live_inr = 0, new_inr = 0;
            live_en_nieuw(live_inr, new_inr);
            // The settings are written before the profile replaces them in memory, so the file
            // holds the settings without the profile.
            schrijf_inigegevens(inigegevens_pad());
            // The snapshot is taken before haal_inigegevens_beperkt changes the settings, and it
            // lasts to the end of this block.
            const Instellingenmoment moment;
            haal_inigegevens_beperkt(profielpad());
            codeHTMLUitslag::uitslag_naar_HTM(form, true, false, live_inr, new_inr);
        } else {
            codeHTMLUitslag::lege_uitslag_naar_HTM(form, true, false);
        }
    }
    laatst_gezien = waarde;
}

} // namespace codeWebPublicatie
