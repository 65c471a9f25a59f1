#pragma once
// The archive and hidden marks of a file, which Linux file systems do not have. They are kept in an
// extended attribute of the file where it can be set, else in a small record file
// (one line per marked file: path, marks, size and time of the file, so that a file written anew
// under an old name counts as unmarked). A file without a mark counts as new: archive set, as
// Windows marks a freshly written file. The system mark is not kept.
#include <QString>

namespace fileattributes {

struct Marks {
    bool archive = true;
    bool hidden = false;
};

enum class Store {
    Automatic, // extended attribute, the record where one cannot be set
    Record,    // the record only (tests, and file systems that refuse attributes)
};

// The folder of the record; it must be set before a mark can be kept outside the file.
void set_record_folder(const QString& folder);
void set_store(Store store);

// The marks of the file; a file that was never marked gives the archive mark alone.
Marks read(const QString& path);

// Keeps the marks of an existing file; false when they could not be kept.
[[nodiscard]] bool write(const QString& path, const Marks& marks);

// Forgets the marks of a file that is about to be deleted or was deleted.
void forget(const QString& path);

} // namespace fileattributes
