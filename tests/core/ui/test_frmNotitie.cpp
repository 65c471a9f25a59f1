/*
 * Tests the note dialog: it shows the global notitie_secretariaat in an editor, stores the edited
 * text only when OK is clicked and keeps every caption readable in the form font.
 */
#include "core/ui/frmNotitie.h"

#include "core/codeNotatiesSecretariaat.h"
#include "support/Afgekapt.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using codeNotatiesSecretariaat::notitie_secretariaat;

namespace {

TEST(NotitieScherm, ShowsTheNoteAndTakesTheEditOnlyOnOk)
{
    notitie_secretariaat = QStringLiteral("regel 1\r\nregel 2");
    {
        frmNotitie venster;
        EXPECT_EQ(venster.windowTitle(), QStringLiteral("Notitie secretariaat"));
        // The stored "\r\n" appears as a plain "\n" in the editor.
        EXPECT_EQ(venster.txtAlgemeneNotitie->toPlainText(), QStringLiteral("regel 1\nregel 2"));
        venster.txtAlgemeneNotitie->setPlainText(QStringLiteral("weg"));
        QTest::mouseClick(venster.btnCancel, Qt::LeftButton);
        EXPECT_EQ(notitie_secretariaat, QStringLiteral("regel 1\r\nregel 2"));
    }
    frmNotitie venster;
    venster.txtAlgemeneNotitie->setPlainText(QStringLiteral("nieuw\n\nslot "));
    QTest::mouseClick(venster.btnOK, Qt::LeftButton);
    EXPECT_EQ(venster.result(), QDialog::Accepted);
    EXPECT_EQ(notitie_secretariaat, QStringLiteral("nieuw\n\nslot "));
    // notitie_naar_opslag turns each line break into <br> and drops the trailing space.
    EXPECT_EQ(codeNotatiesSecretariaat::notitie_naar_opslag(notitie_secretariaat), QStringLiteral("nieuw<br><br>slot"));
    // The note is global, so it is reset to keep later tests from seeing it.
    codeNotatiesSecretariaat::reset_notitie_secretariaat();
}

TEST(NotitieScherm, NoCaptionIsCutOffInTheFormFont)
{
    // A long note with the longest horse name tests clipping; afgekapt_getoond returns an empty
    // string when no caption is cut off.
    notitie_secretariaat = QStringLiteral("Frédérique van den Brüggemann start buiten mededinging; ") + langste::paard;
    EXPECT_EQ(afgekapt_getoond<frmNotitie>(), "");
    codeNotatiesSecretariaat::reset_notitie_secretariaat();
}

} // namespace
