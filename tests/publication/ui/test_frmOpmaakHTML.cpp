/*
 * Exercises frmOpmaakHTML, the web-page layout window with a rich-text editor, scripted through
 * ui.on_dialog and opened by codeOpmaak::opmaak_html_uitslag or toon_opmaak_html. OK writes the
 * editor's HTML, the refresh rate, the fixed name and the naming choice into
 * publicatie_instellingen and leaves geannuleerd false. The close box stores nothing and sets
 * geannuleerd. Inside the window, the formatting toolbar shows only once the editor has focus. Its
 * buttons and the document's own shortcuts change the HTML, and Tab and Shift+Tab move out of the
 * editor.
 */
#include "publication/ui/frmOpmaakHTML.h"

#include "core/codeHippodar.h"
#include "output/Uitvoeropties.h"
#include "platform/ui/HtmlEditorView.h"
#include "publication/ui/codeOpmaakVensters.h"
#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using codeHippodar::publicatie_instellingen;

namespace {

class OpmaakHTMLVenster : public SchoneToestand {
protected:
    ScriptedUi ui;
    RecordingMainWindowServices hoofdvenster;
};

// A widget only holds focus while its window is active, so the window is activated before
// setFocus. processEvents then delivers the focus events, so the toolbar has reacted before the
// caller checks it.
void focus(QWidget* control)
{
    control->window()->activateWindow();
    control->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
}

} // namespace

TEST_F(OpmaakHTMLVenster, MenuOpensTheWebResultAndOkStoresTheEditedText)
{
    Uitvoeropties::uitvoersoort = QStringLiteral("afdruk_uitslag");
    publicatie_instellingen.html_uitslag_tekst = QStringLiteral("<p>oud</p>");
    ui.on_dialog<frmOpmaakHTML>([](frmOpmaakHTML& v) {
        EXPECT_EQ(v.windowTitle(), "Opmaak | Uitslag");
        // Before the editor has focus the toolbar is hidden, and so is the refresh frame.
        EXPECT_FALSE(v.containerOpmaakHTML->isVisible());
        EXPECT_FALSE(v.fraRefresh->isVisible());
        EXPECT_EQ(v.btnOpmaakHTML[7]->toolTip(), "Hyperlink (Ctrl+K)");

        focus(v.wbrTekst);
        ASSERT_TRUE(v.containerOpmaakHTML->isVisible());
        EXPECT_EQ(v.containerOpmaakHTML->parentWidget(), v.wbrTekst->parentWidget());
        // The toolbar shares the editor's parent and its bottom edge lies above the editor's top,
        // so it sits above the text.
        EXPECT_LT(v.containerOpmaakHTML->geometry().bottom(), v.wbrTekst->y());

        QTest::keyClick(v.wbrTekst, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(v.wbrTekst, QStringLiteral("Hallo"));
        // Ctrl+A is pressed twice. The first replaces "oud" with the typed text; the second
        // selects "Hallo" so that button 2 formats it, which the HTML below shows as bold.
        QTest::keyClick(v.wbrTekst, Qt::Key_A, Qt::ControlModifier);
        v.btnOpmaakHTML[2]->click();
        // After the click, focus is back in the editor. The button's active state shows both as a
        // style sheet on the widget and as kleur_actief in the model.
        EXPECT_TRUE(v.wbrTekst->hasFocus());
        EXPECT_FALSE(v.btnOpmaakHTML[2]->styleSheet().isEmpty());
        EXPECT_EQ(v.model.btnOpmaakHTML[2].BackColor, codeHTMLwysiwyg::kleur_actief);
        EXPECT_TRUE(v.model.btnOpmaakHTML[0].Enabled);

        // Ctrl+P does nothing; Ctrl+I is the document's own.
        QTest::keyClick(v.wbrTekst, Qt::Key_P, Qt::ControlModifier);
        QTest::keyClick(v.wbrTekst, Qt::Key_I, Qt::ControlModifier);
        EXPECT_EQ(v.model.wbrTekst.innerHTML(), "<p><b><i>Hallo</i></b></p>");

        // Tab leaves the editor for the next visible control, Shift+Tab for the one before.
        QTest::keyClick(v.wbrTekst, Qt::Key_Tab);
        EXPECT_TRUE(v.optNaamgeving[0]->hasFocus());
        focus(v.wbrTekst);
        QTest::keyClick(v.wbrTekst, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(v.btnSjabloon->hasFocus());
        // Neither Tab nor Shift+Tab put anything into the text.
        EXPECT_EQ(v.model.wbrTekst.innerHTML(), "<p><b><i>Hallo</i></b></p>");

        v.txtBulkRefresh->clear();
        // The refresh field keeps digits only: "a1b2" becomes "12".
        QTest::keyClicks(v.txtBulkRefresh, QStringLiteral("a1b2"));
        EXPECT_EQ(v.txtBulkRefresh->text(), "12");
        QTest::keyClicks(v.txtVasteNaam, QStringLiteral("mijn pagina"));
        QTest::keyClick(v.txtVasteNaam, Qt::Key_Return);
        EXPECT_TRUE(v.isVisible()); // Enter is swallowed
        // F1 from this field records help page "134#-1".
        QTest::keyClick(v.txtVasteNaam, Qt::Key_F1);
        v.optNaamgeving[2]->setChecked(true);
        v.btnOK->click();
    });
    // The output kind was afdruk_uitslag; opening through this entry switches it to html_uitslag.
    codeOpmaak::opmaak_html_uitslag(nullptr);
    EXPECT_EQ(Uitvoeropties::uitvoersoort, "html_uitslag");
    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_EQ(ui.shown()[0].answer, QDialog::Accepted);
    const auto& p = publicatie_instellingen;
    EXPECT_EQ(p.html_uitslag_tekst, "<p><b><i>Hallo</i></b></p>");
    EXPECT_EQ(p.html_uitslag_bulkrefreshrate, "12");
    EXPECT_EQ(p.html_vastenaamuitslag, "mijn pagina");
    EXPECT_EQ(p.html_naamgevinguitslag, 2);
    EXPECT_EQ(hoofdvenster.hulppaginas, QStringList({"134#-1"}));
    EXPECT_FALSE(codeHippodar::geannuleerd);
}

TEST_F(OpmaakHTMLVenster, TheCloseBoxStoresNothing)
{
    Uitvoeropties::uitvoersoort = QStringLiteral("html_uitslag");
    publicatie_instellingen.html_uitslag_tekst = QStringLiteral("<p>oud</p>");
    ui.on_dialog<frmOpmaakHTML>([](frmOpmaakHTML& v) {
        EXPECT_EQ(v.model.wbrTekst.innerHTML(), "<p>oud</p>");
        focus(v.wbrTekst);
        QTest::keyClicks(v.wbrTekst, QStringLiteral("nieuw"));
        v.txtCSS->setText(QStringLiteral("ander.css"));
        v.close();
        // Closing the window drops the editor's document from the model.
        EXPECT_EQ(v.model.wbrDocument, nullptr);
    });
    codeOpmaak::toon_opmaak_html(nullptr);
    EXPECT_EQ(publicatie_instellingen.html_uitslag_tekst, "<p>oud</p>");
    // The stylesheet name typed before closing, "ander.css", is not stored either.
    EXPECT_EQ(publicatie_instellingen.html_uitslag_stylesheet, "");
    EXPECT_TRUE(codeHippodar::geannuleerd);
}
