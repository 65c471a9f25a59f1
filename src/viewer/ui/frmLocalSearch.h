#pragma once
// The viewer's search window: a query, its button and the result list. Its state and the search
// live in frmLocalSearchModel; closing it by hand only hides it.
#include "viewer/frmLocalSearchModel.h"

#include <QWidget>

class FlexGridView;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class frmLocalSearch : public QWidget {
    Q_OBJECT
public:
    frmLocalSearch(frmLocalSearchModel& model, QWidget* eigenaar);

    // Copies the model's state onto the widgets.
    void werk_bij();

    QLineEdit* txtZoek;
    QPushButton* btnZoek;
    FlexGridView* MSFlexGrid1;
    QFrame* Picture1;
    QLabel* Label1;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    frmLocalSearchModel& model_;
};
