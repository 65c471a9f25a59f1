/*
 * Tests the freestyle calculator's model without a window. laad() builds a fresh model for the
 * requested variant and runs Form_Load, which reads the fixture's test and any stored sheet.
 * cijfers() writes marks straight into the grid model and recomputes. Keys are fed to the grid and
 * field handlers one code at a time, and navigation is checked on the model's focus value instead
 * of a widget. Results come from the subtotal and percentage strings, from eindgrid and from the
 * sheet stored by opslag(). Answers to questions are queued on the fixture's ui before the call
 * that asks.
 */
#include "Kurfixture.h"

#include "platform/VbKeys.h"

#include <memory>

using namespace codeHippodar;
using Model = frmRekenmachineDressuurKur1Model;

namespace {

struct Kur : Kurfixture {
    // Each laad() replaces the model, so a reference from an earlier laad() then refers to a
    // destroyed model. The tests take a new reference after every reload.
    std::unique_ptr<Model> m;

    Model& laad(Model::Uitvoering u = Model::Uitvoering::Kur1)
    {
        // Uitvoering chooses between the first and the second freestyle calculator.
        m = std::make_unique<Model>(u);
        m->Form_Load();
        return *m;
    }
    void cijfers(int j, const QStringList& waarden)
    {
        for (int c = 0; c < waarden.size(); ++c)
            m->grdScores.setTextMatrix(j, c, waarden[c]);
        m->herbereken();
    }
    void toetsen(const QString& tekst)
    {
        for (const QChar c : tekst) {
            // The code is passed as a variable because the handlers can change the code they get.
            // vak_KeyPress, for example, sets it to 0 after Enter.
            int k = c.unicode();
            m->grdScores_KeyPress(k);
        }
    }
    // In eindgrid, column 1 is judge 1 and the next column holds the means.
    QString eind(int r, int c) const { return m->eindgrid.TextMatrix(r, c); }
};

TEST_F(Kur, WorkedExampleWithPenaltiesAndMeans)
{
    auto& k = laad();
    // The technical weight is 1 + 2 = 3 and the artistic weight is 3, so the maximum is 60.
    EXPECT_EQ(k.techgewicht, 3);
    EXPECT_EQ(k.artgewicht, 3);
    cijfers(1, {QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("6")});
    EXPECT_EQ(k.txtTechSubtotaal[1], u"23.0");
    EXPECT_EQ(k.txtArtSubtotaal[1], u"18.0");
    EXPECT_EQ(k.lblPercentage[1], u"68.333");
    // The technical result is 7 + 2 × 8 = 23 of 30, or 76.667. The artistic result is 6 × 3 = 18
    // of 30, or 60.000. Their sum is 136.667 and their mean 68.333.
    EXPECT_EQ(eind(4, 1), u"76.667");
    EXPECT_EQ(eind(5, 1), u"60.000");
    EXPECT_EQ(eind(6, 1), u"136.667");
    EXPECT_EQ(eind(8, 2), u"68.333"); // the mean column
    EXPECT_EQ(k.lblArtPercentage, u"60.000");
    EXPECT_EQ(k.lblEindPercentage, u"68.333");

    k.txtAftrek[1] = QStringLiteral("1");
    // The key-up recomputes, and the 1 comes straight off the percentage: 68.333 − 1 = 67.333.
    k.vak_KeyUp(Model::Vak::txtAftrek, 1);
    EXPECT_EQ(k.lblPercentage[1], u"67.333");
    EXPECT_EQ(eind(7, 1), u"1");
    k.txtAftrek[1].clear();
    k.chkTijdsoverschrijding_Click(1, 1);
    // 0.5 of the artistic maximum off, rounded to the total's one decimal.
    EXPECT_EQ(k.txtArtSubtotaal[1], u"17.9");
    // The overrun takes 0.5 % of 30, which is 0.15, so the artistic subtotal is 17.85, shown as
    // 17.9. The percentage uses 17.9: 17.9 / 30 = 59.667, and (76.667 + 59.667) / 2 = 68.167.
    EXPECT_EQ(eind(5, 1), u"59.667");
    EXPECT_EQ(k.lblPercentage[1], u"68.167");
}

TEST_F(Kur, PenaltyColumnAndRoundedTotals)
{
    huidige_proef.aantal_groep1 = 3;
    huidige_proef.aantal_groep2 = 1;
    huidige_proef.gewicht[3] = QStringLiteral("-%");
    huidige_proef.gewicht[4] = QStringLiteral("3");
    auto& k = laad();
    // Row 0, column 2 of grdGewichten is the third weight, the "-%" penalty column.
    EXPECT_EQ(k.grdGewichten.cell_format(0, 2).back_color, Model::LICHTROOD);
    EXPECT_EQ(k.grdGewichten.cell_format(0, 1).back_color, Model::AMBER);
    cijfers(1, {QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("1"), QStringLiteral("6")});
    // A 1 in the "-%" column takes 1 % of the technical maximum of 30, so 23 − 0.3 = 22.7.
    EXPECT_EQ(k.txtTechSubtotaal[1], u"22.7");
    EXPECT_EQ(eind(4, 1), u"75.667");
    // 22.25 shows 22.3, and 22.3 is what the percentage takes.
    huidige_proef.gewicht[1] = QStringLiteral("1.25");
    auto& k2 = laad();
    cijfers(1, {QStringLiteral("1"), QStringLiteral("10.5"), QString(), QStringLiteral("6")});
    EXPECT_EQ(k2.txtTechSubtotaal[1], u"22.3");
    // 1 × 1.25 + 10.5 × 2 = 22.25, and the percentage is (22.3 / 30 + 60) / 2 = (74.333 + 60.000)
    // / 2.
    EXPECT_EQ(k2.lblPercentage[1], u"67.167");
}

TEST_F(Kur, MeansOverJudgesWithAPercentage)
{
    roosterinfo.rajl = 3;
    auto& k = laad();
    k.lblPercentage[1] = QStringLiteral("68.333");
    k.lblPercentage[2] = QStringLiteral("70.001");
    k.bereken_gemiddelden();
    // Judge 3 has no percentage and is left out, so (68.333 + 70.001) / 2 = 69.167.
    EXPECT_EQ(k.lblEindPercentage, u"69.167");
    // A judge with no totals but a penalty shows it and counts.
    k.txtAftrek[3] = QStringLiteral("1");
    k.vak_KeyUp(Model::Vak::txtAftrek, 3);
    EXPECT_EQ(k.lblPercentage[3], u"-1.000");
    k.lblPercentage = {};
    k.txtAftrek = {};
    k.herbereken();
    // With every percentage and deduction cleared, both means are empty rather than zero.
    EXPECT_EQ(k.lblEindPercentage, u"");
    EXPECT_EQ(k.lblArtPercentage, u"");
}

TEST_F(Kur, KeysOfTheMarks)
{
    struct Geval {
        bool halven, tienden, twee;
        QString toetsen;
        QString cel0, cel1;
        int col, beeps;
    };
    // In each case, halven and tienden set the technical steps and twee selects two-digit entry.
    // cel0 and cel1 are the first two cells, col is the cursor column afterwards, and beeps counts
    // the beeps from before the load.
    const std::vector<Geval> gevallen{
        {true, false, true, QStringLiteral("05"), QStringLiteral("0.5"), {}, 1, 0},
        {true, false, true, QStringLiteral("13"), QStringLiteral("1"), {}, 0, 1},
        {true, false, false, QStringLiteral("7.5"), QStringLiteral("7.5"), {}, 0, 0},
        {true, false, false, QStringLiteral("7.3"), QStringLiteral("7."), {}, 0, 1},
        {true, false, false, QStringLiteral("11"), QStringLiteral("1"), {}, 0, 0},
        {true, false, false, QStringLiteral("7\r8"), QStringLiteral("7"), QStringLiteral("8"), 1, 0},
        {false, false, false, QStringLiteral("7.5"), QStringLiteral("7."), {}, 0, 1},
        {false, false, true, QStringLiteral("70"), QStringLiteral("7"), {}, 1, 0},
        {false, false, true, QStringLiteral("75"), QStringLiteral("7"), {}, 0, 1},
        {false, true, true, QStringLiteral("12"), QStringLiteral("1.2"), {}, 1, 0},
        {true, false, false, QStringLiteral("7\b\b"), {}, {}, 0, 0},
    };
    for (const Geval& g : gevallen) {
        // The keys of the failing case are added to every failure message.
        SCOPED_TRACE(g.toetsen.toStdString());
        huidige_proef.groep1_halven = g.halven;
        huidige_proef.groep1_tienden = g.tienden;
        rekenmachine_honderdtallen = g.twee ? 1 : 0;
        const int voor = ui.beeps();
        auto& k = laad();
        toetsen(g.toetsen);
        EXPECT_EQ(k.grdScores.TextMatrix(1, 0), g.cel0);
        EXPECT_EQ(k.grdScores.TextMatrix(1, 1), g.cel1);
        EXPECT_EQ(k.grdScores.Col(), g.col);
        EXPECT_EQ(ui.beeps() - voor, g.beeps);
    }
}

TEST_F(Kur, TenShortcutAndEnterPath)
{
    roosterinfo.rajl = 2;
    huidige_proef.groep1_halven = true;
    rekenmachine_honderdtallen = 1;
    auto& k = laad();
    int code = 48;
    // This is the same key down and ')' that a layout gives for Shift with the 0 key. The ten
    // fills column 0 and the cursor moves on.
    k.grdScores_KeyDown(code, vbkeys::vbShiftMask);
    int ascii = ')';
    k.grdScores_KeyPress(ascii);
    EXPECT_EQ(k.grdScores.TextMatrix(1, 0), u"10");
    EXPECT_EQ(k.grdScores.Col(), 1);
    k.grdScores.setCol(2);
    code = 48;
    // On the last column, the key down alone moves the focus to judge 1's Textaaa.
    k.grdScores_KeyDown(code, vbkeys::vbShiftMask);
    EXPECT_EQ(k.focus, (Model::Focus{Model::Doel::Textaaa, 1}));
    k.Textaaa_KeyPress(1, vbkeys::vbKeyReturn);
    EXPECT_EQ(k.focus, (Model::Focus{Model::Doel::txtAftrek, 1}));
    ascii = vbkeys::vbKeyReturn;
    k.vak_KeyPress(Model::Vak::txtAftrek, 1, ascii, {});
    // Enter in the deduction field is consumed, and the focus goes to column 0 of the next judge's
    // row.
    EXPECT_EQ(ascii, 0);
    EXPECT_EQ(k.focus, (Model::Focus{Model::Doel::grdScores, 2}));
    EXPECT_EQ(k.grdScores.Row(), 2);
    EXPECT_EQ(k.grdScores.Col(), 0);
    ascii = vbkeys::vbKeyReturn;
    k.vak_KeyPress(Model::Vak::txtAftrek, 2, ascii, {});
    // After the last judge's deduction, Enter goes to OK.
    EXPECT_EQ(k.focus, (Model::Focus{Model::Doel::btnOK, 0}));
    // Insert enters the ten only while NumLock is off.
    zet_numlock_voor_test(true);
    k.grdScores.set_current_cell(2, 0);
    code = vbkeys::vbKeyInsert;
    k.grdScores_KeyDown(code, 0);
    EXPECT_EQ(k.grdScores.TextMatrix(2, 0), u"");
    zet_numlock_voor_test(false);
    k.grdScores_KeyDown(code, 0);
    EXPECT_EQ(k.grdScores.TextMatrix(2, 0), u"10");
}

TEST_F(Kur, RestoreAndStoreTheSheet)
{
    roosterinfo.rajl = 3;
    // Judge 7 lies beyond the three judges and column 9 beyond the three marks, and the items
    // without a judge number are not stored back, as the stored sheet below shows. 1_o sets the
    // time overrun, 2_m the deduction, and "<br>" in the note becomes a line break.
    zet_detail(QStringLiteral("1_0:8\t7_0:9\t2_1:5\t2_9:4\tx:1\tzz\t1_o:1\t2_m:1.5\t3_t:20.0\t3_a:19.0\tnot:eerste<br>tweede"));
    auto& k = laad();
    EXPECT_EQ(k.grdScores.TextMatrix(1, 0), u"8");
    EXPECT_EQ(k.grdScores.TextMatrix(2, 1), u"5");
    EXPECT_EQ(k.chkTijdsoverschrijding[1], 1);
    EXPECT_EQ(k.txtAftrek[2], u"1.5");
    EXPECT_EQ(k.txtAlgemeneNotitie, u"eerste\r\ntweede");
    // A judge without marks keeps the totals stored for it.
    EXPECT_EQ(k.txtTechSubtotaal[3], u"20.0");
    // Judge 3's result is (20 / 30 + 19 / 30) / 2 = (66.667 + 63.333) / 2 = 65.000.
    EXPECT_EQ(k.lblPercentage[3], u"65.000");
    ASSERT_TRUE(k.opslag(false));
    // Judge 1 has the overrun and no artistic marks, so 0 − 0.15 is stored as −0.2, and (26.667 −
    // 0.667) / 2 = 13.000. For judge 2 the empty artistic subtotal counts as zero: 33.333 / 2 −
    // 1.5 = 15.167.
    EXPECT_EQ(detail(), QStringLiteral("12\t1_0:8\t1_1:\t1_2:\t1_t:8.0\t1_a:-0.2\t1_o:1\t1_m:\t1_s:13.000\t"
                                       "2_0:\t2_1:5\t2_2:\t2_t:10.0\t2_a:\t2_o:0\t2_m:1.5\t2_s:15.167\t"
                                       "3_0:\t3_1:\t3_2:\t3_t:20.0\t3_a:19.0\t3_o:0\t3_m:\t3_s:65.000\tnot:eerste<br>tweede") +
                            QChar(7));
    // The final and artistic percentages go to the schedule cells at kolommen.a[1] and
    // kolommen.a[2].
    EXPECT_EQ(cel(1), k.lblEindPercentage);
    EXPECT_EQ(cel(2), k.lblArtPercentage);
}

TEST_F(Kur, QuestionsBeforeStoring)
{
    roosterinfo.rajl = 2;
    grdRooster().setTextMatrix(1, kolommen.a[1], QStringLiteral("70.000"));
    auto& k = laad();
    cijfers(1, {QStringLiteral("7"), QString(), QStringLiteral("6")});
    ui.answer(vb::vbNo);
    // Refusing the question stores nothing and leaves the schedule cell alone. It still leaves the
    // sheet marked as changed and not cancelled.
    EXPECT_FALSE(k.opslag(true));
    EXPECT_EQ(detail(), u"");
    EXPECT_EQ(cel(1), u"70.000");
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0], u"Het totaal wijkt af van het eerdere totaal.\r\n\r\nDoorgaan?");
    EXPECT_FALSE(geannuleerd);
    EXPECT_TRUE(gewijzigd);

    // Missing marks: judge 1 has marks and a gap, judge 2 has none.
    ui.answer(vb::vbYes);
    ui.answer(vb::vbNo);
    // The answers are used in order: Yes to the differing total, then No to the missing marks.
    // Only judge 1 is named, because judge 2 has no marks at all.
    EXPECT_FALSE(k.opslag(true));
    ASSERT_EQ(ui.messages().size(), 3);
    EXPECT_EQ(ui.messages()[2], u"Bij C1 Jury1 zijn 1 of meer punten niet ingevuld.\r\n\r\nDoorgaan?");

    // An equal earlier total and full marks ask nothing; the batch never asks.
    cijfers(1, {QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("6")});
    // 68.3330 against the computed 68.333 asks nothing, so the comparison does not need the same
    // text.
    k.eerdere_totaal = QStringLiteral("68.3330");
    EXPECT_TRUE(k.opslag(true));
    EXPECT_EQ(ui.messages().size(), 3);
    cijfers(1, {QStringLiteral("7"), QString(), QStringLiteral("6")});
    // opslag(false) stores the gap without a question.
    EXPECT_TRUE(k.opslag(false));
    EXPECT_EQ(ui.messages().size(), 3);
}

