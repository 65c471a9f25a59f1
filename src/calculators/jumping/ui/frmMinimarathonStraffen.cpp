/*
 * Shows the minimarathon penalty picker: after fixed twips placement, Form_Load fills both lists
 * from the model and preselects their rows with signals blocked, then every selection change or
 * click is passed to List1_Click or List2_Click. The dialog accepts as soon as the model reports
 * itself closed; Cancel tells the model and rejects. On showing, Form_Activate runs and focus goes
 * to the list the model names.
 */
#include "calculators/jumping/ui/frmMinimarathonStraffen.h"

#include "platform/Twips.h"
#include "platform/ui/TwipsPlaatsing.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

frmMinimarathonStraffen::frmMinimarathonStraffen(QWidget* eigenaar) : QDialog(eigenaar)
{
    setObjectName(QStringLiteral("frmMinimarathonStraffen"));
    setWindowTitle(QStringLiteral("Strafseconden"));
    auto* kop1 = new QLabel(QStringLiteral("hindernis"), this);
    twips::plaats(*kop1, 120, 120, 1095, 255);
    auto* kop2 = new QLabel(QStringLiteral("extra straf"), this);
    twips::plaats(*kop2, 1335, 120, 6000, 255);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    twips::plaats(*List1, 120, 420, 1095, 3210);
    List2 = new QListWidget(this);
    List2->setObjectName(QStringLiteral("List2"));
    twips::plaats(*List2, 1335, 420, 6000, 3210);
    btnCancel = new QPushButton(QStringLiteral("&Annuleren"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAutoDefault(false);
    twips::plaats(*btnCancel, 6120, 3750, 1215, 375);
    setFixedSize(twips::to_pixels(7455), twips::to_pixels(4245));

    model.Form_Load();
    {
        // The preselection is no choice.
        const QSignalBlocker stil1(List1), stil2(List2);
        for (const QString& item : model.List1)
            List1->addItem(item);
        // Tabs in the extra-penalty lines are shown as four spaces; item is a loop copy, so the
        // model's own strings keep their tabs.
        for (QString item : model.List2)
            List2->addItem(item.replace(u'\t', QStringLiteral("    ")));
        List1->setCurrentRow(model.List1_ListIndex);
        List2->setCurrentRow(model.List2_ListIndex);
    }
    // A changed selection (click or arrow key) is a choice, and so is a click on the selected item.
    // The current row alone is not: a list that takes the focus makes its first row current.
    for (QListWidget* lijst : {List1, List2}) {
        connect(lijst, &QListWidget::itemSelectionChanged, this, [this, lijst] {
            if (!lijst->selectedItems().isEmpty())
                keuze(lijst, lijst->row(lijst->selectedItems().first()));
        });
        connect(lijst, &QListWidget::itemClicked, this,
                [this, lijst](QListWidgetItem* item) { keuze(lijst, lijst->row(item)); });
    }
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        model.btnCancel_Click();
        reject();
    });
}

void frmMinimarathonStraffen::keuze(QListWidget* lijst, int index)
{
    // A click on a new item raises both a selection change and a click; once the first has closed
    // the model, the second is dropped here.
    if (model.gesloten)
        return;
    if (lijst == List1)
        model.List1_Click(index);
    else
        model.List2_Click(index);
    // Only a choice the model accepted as final closes the dialog; otherwise it stays open for
    // another pick.
    if (model.gesloten)
        accept();
}

void frmMinimarathonStraffen::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    model.Form_Activate();
    (model.ActiveControl == u"List2" ? List2 : List1)->setFocus(Qt::OtherFocusReason);
}
