#pragma once
// Whole files as bytes, for tests that compare files byte for byte or lay out a fixture.
#include <QByteArray>
#include <QString>

namespace testfiles {

// The file's bytes; empty when it cannot be read.
QByteArray read_bytes(const QString& path);
// Writes the bytes as the whole file; false when it cannot be written.
bool write_bytes(const QString& path, const QByteArray& bytes);

} // namespace testfiles
