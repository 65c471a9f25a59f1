#pragma once
// The workbook in memory written as an .xlsx file: one format per distinct look, every format in
// the sheet's font, pictures read once per file, the creation time from the program's clock so that
// equal workbooks give equal bytes.
#include "platform/TextFile.h"
#include "publication/codeExcel.h"

#include <QByteArray>
#include <QString>

namespace codeExcelBestand {

// The file's bytes; an empty array and the reason in `fout` when the library failed.
QByteArray werkmap_bytes(const codeExcel::Werkmap& werkmap, QString& fout);

// Writes the workbook at pad through a temporary file in the same folder that replaces the old file
// only when everything was written.
textfile::Result bewaar_werkmap(const codeExcel::Werkmap& werkmap, const QString& pad);

} // namespace codeExcelBestand
