#pragma once
// The workbook in memory written as an .xlsx file: one format per distinct look, every format in
// the sheet's font, pictures read once per file, the creation time from the program's clock so that
// equal workbooks give equal bytes.
#include "platform/TextFile.h"
#include "publication/codeExcel.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace codeExcelBestand {

// Excel's limit of a cell's text, in UTF-16 units.
inline constexpr qsizetype max_celtekst = 32767;

// The file's bytes; an empty array and the reason in `fout` when the library failed or refused a
// write. A longer text is cut at a cell's limit and its cell ("C4") added to `ingekorte_cellen`.
QByteArray werkmap_bytes(const codeExcel::Werkmap& werkmap, QString& fout, QStringList& ingekorte_cellen);

// Writes the workbook at pad through a temporary file in the same folder that replaces the old file
// only when everything was written; the cells whose text was cut as werkmap_bytes says.
textfile::Result bewaar_werkmap(const codeExcel::Werkmap& werkmap, const QString& pad, QStringList& ingekorte_cellen);

} // namespace codeExcelBestand
