#pragma once
// Unpacks a zip archive into a folder, reporting its progress from 0 to 100. Every entry is written
// to a temporary file and renamed, and an archive with an entry that would land outside the folder
// (an absolute path, "..", or through a symbolic link) or that is itself a symbolic link is refused
// whole before anything is written.
#include <QString>
#include <functional>

namespace Zipuitpakker {

// The number of entries unpacked (1 or more: the whole archive was unpacked); 0 when it was not,
// also when an entry failed part-way (files written before it stay).
int uitpakken(const QString& archief, const QString& doelmap, const std::function<void(int procent)>& voortgang);

} // namespace Zipuitpakker
