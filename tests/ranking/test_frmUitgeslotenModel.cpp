/*
 * Tests vraag_uitsluiting, which fills the global uitsluiting record with a cell text, reason
 * number, reason and code. It asks through a registered window opener, which these tests replace
 * with open_model. open_model runs the form model headless, keeps a copy of what Form_Load showed,
 * then plays the scripted person's clicks or keys. The fixture registers the opener before each
 * test and removes it afterwards.
 */
#include "ranking/frmUitgeslotenModel.h"

#include "core/codeHippodarKlok.h"
#include "platform/VbKeys.h"
#include "ranking/codeUitgesloten.h"
#include "support/SchoneToestand.h"

#include <QDateTime>
#include <functional>
#include <gtest/gtest.h>

using codeUitgesloten::uitsluiting;
using codeUitgesloten::vraag_uitsluiting;

namespace {

// The elimination question opens the window's model in place of the window: Form_Load, then what
// the person does (nothing: closed without a choice). What it saw stays for the test to read.
std::function<void(frmUitgeslotenModel&)> persoon;
// Holds the model as Form_Load left it, before the scripted action.
frmUitgeslotenModel gezien;

void open_model(QWidget*)
{
    // A fresh model per question, so no selection or outcome carries over between calls.
    frmUitgeslotenModel model;
    model.Form_Load();
    // The copy is taken before the person acts, so gezien shows the preselection and caption, not
    // the final choice.
    gezien = model;
    if (persoon)
        persoon(model);
    // The script is used once: a later question without its own script runs with none.
    persoon = nullptr;
}

// The reason number of the selected entry, 0 when none is selected.
int gekozen_nummer(const frmUitgeslotenModel& model)
{
    // An index below 0 means no selection and gives 0. For example, index 2 gives List1[2].nummer.
    return model.List1_ListIndex < 0 ? 0 : model.List1[size_t(model.List1_ListIndex)].nummer;
}

// Selects the list entry with the given reason number; the last match wins, and with no match the
// selection is left as it was.
void kies(frmUitgeslotenModel& model, int nummer)
{
    for (size_t i = 0; i < model.List1.size(); ++i)
        if (model.List1[i].nummer == nummer)
            model.List1_ListIndex = int(i);
}

class Uitsluiting : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        codeUitgesloten::registreer_uitgesloten_venster(open_model);
        // A fixed date keeps the captions predictable.
        uitsluiting.datum = "14-06-2025";
        // Cleared so a test where no window opens sees an empty caption.
        gezien = frmUitgeslotenModel{};
    }
    void TearDown() override
    {
        // Removed before the base teardown so later tests never open this file's model.
        codeUitgesloten::registreer_uitgesloten_venster(nullptr);
        SchoneToestand::TearDown();
    }

    static void vraag(const char* discipline, const char* celtekst)
    {
        uitsluiting.discipline = discipline;
        uitsluiting.celtekst = celtekst;
        // No parent window is passed.
        vraag_uitsluiting(nullptr);
    }
};

} // namespace

TEST_F(Uitsluiting, CellNumberIsPreselectedAndCancelWritesItBackWithItsReason)
{
    persoon = [](frmUitgeslotenModel& m) { m.btnCancel_Click(); };
    // Cancel writes back the number from the cell text, capitalised as "Uit7", even when no reason
    // 7 exists for "S".
    vraag("S", "uit7");
    EXPECT_EQ(gekozen_nummer(gezien), 0); // "S" has no reason 7
    EXPECT_EQ(uitsluiting.celtekst, "Uit7");

    persoon = [](frmUitgeslotenModel& m) { m.btnCancel_Click(); };
    // For "D" reason 7 exists: it is preselected, and cancel also fills in its reason and code.
    vraag("D", "uit7");
    EXPECT_EQ(gekozen_nummer(gezien), 7);
    EXPECT_EQ(uitsluiting.celtekst, "Uit7");
    EXPECT_EQ(uitsluiting.reden, "Buiten de ring");
    EXPECT_EQ(uitsluiting.code, "DrBuiRing");
}

TEST_F(Uitsluiting, ChosenReasonGivesCellTextReasonAndCode)
{
    Afloop afloop = Afloop::open;
    persoon = [&](frmUitgeslotenModel& m) {
        kies(m, 15);
        m.btnOK_Click();
        // The model is local to open_model, so its outcome is read inside the script.
        afloop = m.afloop;
    };
    vraag("S", "Uit");
    EXPECT_EQ(afloop, Afloop::ok);
    EXPECT_EQ(uitsluiting.nummer, 15);
    EXPECT_EQ(uitsluiting.celtekst, "Uit15");
    EXPECT_EQ(uitsluiting.reden, "20 strafpunten");
    EXPECT_EQ(uitsluiting.code, "Spr20Strpnt");
}

// OK with nothing selected leaves the outcome open. The following cancel keeps the plain "Uit" and
// the reason set earlier.
TEST_F(Uitsluiting, OkWithoutSelectionKeepsTheWindowOpenAndCancelKeepsTheCell)
{
    uitsluiting.reden = "eerder";
    Afloop na_ok = Afloop::ok;
    persoon = [&](frmUitgeslotenModel& m) {
        EXPECT_EQ(m.List1_ListIndex, -1);
        m.btnOK_Click();
        na_ok = m.afloop;
        m.btnCancel_Click();
    };
    vraag("D", "Uit");
    EXPECT_EQ(na_ok, Afloop::open);
    EXPECT_EQ(uitsluiting.nummer, 0);
    EXPECT_EQ(uitsluiting.celtekst, "Uit");
    EXPECT_EQ(uitsluiting.reden, "eerder");
}

