/*
 * Tests HaalINIstring, which reads one value from a section of an INI file. It matches section and
 * key in any letter case and takes the first match within the right section. It cuts the value at
 * an apostrophe, trims blanks and TABs, returns the default for an empty or missing value, and
 * keeps at most 2047 characters.
 */
#include "core/codeHippodarHaalINIstring.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codeHippodar;

TEST(HaalINIstring, ReadsSectionedValuesAsTheLockFileTestNeedsThem)
{
    QTemporaryDir map;
    const QString pad = map.filePath(u"rooster.rsts.lock"_qs);
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // An earlier section also holds "naam", and the Lock section holds it twice. This shows the
    // search keeps to its section and stops at the first match.
    f.write("[Ander]\r\nnaam=fout\r\n[Lock]\r\nnaam = abc 'opmerking\r\nComputer=\t pc1 \t\r\nleeg=\r\n"
            "naam=tweede\r\nlang=" + QByteArray(3000, 'x') + "\r\n");
    f.close();

    const struct { const char16_t* sectie; const char16_t* sleutel; const char16_t* verwacht; } cases[] = {
        {u"Lock", u"naam", u"abc"},            // first match, cut at the apostrophe, trimmed
        {u"LOCK", u"COMPUTER", u"pc1"},        // any letter case, TABs trimmed
        {u"Lock", u"leeg", u"standaard"},      // empty value: the default
        {u"Lock", u"ontbreekt", u"standaard"},
        {u"Ontbreekt", u"naam", u"standaard"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HaalINIstring(QString::fromUtf16(c.sectie), QString::fromUtf16(c.sleutel), u"standaard"_qs, pad),
                  QString::fromUtf16(c.verwacht));
    // A 3000-character value comes back as 2047 characters.
    EXPECT_EQ(HaalINIstring(u"Lock"_qs, u"lang"_qs, QString(), pad).size(), 2047);
    // With a missing file the result is empty, even though the default given is not.
    EXPECT_EQ(HaalINIstring(u"Lock"_qs, u"naam"_qs, u" 'x"_qs, map.filePath(u"geen.lock"_qs)), QString());
}
