/*
 * Elides the text to the label's usable width (contents width minus both margins and any positive
 * indent), and keeps the full text as tooltip only when it was cut.
 */
#include "platform/ui/IngekorteTekst.h"

#include <QLabel>
#include <algorithm>

void zet_ingekorte_tekst(QLabel& label, const QString& tekst)
{
    const int ruimte = label.contentsRect().width() - 2 * label.margin() - std::max(0, label.indent());
    const QString ingekort = label.fontMetrics().elidedText(tekst, Qt::ElideRight, ruimte);
    label.setText(ingekort);
    label.setToolTip(ingekort == tekst ? QString() : tekst);
}
