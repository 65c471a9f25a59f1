/*
 * Tests selecteer_tekst_actief_veld on a shown window with a line edit and a text edit, checking
 * that it selects the whole text of whichever box has the focus.
 */
#include "core/ui/codeStringbewerkingenActiefVeld.h"

#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

using namespace codeStringbewerkingen;

namespace {

TEST(SelecteerTekstActiefVeld, CtrlASelectsTheFocusedTextBox)
{
    QWidget venster;
    auto* layout = new QVBoxLayout(&venster);
    auto* regel = new QLineEdit(QStringLiteral("12.5"));
    auto* vak = new QTextEdit;
    vak->setPlainText(QStringLiteral("twee\nregels"));
    layout->addWidget(regel);
    layout->addWidget(vak);
    venster.show();
    venster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&venster));

    regel->setFocus();
    regel->setCursorPosition(2);
    // With 2 nothing is selected; with 1 the whole text is selected starting at position 0.
    selecteer_tekst_actief_veld(&venster, 2);
    EXPECT_FALSE(regel->hasSelectedText());
    selecteer_tekst_actief_veld(&venster, 1);
    EXPECT_EQ(regel->selectedText(), "12.5");
    EXPECT_EQ(regel->selectionStart(), 0);

    vak->setFocus();
    selecteer_tekst_actief_veld(&venster, 1);
    // QTextEdit reports the line break in a selection as U+2029, the paragraph separator.
    EXPECT_EQ(vak->textCursor().selectedText(), QStringLiteral("twee\u2029regels"));

    selecteer_tekst_actief_veld(nullptr, 1); // no window: nothing happens
}

} // namespace