TEST_F(Kur, ValuesStoredWithoutTabsOrLineBreaks)
{
    auto& k = laad();
    k.txtAftrek[1] = QStringLiteral("1\t2\r\n");
    ASSERT_TRUE(k.opslag(false));
    // The tab and the CR LF each become a space, so no value can break the tab-separated sheet.
    EXPECT_TRUE(detail().contains(QStringLiteral("\t1_m:1 2  \t")));
}

TEST_F(Kur, FocusModeKeepsTypedTotals)
{
    huidige_proef.soort = QStringLiteral("K2");
    huidige_proef.groep1_totaal = QStringLiteral("@");
    roosterinfo.rajl = 2;
    rekenmachine_focus = 1;
    auto& k = laad(Model::Uitvoering::Kur2);
    k.txtTechSubtotaal[1] = QStringLiteral("24");
    k.vak_KeyUp(Model::Vak::txtTechSubtotaal, 1);
    k.txtArtSubtotaal[1] = QStringLiteral("18");
    k.vak_KeyUp(Model::Vak::txtArtSubtotaal, 1);
    // (24 / 30 + 18 / 30) / 2 = (80 + 60) / 2 = 70.000.
    EXPECT_EQ(k.lblPercentage[1], u"70.000");
    EXPECT_EQ(k.lblEindPercentage, u"70.000");
    k.txtTechStraf[1] = QStringLiteral("3");
    k.vak_KeyUp(Model::Vak::txtTechStraf, 1);
    // In focus mode a penalty does not recompute the typed total.
    EXPECT_EQ(k.txtTechSubtotaal[1], u"24");
    // A row move carries the penalties, not the typed totals.
    k.grdScores.setRow(1);
    // Row 1 is the current row, and the move takes its penalties to judge 2.
    k.btnVerplaatsregels_Click(1);
    EXPECT_EQ(k.txtTechStraf[2], u"3");
    EXPECT_EQ(k.txtTechStraf[1], u"");
    EXPECT_EQ(k.txtTechSubtotaal[1], u"24");
    // Focus mode off: a judge without marks keeps its totals until a mark is typed.
    k.chkFocus_Click(0);
    k.herbereken();
    EXPECT_EQ(k.txtTechSubtotaal[1], u"24");
    k.grdScores.set_current_cell(1, 0);
    toetsen(QStringLiteral("7"));
    // The first mark replaces the kept total with the grid's own sum, 7 × 1.
    EXPECT_EQ(k.txtTechSubtotaal[1], u"7.0");
}

