#pragma once
// The penalty picker of minimarathon obstacles without its window: the label of an obstacle column
// is an obstacle number 1..20 or an extra penalty X1..X8 with its seconds. The calculator fills
// minimarathon_keuze, opens the picker and reads the choice back from the same record.
#include <QString>
#include <QStringList>

class QWidget;

struct tMINIMARATHONKEUZE {
    QString minimarathon_regelset;      // "1" before 1 April 2024, "2" from that date
    QString minimarathon_code;          // the column's label, and the choice
    QString minimarathon_strafseconden; // the column's seconds, and those of the choice
};

namespace codeMinimarathon {

// Kept between openings; empty at start.
extern tMINIMARATHONKEUZE minimarathon_keuze;
void reset_minimarathon_keuze();

// Shows the picker modally over the calculator. The window library registers it at start, so that
// the calculator asks without knowing the window.
using StrafsecondenVenster = void (*)(QWidget* eigenaar);
void registreer_strafseconden_venster(StrafsecondenVenster opener);
void toon_strafseconden_venster(QWidget* eigenaar);

} // namespace codeMinimarathon

class frmMinimarathonStraffenModel {
public:
    QStringList List1, List2;
    int List1_ListIndex = -1, List2_ListIndex = -1;
    bool laden_bezig = false;
    // "List1" or "List2": where the focus goes when the window shows.
    QString ActiveControl;
    // Set by a choice and by Cancel: the window closes.
    bool gesloten = false;

    void Form_Load();
    void Form_Activate();
    // A changed selection (click or arrow key) is a choice.
    void List1_Click(int index);
    void List2_Click(int index);
    void btnCancel_Click();
};
