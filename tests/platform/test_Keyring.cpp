/*
 * Tests for the keyring functions, which keep secrets in an installed keyring::Store or, when none
 * answers, in a fallback file readable only by the user. Geheugen is the memory behind
 * NepSleutelbos, a store that can be made to stop answering and that counts its writes. The
 * keyring state is process-wide, so the fixture resets it and removes the fallback file before and
 * after every test. The tests cover the fallback with no store, moving a secret from the file into
 * an answering store, falling back when the store does not answer, skipping writes of unchanged
 * values, and reporting a secret that cannot be kept anywhere.
 */
#include "platform/Keyring.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <gtest/gtest.h>

namespace {

struct Geheugen {
    QHash<QString, QString> waarden;
    // When false, the store answers NoAnswer to reads and fails writes, as an unreachable keyring
    // would.
    bool antwoordt = true;
    // Counts successful writes, so the tests can tell whether a value was written again.
    int geschreven = 0;
};

class NepSleutelbos : public keyring::Store {
public:
    explicit NepSleutelbos(Geheugen& g) : g_(g) {}
    // A missing key gives NotFound, which is kept apart from a store that gives no answer at all.
    Answer read(const QString& key, QString& value) override
    {
        if (!g_.antwoordt)
            return Answer::NoAnswer;
        if (!g_.waarden.contains(key))
            return Answer::NotFound;
        value = g_.waarden.value(key);
        return Answer::Found;
    }
    bool write(const QString& key, const QString& value) override
    {
        if (!g_.antwoordt)
            return false;
        ++g_.geschreven;
        g_.waarden.insert(key, value);
        return true;
    }

private:
    Geheugen& g_;
};

class Keyring : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clears the installed store and anything held in memory, so one test's secret cannot leak
        // into the next.
        keyring::reset_keyring();
        QFile::remove(keyring::fallback_path(sleutel));
    }
    void TearDown() override
    {
        keyring::reset_keyring();
        QFile::remove(keyring::fallback_path(sleutel));
    }
    // Each call installs a new fake store over the same Geheugen, so stored values survive while
    // the keyring's cache is forgotten.
    void installeer() { keyring::install_store(std::make_unique<NepSleutelbos>(geheugen)); }

    const QString sleutel = QStringLiteral("ftp_password");
    Geheugen geheugen;
};

} // namespace

TEST_F(Keyring, WithoutAKeyringTheSecretGoesToAFileOnlyTheUserMayRead)
{
    // With no store and no file, reading gives an empty string.
    EXPECT_EQ(keyring::read(sleutel), QString());
    ASSERT_TRUE(keyring::write(sleutel, u"geheim"_qs).ok());
    const QString pad = keyring::fallback_path(sleutel);
    // The user bits are masked out, so only the owner's read and write bits may remain.
    EXPECT_EQ(QFile::permissions(pad) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    keyring::reset_keyring();
    // After a reset the secret can only come from the fallback file.
    EXPECT_EQ(keyring::read(sleutel), u"geheim"_qs);
}

TEST_F(Keyring, AKeyringThatAnswersTakesTheSecretAndTheFileGoes)
{
    ASSERT_TRUE(keyring::write(sleutel, u"oud"_qs).ok()); // stored while no keyring answered
    installeer();
    // The store has no such key, so the reader still falls back to the file.
    EXPECT_EQ(keyring::read(sleutel), u"oud"_qs);   // still found in the file
    ASSERT_TRUE(keyring::write(sleutel, u"nieuw"_qs).ok());
    EXPECT_EQ(geheugen.waarden.value(sleutel), u"nieuw"_qs);
    // Once the store has taken the new value, the fallback file is removed.
    EXPECT_FALSE(QFile::exists(keyring::fallback_path(sleutel)));
    installeer(); // forgets the cache
    EXPECT_EQ(keyring::read(sleutel), u"nieuw"_qs);
}

TEST_F(Keyring, AKeyringThatDoesNotAnswerFallsBackToTheFile)
{
    geheugen.antwoordt = false;
    installeer();
    ASSERT_TRUE(keyring::write(sleutel, u"geheim"_qs).ok());
    EXPECT_TRUE(QFile::exists(keyring::fallback_path(sleutel)));
    // A fresh install of the non-answering store forgets the cache, so the read below has to come
    // from the file.
    installeer();
    EXPECT_EQ(keyring::read(sleutel), u"geheim"_qs);
}

TEST_F(Keyring, UnchangedValuesAreNotWrittenAgain)
{
    installeer();
    EXPECT_TRUE(keyring::write(sleutel, u"a"_qs).ok());
    EXPECT_TRUE(keyring::write(sleutel, u"a"_qs).ok());
    // The read does not cause a write either.
    keyring::read(sleutel);
    // Only the first of the two identical writes reached the store.
    EXPECT_EQ(geheugen.geschreven, 1);
    EXPECT_TRUE(keyring::write(sleutel, u"b"_qs).ok());
    EXPECT_EQ(geheugen.geschreven, 2);
}

TEST_F(Keyring, ASecretThatNothingTakesIsReportedAndNotCached)
{
    // A regular file stands where the secrets' folder should be.
    const QString map = QFileInfo(keyring::fallback_path(sleutel)).absolutePath();
    // Removing the folder and creating a file of the same name means the fallback file cannot be
    // created.
    QDir(map).removeRecursively();
    QFile blokkade(map);
    ASSERT_TRUE(blokkade.open(QIODevice::WriteOnly));
    blokkade.close();

    const textfile::Result resultaat = keyring::write(sleutel, u"geheim"_qs);
    // The Result carries the error number 76.
    EXPECT_EQ(resultaat.number, 76);
    // The failed write was not cached, so nothing can be read back.
    EXPECT_EQ(keyring::read(sleutel), QString());
    QFile::remove(map);
}
