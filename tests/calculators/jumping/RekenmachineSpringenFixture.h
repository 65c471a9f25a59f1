#pragma once
// A small open schedule for the jumping calculator: a grid with entries 1 and 3 in rows 1 and 3, a
// blank row 2 between them, round captions for the rounds the test asks for, and a clean state.
#include "calculators/jumping/frmMinimarathonStraffenModel.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarVertaal.h"
#include "model/codeRubrieken.h"
#include "model/tROOSTERINFO.h"
#include "ranking/codeUitgesloten.h"

#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>
#include <ostream>

// Texts in failure messages as text.
inline void PrintTo(const QString& tekst, std::ostream* os) { *os << '"' << tekst.toStdString() << '"'; }

class RekenmachineSpringenFixture : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        codeHippodar::init_kolomnummers();
        codeHippodar::roosterinfo.rdatum = QStringLiteral("01-06-2024");
        maak_rooster(2, 1);
    }

    // Method, number of rounds with captions, and the row and round to score.
    void maak_rooster(int16_t methode, int omlopen, int rij = 1, int16_t omloop = 1)
    {
        using namespace codeHippodar;
        roosterinfo.rcom = methode;
        FlexGrid& g = grdRooster();
        g.setRows(4);
        g.setCols(33);
        for (int k = 1; k <= 6; ++k)
            g.setTextMatrix(0, kolommen.a[size_t(k)], (k + 1) / 2 <= omlopen ? QStringLiteral("Score") : QString());
        const QString rijen[][2] = {{}, {QStringLiteral("1"), QStringLiteral("Anna")}, {}, {QStringLiteral("3"),
                                                                                          QStringLiteral("Bert")}};
        for (int r = 1; r <= 3; ++r) {
            g.setTextMatrix(r, kolommen.inr, rijen[r][0]);
            g.setTextMatrix(r, kolommen.ruiter, rijen[r][1]);
        }
        g.setRow(rij);
        actieve_omloop = omloop;
    }

    // A class-based schedule whose class 1 has this allowed time and rate in every round.
    void met_rubriek(const QString& tijd, const QString& tarief)
    {
        codeHippodar::singlesignin = 1;
        for (int r = 1; r <= 3; ++r) {
            codeRubrieken::rubrieken[1].ttd[size_t(r)] = tijd;
            codeRubrieken::rubrieken[1].sps[size_t(r)] = tarief;
        }
        codeRubrieken::rubrieken[1].id = QStringLiteral("1");
        codeHippodar::regelrecords[1] = QStringLiteral("rubi:1");
        codeHippodar::regelrecords[3] = QStringLiteral("rubi:1");
    }

    ScriptedUi ui;
    RecordingMainWindowServices diensten;
};
