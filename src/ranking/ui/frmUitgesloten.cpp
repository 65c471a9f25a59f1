/*
 * Widget side of the elimination-reason window: frmUitgesloten copies the model's list into a
 * QListWidget and forwards button clicks, double clicks and list key presses to
 * frmUitgeslotenModel. Before each forwarded action keuze_naar_model writes the list selection
 * into the model, and after it volg_afloop closes the dialog according to the model's afloop.
 * registreer_als_venster hands codeUitgesloten an opener that builds and shows the dialog modally.
 */
#include "ranking/ui/frmUitgesloten.h"

#include "platform/VbKeys.h"
#include "platform/Ui.h"
#include "ranking/codeUitgesloten.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmUitgesloten::frmUitgesloten(QWidget* eigenaar)
    : QDialog(eigenaar)
    , List1(new QListWidget(this))
    , btnOK(new QPushButton(QStringLiteral("&OK"), this))
    , btnCancel(new QPushButton(QStringLiteral("&Annuleren"), this))
{
    setObjectName(QStringLiteral("frmUitgesloten"));
    setWindowTitle(QStringLiteral("Uitgesloten"));
    List1->setObjectName(QStringLiteral("List1"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Key presses on the list go through eventFilter, so that Return reaches the model's
    // List1_KeyPress.
    List1->installEventFilter(this);
    // Enter belongs to the list (it acts as OK there), not to a default button.
    btnOK->setAutoDefault(false);
    btnCancel->setAutoDefault(false);

    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(btnOK);
    knoppen->addWidget(btnCancel);
    auto* indeling = new QVBoxLayout(this);
    indeling->addWidget(List1);
    indeling->addLayout(knoppen);
    resize(360, 300);

    connect(btnOK, &QPushButton::clicked, this, &frmUitgesloten::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmUitgesloten::btnCancel_Click);
    connect(List1, &QListWidget::itemDoubleClicked, this, &frmUitgesloten::List1_DblClick);

    // Filled at construction, so the dialog is ready before it is shown.
    Form_Load();
}

void frmUitgesloten::Form_Load()
{
    model.Form_Load();
    setWindowTitle(model.Caption);
    List1->clear();
    for (const codeUitgesloten::UitsluitingKeuze& keuze : model.List1) {
        auto* item = new QListWidgetItem(keuze.tekst, List1);
        // The reason number travels with the item, although the model selects by row index.
        item->setData(Qt::UserRole, int(keuze.nummer));
    }
    if (model.List1_ListIndex >= 0)
        List1->setCurrentRow(model.List1_ListIndex);
}

void frmUitgesloten::registreer_als_venster()
{
    // The dialog is a local object and lives only for the duration of the modal show; the chosen
    // reason remains in the shared record.
    codeUitgesloten::registreer_uitgesloten_venster([](QWidget* eigenaar) {
        frmUitgesloten venster(eigenaar);
        Ui::instance().show_modal(venster);
    });
}

void frmUitgesloten::keuze_naar_model()
{
    const QList<QListWidgetItem*> gekozen = List1->selectedItems();
    // Only the first selected item counts (single selection); no selection gives -1, which the
    // model's OK ignores.
    model.List1_ListIndex = gekozen.isEmpty() ? -1 : List1->row(gekozen.first());
}

// An open outcome, such as OK with nothing chosen, leaves the dialog on screen.
void frmUitgesloten::volg_afloop()
{
    if (model.afloop == Afloop::ok)
        accept();
    else if (model.afloop == Afloop::annuleren)
        reject();
}

void frmUitgesloten::btnOK_Click()
{
    keuze_naar_model();
    model.btnOK_Click();
    volg_afloop();
}

void frmUitgesloten::btnCancel_Click()
{
    model.btnCancel_Click();
    volg_afloop();
}

void frmUitgesloten::List1_DblClick()
{
    keuze_naar_model();
    model.List1_DblClick();
    volg_afloop();
}

bool frmUitgesloten::eventFilter(QObject* object, QEvent* event)
{
    if (object == List1 && event->type() == QEvent::KeyPress) {
        // Keys with no character value (KeyAscii 0) pass straight to the default handling.
        int KeyAscii = vbkeys::key_ascii(*static_cast<QKeyEvent*>(event));
        if (KeyAscii != 0) {
            keuze_naar_model();
            model.List1_KeyPress(KeyAscii);
            volg_afloop();
            // The model zeroes KeyAscii when it consumed the key; returning true then keeps the
            // list from also handling Return.
            if (KeyAscii == 0)
                return true;
        }
    }
    return QDialog::eventFilter(object, event);
}
