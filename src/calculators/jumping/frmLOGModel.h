#pragma once
// The change log window without its widgets: the log's lines in a grid under the log's own column
// captions, widths and alignments, printed on the current printer or exported as a TAB-separated
// text file; OK confirms. However the window closes, the log is emptied.
#include "platform/FlexGrid.h"

#include <QString>

class QWidget;

class frmLOGModel {
public:
    QString Caption = QStringLiteral("Log");
    QString Label1;
    FlexGrid MSFlexGrid1;
    bool btnCancel_Visible = true;
    // Set by OK and Cancel when the window is to close.
    bool gesloten = false;
    // Owner of the dialogs (the window; nullptr without one).
    QWidget* eigenaar = nullptr;

    // Fills the grid from the log; breedte is the grid's width in twips.
    void Form_Load(int breedte);
    void btnOK_Click();
    void btnCancel_Click();
    void btnPrint_Click();
    void btnExport_Click();
    // Whatever the way the window closes.
    void Form_Unload();
    // The selected rows are painted as in the schedule grid: on a button press, on a change of the
    // selection, and while dragging with the left button (Button 1) over another row range.
    void MSFlexGrid1_MouseDown();
    void MSFlexGrid1_SelChange();
    void MSFlexGrid1_MouseMove(int Button);

    // The grid alignment of a log alignment text ("links", "rechts", "center"; any other is left).
    static int uitlijning(const QString& tekst);
    // Opens the log window modally over the owner; the window library registers it at start.
    using LogVenster = void (*)(QWidget* eigenaar);
    static void registreer_log_venster(LogVenster opener);
    static void toon_log_venster(QWidget* eigenaar);
};
