/*
 * Tests how a schedule header line of tab-separated key:value items fills a tROOSTERINFO,
 * including number rounding and overflow. It checks how keys match and how dnr items skip their
 * entry groups and return their values. It also covers how the werkrecord and huidig readings
 * differ, which keys the key table writes back and how they survive a round trip, and what the two
 * reset steps set.
 */
#include "model/tROOSTERINFO.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

// The cases write the TAB separator as "|".
QString regel(const QString& tekst) { return QString(tekst).replace(u'|', u'\t'); }

// Without an explicit reading, werkrecord is used.
tROOSTERINFO gelezen(const QString& tekst, Roosterinfolezing lezing = Roosterinfolezing::werkrecord)
{
    tROOSTERINFO info;
    roosterinfo_uit_regel(regel(tekst), info, lezing);
    return info;
}

} // namespace

TEST(tROOSTERINFO, EachFormFillsItsField)
{
    const tROOSTERINFO info = gelezen(
        u"rid:ABC 1|roms: Dressuur L1 |rcom:12|rbgcv:16777215|rpklh: x y |rjn2:Jansen|rjp5:B|rtoen1:Piet|"
        u"rprijs15:rozet|r2prijs1:beker|rdis:s|rmex:-3|rty:oud|rbty:09:30"_qs);
    EXPECT_EQ(info.rid, u"ABC 1"_qs);
    EXPECT_EQ(info.roms, u"Dressuur L1"_qs);
    // Indexed keys such as rjn2, rjp5, rtoen1, rprijs15 and r2prijs1 fill element N of their
    // array.
    EXPECT_EQ(info.rcom, 12);
    EXPECT_EQ(info.rbgcv, 16777215);
    EXPECT_EQ(info.rpklh, u"x y"_qs);
    EXPECT_EQ(info.rjn[2], u"Jansen"_qs);
    EXPECT_EQ(info.rjp[5], u"B"_qs);
    EXPECT_EQ(info.rtoen[1], u"Piet"_qs);
    EXPECT_EQ(info.rprijs[15], u"rozet"_qs);
    EXPECT_EQ(info.r2prijs[1], u"beker"_qs);
    EXPECT_EQ(info.rdis, u"s"_qs); // upper-cased only for the open schedule's header
    EXPECT_EQ(info.rmex, -3);
    EXPECT_EQ(info.rbty, u"09:30"_qs); // the value runs from the first colon on
    EXPECT_TRUE(info.rjn[0].isEmpty());
}

TEST(tROOSTERINFO, NumbersRoundHalvesToEvenAndKeepTheOldValueOnOverflow)
{
    // Halves round to even, and a value outside int16 keeps the old 7. Text without a number gives
    // 0, while leading blanks and trailing characters are ignored, so " 3x" gives 3.
    const struct { const char16_t* waarde; int16_t verwacht; } cases[] = {
        {u"12", 12}, {u"12.5", 12}, {u"13.5", 14}, {u"-2.5", -2}, {u"40000", 7}, {u"-32769", 7},
        {u"32767", 32767}, {u"abc", 0}, {u"", 0}, {u" 3x", 3},
    };
    for (const auto& c : cases) {
        tROOSTERINFO info;
        info.rcom = 7;
        roosterinfo_uit_regel(u"rcom:"_qs + QString::fromUtf16(c.waarde), info, Roosterinfolezing::werkrecord);
        EXPECT_EQ(info.rcom, c.verwacht) << QString::fromUtf16(c.waarde).toStdString();
    }
    {
        // Too large for a double: does not fit either.
        tROOSTERINFO info;
        info.rcom = 7;
        roosterinfo_uit_regel(u"rcom:"_qs + QString(400, u'9'), info, Roosterinfolezing::werkrecord);
        EXPECT_EQ(info.rcom, 7);
    }
    tROOSTERINFO info;
    info.rbgcv = 5;
    // The value is too large for rbgcv, so the old 5 stays.
    roosterinfo_uit_regel(u"rbgcv:4294967296"_qs, info, Roosterinfolezing::werkrecord);
    EXPECT_EQ(info.rbgcv, 5);
}