TEST_F(Kur, SecondCalculatorArithmetic)
{
    huidige_proef.gewicht[3] = QStringLiteral("4");
    huidige_proef.groep1_halven = true;
    huidige_proef.groep1_totaal = QStringLiteral("%");
    huidige_proef.groep2_totaal = QStringLiteral("@");
    // Each row gives the penalty type, the total penalty and the expected percentage. Only with
    // "p" does the 0.5 come off the percentage.
    for (const auto& [soort, straf, verwacht] : {std::tuple{"", "0.5", "68.583"}, std::tuple{"p", "0.5", "68.083"},
                                                 std::tuple{"a", "0.5", "68.583"}}) {
        huidige_proef.straf_soort = QString::fromLatin1(soort);
        auto& k = laad(Model::Uitvoering::Kur2);
        k.txtTechStraf[1] = QStringLiteral("2");
        k.txtArtStraf[1] = QStringLiteral("1");
        k.txtStraf[1] = QString::fromLatin1(straf);
        cijfers(1, {QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("6.5")});
        // 7 + 2 × 8 = 23, less 2 % of 30 = 0.6, gives 22.4. The artistic subtotal is 6.5 × 4 = 26
        // less 1 absolute, which is 25.0.
        EXPECT_EQ(k.txtTechSubtotaal[1], u"22.4");
        EXPECT_EQ(k.txtArtSubtotaal[1], u"25.0");
        EXPECT_EQ(k.lblPercentage[1], QString::fromLatin1(verwacht));
        EXPECT_EQ(eind(4, 1), u"74.667");
        // The artistic maximum is 40, so 25 / 40 = 62.500, and 22.4 / 30 = 74.667.
        EXPECT_EQ(eind(5, 1), u"62.500");
        EXPECT_EQ(k.lblTechPercentage, u"74.667");
    }
    EXPECT_EQ(eind(6, 1), u"137.167");
    // m is the model of the last pass, the one with type "a".
    ASSERT_TRUE(m->opslag(false));
    EXPECT_EQ(detail(), QStringLiteral("12\t1_0:7\t1_1:8\t1_2:6.5\t1_ts:2\t1_t:22.4\t1_as:1\t1_a:25.0\t1_m:0.5\t1_s:68.583\tnot:") +
                            QChar(7));
}

