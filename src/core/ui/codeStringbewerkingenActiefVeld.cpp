/*
 * Selects all the text in the window's focused text box when the key code is 1, trying the three
 * Qt text-box types in turn. A null window, any other key or any other focused widget leaves
 * everything unchanged.
 */
#include "core/ui/codeStringbewerkingenActiefVeld.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace codeStringbewerkingen {

void selecteer_tekst_actief_veld(QWidget* venster, int16_t toetscode)
{
    if (toetscode != 1 || !venster)
        return;
    QWidget* actief = venster->focusWidget();
    if (auto* regel = qobject_cast<QLineEdit*>(actief))
        regel->selectAll();
    else if (auto* vak = qobject_cast<QTextEdit*>(actief))
        vak->selectAll();
    else if (auto* vak = qobject_cast<QPlainTextEdit*>(actief))
        vak->selectAll();
}

} // namespace codeStringbewerkingen
