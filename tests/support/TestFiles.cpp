/*
 * Reads or writes a whole file as bytes with QFile. A failure gives an empty array or false.
 */
#include "support/TestFiles.h"

#include <QFile>

namespace testfiles {

QByteArray read_bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write_bytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write also counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace testfiles
