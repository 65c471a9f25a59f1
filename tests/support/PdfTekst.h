#pragma once
// The text of a PDF file as poppler's pdftotext lays it out (pages end in a form feed), to check
// what a print on the PDF printer wrote.
#include <QString>
#include <optional>

// Nothing when pdftotext is missing or fails.
std::optional<QString> pdf_tekst(const QString& pad);
