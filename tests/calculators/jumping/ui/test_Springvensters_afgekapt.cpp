// The jumping windows in the program's form font with a four-digit entry, long names and a class
// with its allowed time: no caption is cut off, and data too long for its place ends in "…" with
// the whole of it as tooltip.
#include "calculators/jumping/RekenmachineSpringenFixture.h"
#include "calculators/jumping/ui/frmLOG.h"
#include "calculators/jumping/ui/frmMinimarathonStraffen.h"
#include "calculators/jumping/ui/frmRekenmachineSpringenV4.h"
#include "calculators/jumping/ui/frmRekenmachineSpringenV5.h"
#include "calculators/jumping/ui/frmRubriekVraagToegestaneTijd.h"
#include "calculators/jumping/ui/frmRubrieken.h"
#include "model/tLOG.h"
#include "ranking/codeScoresSpringen.h"
#include "support/Afgekapt.h"
#include "support/Tabs.h"

using namespace codeHippodar;

namespace {

// Fixture that fills one grid row with the longest texts, so the window tests below can look for
// cut-off captions and data.
class Langenamen : public RekenmachineSpringenFixture {
protected:
    // Row 1 as entry 3999 of class 1 (allowed time and rate in every round), a horse with all its
    // particulars and an elimination in the round.
    void lange_inschrijving()
    {
        // Writes row 1 of the grid from grdRooster(). Callers run maak_rooster first, so the entry
        // goes into the grid just built.
        FlexGrid& g = grdRooster();
        g.setTextMatrix(1, kolommen.inr, QStringLiteral("3999"));
        g.setTextMatrix(1, kolommen.ruiter, langste::ruiter);
        g.setTextMatrix(1, kolommen.paard, langste::paard);
        g.setTextMatrix(1, kolommen.vereniging, langste::vereniging);
        g.setTextMatrix(1, kolommen.klasse, QStringLiteral("ZZ"));
        g.setTextMatrix(1, kolommen.categorie, QStringLiteral("D/E"));
        met_rubriek(QStringLiteral("107"), QStringLiteral("0.005/0.01"));
        // The horse's particulars for entry 3999, given as |-separated key:value pairs through
        // tabs().
        regelrecords[3999] = tabs(u"rubi:1|di_gs:m|di_kl:donkerbruin|di_gb:12-05-2012|va:Cornet Obolensky"
                                  u"|mo:Quidam de Revel|di_st:KWPN");
        // Gives round 1 a time together with an elimination code and its long text.
        codeScoresSpringen::zet_scoresregel(3999, tabs(u"r_tijd1:1:13.85|r_code1:Uit8|r_codetekst1:Onvoldoende wijze van rijden"));
    }
};

TEST_F(Langenamen, JumpingCalculatorsInEveryArrangement)
{
    // One case per calculation method and jury part, and whether to open the older V4 window
    // instead of V5.
    const struct {
        int16_t methode;
        const char* jurypart;
        bool oud;
    } gevallen[] = {
        {2, "", false},  {4, "", false},  {1, "", false},  {3, "", false}, {23, "", false}, {17, "281", false},
        {17, "s8", false}, {22, "", false}, {2, "", true}, {1, "", true}, {3, "", true},   {22, "", true},
    };
    // The grid is rebuilt for each case, and only then are the jury part and the long entry set on
    // it.
    for (const auto& g : gevallen) {
        maak_rooster(g.methode, 2);
        roosterinfo.rjpart = QString::fromLatin1(g.jurypart);
        lange_inschrijving();
        // afgekapt_getoond returns what it finds cut off in the shown window; an empty string
        // means nothing was.
        const std::string afgekapt = g.oud ? afgekapt_getoond<frmRekenmachineSpringenV4>()
                                           : afgekapt_getoond<frmRekenmachineSpringenV5>();
        // The message names the method, the jury part and the window, so a failing case points to
        // itself.
        EXPECT_EQ(afgekapt, "") << "method " << g.methode << " " << g.jurypart << (g.oud ? " older window" : "");
    }
}

TEST_F(Langenamen, ClassesAllowedTimeLogAndPenaltyPicker)
{
    singlesignin = 1;
    veldorineeditrubriek = 1;
    // "1,2/5" lists classes 1 and 2, then a separator, then 5. The class list in the other window
    // test turns this into four items.
    roosterinfo.rrubi = QStringLiteral("1,2/5");
    for (int r : {1, 2, 5}) {
        codeRubrieken::rubrieken[size_t(r)].id = QString::number(r);
        codeRubrieken::rubrieken[size_t(r)].discode = QStringLiteral("S");
        codeRubrieken::rubrieken[size_t(r)].oms = QStringLiteral("Springen klasse ZZ, pony's categorie D/E, hoogte 1.20 m");
    }
    codeRubrieken::geselecteerde_rubrieken = QStringLiteral("1,2,5");
    EXPECT_EQ(afgekapt_getoond<frmRubrieken>(), "");
    EXPECT_EQ(afgekapt_getoond<frmRubriekVraagToegestaneTijd>(), "");

    // A log with five headings, a long title, cancel allowed, and one line whose combination joins
    // the long rider and horse names.
    codeWijzigingenlog::wijzigingenlog.koppen = {"Rooster", "Combinatie", "Omloop", "Oud", "Nieuw"};
    codeWijzigingenlog::wijzigingenlog.titel = QStringLiteral("De scores zullen worden aangepast voor de volgende combinaties");
    codeWijzigingenlog::wijzigingenlog.annuleren = true;
    codeWijzigingenlog::log_regel_toevoegen("3999", langste::ruiter + QStringLiteral(" met ") + langste::paard, "2",
                                            "4 / 87.45", "8 / 87.45");
    EXPECT_EQ(afgekapt_getoond<frmLOG>(), "");
    // Empties the log, so the penalty-picker step that follows starts without it.
    codeWijzigingenlog::log_wissen();

    // Method 22 is the one the older calculator test uses to reach the penalty picker from the
    // obstacle grid.
    maak_rooster(22, 2);
    lange_inschrijving();
    EXPECT_EQ(afgekapt_getoond<frmMinimarathonStraffen>(), "");
}

} // namespace
