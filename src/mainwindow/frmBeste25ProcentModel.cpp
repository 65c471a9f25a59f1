/*
 * Runs the dialog that confirms how many best combinations go first. The caller sets the globals,
 * the dialog reads them on load and writes the confirmed number back only on OK.
 */
#include "mainwindow/frmBeste25ProcentModel.h"

// Holds the proposal on entry and, on leaving, the trimmed confirmed number or nothing when
// cancelled.
QString beste25_aantal;
int16_t beste25_volgorde = 1;

void frmBeste25ProcentModel::Form_Load()
{
    // Values 2 and 3 replace the explanatory text; 1 or any other value keeps the default text of
    // the header.
    if (beste25_volgorde == 2)
        Label3 = QStringLiteral("De combinaties worden geplaatst in volgorde van rang.");
    else if (beste25_volgorde == 3)
        Label3 = QStringLiteral("De combinaties worden geplaatst in omgekeerde volgorde van rang.");
    // The proposal is copied into the box before the global is cleared, so the box still shows it.
    txtAantal = beste25_aantal;
    // Every way out but OK reads as cancelled.
    beste25_aantal.clear();
}

void frmBeste25ProcentModel::btnOK_Click()
{
    const QString aantal = txtAantal.trimmed();
    // A blank entry neither closes the dialog nor stores anything; "  12 " is stored as "12".
    if (aantal.isEmpty())
        return;
    beste25_aantal = aantal;
    gesloten = true;
}

void frmBeste25ProcentModel::btnCancel_Click() { gesloten = true; }
