#pragma once
// The ring-side program's main window.
#include <QMainWindow>

class FlexGridView;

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

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void grdRooster_inrichten();
};
