/*
 * Builds the layout variant of the older calculator window once, on the first call, and hands out
 * a reference to that single static object. The calculator model keeps this reference, so the
 * object must live for the whole program, which a function-local static does. The variant turns
 * off style criteria, layout per table type, the points frame per method and rules by date. It
 * also names the codes frame and the errors-total label, and fixes each moved control's place and
 * the window size.
 */
#include "calculators/jumping/tSPRINGVARIANT.h"

const tSPRINGVARIANT& variant_v4()
{
    static const tSPRINGVARIANT variant = [] {
        tSPRINGVARIANT v;
        v.kolombreedte_hindernis = 585;
        v.hindernisframe_achtervoegsel.clear();
        v.stijlcriteria = false;
        v.indeling_per_tabelsoort = false;
        v.puntenframe_per_methode = false;
        v.puntenframe = QStringLiteral("Punten Progressief/Bixie");
        v.regels_per_datum = false;
        // Method 21 steps by 5 seconds as in the newer window: the same minimarathon obstacles.
        v.stapmethoden = {18, 21, 22};
        v.codesframe = QStringLiteral("sevFrame1");
        v.foutentotaal_label = QStringLiteral("Label3");
        // Each place is QRect(left, top, width, height). The four score frames share one
        // rectangle, so the visibility flags decide which one is seen.
        const struct {
            const char* naam;
            QRect plaats;
        } plaatsen[] = {
            {"frameToelichting", {120, 120, 10815, 675}},
            {"lblToelichting", {120, 300, 10575, 255}},
            {"lblCombinatie", {120, 960, 9855, 255}},
            {"lblDierGegegevens", {120, 1200, 9855, 255}},
            {"lblKlasseCategorie", {10080, 960, 855, 255}},
            {"frameRijstijl", {120, 1680, 3735, 2175}},
            {"framePunten", {120, 1680, 3735, 2175}},
            {"frameJongePaarden1", {120, 1680, 3735, 2175}},
            {"frameJongePaarden2", {120, 1680, 3735, 2175}},
            {"frameFouten", {4080, 1680, 2415, 2175}},
            {"frameTijden", {6720, 1680, 2175, 1455}},
            {"picToegestaneTijd", {8040, 1635, 735, 285}},
            {"picStrafpuntenPerSeconden", {5400, 1635, 735, 285}},
            {"frameEindTotaal", {6720, 3180, 2175, 675}},
            {"sevFrameNavigatie", {9120, 1680, 1815, 2175}},
            {"frameHindernissen", {120, 4080, 10815, 1455}},
            {"sevFrame1", {120, 5760, 3735, 1095}},
            {"btnHelp", {6000, 6480, 375, 375}},
            {"btnNotitie", {6480, 6480, 1815, 375}},
            {"btnOK", {8400, 6480, 1215, 375}},
            {"btnCancel", {9720, 6480, 1215, 375}},
            {"Label3", {120, 1845, 1200, 255}},
            {"txtFoutenTotaal", {1440, 1800, 855, 315}},
        };
        for (const auto& p : plaatsen)
            v.vaste_plaatsing.insert(QString::fromLatin1(p.naam), p.plaats);
        // The width is the obstacle frame's right edge, 120 + 10815 = 10935, plus a 120 margin.
        // The height is the OK row's bottom, 6480 + 375 = 6855, plus 120.
        v.vaste_breedte = 11055;
        v.vaste_hoogte = 6975;
        return v;
    }();
    return variant;
}