TEST(tROOSTERINFO, KeysInAnyCaseWithBlanksAndLaterItemWins)
{
    // Keys are trimmed and matched without regard to case, and a repeated key takes its later
    // value. An item without a colon, an empty key and unknown keys are all ignored.
    const tROOSTERINFO info = gelezen(u"RCOM:12|rring :Ring 1| roms :a|roms:b|rkla|:x|onbekend:1|rtvk:1|RTVK:3"_qs);
    EXPECT_EQ(info.rcom, 12);
    EXPECT_EQ(info.rring, u"Ring 1"_qs);
    EXPECT_EQ(info.roms, u"b"_qs);
    EXPECT_TRUE(info.rkla.isEmpty());
    EXPECT_EQ(info.rtvk, 3);
}

TEST(tROOSTERINFO, SixItemsAfterAnEntryGroupAreSkipped)
{
    tROOSTERINFO info;
    // Each dnr item, matched without regard to case, returns its value and skips the next six
    // cells whatever they hold. Here rcom:9 and roms:x go unread, rajl:3 is read, and rkla, rid
    // and rcat are skipped.
    const QStringList dnr = roosterinfo_uit_regel(
        regel(u"rcom:1|dnr:5|rcom:9|roms:x|a|b|c|d|rajl:3|DNR:0|rkla:*L*|rid:y|rcat:z|e|f|g|dnr:7|rp12:4"_qs), info,
        Roosterinfolezing::werkrecord);
    EXPECT_EQ(info.rcom, 1);
    EXPECT_TRUE(info.roms.isEmpty());
    EXPECT_EQ(info.rajl, 3);
    EXPECT_TRUE(info.rkla.isEmpty());
    EXPECT_TRUE(info.rcat.isEmpty());
    EXPECT_EQ(info.rp12, 0); // the line ends before the six cells of the last group
    EXPECT_EQ(dnr, (QStringList{u"5"_qs, u"0"_qs, u"7"_qs}));
}

TEST(tROOSTERINFO, EmptyLineAndTrailingTabChangeNothing)
{
    tROOSTERINFO info;
    info.rcom = 4;
    // An empty line returns no groups and changes nothing; empty cells from doubled or trailing
    // tabs are passed over.
    EXPECT_TRUE(roosterinfo_uit_regel(QString(), info, Roosterinfolezing::huidig).isEmpty());
    roosterinfo_uit_regel(regel(u"||rring:A|"_qs), info, Roosterinfolezing::huidig);
    EXPECT_EQ(info.rcom, 4);
    EXPECT_EQ(info.rring, u"A"_qs);
}

TEST(tROOSTERINFO, TheTwoParsesDifferInFourKeys)
{
    // werkrecord ignores rlogopositie but reads rsendstatus, rsenddatetime and rjursatexp. huidig
    // does the reverse and upper-cases rdis.
    const QString tekst = u"rlogopositie:2|rsendstatus:1|rsenddatetime:nu|rjursatexp:x|rdis:md"_qs;
    const tROOSTERINFO werk = gelezen(tekst, Roosterinfolezing::werkrecord);
    EXPECT_EQ(werk.rlogopositie, 0);
    EXPECT_EQ(werk.rsendstatus, 1);
    EXPECT_EQ(werk.rsenddatetime, u"nu"_qs);
    EXPECT_EQ(werk.rjursatexp, u"x"_qs);
    EXPECT_EQ(werk.rdis, u"md"_qs);

    const tROOSTERINFO huidig = gelezen(tekst, Roosterinfolezing::huidig);
    EXPECT_EQ(huidig.rlogopositie, 2);
    EXPECT_EQ(huidig.rsendstatus, 0);
    EXPECT_TRUE(huidig.rsenddatetime.isEmpty());
    EXPECT_TRUE(huidig.rjursatexp.isEmpty());
    EXPECT_EQ(huidig.rdis, u"MD"_qs);
    // s becomes S, and the µ is left as it is.
    EXPECT_EQ(gelezen(u"rdis:sµ"_qs, Roosterinfolezing::huidig).rdis, u"Sµ"_qs);
}

