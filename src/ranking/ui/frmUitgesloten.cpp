#include "ranking/ui/frmUitgesloten.h"

#include "platform/VbKeys.h"
#include "platform/Ui.h"
#include "ranking/codeUitgesloten.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using codeUitgesloten::uitsluiting;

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

    Form_Load();
}

void frmUitgesloten::Form_Load()
{
    const QString d = uitsluiting.discipline.toUpper();
    QString titel = QStringLiteral("Uitgesloten");
    if (d == u"D")
        titel = QStringLiteral("Uitsluiting dressuur");
    else if (d == u"AD")
        titel = QStringLiteral("Uitsluiting afdelingsdressuur");
    else if (d == u"S")
        titel = QStringLiteral("Uitsluiting springen");
    else if (d == u"MD")
        titel = QStringLiteral("Uitsluiting mennen dressuur");
    else if (d == u"MV")
        titel = QStringLiteral("Uitsluiting mennen vaardigheid");
    setWindowTitle(titel + u' ' + uitsluiting.datum);
    List1->clear();
    for (const codeUitgesloten::UitsluitingKeuze& keuze : codeUitgesloten::vul_lijst_uitsluitingen()) {
        auto* item = new QListWidgetItem(keuze.tekst, List1);
        item->setData(Qt::UserRole, int(keuze.nummer));
        if (keuze.nummer == uitsluiting.nummer)
            List1->setCurrentItem(item);
    }
}

void frmUitgesloten::registreer_als_venster()
{
    codeUitgesloten::registreer_uitgesloten_venster([](QWidget* eigenaar) {
        frmUitgesloten venster(eigenaar);
        Ui::instance().show_modal(venster);
    });
}

void frmUitgesloten::btnOK_Click()
{
    const QList<QListWidgetItem*> gekozen = List1->selectedItems();
    if (gekozen.isEmpty())
        return;
    uitsluiting.nummer = static_cast<int16_t>(gekozen.first()->data(Qt::UserRole).toInt());
    accept();
}

void frmUitgesloten::btnCancel_Click()
{
    reject();
}

void frmUitgesloten::List1_DblClick()
{
    btnOK_Click();
}

void frmUitgesloten::List1_KeyPress(int& KeyAscii)
{
    if (KeyAscii == vbkeys::vbKeyReturn) {
        KeyAscii = 0;
        btnOK_Click();
    }
}

bool frmUitgesloten::eventFilter(QObject* object, QEvent* event)
{
    if (object == List1 && event->type() == QEvent::KeyPress) {
        int KeyAscii = vbkeys::key_ascii(*static_cast<QKeyEvent*>(event));
        if (KeyAscii != 0) {
            List1_KeyPress(KeyAscii);
            if (KeyAscii == 0)
                return true;
        }
    }
    return QDialog::eventFilter(object, event);
}