TEST_F(Kur, SecondCalculatorColumnsCaptionsAndWidth)
{
    struct Geval {
        const char *tech, *art, *totaal;
        bool techzichtbaar, artzichtbaar, totaalzichtbaar;
        QString lblTechStraf, lblStraf;
    };
    const QString nl = QStringLiteral("\r\n");
    // Each case gives the two group-total codes and the penalty type, which three penalty boxes
    // should show, and the two captions expected.
    for (const Geval& g : {Geval{"", "", "", false, false, false, QStringLiteral("Tech. straf %"), QStringLiteral("Straf %")},
                           Geval{"@", "%", "p", true, true, true, "Tech." + nl + "straf" + nl + "abs.", "Straf" + nl + "%"},
                           Geval{"%", "", "a", true, false, true, "Tech." + nl + "straf" + nl + "%", "Straf" + nl + "abs."}}) {
        huidige_proef.groep1_totaal = QString::fromLatin1(g.tech);
        huidige_proef.groep2_totaal = QString::fromLatin1(g.art);
        huidige_proef.straf_soort = QString::fromLatin1(g.totaal);
        auto& k = laad(Model::Uitvoering::Kur2);
        EXPECT_EQ(k.picTechStraf_Visible, g.techzichtbaar);
        EXPECT_EQ(k.picArtStraf_Visible, g.artzichtbaar);
        EXPECT_EQ(k.picStraf_Visible, g.totaalzichtbaar);
        EXPECT_EQ(k.lblTechStraf, g.lblTechStraf);
        EXPECT_EQ(k.lblStraf, g.lblStraf);
        EXPECT_EQ(k.Caption, u"Rekenmachine 4 (proeven.lst)");
    }
    for (const auto& [aantal, breedte] : {std::pair{20, 6015}, std::pair{22, 6615}, std::pair{60, 15015}}) {
        huidige_proef.aantal_groep1 = int16_t(aantal);
        huidige_proef.aantal_groep2 = 0;
        // Each column adds 300: 6015 + 2 × 300 = 6615. With 60 marks the grid has 50 columns, so
        // 6015 + 30 × 300 = 15015.
        EXPECT_EQ(laad(Model::Uitvoering::Kur2).grid_breedte(), breedte);
    }
}

