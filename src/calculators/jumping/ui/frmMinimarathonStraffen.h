#pragma once
// The penalty picker "Strafseconden" of minimarathon obstacles: an obstacle number or an extra
// penalty, chosen by a click or by moving the selection; the choice goes into
// codeMinimarathon::minimarathon_keuze.
#include "calculators/jumping/frmMinimarathonStraffenModel.h"

#include <QDialog>

class QListWidget;
class QPushButton;

class frmMinimarathonStraffen : public QDialog {
    Q_OBJECT
public:
    // Builds the window and fills its lists (Form_Load).
    explicit frmMinimarathonStraffen(QWidget* eigenaar = nullptr);

    frmMinimarathonStraffenModel model;
    QListWidget* List1;
    QListWidget* List2;
    QPushButton* btnCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void keuze(QListWidget* lijst, int index);
};
