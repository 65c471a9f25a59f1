#pragma once
// The help viewer's main window: seven picture buttons and the address box above the page. Its
// state and work live in frmQuilloraModel; the window forwards its events, copies the model out
// after each, serves the command link and ends the program when the model unloads.
#include "platform/DdeLink.h"
#include "viewer/frmQuilloraModel.h"
#include "viewer/ui/frmLocalSearch.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>

class QLineEdit;
class QToolButton;
class Paginabrowser;

class frmQuillora : public QWidget {
    Q_OBJECT
public:
    frmQuillora();
    ~frmQuillora() override;

    frmQuilloraModel& model() { return *model_; }
    frmLocalSearch* zoekvenster() const { return zoekvenster_; }

    // Serves the command link; false when the name is held by another viewer or the link could
    // not be made (the window then shows itself, as it cannot be reached).
    bool bedien_link();
    // Copies the model's state onto the widgets; ends the program once the model unloaded.
    void werk_bij();
    // The command timer's tick.
    void Timer1_Timer();

    std::array<QToolButton*, 7> knop{};
    QLineEdit* Text1;
    Paginabrowser* WebBrowser1;
    QTimer Timer1;

signals:
    // The model unloaded: the program ends.
    void beeindigd();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void neem_maat_over();
    void plaats_besturing();

    std::unique_ptr<frmQuilloraModel> model_;
    DdeServer link_;
    QPointer<frmLocalSearch> zoekvenster_;
    bool bijwerken_ = false;
};