TEST_F(Kur, ConversionOfTheOlderSheets)
{
    QStringList oud{QStringLiteral("12")};
    for (int c = 0; c < 26; ++c)
        oud << QStringLiteral("1_%1:%2").arg(c).arg(c % 10);
    oud << QStringLiteral("1_ts:9") << QStringLiteral("1_o:1") << QStringLiteral("1_t:1.0") << QStringLiteral("6_0:5")
        << QStringLiteral("not:n");
    const QString s = oud.join(u'\t');
    const QString nieuw = kurjury::converteer_scores_2022(s, 17, 23, 22, 5);
    const QStringList items = nieuw.split(u'\t');
    // In the result the old columns at positions 17 and 23 become 1_ts and 1_as, and the later
    // marks move down one place each.
    EXPECT_EQ(items[0], u"1_0:0");
    EXPECT_EQ(items[15], u"1_15:5");
    EXPECT_EQ(items[16], u"1_ts:6");
    EXPECT_EQ(items[17], u"1_16:7");
    EXPECT_EQ(items[22], u"1_as:2");
    EXPECT_EQ(items[23], u"1_21:3");
    // The old 1_ts, 1_o and the judge-6 item are not in the result.
    EXPECT_EQ(items.mid(26), (QStringList{QStringLiteral("1_t:1.0"), QStringLiteral("not:n")}));
    // With positions 16 and 22, the old column 15 becomes 1_ts instead.
    const QStringList paar2 = kurjury::converteer_scores_2022(s, 16, 22, 22, 5).split(u'\t');
    EXPECT_EQ(paar2[15], u"1_ts:5");
    EXPECT_EQ(paar2[16], u"1_15:6");
    EXPECT_EQ(paar2[21], u"1_as:1");
    EXPECT_EQ(paar2[22], u"1_20:2");
    // Already in the new layout: unchanged.
    EXPECT_EQ(kurjury::converteer_scores_2022(s, 17, 23, 26, 5), s);

    // Through the load: the code in any case, a code outside the list never.
    huidige_proef.aantal_groep1 = 20;
    huidige_proef.aantal_groep2 = 2;
    huidige_proef.groep1_totaal = QStringLiteral("%");
    for (int n = 1; n <= 22; ++n)
        huidige_proef.gewicht[size_t(n)] = QStringLiteral("1");
    zet_detail(oud.mid(1).join(u'\t'));
    huidige_proef.proefid = QStringLiteral("gpf-22");
    // The lower-case test code is still matched, so the old sheet is converted on load.
    auto& k = laad(Model::Uitvoering::Kur2);
    EXPECT_EQ(k.txtTechStraf[1], u"6");
    EXPECT_EQ(k.txtArtStraf[1], u"2");
    EXPECT_EQ(k.grdScores.TextMatrix(1, 16), u"7");
    huidige_proef.proefid = QStringLiteral("GPF-23");
    auto& k2 = laad(Model::Uitvoering::Kur2);
    EXPECT_EQ(k2.txtTechStraf[1], u"9");
    EXPECT_EQ(k2.txtArtStraf[1], u"0.5"); // the first calculator's time overrun
    EXPECT_EQ(k2.grdScores.TextMatrix(1, 16), u"6");
}

