#pragma once
// Data of no fixed length (a name, a list of classes) in a label of fixed width.
#include <QString>

class QLabel;

// Shows tekst in the label; a text wider than the label ends in "…" and the tooltip holds all of it.
// Called after the label has its width.
void zet_ingekorte_tekst(QLabel& label, const QString& tekst);
