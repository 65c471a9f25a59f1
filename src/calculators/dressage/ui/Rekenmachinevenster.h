#pragma once
// What the dressage calculator windows build the same way: their labels, boxes and buttons, the
// focus stop after a judge's last mark, the button row, Enter on a button and the note window.
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>

class FlexGridView;
class QDialog;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QWidget;

namespace rekenmachinevenster {

QLabel* label(QWidget* ouder, const QString& naam, const QString& tekst);
// A right-aligned box whose keys go through filter first.
QLineEdit* vak(QWidget* ouder, const QString& naam, QObject* filter);
QPushButton* knop(QWidget* ouder, const QString& naam, const QString& tekst, QObject* filter);
// A focus stop after a row's last mark, outside the tab order: the next key only moves the focus on.
QWidget* plaatshouder(QWidget* ouder, int index, QObject* filter);
// The grids' columns are narrow (300 twips a mark): a smaller font, not cut short, keeps "7.5" readable.
void smalle_kolommen(std::initializer_list<FlexGridView*> rasters);
// Sets the text only when it differs, so a box's cursor and change signal stay quiet.
void zet_tekst(QLineEdit* vak, const QString& tekst);
void zet_kleur(QLineEdit* vak, int32_t kleur);
// Cancel, OK, note and help from the right edge leftwards, 120 twips apart; returns the row's height.
int plaats_knoprij(QPushButton* btnCancel, QPushButton* btnOK, QPushButton* btnNotitie, QPushButton* btnHelp,
                   int binnenbreedte, int boven);
// Enter on a focused button presses it, as the buttons take no default role in these windows.
bool enter_op_knop(QObject* object, const QKeyEvent& toets);
// The secretariat note through the note window: voor hands it over, na takes it back.
void bewerk_notitie(QDialog& eigenaar, const std::function<void()>& voor, const std::function<void()>& na);

} // namespace rekenmachinevenster
