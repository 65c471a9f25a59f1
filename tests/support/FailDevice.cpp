/*
 * Passes writes to `target` until `fail_after` bytes have gone through, then fails each further
 * write with an error string; every read fails.
 */
#include "FailDevice.h"

#include <algorithm>

FailDevice::FailDevice(QIODevice& target, qint64 fail_after) : target_(target), remaining_(fail_after)
{
    // Unbuffered, so each write reaches writeData at once and the count is exact.
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 FailDevice::readData(char*, qint64)
{
    return -1;
}

qint64 FailDevice::writeData(const char* data, qint64 size)
{
    if (remaining_ <= 0) {
        setErrorString(QStringLiteral("Simulated write failure"));
        return -1;
    }
    // With 10 bytes left, a 15-byte write passes 10 and the next write fails.
    const qint64 written = target_.write(data, std::min(size, remaining_));
    if (written < 0)
        return -1;
    remaining_ -= written;
    return written;
}
