/*
 * Tests the record functions on TAB-separated key:value items. haal_veld reads the first item of a
 * key, zet_veld replaces, appends or removes items, laatste_waarde reads the last item and
 * zet_velden sets several keys at once. Reference versions built from copies and splits define the
 * expected results. Seeded random records compare the program's versions with them over thousands
 * of cases. record_blijft and item_blijft tell which records and items zet_veld leaves as they
 * are. The case tables write records with | and pass them through tabs before each call.
 */
#include "core/codeHippodarTekstrecords.h"

#include "support/Tabs.h"

#include <QRandomGenerator>
#include <QStringList>
#include <gtest/gtest.h>

using namespace codeHippodar;

TEST(Tekstrecords, HaalVeldFindsFirstItemOfKeyInAnyCase)
{
    // Matching ignores letter case, so CO:7 is found before co:8. A key with nothing after its
    // colon gives an empty value.
    const struct { const char16_t* key; const char16_t* record; const char16_t* value; } cases[] = {
        {u"co", u"na:Jansen|CO:7|co:8", u"7"},
        {u"rdatum", u"rdatum:12:30", u"12:30"},
        {u"xyz", u"rdatum:12:30", u""},
        {u"co", u"xco:1|co2:1", u""},       // the key must follow a separator and precede the colon
        {u"co", u"co: 12", u" 12"},         // value untrimmed
        {u"co", u"a:1| co:5", u""},         // blanks around the key hide the item
        {u"na", u"na:|co:1", u""},
        {u"co", u"na:x|co:9", u"9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(haal_veld(QString::fromUtf16(c.key), tabs(c.record), TAB), tabs(c.value))
            << QString::fromUtf16(c.record).toStdString();
}

TEST(Tekstrecords, ZetVeldReplacesAppendsAndRemoves)
{
    // Every item of the key, in any case, is replaced and written in the case of the key argument,
    // so Co:3 becomes co:5. A blank value removes the item and leaves an empty slot between its
    // neighbours, and blanks around separators are trimmed. A missing key with a blank value only
    // adds a trailing separator to a non-empty record.
    const struct { const char16_t* key; const char16_t* record; const char16_t* value; const char16_t* result; } cases[] = {
        {u"co", u"na:Jansen|co:7", u"9", u"na:Jansen|co:9"},
        {u"co", u"na:Jansen", u"9", u"na:Jansen|co:9"},
        {u"co", u"", u"9", u"co:9"},
        {u"co", u"co:1|x:2|Co:3", u"5", u"co:5|x:2|co:5"},
        {u"b", u"a:1|b:2|c:3", u"", u"a:1||c:3"},
        {u"b", u"a:1|b:2", u"  ", u"a:1|"},
        {u"b", u"b:2", u"", u""},
        {u"z", u"a:1", u"", u"a:1|"},
        {u"z", u"", u"", u""},
        {u"c", u"a:1 | b:2", u"3", u"a:1|b:2|c:3"},
        {u"Co", u"co:1", u" x ", u"Co: x "},
    };
    for (const auto& c : cases) {
        QString record = tabs(c.record);
        zet_veld(QString::fromUtf16(c.key), record, QString::fromUtf16(c.value), TAB);
        EXPECT_EQ(record, tabs(c.result)) << QString::fromUtf16(c.record).toStdString();
    }
}

TEST(Tekstrecords, ValueHoldingSeparatorSplitsOnNextRead)
{
    QString record;
    // The value is written with its TAB as it stands, so the next read finds b:2 as an item of its
    // own.
    zet_veld(u"a"_qs, record, u"1\tb:2"_qs, TAB);
    EXPECT_EQ(haal_veld(u"b"_qs, record, TAB), u"2"_qs);
}

TEST(Tekstrecords, KeyAndValueOfLine)
{
    // The key is trimmed of blanks and lowered. The value is trimmed and runs past any further
    // colon, as rdatum:12:30 shows.
    EXPECT_EQ(sleutel_van_regel(u" Rnr : 12"_qs), u"rnr"_qs);
    EXPECT_EQ(waarde_van_regel(u" Rnr : 12"_qs), u"12"_qs);
    // A line without a colon gives a null key and a null value.
    EXPECT_EQ(sleutel_van_regel(u"geen dubbele punt"_qs), QString());
    EXPECT_EQ(waarde_van_regel(u"geen dubbele punt"_qs), QString());
    EXPECT_EQ(waarde_van_regel(u"rdatum:12:30"_qs), u"12:30"_qs);
    EXPECT_EQ(sleutel_van_regel(u"\tco:1"_qs), u"\tco"_qs); // a TAB is never trimmed
}

namespace {
// The reference algorithm: the record operations as first described, copying the record at every
// step. The program's versions walk it by position and must give the same results.
QString referentie_trim(const QString& t)
{
    // Only spaces are stripped, so a TAB at either end stays, as the line functions do.
    qsizetype b = 0, e = t.size();
    while (b < e && t[b] == u' ')
        ++b;
    while (e > b && t[e - 1] == u' ')
        --e;
    return t.mid(b, e - b);
}

QString referentie_haal_veld(const QString& key, const QString& record, const QString& sep)
{
    // Enclosing the record in separators lets the first and last items match separator, key and
    // colon like any other item.
    const QString enclosed = sep + record + sep;
    const QString search = sep + key + u':';
    // Both sides are lowered, so the search ignores letter case and the first match wins.
    const qsizetype found = enclosed.toLower().indexOf(search.toLower());
    if (found < 0)
        return {};
    const QString rest = enclosed.mid(found + search.size());
    // With no separator after the value, indexOf gives -1 and left(-1) returns the whole rest.
    return rest.left(rest.indexOf(sep));
}

void referentie_zet_veld(const QString& key, QString& record, const QString& value, const QString& sep)
{
    bool found = false;
    QString result, rest = record;
    // Splits the record item by item, trimming both the item and the rest. An empty item still
    // adds a separator, which keeps empty slots in place.
    while (!rest.isEmpty()) {
        QString item;
        const qsizetype pos = rest.indexOf(sep);
        if (pos >= 0) {
            item = referentie_trim(rest.left(pos));
            rest = referentie_trim(rest.mid(pos + sep.size()));
        } else {
            item = referentie_trim(rest);
            rest.clear();
        }
        // Compared with the lowered key, so every item of the key in any letter case is replaced,
        // not only the first.
        if (sleutel_van_regel(item) == key.toLower()) {
            // A blank value turns the item into an empty slot. Otherwise the key is written as
            // passed, in its own case.
            item = referentie_trim(value).isEmpty() ? QString() : key + u':' + value;
            found = true;
        }
        result += item + sep;
    }
    // A missing key is appended, or, for a blank value, only an extra separator is added.
    if (!found)
        result += (referentie_trim(value).isEmpty() ? QString() : key + u':' + value) + sep;
    // One trailing and one leading separator are dropped. For example, record a:1 with key z and a
    // blank value builds a:1 followed by two TABs, and the chop leaves a:1 with one TAB.
    if (result.endsWith(sep))
        result.chop(sep.size());
    if (result.startsWith(sep))
        result.remove(0, sep.size());
    record = result;
}

} // namespace

TEST(Tekstrecords, SameResultsAsTheReferenceAlgorithmOnRandomRecords)
{
    // The alphabet holds both letter cases, a colon, a blank and a TAB, so random records contain
    // separators, empty items and colons inside values.
    const QString alphabet = QStringLiteral("aAbB: \tx1");
    quint32 seed = 12345;
    // A linear congruential step from a fixed seed, taking the upper bits, so every run draws the
    // same 5000 cases.
    auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % quint32(n));
    };
    auto random_text = [&](int max) {
        QString t;
        for (int i = next(max + 1); i > 0; --i)
            t += alphabet[next(alphabet.size())];
        return t;
    };
    for (int i = 0; i < 5000; ++i) {
        const QString record = random_text(14);
        // Keys are drawn without TAB or colon, and values without TAB.
        const QString key = random_text(2).remove(u'\t').remove(u':');
        const QString value = random_text(3).remove(u'\t');
        EXPECT_EQ(haal_veld(key, record, TAB), referentie_haal_veld(key, record, TAB));
        QString mine = record, referentie = record;
        zet_veld(key, mine, value, TAB);
        referentie_zet_veld(key, referentie, value, TAB);
        // ASSERT stops at the first difference and prints the record, key and value that caused
        // it.
        ASSERT_EQ(mine, referentie) << record.toStdString() << " / " << key.toStdString() << " / " << value.toStdString();
    }
}

