#pragma once
// Secrets of the user (the FTP password), kept in the desktop's keyring. Where no keyring answers
// (no secret service, a machine without a desktop) a secret goes into a file in the user's own
// config folder that only the user may read and write. Values are cached, so callers may read and
// write as often as they like: the keyring is asked once and written only on a change.
#include "platform/TextFile.h"

#include <QString>

#include <memory>

namespace keyring {

// Where secrets go first.
class Store {
public:
    enum class Answer { Found, NotFound, NoAnswer };
    virtual ~Store() = default;
    virtual Answer read(const QString& key, QString& value) = 0;
    // False when the store did not take the value.
    virtual bool write(const QString& key, const QString& value) = 0;
};

// The desktop keyring through QtKeychain; a store that never answers when built without it.
std::unique_ptr<Store> desktop_store();

// The program installs the desktop keyring at start. Until a store is installed (and in tests,
// unless they install their own) secrets live in the user-only file alone.
void install_store(std::unique_ptr<Store> store);

// The secret under key: from the keyring, else from the file; empty when there is none.
QString read(const QString& key);

// Stores the secret in the keyring and removes the file copy, or, when the keyring does not take
// it, writes the user-only file (atomically); a failure is that of the file.
textfile::Result write(const QString& key, const QString& value);

// The user-only file of a key (in the config folder's "Veldorine" folder).
QString fallback_path(const QString& key);

// Forgets the cached values and the installed store (tests).
void reset_keyring();

} // namespace keyring
