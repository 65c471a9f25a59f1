/*
 * Names the main window and sets its title to the fixed program title followed by " - [naamloos]".
 */
#include "mainwindow/AfrmRoosters.h"

AfrmRoosters::AfrmRoosters(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AfrmRoosters"));
}

QString AfrmRoosters::programmatitel() { return QStringLiteral("Hippodar 3.5 Veldorineprogramma"); }

void AfrmRoosters::Form_Load()
{
    setWindowTitle(programmatitel() + QStringLiteral(" - [naamloos]"));
}
