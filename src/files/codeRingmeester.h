#pragma once
// The exchange with the ring-master application: the start list written beside the schedule file
// for it to read, and the mutation files it drops there (not started, started again, a new start
// order) applied to the schedule grid.
#include <QString>
#include <QStringList>
#include <optional>

class FlexGrid;

namespace codeRingmeester {

// The report of the last applied mutation file: lines, each preceded by CR LF.
extern QString ringmeester_rapport;

// The export's file name (no folder) for the open schedule.
QString ringmeester_bestandsnaam();

void ringmeester_make_export_file();
void ringmeester_verwijder_exportbestand();
// True when a mutation file was applied and changed something.
bool ringmeester_check_for_mutations();
// True when the file changed anything in the grid.
bool ringmeester_apply_mutation(const QString& pad);
// The entry-number texts of the grid rows, TAB-joined.
QString ringmeester_huidige_volgorde();

// The status field of a grid row and whether the row counts as not started.
QString ringmeester_status(const FlexGrid& grid, int rij, bool& niet_gestart);

// Of the mutation file names of one schedule (no folder), in listing order: the newest of the day
// and the older ones of the day met before it, which go.
struct Mutatiekeuze {
    QString kandidaat;
    QStringList weg;
};
Mutatiekeuze kies_mutatiebestand(const QStringList& namen, const QString& rid, const QString& vandaag);

// Connects the open command's calls to this module.
void verbind();

// Puts the report and the files already named as unmarkable back to their start values.
void reset_ringmeester_rapport();

} // namespace codeRingmeester