TEST_F(Kur, HiddenUseThroughTheMakers)
{
    // This registers the makers under the type codes used below. The loop shows that the codes are
    // matched whatever their case.
    Model::registreer();
    zet_detail(QStringLiteral("1_0:7\t1_1:8\t1_2:6"));
    for (const char* soort : {"k", "MK", "K2", "mk2"}) {
        auto r = maak_dressuur_rekenmachine(QString::fromLatin1(soort));
        ASSERT_TRUE(r);
        r->Form_Load();
        EXPECT_EQ(r->scores().Rows() - 1, 1);
        // The stored marks give the same 68.333 as the worked example, without any window.
        EXPECT_EQ(r->percentage(1), u"68.333");
        EXPECT_EQ(r->art_subtotaal(1), u"18.0");
        EXPECT_TRUE(r->opslag(false));
    }
    EXPECT_TRUE(ui.messages().isEmpty());
    for (const char16_t* soort : {u"K", u"MK", u"K2", u"MK2"})
        registreer_dressuur_rekenmachine(QString::fromUtf16(soort), nullptr, nullptr);
}

TEST_F(Kur, LimitsLeftOpen)
{
    // More than five judges uses five; more than 50 movements gets 50 columns.
    roosterinfo.rajl = 7;
    huidige_proef.aantal_groep1 = 40;
    huidige_proef.aantal_groep2 = 20;
    auto& k = laad();
    // Five judges plus the header row make six rows.
    EXPECT_EQ(k.grdScores.Rows(), 6);
    EXPECT_EQ(k.grdScores.Cols(), 50);
    // The label column, five judges and the mean column make seven.
    EXPECT_EQ(k.eindgrid.Cols(), 7);
    // No artistic weight: no percentage, and no mean.
    roosterinfo.rajl = 1;
    huidige_proef.aantal_groep1 = 2;
    huidige_proef.aantal_groep2 = 1;
    huidige_proef.gewicht[3] = QStringLiteral("0");
    auto& k2 = laad();
    cijfers(1, {QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("6")});
    // Without an artistic weight there is no artistic maximum, so nothing is computed.
    EXPECT_EQ(k2.lblPercentage[1], u"");
    EXPECT_EQ(eind(5, 1), u"");
    EXPECT_EQ(k2.lblEindPercentage, u"");
    // A test without movements shows 30 columns.
    huidige_proef.aantal_groep1 = 0;
    huidige_proef.aantal_groep2 = 0;
    // With no movements the grid still gets 30 columns.
    EXPECT_EQ(laad().grdScores.Cols(), 30);
}

} // namespace
