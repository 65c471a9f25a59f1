#pragma once
// The main window of the file tests: empties and fills the grid in the plainest way (one row per
// "dnr:" group of the header line with its six score cells; of the header only rid, roms and
// rrubi), records the calls and the caption,
// and asks the scripted Ui for the file to open.
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "files/codeRoosterbestandRoosterscherm.h"
#include "files/codeRoosterbestandVervolgaanroepen.h"
#include "model/codeRubrieken.h"
#include "model/tROOSTERINFO.h"
#include "platform/Ui.h"
#include "support/SchoneToestand.h"

#include <QStringList>

struct NepRoosterscherm : codeRoosterbestand::Roosterscherm {
    NepRoosterscherm() { codeRoosterbestand::registreer_roosterscherm(this); }
    ~NepRoosterscherm() override { codeRoosterbestand::registreer_roosterscherm(nullptr); }
    // A copy would not register itself, but its destructor would still clear the registration
    // while the original is alive, so copying is removed.
    NepRoosterscherm(const NepRoosterscherm&) = delete;
    NepRoosterscherm& operator=(const NepRoosterscherm&) = delete;

    // The names of the overridden calls in the order they happened, so a test can check which
    // steps the file code took.
    QStringList aanroepen;
    QString caption;
    // The folder last passed to CmDialog1_ShowOpen, kept so tests can check where the open dialog
    // started.
    QString beginmap;

    QString programmatitel() override { return QStringLiteral("Hippodar 3.5 Veldorineprogramma"); }
    void zet_caption(const QString& tekst) override { caption = tekst; }
    void grid_focus() override {}
    void rooster_leegmaken(const QString&) override
    {
        aanroepen << QStringLiteral("rooster_leegmaken");
        using namespace codeHippodar;
        // The four record tables are emptied in place with fill, so their sizes stay as they are.
        for (auto* tabel : {&regelrecords, &juryscoresregels, &scoresregels, &restbedragen})
            tabel->fill(QString());
        codeRubrieken::reset_rubrieken();
        reset_roosterinfo();
        roosterinfo_regel.clear();
        // One row is only the caption row, which means no entries remain.
        grdRooster().setRows(1);
    }
    void vulrooster(const QString&, FlexGrid& grid, const QString& regel, bool) override
    {
        aanroepen << QStringLiteral("vulrooster");
        using codeHippodar::kolommen;
        // Only the data rows are dropped, and the caption in row 0 stays.
        grid.setRows(1);
        codeHippodar::roosterinfo.rid.clear();
        codeHippodar::roosterinfo.roms.clear();
        codeHippodar::roosterinfo.rrubi.clear();
        // For example, "rid:R7\tdnr:5\ta\tb\tc\td\te\tf" sets rid to R7 and adds row 1 with inr 5
        // and cells a[1]..a[6] = a..f.
        const QStringList items = regel.split(u'\t');
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (items[i].startsWith(QStringLiteral("rid:")))
                codeHippodar::roosterinfo.rid = items[i].mid(4);
            if (items[i].startsWith(QStringLiteral("roms:")))
                codeHippodar::roosterinfo.roms = items[i].mid(5);
            if (items[i].startsWith(QStringLiteral("rrubi:")))
                codeHippodar::roosterinfo.rrubi = items[i].mid(6);
            // Header keys and dnr groups may come in any order, but an item counts as a key only
            // where the scan stops on it.
            if (!items[i].startsWith(QStringLiteral("dnr:")))
                continue;
            const int rij = grid.Rows();
            grid.setRows(rij + 1);
            grid.setTextMatrix(rij, kolommen.inr, items[i].mid(4));
            // A group with fewer than six cells left fills what there is; the following i += 6
            // then runs past the end and ends the loop.
            for (int a = 1; a <= 6 && i + a < items.size(); ++a)
                grid.setTextMatrix(rij, kolommen.a[size_t(a)], items[i + a]);
            // Skips the six score cells, so a score that happens to start with "dnr:" or "rid:" is
            // never read as a key.
            i += 6;
        }
    }
    void vullabels() override { aanroepen << QStringLiteral("vullabels"); }
    void maak_roosterinfo_regel(const QString&, int16_t) override
    {
        aanroepen << QStringLiteral("maak_roosterinfo_regel");
        using codeHippodar::kolommen;
        const FlexGrid& grid = codeHippodar::grdRooster();
        // With only the caption row and no rid, the line stays empty, so a cleared schedule
        // produces nothing.
        if (grid.Rows() <= 1 && codeHippodar::roosterinfo.rid.isEmpty()) {
            codeHippodar::roosterinfo_regel.clear();
            return;
        }
        // The line always starts with rid, followed by a dnr item and six cells for each row,
        // empty cells included. roms and rrubi are not written back, even though vulrooster reads
        // them.
        QStringList items{QStringLiteral("rid:") + codeHippodar::roosterinfo.rid};
        for (int rij = 1; rij < grid.Rows(); ++rij) {
            items << QStringLiteral("dnr:") + grid.TextMatrix(rij, kolommen.inr);
            for (int a = 1; a <= 6; ++a)
                items << grid.TextMatrix(rij, kolommen.a[size_t(a)]);
        }
        codeHippodar::roosterinfo_regel = items.join(u'\t');
    }
    void kleur_myFormGridSelectie(FlexGrid&, bool) override {}
    std::optional<QString> CmDialog1_ShowOpen(const QString& map, const QString& filter) override
    {
        beginmap = map;
        // The dialog comes from the scripted Ui, with map as its start folder, so the test decides
        // which file is returned.
        return Ui::instance().open_file(nullptr, QString(), QString(), map, filter);
    }
};

// The schedule state as after start, with the grid laid out and the later calls doing nothing.
inline void schoon_bestanden()
{
    SchoneToestand::reset();
    // Column numbers are set first, because kolommen.laatste and the column widths below depend on
    // them.
    codeHippodar::init_kolomnummers();
    codeHippodar::init_kolombreedtes();
    FlexGrid& grid = codeHippodar::grdRooster();
    // Columns are numbered from 0, so the last column number plus one gives the count.
    grid.setCols(codeHippodar::kolommen.laatste + 1);
    grid.setRows(1);
    for (int kolom = 0; kolom <= codeHippodar::kolommen.laatste; ++kolom)
        grid.setColWidth(kolom, codeHippodar::kolombreedtes[size_t(kolom)]);
}
