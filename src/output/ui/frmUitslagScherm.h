#pragma once
// The result window: shows the list that the screen result built into its model, keeps its
// geometry between showings and closes on its button.
#include <QDialog>

class FlexGridView;
class QLabel;
class QPushButton;
class frmUitslagSchermModel;

class frmUitslagScherm : public QDialog {
    Q_OBJECT
public:
    // Builds the window over the model's list and loads it (geometry restored).
    frmUitslagScherm(frmUitslagSchermModel& model, QWidget* eigenaar = nullptr);

    // Makes this window the one the screen result shows.
    static void registreer_als_venster();

    frmUitslagSchermModel& model;
    QLabel* lblRubriek;
    FlexGridView* grdSchermUitslag;
    QPushButton* btnCancel;

    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    void btnCancel_Click();

    void done(int resultaat) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The class description in the label, shortened to its width.
    void toon_rubriek();

    bool ontladen = false;
};