// The last item of a key, found in place, is what a walk over the split items finds.
TEST(Tekstrecords, LaatsteWaardeAsAWalkOverTheSplitItems)
{
    // A fixed seed gives the same 5000 cases on every run.
    QRandomGenerator gen(4);
    const QString alfabet = QStringLiteral("aAsS_1: \t,");
    const auto tekst = [&](int max) {
        QString t;
        for (int i = gen.bounded(max + 1); i > 0; --i)
            t += alfabet[gen.bounded(int(alfabet.size()))];
        return t;
    };
    for (int i = 0; i < 5000; ++i) {
        const QString record = tekst(24);
        const QString sleutel = tekst(3).remove(u'\t').remove(u':');
        QString verwacht;
        // The expected value comes from the last split item whose key matches, read with the line
        // functions. It stays empty when no item matches.
        for (const QString& item : record.split(TAB))
            if (sleutel_van_regel(item) == sleutel.toLower())
                verwacht = waarde_van_regel(item);
        ASSERT_EQ(laatste_waarde(sleutel, record, u'\t'), verwacht) << record.toStdString() << " / " << sleutel.toStdString();
    }
}

// Long records are read through the item starts remembered for them: many reads of one record, of
// a record changed in place between reads and of several records in turn give what the reference
// gives.
TEST(Tekstrecords, LongRecordsReadManyTimesAndChangedBetweenReads)
{
    QRandomGenerator gen(9);
    // The keys include both letter cases, keys that end other keys (a in na and ca), one holding a
    // colon, an empty one and one holding a blank, to probe matching at item starts.
    const QStringList sleutels{"na", "NA", "rubi", "ca", "a", "b:c", "", "dnr", "x y"};
    const auto item = [&] {
        return sleutels[gen.bounded(int(sleutels.size()))] + QStringLiteral(":v") + QString::number(gen.bounded(100))
               + (gen.bounded(4) == 0 ? QStringLiteral(" ") : QString());
    };
    std::vector<QString> records(6);
    for (int ronde = 0; ronde < 400; ++ronde) {
        // A reference into one of six records, so each record keeps its changes across rounds and
        // reads switch between records.
        QString& record = records[size_t(gen.bounded(int(records.size())))];
        switch (gen.bounded(4)) {
        case 0: { // a new record of 20 to 60 items
            QStringList items;
            for (int i = gen.bounded(20, 60); i > 0; --i)
                items << (gen.bounded(10) == 0 ? QString() : item());
            record = items.join(TAB);
            break;
        }
        case 1: // a character changed in place
            // Overwriting a character with TAB or q moves item boundaries without changing the
            // length.
            if (!record.isEmpty())
                record[gen.bounded(int(record.size()))] = gen.bounded(2) == 0 ? QChar(u'\t') : QChar(u'q');
            break;
        case 2:
            record += TAB + item();
            break;
        default:
            zet_veld(sleutels[gen.bounded(int(sleutels.size()))], record, QStringLiteral("w"), TAB);
        }
        // Every key is read after every change and compared with the reference.
        for (const QString& key : sleutels)
            ASSERT_EQ(haal_veld(key, record, TAB), referentie_haal_veld(key, record, TAB))
                << "ronde " << ronde << " " << key.toStdString();
    }
}

