#pragma once
// A schedule with one freestyle entry in row 1 (entry 1, schedule 12) and one judge; the test has
// technical weights 1 and 2 and one artistic weight 3.
#include "calculators/dressage/Dressuurfixture.h"
#include "calculators/freestyle/frmRekenmachineDressuurKur1Model.h"

struct Kurfixture : Dressuurfixture {
    void SetUp() override
    {
        Dressuurfixture::SetUp();
        using namespace codeHippodar;
        roosternummer = 12;
        roosterinfo.rajl = 1;
        huidige_proef = tPROEF{};
        tPROEF& p = huidige_proef;
        p.proefid = QStringLiteral("KUR-L");
        p.soort = QStringLiteral("K");
        p.aantal_groep1 = 2;
        p.aantal_groep2 = 1;
        p.gewicht[1] = QStringLiteral("1");
        p.gewicht[2] = QStringLiteral("2");
        p.gewicht[3] = QStringLiteral("3");
        p.max_punten = 60;
        rekenmachine_focus = 0;
        rekenmachine_honderdtallen = 0;
    }
    static QString detail() { return codeHippodar::haal_scores_dressuur(1, 12); }
    static void zet_detail(const QString& items) { codeHippodar::zet_scores_dressuur(1, 12, items); }
};
