#pragma once
// The ring-side program's main window.
#include <QMainWindow>

#include <vector>

class FlexGridView;
class QLabel;
class QRadioButton;

class AfrmRoosters : public QMainWindow {
    Q_OBJECT
public:
    explicit AfrmRoosters(QWidget* parent = nullptr);

    void Form_Load();
    // Closing the window; setting `cancel` keeps it open.
    void Form_Unload(bool& cancel);

    static QString programmatitel();

    // Shows the schedule grid held in core state.
    FlexGridView* grdRooster = nullptr;
    // Round choice above the grid's round columns, index 1..3 (element 0 unused).
    std::vector<QRadioButton*> optActieveOmloop;
    std::vector<QLabel*> lblActieveOmloop;

    // Check mark of a menu item found by its key; a missing item is left alone.
    void MenuBarRoosters_Checked(const QString& sleutel, bool aangevinkt);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void grdRooster_inrichten();
};
