/*
 * Declares the window's load step, the static title, and a grid pointer that stays null until
 * something assigns it.
 */
#pragma once
// The ring-side program's main window.
#include <QWidget>

class FlexGridView;

class AfrmRoosters : public QWidget {
    Q_OBJECT
public:
    explicit AfrmRoosters(QWidget* parent = nullptr);

    void Form_Load();

    FlexGridView* grdRoosterView = nullptr;

    static QString programmatitel();
};
