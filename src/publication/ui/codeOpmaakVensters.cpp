/*
 * Opens the layout dialogs modally. The start-list and result layouts go through the shared
 * working copy `codeOpmaak::opmaak` and the title `opmaak_titel`, which the dialog reads when it
 * loads. The general and HTML dialogs are shown without any such setup.
 */
#include "publication/ui/codeOpmaakVensters.h"

#include "core/tOPMAAK.h"
#include "output/Uitvoeropties.h"
#include "platform/Ui.h"
#include "publication/ui/frmOpmaakAlgemeen.h"
#include "publication/ui/frmOpmaakHTML.h"
#include "publication/ui/frmOpmaakStartUit.h"

namespace codeOpmaak {
namespace {

// The dialog edits the working copy; it goes back whole, so Cancel leaves the record as it was.
void toon_opmaak(QWidget* eigenaar, tOPMAAK& record, const QString& titel)
{
    opmaak = record;
    opmaak_titel = titel;
    frmOpmaakStartUit venster(eigenaar);
    Ui::instance().show_modal(venster);
    // The record is overwritten after either button. After Cancel it gets back its own values,
    // because only OK changes the working copy.
    record = opmaak;
}

} // namespace

void toon_opmaak_startlijst(QWidget* eigenaar)
{
    toon_opmaak(eigenaar, opmaak_startlijst, QStringLiteral("Opmaak | Startlijst"));
}

void toon_opmaak_uitslag(QWidget* eigenaar)
{
    toon_opmaak(eigenaar, opmaak_uitslag, QStringLiteral("Opmaak | Uitslag"));
}

void toon_opmaak_algemeen(QWidget* eigenaar)
{
    frmOpmaakAlgemeen venster(eigenaar);
    Ui::instance().show_modal(venster);
}

void toon_opmaak_html(QWidget* eigenaar)
{
    frmOpmaakHTML venster(eigenaar);
    Ui::instance().show_modal(venster);
}

void opmaak_html_uitslag(QWidget* eigenaar)
{
    // The output kind is set before the dialog opens, so it loads the options of the web result.
    Uitvoeropties::uitvoersoort = QStringLiteral("html_uitslag");
    toon_opmaak_html(eigenaar);
}

} // namespace codeOpmaak
