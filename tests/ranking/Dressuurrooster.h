#pragma once
// A dressage schedule of three judges whose entries take their test from their class, with the real
// calculators registered: tests of the runs that load them without a window.
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "model/codeHippodarDressuurRekenmachine.h"
#include "model/codeHippodarJuryScorestring.h"
#include "model/codeRubrieken.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"

#include "support/DressuurRekenmachines.h"
#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <array>

struct Dressuurrooster : SchoneToestand {
    // The class of each test; class 5 has a test type without a calculator.
    enum Rubriek { D = 1, Z7 = 2, VRIJ = 3, KUR = 4, ONBEKEND = 5 };

    ScriptedUi ui;
    RecordingMainWindowServices diensten;
    DressuurRekenmachines rekenmachines;

    void SetUp() override
    {
        SchoneToestand::SetUp();
        using namespace codeHippodar;
        init_kolomnummers();
        grdRooster().setCols(33);
        grdRooster().setRows(1);
        roosternummer = 3;
        roosterinfo.rdis = QStringLiteral("D");
        roosterinfo.rcom = 0;
        roosterinfo.rajl = 3;
        roosterinfo.runo = 2;
        singlesignin = 1;
        proeven_uit_rooster = true;
        proevenlijst_naam = QStringLiteral("proeven.lst");
        // Fields: name, year, type, six unused, mark groups, tie-break movements, movements.
        rooster_proefcodes = {QStringLiteral("D1"), QStringLiteral("Z7"), QStringLiteral("VR"), QStringLiteral("KUR"),
                              QStringLiteral("XX")};
        rooster_proefdefinities = {
            QStringLiteral("L1\t2023\tD\t\t\t\t\t\t\t4\t2\t3\t1*1*a\t2*1*b\t3*1*c\t4*1*d"),
            QStringLiteral("Z2\t2023\t7\t\t\t\t\t\t\t6/2\t\t\t1*1\t2*2\t3*2\t4*1\t5*2\t6*2\t7*2\t8*3"),
            QStringLiteral("Vrij\t2023\tV\t\t\t\t\t\t\t3h/2h\t2\t9\t1*2\t2*1\t3*1\t4*1\t5*1"),
            QStringLiteral("Kur\t2023\tK\t\t\t\t\t\t\t2/1\t\t\t1*1\t2*2\t3*3"),
            QStringLiteral("Anders\t2023\tX\t\t\t\t\t\t\t4\t\t\t1*1\t2*1\t3*1\t4*1"),
        };
        for (int r = 1; r <= 5; ++r)
            codeRubrieken::rubrieken[size_t(r)].pid = rooster_proefcodes[r - 1];
    }

    // Appends a grid row for the entry in the class, with its stored marks and score cells a(1..4);
    // returns the row.
    static int deelnemer(int inr, int rubriek, const QString& detail, std::array<const char*, 4> cellen = {})
    {
        using namespace codeHippodar;
        FlexGrid& g = grdRooster();
        const int rij = g.Rows();
        g.setRows(rij + 1);
        g.setTextMatrix(rij, kolommen.inr, QString::number(inr));
        for (int k = 1; k <= 4; ++k)
            g.setTextMatrix(rij, kolommen.a[size_t(k)], QString::fromLatin1(cellen[size_t(k - 1)]));
        if (inr >= 1 && inr <= MAX_INSCHRIJVINGEN) {
            regelrecords[size_t(inr)] = QStringLiteral("rubi:%1").arg(rubriek);
            zet_scores_dressuur(int16_t(inr), roosternummer, detail);
        }
        return rij;
    }
    static QString cel(int rij, int k) { return codeHippodar::grdRooster().TextMatrix(rij, codeHippodar::kolommen.a[size_t(k)]); }
    static QString detail(int inr) { return codeHippodar::haal_scores_dressuur(int16_t(inr), codeHippodar::roosternummer); }
};