TEST(tROOSTERINFO, ThirtyFiveKeysAreWrittenBack)
{
    QStringList terug;
    QSet<QString> alle;
    // Each key occurs once in the table; terugschrijven marks the ones written back, listed here
    // in table order.
    for (const auto& s : roosterinfo_sleutels()) {
        EXPECT_FALSE(alle.contains(s.sleutel)) << s.sleutel.toStdString();
        alle.insert(s.sleutel);
        if (s.terugschrijven)
            terug.append(s.sleutel);
    }
    EXPECT_EQ(terug, (QStringList{u"rid"_qs, u"roms"_qs, u"rkop"_qs, u"rvoet"_qs, u"rmed"_qs, u"rkopuitslag"_qs,
                                  u"rvoetuitslag"_qs, u"rmeduitslag"_qs, u"rring"_qs, u"rtype"_qs, u"ruty"_qs,
                                  u"rmty"_qs, u"rpty"_qs, u"rtvk"_qs, u"rtvko"_qs, u"rvnr"_qs, u"rcom"_qs,
                                  u"rdis"_qs, u"rbarr"_qs, u"rpkmode"_qs, u"rpkopen"_qs, u"rpkklas"_qs,
                                  u"rproeven"_qs, u"rp12"_qs, u"rkla"_qs, u"rklh"_qs, u"rklhs"_qs, u"rcat"_qs,
                                  u"rpkl"_qs, u"rpklh"_qs, u"rhcapu"_qs, u"rhcap"_qs, u"runo"_qs, u"rajl"_qs,
                                  u"rdkk"_qs}));
    // rjc5 and r2prijs15 are keys, while rtoen2, rjp6 and runo_vorig are not.
    EXPECT_TRUE(alle.contains(u"rjc5"_qs));
    EXPECT_TRUE(alle.contains(u"r2prijs15"_qs));
    EXPECT_FALSE(alle.contains(u"rtoen2"_qs));
    EXPECT_FALSE(alle.contains(u"rjp6"_qs));
    EXPECT_FALSE(alle.contains(u"runo_vorig"_qs));
}

TEST(tROOSTERINFO, WrittenBackFieldsReadBackTheSame)
{
    tROOSTERINFO bron = gelezen(u"rid:R1|roms:Ring één|rcom:-3|rtvk:1|rproeven:L1-H:12\x07Z2-L:20|rajl:5|rdkk:0"_qs);
    QStringList items;
    // Each written-back field is rendered with roosterinfo_veldtekst and parsed again. Non-ASCII
    // text, a negative number and the rproeven table must come back unchanged.
    for (const auto& s : roosterinfo_sleutels())
        if (s.terugschrijven)
            items.append(s.sleutel + u':' + roosterinfo_veldtekst(bron, s));
    const tROOSTERINFO terug = gelezen(items.join(u'|'));
    EXPECT_EQ(terug.rid, u"R1"_qs);
    EXPECT_EQ(terug.roms, u"Ring één"_qs);
    EXPECT_EQ(terug.rcom, -3);
    EXPECT_EQ(terug.rproeven, u"L1-H:12\x07Z2-L:20"_qs);
    EXPECT_EQ(terug.rajl, 5);
}

TEST(tROOSTERINFO, ResetsBeforeALoad)
{
    tROOSTERINFO info;
    info.runo = 2;
    info.rsel = 1;
    info.rjn[3] = u"Jansen"_qs;
    info.rcom = 5;
    info.rtype = u"Baan"_qs;
    // The header reset sets rajl and rklh to 1, fills rjp with default letters and clears the rjn
    // names.
    roosterinfo_kop_reset(info);
    EXPECT_EQ(info.rajl, 1);
    EXPECT_EQ(info.rklh, 1);
    EXPECT_EQ(info.rjp[1], u"C"_qs);
    EXPECT_EQ(info.rjp[5], u"B"_qs);
    EXPECT_TRUE(info.rjn[3].isEmpty());
    // The load reset copies runo into runo_vorig and leaves runo as it is. It zeroes rajl, rklh
    // and rcom and sets defaults such as Ring and H in rjp[2].
    roosterinfo_laad_reset(info);
    EXPECT_EQ(info.runo_vorig, 2);
    EXPECT_EQ(info.runo, 2);
    EXPECT_EQ(info.rajl, 0);
    EXPECT_EQ(info.rklh, 0);
    EXPECT_EQ(info.rcom, 0);
    EXPECT_EQ(info.rtvk, 1);
    EXPECT_EQ(info.rxqd, 1);
    EXPECT_EQ(info.rhjd, 1);
    EXPECT_EQ(info.rtype, u"Ring"_qs);
    EXPECT_EQ(info.rjp[2], u"H"_qs);
    EXPECT_EQ(info.rsel, 1); // named in neither reset
}
