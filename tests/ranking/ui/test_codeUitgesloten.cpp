/*
 * Tests the exclusion question. vraag_uitsluiting takes the discipline and cell text from the
 * shared uitsluiting record, shows frmUitgesloten through ScriptedUi and writes the number, cell
 * text, reason and code back into that record. Each test scripts the dialog with ui.on_dialog
 * before asking, then checks the record and what ui.shown() recorded. The fixture registers the
 * window and fixes the date, so captions are predictable. The helpers find list entries by the
 * reason number each item carries as Qt::UserRole data.
 */
#include "ranking/codeUitgesloten.h"
#include "ranking/ui/frmUitgesloten.h"

#include "core/Klok.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using codeUitgesloten::uitsluiting;
using codeUitgesloten::vraag_uitsluiting;

namespace {

// A static_cast, which relies on the dialog being the frmUitgesloten that SetUp registers.
frmUitgesloten& venster(QDialog& dialog)
{
    return static_cast<frmUitgesloten&>(dialog);
}

// The reason number of the selected entry, 0 when none is selected.
int gekozen_nummer(frmUitgesloten& v)
{
    const auto gekozen = v.List1->selectedItems();
    return gekozen.isEmpty() ? 0 : gekozen.first()->data(Qt::UserRole).toInt();
}

// Selects the row whose UserRole number matches. If none matches, the selection stays as it was;
// if several match, the last one wins.
void kies(frmUitgesloten& v, int nummer)
{
    for (int i = 0; i < v.List1->count(); ++i)
        if (v.List1->item(i)->data(Qt::UserRole).toInt() == nummer)
            v.List1->setCurrentRow(i);
}

class Uitsluiting : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        frmUitgesloten::registreer_als_venster();
        // A fixed date keeps the captions comparable; EmptyDateBecomesToday clears it on purpose.
        uitsluiting.datum = "14-06-2025";
    }

    void vraag(const char* discipline, const char* celtekst)
    {
        uitsluiting.discipline = discipline;
        uitsluiting.celtekst = celtekst;
        // The answer comes back only through the uitsluiting record.
        vraag_uitsluiting(nullptr);
    }

    ScriptedUi ui;
};

} // namespace

TEST_F(Uitsluiting, CellNumberIsPreselectedAndCancelWritesItBackWithItsReason)
{
    int voorgekozen = -1;
    ui.on_dialog([&](QDialog& d) {
        voorgekozen = gekozen_nummer(venster(d));
        venster(d).btnCancel->click();
    });
    // Lower-case "uit7" comes back as "Uit7" even though the dialog is cancelled.
    vraag("S", "uit7");
    EXPECT_EQ(voorgekozen, 0); // "S" has no reason 7
    EXPECT_EQ(uitsluiting.celtekst, "Uit7");

    ui.on_dialog([&](QDialog& d) {
        voorgekozen = gekozen_nummer(venster(d));
        venster(d).btnCancel->click();
    });
    // Discipline "D" does have reason 7, so cancelling also fills in its reason and code.
    vraag("D", "uit7");
    EXPECT_EQ(voorgekozen, 7);
    EXPECT_EQ(uitsluiting.celtekst, "Uit7");
    EXPECT_EQ(uitsluiting.reden, "Buiten de ring");
    EXPECT_EQ(uitsluiting.code, "DrBuiRing");
}

TEST_F(Uitsluiting, ChosenReasonGivesCellTextReasonAndCode)
{
    ui.on_dialog([](QDialog& d) {
        kies(venster(d), 15);
        venster(d).btnOK->click();
    });
    vraag("S", "Uit");
    EXPECT_EQ(uitsluiting.nummer, 15);
    EXPECT_EQ(uitsluiting.celtekst, "Uit15");
    EXPECT_EQ(uitsluiting.reden, "20 strafpunten");
    EXPECT_EQ(uitsluiting.code, "Spr20Strpnt");
    // ScriptedUi records each shown dialog's result.
    EXPECT_EQ(ui.shown().back().answer, QDialog::Accepted);
}

TEST_F(Uitsluiting, OkWithoutSelectionKeepsTheWindowOpenAndCancelKeepsTheCell)
{
    // A reason set beforehand shows that a cancel leaves it untouched.
    uitsluiting.reden = "eerder";
    bool open_na_ok = false;
    ui.on_dialog([&](QDialog& d) {
        EXPECT_EQ(gekozen_nummer(venster(d)), 0);
        venster(d).btnOK->click();
        // OK with nothing selected must not close the dialog, so it is still visible here.
        open_na_ok = d.isVisible();
        venster(d).btnCancel->click();
    });
    vraag("D", "Uit");
    EXPECT_TRUE(open_na_ok);
    EXPECT_EQ(uitsluiting.nummer, 0);
    EXPECT_EQ(uitsluiting.celtekst, "Uit");
    EXPECT_EQ(uitsluiting.reden, "eerder");
}

TEST_F(Uitsluiting, CellWithoutEliminationKeepsItsTextOnCancel)
{
    vraag("S", "4"); // no action: the dialog is closed without a choice
    EXPECT_EQ(uitsluiting.nummer, 0);
    EXPECT_EQ(uitsluiting.celtekst, "4");
    // Exactly one dialog was shown for the one question.
    ASSERT_EQ(ui.shown().size(), 1u);
}

