#pragma once
// HC (out of competition) for the selected rows of the schedule grid: an override for this
// schedule in the entry's "rhc" list, or in a class-based schedule the discipline's HC key.
#include <QString>
#include <array>
#include <cstdint>

struct tROOSTERINFO;

namespace AfrmRoostersHC {

// What btnHC and the row pop-up item "mnuRegelPopupHC" run; the schedule is the record's own rid.
void regels_hc_instellen(tROOSTERINFO& roosterinfo, const QString& rid, int16_t methode);

// Show frmHC (ordinary schedules) or frmHC2 (class-based) modally over the main window; the window
// library registers them at start. Without one the question counts as cancelled.
using HcVenster = void (*)();
void registreer_hc_vensters(HcVenster hc, HcVenster hc2);

} // namespace AfrmRoostersHC

// The choice exchanged through codeHippodar::hc_keuze: "-1" none, "0" by registration (frmHC2:
// not HC), "1" HC, "2" not HC.
class frmHCModel {
public:
    std::array<bool, 3> optHC{}; // 0 "Volgens aanmelding", 1 "Wel HC", 2 "Niet HC"
    bool gesloten = false;

    void Form_Load();
    void btnOK_Click();
    void btnCancel_Click();
};

class frmHC2Model {
public:
    std::array<bool, 2> optHC{}; // 0 "Niet HC", 1 "Wel HC"
    bool gesloten = false;

    void Form_Load();
    // Without a choice the window stays open: there is nothing to store.
    void btnOK_Click();
    void btnCancel_Click();
};
