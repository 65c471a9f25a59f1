/*
 * Drives the elimination-reason window without widgets, working directly on
 * codeUitgesloten::uitsluiting. Form_Load builds the caption and the list and preselects the
 * record's current reason. The buttons and keys only move afloop, which the widget layer reads to
 * close the window. OK writes the chosen number into the shared record, and Cancel leaves the
 * record unchanged.
 */
#include "ranking/frmUitgeslotenModel.h"

#include "platform/VbKeys.h"

using codeUitgesloten::uitsluiting;

void frmUitgeslotenModel::Form_Load()
{
    // Upper-cased so that "s" and "S" pick the same caption; an unknown discipline keeps the plain
    // caption.
    const QString d = uitsluiting.discipline.toUpper();
    QString titel = QStringLiteral("Uitgesloten");
    if (d == u"D")
        titel = QStringLiteral("Uitsluiting dressuur");
    else if (d == u"AD")
        titel = QStringLiteral("Uitsluiting afdelingsdressuur");
    else if (d == u"S")
        titel = QStringLiteral("Uitsluiting springen");
    else if (d == u"MD")
        titel = QStringLiteral("Uitsluiting mennen dressuur");
    else if (d == u"MV")
        titel = QStringLiteral("Uitsluiting mennen vaardigheid");
    Caption = titel + u' ' + uitsluiting.datum;

    List1 = codeUitgesloten::vul_lijst_uitsluitingen();
    List1_ListIndex = -1;
    // Preselects the entry whose number matches the record; with number 0, or no match, nothing is
    // selected.
    for (size_t i = 0; i < List1.size(); ++i)
        if (List1[i].nummer == uitsluiting.nummer)
            List1_ListIndex = int(i);
    // Reset here so that a model loaded again starts undecided.
    afloop = Afloop::open;
}

void frmUitgeslotenModel::btnOK_Click()
{
    // Without a choice the window stays open.
    if (List1_ListIndex < 0 || size_t(List1_ListIndex) >= List1.size())
        return;
    uitsluiting.nummer = List1[size_t(List1_ListIndex)].nummer;
    afloop = Afloop::ok;
}

void frmUitgeslotenModel::btnCancel_Click()
{
    afloop = Afloop::annuleren;
}

void frmUitgeslotenModel::List1_DblClick()
{
    btnOK_Click();
}

// Only Return acts; KeyAscii is set to 0 so that the caller knows the key was consumed.
void frmUitgeslotenModel::List1_KeyPress(int& KeyAscii)
{
    if (KeyAscii == vbkeys::vbKeyReturn) {
        KeyAscii = 0;
        btnOK_Click();
    }
}
