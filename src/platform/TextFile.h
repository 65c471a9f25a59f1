#pragma once
// The one reader and writer of the program's text files: Windows-1252, every line ending in CR LF.
// Readers also accept lines that end in LF alone. Saving goes through a temporary file in the same
// folder that is renamed over the old file only when everything was written, so a failed write
// keeps the old file and is reported to the caller.
#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class QIODevice;

namespace textfile {

// What a read or write came to. number is 0 on success, otherwise the run-time error number the
// program reports for the failure: 53 "File not found" (reading), 57 "Device I/O error", 61 "Disk
// full", 70 "Permission denied" (writing into a folder that is there), 75 "Path/File access error"
// (a file that is there but cannot be opened for reading, or a finished file that cannot replace
// the old one), 76 "Path not found" (the folder is missing). text says what went wrong in the words
// of the system or the device. A caller must act on it.
struct [[nodiscard]] Result {
    int16_t number = 0;
    QString text;
    bool ok() const { return number == 0; }
};

struct [[nodiscard]] ReadResult : Result {
    QStringList lines;
};

// The result of a failed write of the file at path, for writers that work on a device of their own.
Result write_failure(QFileDevice::FileError error, const QString& path, const QString& text);

// Windows-1252 text to and from bytes. A character that Windows-1252 cannot hold is written as "?",
// one "?" per UTF-16 unit, as Windows does when it converts text to Windows-1252 (so an emoji, two
// units, becomes "??"). Every byte reads back as a character, so reading never loses data.
QByteArray to_windows1252(const QString& text);
// Appends the text to bytes as to_windows1252 writes it; with `blank_line_breaks` a CR or LF becomes
// a blank, for a value that must stay on its line.
void append_windows1252(QByteArray& bytes, QStringView text, bool blank_line_breaks = false);
QString from_windows1252(const QByteArray& bytes);

// The text in capitals, character by character, where Windows-1252 holds the capital: a character
// whose capital it lacks ("µ", whose capital is Greek) keeps its own form, so that upper-casing never
// makes a character the next save writes as "?".
QString to_upper(const QString& text);

// Whether bytes beyond ASCII are there and read as UTF-8 without an error, as a decoder reading the
// file in parts finds (an unfinished character at the very end is no error yet). Nothing is decoded.
bool holds_utf8(QByteArrayView bytes);

// Splits at CR LF or LF alone. A final line end does not start another line; no bytes give no lines.
QStringList decode_lines(const QByteArray& bytes);
// Every line followed by CR LF. A line must not hold a line break itself (it would read back as two).
QByteArray encode_lines(const QStringList& lines);

// Reads a whole file; a file that cannot be opened gives its error and no lines.
ReadResult read_lines(const QString& path);

// Writes the bytes or lines to an open device; a short or failed write is reported (57) with the
// device's words.
Result write_bytes(QIODevice& device, const QByteArray& bytes);
Result write_lines(QIODevice& device, const QStringList& lines);

// Opens a temporary file beside path, lets `write` fill it and renames it over path when `write`
// succeeded; otherwise the temporary file is dropped and path stays as it was.
Result save_file(const QString& path, const std::function<Result(QFileDevice&)>& write);

// save_file with write_lines: the usual way to save a text file.
Result save_lines(const QString& path, const QStringList& lines);

} // namespace textfile
