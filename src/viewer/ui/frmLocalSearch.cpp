/*
 * A widget view over frmLocalSearchModel. The constructor lays out fixed twips positions, copies
 * the query in, and connects the widgets' signals to the model's handlers. werk_bij copies only
 * visibility back from the model. closeEvent lets the model turn a close by the user into hiding.
 * eventFilter passes key presses in the query box through the model and swallows those it zeroes.
 */
#include "viewer/ui/frmLocalSearch.h"

#include "platform/Twips.h"
#include "platform/VbKeys.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/TwipsPlaatsing.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmLocalSearch::frmLocalSearch(frmLocalSearchModel& model, QWidget* eigenaar)
    // A tool window of its owner: it stays above the viewer and has no task-bar entry.
    : QWidget(eigenaar, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , txtZoek(new QLineEdit(this))
    , btnZoek(new QPushButton(QStringLiteral("Zoek"), this))
    , MSFlexGrid1(new FlexGridView(model.MSFlexGrid1, this))
    , Picture1(new QFrame(this))
    , Label1(new QLabel(QStringLiteral(" Dubbelklik in een kolom om te sorteren"), Picture1))
    , model_(model)
{
    setObjectName(QStringLiteral("frmLocalSearch"));
    setWindowTitle(QStringLiteral("   Zoek"));
    txtZoek->setObjectName(QStringLiteral("txtZoek"));
    btnZoek->setObjectName(QStringLiteral("btnZoek"));
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Label1->setObjectName(QStringLiteral("Label1"));
    // The window has a fixed size of 5415 by 7170 twips; Label1 is placed inside Picture1 at that
    // panel's origin.
    setFixedSize(twips::to_pixels(5415), twips::to_pixels(7170));
    twips::plaats(*txtZoek, 120, 120, 4335, 285);
    twips::plaats(*btnZoek, 4560, 120, 735, 285);
    twips::plaats(*MSFlexGrid1, 120, 480, 5175, 6255);
    twips::plaats(*Picture1, 120, 6840, 5175, 255);
    twips::plaats(*Label1, 0, 0, 5175, 255);
    Picture1->setFrameShape(QFrame::Panel);
    Picture1->setFrameShadow(QFrame::Sunken);
    setTabOrder(txtZoek, btnZoek);
    setTabOrder(btnZoek, MSFlexGrid1);
    btnZoek->setAutoDefault(false);
    // The filter lets the model see each key before the line edit does.
    txtZoek->installEventFilter(this);
    // The query is copied in before textChanged is connected, so this copy is not written back to
    // the model.
    txtZoek->setText(model_.txtZoek);

    connect(txtZoek, &QLineEdit::textChanged, this, [this](const QString& tekst) { model_.txtZoek = tekst; });
    connect(btnZoek, &QPushButton::clicked, this, [this] { model_.btnZoek_Click(); });
    connect(MSFlexGrid1, &FlexGridView::Click, this, [this] { model_.MSFlexGrid1_Click(); });
    connect(MSFlexGrid1, &FlexGridView::DblClick, this, [this] { model_.MSFlexGrid1_DblClick(); });
    // The window opens where the model's Left and Top place it, in twips.
    move(twips::to_pixels(model_.Left), twips::to_pixels(model_.Top));
}

void frmLocalSearch::werk_bij()
{
    setVisible(model_.Visible);
}

void frmLocalSearch::closeEvent(QCloseEvent* event)
{
    // Only a close by the user is turned into hiding; the viewer's own unload deletes the window.
    bool Cancel = false;
    // Only a close from the window system is spontaneous. A close made by the program is accepted
    // without asking the model.
    if (event->spontaneous())
        model_.Form_QueryUnload(Cancel);
    if (Cancel) {
        event->ignore();
        hide();
    } else {
        event->accept();
    }
}

bool frmLocalSearch::eventFilter(QObject* object, QEvent* event)
{
    if (object == txtZoek && event->type() == QEvent::KeyPress) {
        // Keys that key_ascii maps to 0 go straight to the line edit without passing through the
        // model.
        int KeyAscii = vbkeys::key_ascii(*static_cast<QKeyEvent*>(event));
        if (KeyAscii != 0) {
            model_.txtZoek_KeyPress(KeyAscii);
            if (KeyAscii == 0)
                return true;
        }
    }
    return QWidget::eventFilter(object, event);
}
