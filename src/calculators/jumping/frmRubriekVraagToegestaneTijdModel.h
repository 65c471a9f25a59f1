#pragma once
// The allowed-time dialog without its widgets: course length, tempo, allowed time and time-penalty
// rate of rounds 1 to 3, shown from the first chosen class and written into every chosen class on
// OK, after a preview of the changed scores in the change log has been confirmed.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class QWidget;

class frmRubriekVraagToegestaneTijdModel {
public:
    // The four boxes of a round.
    enum class Veld { Lengte, Tempo, ToegestaneTijd, StrafpuntenPerSeconde };

    QString Caption = QStringLiteral("Toegestane tijd en aantal strafpunten/aantal seconden");
    // Rounds 1..3 (element 0 unused).
    std::array<QString, 4> txtLengte, txtTempo, txtToegestaneTijd, txtStrafpuntenPerSeconde;
    // The boxes and OK take input (edit mode).
    bool Enabled = false;
    bool herberekenen_bezig = false;
    // The control that gets the focus after an event ("" keeps it), e.g. "txtStrafpuntenPerSeconde(2)".
    QString ActiveControl;
    // Set when the window is to close.
    bool gesloten = false;
    // Owner of the log window (the window; nullptr without one).
    QWidget* eigenaar = nullptr;

    void Form_Load();
    // A text the secretary typed or pasted into a box; runs the box's change handler when the text
    // changed.
    void tekst_getypt(Veld veld, int omloop, const QString& tekst);
    // A typed character through the box's filter; 0 swallows it.
    void KeyPress(Veld veld, int omloop, int& KeyAscii) const;
    void txtLengte_Change(int omloop);
    void txtTempo_Change(int omloop);
    void txtToegestaneTijd_Change(int omloop);
    void bereken_toegestane_tijd(int omloop);
    void bereken_tempo(int omloop);
    void btnOK_Click();
    void btnCancel_Click();

    QString& vak(Veld veld, int omloop);
    static QString naam_van(Veld veld, int omloop);

    // 60 × meters / divisor rounded up to a whole number, as text; empty when either is 0.
    static QString per_minuut_omhoog(double meters, double deler);

private:
    std::vector<int16_t> gekozen_rubrieken() const;
    bool gewijzigd_tov(int16_t rubriek) const;
};
