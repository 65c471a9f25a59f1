/*
 * Implements the keyring functions over one installed Store, a cache of values, and user-only
 * fallback files. read() and write() look in the cache first. read() turns to the file whenever
 * the store does not answer Found. write() removes the file once the store takes a value, and
 * otherwise writes the file. install_store() and reset_keyring() empty the cache so values from an
 * earlier store are not served.
 */
#include "platform/Keyring.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

#ifdef VELDORINE_HAVE_KEYCHAIN
#include <qt6keychain/keychain.h>
#endif

namespace keyring {
namespace {

const QString service = QStringLiteral("Veldorine");

// installed and cache are shared by all functions below. With no store installed, read() and
// write() use the file alone.
std::unique_ptr<Store> installed;
QHash<QString, QString> cache;

#ifdef VELDORINE_HAVE_KEYCHAIN
class DesktopStore : public Store {
public:
    // A missing entry reports NotFound and any other error reports NoAnswer. read() below treats
    // both the same way and turns to the file.
    Answer read(const QString& key, QString& value) override
    {
        QKeychain::ReadPasswordJob job(service);
        // The job lives on the stack, so it must not delete itself when it finishes.
        job.setAutoDelete(false);
        job.setKey(key);
        run(job);
        if (job.error() == QKeychain::NoError) {
            value = job.textData();
            return Answer::Found;
        }
        return job.error() == QKeychain::EntryNotFound ? Answer::NotFound : Answer::NoAnswer;
    }

    bool write(const QString& key, const QString& value) override
    {
        QKeychain::WritePasswordJob job(service);
        job.setAutoDelete(false);
        job.setKey(key);
        job.setTextData(value);
        run(job);
        return job.error() == QKeychain::NoError;
    }

private:
    // The keyring answers asynchronously; events keep flowing while it does (it may ask the user
    // to unlock it).
    static void run(QKeychain::Job& job)
    {
        // Runs a local event loop until the job's finished signal quits it, which makes the call
        // synchronous for the caller.
        QEventLoop wacht;
        QObject::connect(&job, &QKeychain::Job::finished, &wacht, &QEventLoop::quit);
        job.start();
        wacht.exec();
    }
};
#endif

class SilentStore : public Store {
public:
    Answer read(const QString&, QString&) override { return Answer::NoAnswer; }
    bool write(const QString&, const QString&) override { return false; }
};

// Returns false when the file cannot be opened and leaves value unchanged.
bool read_file(const QString& key, QString& value)
{
    QFile file(fallback_path(key));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    value = QString::fromUtf8(file.readAll());
    return true;
}

textfile::Result write_file(const QString& key, const QString& value)
{
    const QString path = fallback_path(key);
    // Creates the Veldorine folder in the config location if it is missing.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return textfile::save_file(path, [&](QFileDevice& file) {
        // Owner only before a byte of the secret is written.
        if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return textfile::write_failure(file.error(), path, file.errorString());
        return textfile::write_bytes(file, value.toUtf8());
    });
}

} // namespace

std::unique_ptr<Store> desktop_store()
{
#ifdef VELDORINE_HAVE_KEYCHAIN
    return std::make_unique<DesktopStore>();
#else
    return std::make_unique<SilentStore>();
#endif
}

void install_store(std::unique_ptr<Store> store)
{
    installed = std::move(store);
    cache.clear();
}

QString fallback_path(const QString& key)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Veldorine/")
        + key;
}

QString read(const QString& key)
{
    if (const auto known = cache.constFind(key); known != cache.constEnd())
        return *known;
    QString value;
    if (!installed || installed->read(key, value) != Store::Answer::Found) {
        // Stored here while no keyring answered.
        value.clear();
        read_file(key, value);
    }
    // Empty results are cached too, so a missing secret is not looked up again until a store is
    // installed or reset.
    cache.insert(key, value);
    return value;
}

textfile::Result write(const QString& key, const QString& value)
{
    // An unchanged value touches neither the store nor the file.
    if (const auto known = cache.constFind(key); known != cache.constEnd() && *known == value)
        return {};
    textfile::Result stored;
    if (installed && installed->write(key, value))
        QFile::remove(fallback_path(key));
    else
        stored = write_file(key, value);
    // The cache changes only when the value was stored, so a failed write is tried again on the
    // next call.
    if (stored.ok())
        cache.insert(key, value);
    return stored;
}

void reset_keyring()
{
    installed.reset();
    cache.clear();
}

} // namespace keyring
