#pragma once
// A rubric-based schedule has room for 101 ranking groups; the classes of any group past them are
// never ranked or published. The open says so once, so that nobody types results that no monitor,
// web page, workbook or printout will show.
#include <QString>
#include <QStringList>

namespace codeRoosterbestand {

// The classes of the schedule's class groups (`rrubi`) that no ranking group holds, in their
// order, each once; empty for a schedule that is not rubric-based.
QStringList rubrieken_buiten_groepen();

// The message that names them for the schedule at `pad`; empty when every class has its group.
QString melding_rubrieken_buiten_groepen(const QString& pad);

} // namespace codeRoosterbestand
