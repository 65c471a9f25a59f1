/*
 * SetUp resets the shared state through SchoneToestand first, then writes the globals the
 * calculators read: column numbers, the grid row, the current entry, schedule and test, and the
 * judges. TearDown lifts the Num Lock setting SetUp forced, and the static helpers read and write
 * entry 1's detail string in schedule 7 and a score cell of row 1.
 */
#pragma once
// A schedule with one dressage entry in row 1 (entry 1), three judges and a four-movement test whose
// third movement weighs 0, for the calculator's tests.
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarToetsenbord.h"
#include "model/codeHippodarJuryScorestring.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

struct Dressuurfixture : SchoneToestand {
    ScriptedUi ui;
    RecordingMainWindowServices diensten;

    void SetUp() override
    {
        SchoneToestand::SetUp();
        using namespace codeHippodar;
        // Column numbers must be set before kolommen is used for the name cells below.
        init_kolomnummers();
        zet_numlock_voor_test(false);
        FlexGrid& rooster = grdRooster();
        rooster.setRows(3);
        rooster.setCols(33);
        rooster.setTextMatrix(1, kolommen.ruiter, QStringLiteral("Anna"));
        rooster.setTextMatrix(1, kolommen.paard, QStringLiteral("Bliksem"));
        rooster.setTextMatrix(1, kolommen.vereniging, QStringLiteral("De Ruiters"));
        huidige_rij = 1;
        huidige_inr = 1;
        roosternummer = 7;
        proevenlijst_naam = QStringLiteral("proeven.lst");
        roosterinfo.rajl = 3;
        roosterinfo.runo = 0;
        // All five judge slots get a position and name though rajl is 3, so a test that raises
        // rajl to 5 still finds them; judge 1 then shows as "C1 Jury1".
        for (int j = 1; j <= 5; ++j) {
            roosterinfo.rjp[size_t(j)] = QStringLiteral("C%1").arg(j);
            roosterinfo.rjn[size_t(j)] = QStringLiteral("Jury%1").arg(j);
        }
        tPROEF& p = huidige_proef;
        p.proefid = QStringLiteral("L1");
        p.soort = QStringLiteral("D");
        p.aantal_groep1 = 4;
        p.gewicht[1] = QStringLiteral("1");
        p.gewicht[2] = QStringLiteral("2");
        p.gewicht[3] = QStringLiteral("0");
        p.gewicht[4] = QStringLiteral("1");
        // Set by hand rather than computed, so it has to match the weights above: 1 + 2 + 0 + 1 =
        // 4.
        p.som_gewichten = 4;
        p.max_punten = 40;
    }
    void TearDown() override { codeHippodar::zet_numlock_voor_test(std::nullopt); }

    // The 1 and 7 are the entry and schedule that SetUp put in huidige_inr and roosternummer.
    static QString detail() { return codeHippodar::haal_scores_dressuur(1, 7); }
    static void zet_detail(const QString& items) { codeHippodar::zet_scores_dressuur(1, 7, items); }
    static QString cel(int kolom_index) { return codeHippodar::grdRooster().TextMatrix(1, codeHippodar::kolommen.a[size_t(kolom_index)]); }
};