TEST_F(Uitsluiting, NumberWithoutReasonOpensWithoutPreselection)
{
    int voorgekozen = -1;
    // The script does nothing, so the dialog closes without a choice, and the reason ends up
    // empty.
    ui.on_dialog([&](QDialog& d) { voorgekozen = gekozen_nummer(venster(d)); });
    vraag("D", "Uit3");
    EXPECT_EQ(voorgekozen, 0);
    EXPECT_EQ(uitsluiting.celtekst, "Uit3");
    EXPECT_EQ(uitsluiting.reden, "");
}

TEST_F(Uitsluiting, EmptyDisciplineAnswersWithoutAWindow)
{
    // An empty discipline answers directly: cell "Uit", reason "Uitgesloten", empty code and no
    // dialog.
    vraag("", "Uit5");
    EXPECT_EQ(uitsluiting.celtekst, "Uit");
    EXPECT_EQ(uitsluiting.reden, "Uitgesloten");
    EXPECT_EQ(uitsluiting.code, "");
    EXPECT_TRUE(ui.shown().empty());
}

TEST_F(Uitsluiting, NumberTooLargeForAReasonCountsAsNone)
{
    // A nonzero number set beforehand shows that 99999 resets it to 0 while the cell text stays.
    uitsluiting.nummer = 5;
    vraag("S", "Uit99999");
    EXPECT_EQ(uitsluiting.nummer, 0);
    EXPECT_EQ(uitsluiting.celtekst, "Uit99999");
}

TEST_F(Uitsluiting, CaptionPerDisciplineWithTheDate)
{
    struct Geval { const char* discipline; const char* titel; };
    // Discipline codes are tried in both cases; an unknown one ("X") falls back to "Uitgesloten"
    // before the date.
    const Geval gevallen[] = {
        {"S", "Uitsluiting springen 14-06-2025"},
        {"d", "Uitsluiting dressuur 14-06-2025"},
        {"AD", "Uitsluiting afdelingsdressuur 14-06-2025"},
        {"MD", "Uitsluiting mennen dressuur 14-06-2025"},
        {"mv", "Uitsluiting mennen vaardigheid 14-06-2025"},
        {"X", "Uitgesloten 14-06-2025"},
    };
    for (const Geval& g : gevallen) {
        vraag(g.discipline, "Uit");
        EXPECT_EQ(ui.shown().back().title, QString(g.titel));
        // The prompt ScriptedUi records is the form's name.
        EXPECT_EQ(ui.shown().back().prompt, "frmUitgesloten");
    }
}

TEST_F(Uitsluiting, EmptyDateBecomesToday)
{
    // With the test clock on 7 March 2025, the empty date is filled as "07-03-2025",
    // day-month-year.
    codeHippodar::zet_klok_voor_test(QDateTime(QDate(2025, 3, 7), QTime(10, 0)));
    uitsluiting.datum.clear();
    vraag("S", "Uit");
    EXPECT_EQ(uitsluiting.datum, "07-03-2025");
    EXPECT_EQ(ui.shown().back().title, "Uitsluiting springen 07-03-2025");
}

TEST_F(Uitsluiting, ListIsAlphabeticalIgnoringCaseAndCarriesTheNumbers)
{
    QStringList teksten;
    QList<int> nummers;
    ui.on_dialog([&](QDialog& d) {
        for (int i = 0; i < venster(d).List1->count(); ++i) {
            teksten << venster(d).List1->item(i)->text();
            nummers << venster(d).List1->item(i)->data(Qt::UserRole).toInt();
        }
    });
    vraag("MV", "Uit");
    // Ordered ignoring case, so "niet door start/finish" comes between "N.a.v. rapportage" and
    // "omslaan rijtuig"; each number follows its text.
    EXPECT_EQ(teksten, QStringList({"3e keer afstijgen groom", "3e ongehoorzaamheid", "Bloed", "Hulp van derden",
                                    "N.a.v. paardenwelzijn", "N.a.v. rapportage", "niet door start/finish",
                                    "omslaan rijtuig", "Onregelmatig", "Overig", "Overschrijden tijdslimiet",
                                    "verkeerd parcours"}));
    EXPECT_EQ(nummers, QList<int>({2, 3, 4, 14, 19, 13, 6, 7, 5, 8, 9, 10}));
}

TEST_F(Uitsluiting, DoubleClickAndEnterInTheListActAsOk)
{
    ui.on_dialog([](QDialog& d) {
        kies(venster(d), 11);
        // Calls the double-click handler directly, without a mouse event.
        venster(d).List1_DblClick();
    });
    vraag("S", "Uit");
    EXPECT_EQ(uitsluiting.celtekst, "Uit11");

    ui.on_dialog([](QDialog& d) {
        kies(venster(d), 12);
        // Return in the list acts as OK, here for number 12.
        QTest::keyClick(venster(d).List1, Qt::Key_Return);
    });
    vraag("S", "Uit");
    EXPECT_EQ(uitsluiting.celtekst, "Uit12");
    EXPECT_EQ(uitsluiting.reden, "Verkeerd parcours");
}