TEST_F(Uitsluiting, CellWithoutEliminationKeepsItsTextOnCancel)
{
    // A cell without an elimination text comes back unchanged.
    vraag("S", "4"); // the window is closed without a choice
    EXPECT_EQ(uitsluiting.nummer, 0);
    EXPECT_EQ(uitsluiting.celtekst, "4");
}

// Reason 3 does not exist for "D": nothing is preselected and the reason is empty.
TEST_F(Uitsluiting, NumberWithoutReasonOpensWithoutPreselection)
{
    vraag("D", "Uit3");
    EXPECT_EQ(gekozen_nummer(gezien), 0);
    EXPECT_EQ(uitsluiting.celtekst, "Uit3");
    EXPECT_EQ(uitsluiting.reden, "");
}

// Without a discipline no window opens, the number is dropped from the cell text, and a generic
// reason with no code is set.
TEST_F(Uitsluiting, EmptyDisciplineAnswersWithoutAWindow)
{
    vraag("", "Uit5");
    EXPECT_EQ(uitsluiting.celtekst, "Uit");
    EXPECT_EQ(uitsluiting.reden, "Uitgesloten");
    EXPECT_EQ(uitsluiting.code, "");
    EXPECT_TRUE(gezien.Caption.isEmpty()); // nothing was opened
}

TEST_F(Uitsluiting, NumberTooLargeForAReasonCountsAsNone)
{
    // The earlier number 5 must be reset, since 99999 maps to no reason.
    uitsluiting.nummer = 5;
    vraag("S", "Uit99999");
    EXPECT_EQ(uitsluiting.nummer, 0);
    EXPECT_EQ(uitsluiting.celtekst, "Uit99999");
}

// Disciplines match in any letter case. An unknown one gets the generic caption, still followed by
// the date.
TEST_F(Uitsluiting, CaptionPerDisciplineWithTheDate)
{
    struct Geval { const char* discipline; const char* titel; };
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
        EXPECT_EQ(gezien.Caption, QString(g.titel));
    }
}

TEST_F(Uitsluiting, EmptyDateBecomesToday)
{
    // The test clock replaces the current time, so "today" is known.
    codeHippodar::zet_klok_voor_test(QDateTime(QDate(2025, 3, 7), QTime(10, 0)));
    uitsluiting.datum.clear();
    vraag("S", "Uit");
    // The empty date is filled with the clock's date in day-month-year form and written back into
    // the record.
    EXPECT_EQ(uitsluiting.datum, "07-03-2025");
    EXPECT_EQ(gezien.Caption, "Uitsluiting springen 07-03-2025");
}

TEST_F(Uitsluiting, ListIsAlphabeticalIgnoringCaseAndCarriesTheNumbers)
{
    vraag("MV", "Uit");
    QStringList teksten;
    QList<int> nummers;
    for (const auto& regel : gezien.List1) {
        teksten << regel.tekst;
        nummers << regel.nummer;
    }
    // Upper and lower case sort together, so "niet door start/finish" comes between "N.a.v.
    // rapportage" and "omslaan rijtuig".
    EXPECT_EQ(teksten, QStringList({"3e keer afstijgen groom", "3e ongehoorzaamheid", "Bloed", "Hulp van derden",
                                    "N.a.v. paardenwelzijn", "N.a.v. rapportage", "niet door start/finish",
                                    "omslaan rijtuig", "Onregelmatig", "Overig", "Overschrijden tijdslimiet",
                                    "verkeerd parcours"}));
    // Each number belongs to the text at the same position.
    EXPECT_EQ(nummers, QList<int>({2, 3, 4, 14, 19, 13, 6, 7, 5, 8, 9, 10}));
}

TEST_F(Uitsluiting, DoubleClickAndEnterInTheListActAsOk)
{
    persoon = [](frmUitgeslotenModel& m) {
        kies(m, 11);
        // A double-click on the selected entry ends the question like OK.
        m.List1_DblClick();
    };
    vraag("S", "Uit");
    EXPECT_EQ(uitsluiting.celtekst, "Uit11");

    int KeyAscii = -1;
    persoon = [&](frmUitgeslotenModel& m) {
        kies(m, 12);
        KeyAscii = vbkeys::vbKeyReturn;
        // Enter is passed by reference so the handler can clear it.
        m.List1_KeyPress(KeyAscii);
    };
    vraag("S", "Uit");
    EXPECT_EQ(KeyAscii, 0); // Enter is swallowed
    EXPECT_EQ(uitsluiting.celtekst, "Uit12");
    EXPECT_EQ(uitsluiting.reden, "Verkeerd parcours");

    // Another key in the list does nothing.
    frmUitgeslotenModel model;
    model.Form_Load();
    kies(model, 12);
    KeyAscii = 'a';
    model.List1_KeyPress(KeyAscii);
    EXPECT_EQ(KeyAscii, 'a');
    EXPECT_EQ(model.afloop, Afloop::open);
}
