#pragma once
// The viewer's search window without widgets: the query, the result list and the search over the
// page files of the folder of the page the viewer shows. The window (viewer/ui/frmLocalSearch)
// copies the query in and shows the list.
#include "platform/FlexGrid.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class Webbrowser;

// The terms of a query: phrases in double quotes first, then the words between single blanks; at
// most 100, lower case, each with its sign ("+" or "-") still in front.
QStringList zoektermen(const QString& zoektekst);

// The hit count of a page text (lower case, without scripts, styles and tags) for the terms, or -1
// when the page does not qualify: an exclusion term occurs or an inclusion term does not.
// Occurrences are counted without overlap; a term that is a sign alone counts none.
int32_t tel_treffers(const QString& tekst, const QStringList& termen);

class frmLocalSearchModel {
public:
    explicit frmLocalSearchModel(Webbrowser& browser);

    QString txtZoek;
    FlexGrid MSFlexGrid1;
    // The folder of the last search, ending in "/"; empty before it and when the page shown was no
    // local file.
    QString zoekmap;
    int32_t Left = 0;
    int32_t Top = 0;
    bool Visible = false;

    void Form_Load();
    void btnZoek_Click();
    void txtZoek_KeyPress(int& KeyAscii);
    void MSFlexGrid1_Click();
    void MSFlexGrid1_DblClick();
    // Closing by the user only hides the window: its query and results stay.
    void Form_QueryUnload(bool& Cancel);

private:
    Webbrowser& browser_;
};