// Several keys set in one pass give what zet_veld gives key by key, on records it keeps as they are
// and on records it rewrites, with repeated keys in other letter cases, blank values and values
// holding a separator.
TEST(Tekstrecords, ZetVeldenAsZetVeldKeyByKey)
{
    const QString alphabet = QStringLiteral("aAbB: \tx1");
    quint32 seed = 54321;
    auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % quint32(n));
    };
    auto random_text = [&](const QString& letters, int max) {
        QString t;
        for (int i = next(max + 1); i > 0; --i)
            t += letters[next(letters.size())];
        return t;
    };
    int een_gang = 0;
    for (int i = 0; i < 5000; ++i) {
        // Half of the records from letters without blanks or TABs at the ends, as stored strings are.
        QString record = random_text(i % 2 ? alphabet : QStringLiteral("aAbB:x1\t"), 16);
        if (i % 2 == 0)
            record = record.split(u'\t', Qt::SkipEmptyParts).join(u'\t') + (i % 4 ? "\t" : "");
        std::vector<std::pair<QString, QString>> velden;
        // One to four pairs. Keys are built from a and b in both cases, so repeats in other cases
        // occur, and in two of three rounds values use only x, 1 and the colon.
        for (int n = 1 + next(4); n > 0; --n)
            velden.emplace_back(random_text(QStringLiteral("aAbB"), 2), random_text(i % 3 ? QStringLiteral("x1:") : alphabet, 3));
        // The bool adds as 0 or 1, counting the records that record_blijft accepts.
        een_gang += record_blijft(record, TAB);
        QString mine = record, referentie = record;
        zet_velden(velden, mine, TAB);
        for (const auto& [key, value] : velden)
            zet_veld(key, referentie, value, TAB);
        ASSERT_EQ(mine, referentie) << record.toStdString();
    }
    EXPECT_GT(een_gang, 1000); // the one-pass path was taken
}

TEST(Tekstrecords, RecordsAndItemsThatZetVeldKeeps)
{
    // An empty record, trimmed items with an empty slot, and a single trailing TAB are kept. Outer
    // blanks, a leading TAB, two trailing TABs or blanks beside a TAB are not, and a two-character
    // separator rejects the record.
    EXPECT_TRUE(record_blijft(u"", TAB));
    EXPECT_TRUE(record_blijft(u"a:1\t\tb:2 c", TAB));
    EXPECT_TRUE(record_blijft(u"a:1\t", TAB));
    for (const char16_t* r : {u" a:1", u"a:1 ", u"\ta:1", u"\t", u"a:1\t\t", u"a:1 \t", u"a:1 \tb", u"a:1\t b"})
        EXPECT_FALSE(record_blijft(r, TAB)) << QString::fromUtf16(r).toStdString();
    EXPECT_FALSE(record_blijft(u"a:1", u"::"_qs));
    // An item is kept only with a non-empty key free of blanks and colons, and a non-empty,
    // unpadded value without the separator.
    EXPECT_TRUE(item_blijft(u"r_x1"_qs, u"7.5"_qs, TAB));
    for (const auto& [k, v] : {std::pair{u""_qs, u"1"_qs}, {u"a"_qs, u""_qs}, {u"a "_qs, u"1"_qs}, {u"a"_qs, u" 1"_qs},
                               {u"a:b"_qs, u"1"_qs}, {u"a"_qs, u"1\tb"_qs}})
        EXPECT_FALSE(item_blijft(k, v, TAB)) << k.toStdString() << "/" << v.toStdString();
}
