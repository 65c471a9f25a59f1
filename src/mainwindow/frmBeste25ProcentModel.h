#pragma once
// The dialog in which the secretary confirms or changes how many of the best combinations go to
// the start of the list.
#include <QString>
#include <cstdint>

// Exchanged with the caller: the proposed number before, the confirmed number (empty: cancelled)
// after; and the caller's ordering variant 1..3.
extern QString beste25_aantal;
extern int16_t beste25_volgorde;

class frmBeste25ProcentModel {
public:
    QString Label3 = QStringLiteral("De combinaties worden geplaatst in de volgorde zoals ze nu in het rooster staan.");
    QString txtAantal;
    bool gesloten = false;

    void Form_Load();
    void btnOK_Click();
    void btnCancel_Click();
};
