/*
 * Widget factories and helpers that the calculator windows share. Each factory creates a named
 * child of ouder and, where a filter is given, routes that widget's events through it first. The
 * setters touch a box only when its text or colour actually changes. plaats_knoprij lays out the
 * buttons from right to left, enter_op_knop turns Enter into a click, and bewerk_notitie wraps the
 * modal note window between the model's hand-over and take-back calls.
 */
#include "calculators/dressage/ui/Rekenmachinevenster.h"

#include "core/ui/frmNotitie.h"
#include "platform/Ui.h"
#include "platform/VbColor.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/TwipsPlaatsing.h"

#include <QKeyEvent>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace rekenmachinevenster {

QLabel* label(QWidget* ouder, const QString& naam, const QString& tekst)
{
    // Because the label has a Qt parent, ouder owns it and deletes it.
    auto* l = new QLabel(tekst, ouder);
    l->setObjectName(naam);
    return l;
}

QGroupBox* kader(QWidget* ouder, const QString& naam, const QString& titel)
{
    auto* k = new QGroupBox(titel, ouder);
    k->setObjectName(naam);
    return k;
}

QLineEdit* vak(QWidget* ouder, const QString& naam, QObject* filter)
{
    auto* v = new QLineEdit(ouder);
    v->setObjectName(naam);
    v->setAlignment(Qt::AlignRight);
    v->installEventFilter(filter);
    return v;
}

QPushButton* knop(QWidget* ouder, const QString& naam, const QString& tekst, QObject* filter)
{
    auto* k = new QPushButton(tekst, ouder);
    k->setObjectName(naam);
    // With auto-default off, Enter never presses a button on its own; enter_op_knop handles that
    // through the filter.
    k->setAutoDefault(false);
    k->installEventFilter(filter);
    return k;
}

QWidget* plaatshouder(QWidget* ouder, int index, QObject* filter)
{
    auto* stop = new QWidget(ouder);
    stop->setObjectName(QStringLiteral("Textaaa_%1").arg(index));
    // Click focus only keeps the stop out of the Tab chain.
    stop->setFocusPolicy(Qt::ClickFocus);
    stop->installEventFilter(filter);
    return stop;
}

void smalle_kolommen(std::initializer_list<FlexGridView*> rasters)
{
    for (FlexGridView* raster : rasters) {
        QFont f = raster->font();
        // The font shrinks by one point, but never below 6.
        f.setPointSizeF(std::max(f.pointSizeF() - 1, 6.0));
        raster->setFont(f);
        raster->setTextElideMode(Qt::ElideNone);
    }
}

void zet_tekst(QLineEdit* vak, const QString& tekst)
{
    if (vak->text() != tekst)
        vak->setText(tekst);
}

void zet_kleur(QLineEdit* vak, int32_t kleur)
{
    QPalette palet = vak->palette();
    const QColor qkleur = vbcolor::to_qcolor(kleur);
    // The palette is replaced only when the Base colour really differs.
    if (palet.color(QPalette::Base) != qkleur) {
        palet.setColor(QPalette::Base, qkleur);
        vak->setPalette(palet);
    }
}

void zet_open(QLineEdit* vak, bool open, std::optional<int32_t> kleur)
{
    vak->setReadOnly(!open);
    vak->setFocusPolicy(open ? Qt::StrongFocus : Qt::ClickFocus);
    zet_kleur(vak, kleur.value_or(open ? vbcolor::vbWindowBackground : vbcolor::vb3DLight));
}

int plaats_knoprij(QPushButton* btnCancel, QPushButton* btnOK, QPushButton* btnNotitie, QPushButton* btnHelp,
                   int binnenbreedte, int boven)
{
    constexpr int knophoogte = 375;
    // Start 120 twips inside the right edge; each button moves left by its own width and then a
    // 120-twip gap. For a width of 9000, Cancel sits at x = 7665.
    int x = binnenbreedte - 120;
    for (QPushButton* k : {btnCancel, btnOK, btnNotitie, btnHelp}) {
        const int b = k == btnNotitie ? 1800 : 1215;
        x -= b;
        twips::plaats(*k, x, boven, b, knophoogte);
        x -= 120;
    }
    return knophoogte;
}

bool enter_op_knop(QObject* object, const QKeyEvent& toets)
{
    // Only the press of Return or Enter counts; the release is left alone.
    if (toets.type() != QEvent::KeyPress || (toets.key() != Qt::Key_Return && toets.key() != Qt::Key_Enter))
        return false;
    auto* k = qobject_cast<QPushButton*>(object);
    if (!k)
        return false;
    // The button is clicked and the key is consumed.
    k->click();
    return true;
}

void bewerk_notitie(QDialog& eigenaar, const std::function<void()>& voor, const std::function<void()>& na)
{
    // voor runs before the modal note window opens and na runs after it closes.
    voor();
    frmNotitie venster(&eigenaar);
    Ui::instance().show_modal(venster);
    na();
}

} // namespace rekenmachinevenster
