#include "model/frmWijzigCombinatienummerModel.h"

#include "core/codeHippodar.h"
#include "core/codeStringbewerkingen.h"

void frmWijzigCombinatienummerModel::Form_Load()
{
    // Only OK clears the flag; closing the window any other way counts as Cancel.
    codeHippodar::geannuleerd = true;
    txtCombinatieNummer = codeHippodar::nieuw_combinatienummer;
    afloop = Afloop::open;
}

void frmWijzigCombinatienummerModel::txtCombinatieNummer_KeyPress(int& KeyAscii)
{
    const QChar hoofdletter = QChar(KeyAscii).toUpper();
    if (hoofdletter >= u'A' && hoofdletter <= u'Z')
        KeyAscii = hoofdletter.unicode();
}

void frmWijzigCombinatienummerModel::btnOK_Click()
{
    // The number goes into the entry's TAB-separated record: a TAB or line break would split it.
    QString nummer = codeStringbewerkingen::regeleinden_naar_spatie(txtCombinatieNummer);
    nummer.replace(u'\t', u' ');
    codeHippodar::nieuw_combinatienummer = codeStringbewerkingen::trim_blanks(nummer);
    codeHippodar::geannuleerd = false;
    afloop = Afloop::ok;
}

void frmWijzigCombinatienummerModel::btnCancel_Click()
{
    afloop = Afloop::annuleren;
}
