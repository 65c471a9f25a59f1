/*
 * Maps the keyed items of a schedule header line onto tROOSTERINFO fields through one static table
 * of key descriptors, which bouw_tabel builds once in field order. Each descriptor holds a member
 * pointer of the kind its vorm names, so zet_waarde, roosterinfo_veldtekst and
 * roosterinfo_veld_kopieren can reach any field without code for each field. roosterinfo_uit_regel
 * walks the TAB-separated items and looks each key up in a hash that is built on first use over
 * that table. It splits off the "dnr" entry groups with their score cells, and fills only the
 * fields that the chosen parse kind accepts. The two reset functions give the shared header record
 * its starting values before a load.
 */
#include "model/tROOSTERINFO.h"

#include "core/Conversions.h"
#include "core/codeHippodarTekstrecords.h"
#include "platform/TextFile.h"

#include <QHash>
#include <QStringView>

namespace {

using Vorm = Roosterinfovorm;

// Collects key descriptors in field order. Each helper appends one descriptor and returns it, so a
// caller can adjust flags such as in_huidig in the same statement.
struct Tabelbouwer {
    std::vector<tROOSTERINFO_sleutel> tabel;

    // Appends a descriptor with the key, form and write-back flag and returns a reference to it.
    // The reference is valid only until the next append, because push_back may reallocate the
    // vector.
    tROOSTERINFO_sleutel& nieuw(const char* sleutel, Vorm vorm, bool terug)
    {
        tROOSTERINFO_sleutel s;
        s.sleutel = QString::fromLatin1(sleutel);
        s.vorm = vorm;
        s.terugschrijven = terug;
        tabel.push_back(std::move(s));
        return tabel.back();
    }
    tROOSTERINFO_sleutel& tekst(const char* sleutel, QString tROOSTERINFO::*veld, bool terug = false,
                                Vorm vorm = Vorm::tekst)
    {
        auto& s = nieuw(sleutel, vorm, terug);
        s.tekst = veld;
        return s;
    }
    tROOSTERINFO_sleutel& geheel16(const char* sleutel, int16_t tROOSTERINFO::*veld, bool terug = false)
    {
        auto& s = nieuw(sleutel, Vorm::geheel16, terug);
        s.geheel16 = veld;
        return s;
    }
    // rbgcv is the only field added this way, and it is never written back.
    void geheel32(const char* sleutel, int32_t tROOSTERINFO::*veld)
    {
        nieuw(sleutel, Vorm::geheel32, false).geheel32 = veld;
    }
    // Keys prefix1 .. prefixN fill elements 1..N of an array field.
    template <std::size_t N>
    void reeks(const char* prefix, std::array<QString, N> tROOSTERINFO::*veld, int laatste,
               Vorm vorm = Vorm::tekst)
    {
        // Example: reeks("rjp", &R::rjp, 5) adds the keys "rjp1" to "rjp5" with index 1 to 5,
        // leaving element 0 of the array unused.
        for (int i = 1; i <= laatste; ++i) {
            auto& s = nieuw(prefix, vorm, false);
            s.sleutel += QString::number(i);
            s.index = i;
            // The array size decides which member pointer holds the field; any size other than 2,
            // 6 or 16 fails to compile.
            if constexpr (N == 2)
                s.reeks2 = veld;
            else if constexpr (N == 6)
                s.reeks6 = veld;
            else {
                static_assert(N == 16);
                s.reeks16 = veld;
            }
        }
    }
};

// The text field of a key, in a record or in a const one.
template <typename Info>
auto& tekstveld(Info& info, const tROOSTERINFO_sleutel& s)
{
    // The array pointers are tried before the plain text pointer, so a descriptor made by reeks
    // resolves through its index even though its tekst pointer stays null. For a const record,
    // auto& deduces const QString&.
    if (s.reeks2)
        return (info.*s.reeks2)[s.index];
    if (s.reeks6)
        return (info.*s.reeks6)[s.index];
    if (s.reeks16)
        return (info.*s.reeks16)[s.index];
    return info.*s.tekst;
}

std::vector<tROOSTERINFO_sleutel> bouw_tabel()
{
    using R = tROOSTERINFO;
    // Keys given terug are the ones the header-line writer writes back; the others are only read.
    constexpr bool terug = true;
    Tabelbouwer b;
    b.tekst("rid", &R::rid, terug);
    b.tekst("rxpad", &R::rxpad);
    b.tekst("roms", &R::roms, terug);
    b.tekst("rdatum", &R::rdatum);
    // rsendstatus, rsenddatetime and rjursatexp are not stored when the open schedule's header is
    // filled, and rlogopositie is not stored for a working record. Their keys are still reported
    // as read.
    b.geheel16("rsendstatus", &R::rsendstatus).in_huidig = false;
    b.tekst("rsenddatetime", &R::rsenddatetime).in_huidig = false;
    b.tekst("rkop", &R::rkop, terug);
    b.tekst("rvoet", &R::rvoet, terug);
    b.tekst("rmed", &R::rmed, terug);
    b.tekst("rkopuitslag", &R::rkopuitslag, terug);
    b.tekst("rvoetuitslag", &R::rvoetuitslag, terug);
    b.tekst("rmeduitslag", &R::rmeduitslag, terug);
    b.tekst("rlogo", &R::rlogo);
    b.tekst("rlogohtml", &R::rlogohtml);
    b.tekst("rlogohoogte", &R::rlogohoogte);
    b.geheel16("rlogopositie", &R::rlogopositie).in_werkrecord = false;
    b.tekst("rbgcs", &R::rbgcs);
    b.geheel32("rbgcv", &R::rbgcv);
    b.tekst("rdag", &R::rdag);
    b.tekst("rring", &R::rring, terug);
    b.tekst("rtype", &R::rtype, terug);
    b.tekst("ruty", &R::ruty, terug);
    b.tekst("rmty", &R::rmty, terug);
    b.tekst("rpty", &R::rpty, terug);
    b.geheel16("rtvk", &R::rtvk, terug);
    b.geheel16("rtvko", &R::rtvko, terug);
    b.tekst("rtvkp", &R::rtvkp);
    b.tekst("rvnr", &R::rvnr, terug);
    b.tekst("rvor", &R::rvor);
    b.tekst("rsar", &R::rsar);
    b.tekst("rmda", &R::rmda);
    b.geheel16("rcom", &R::rcom, terug);
    // rdis is upper-cased only for the open schedule's header, so a working record keeps the case
    // the file has.
    b.tekst("rdis", &R::rdis, terug, Vorm::tekst_hoofdletters_huidig);
    b.geheel16("rbarr", &R::rbarr, terug);
    b.geheel16("rpkmode", &R::rpkmode, terug);
    b.tekst("rpkopen", &R::rpkopen, terug);
    b.tekst("rpkklas", &R::rpkklas, terug);
    b.geheel16("rmeet", &R::rmeet);
    b.tekst("rproeven", &R::rproeven, terug);
    b.geheel16("rp12", &R::rp12, terug);
    b.tekst("rkla", &R::rkla, terug);
    b.geheel16("rklh", &R::rklh, terug);
    b.tekst("rklhs", &R::rklhs, terug);
    b.tekst("rcat", &R::rcat, terug);
    b.geheel16("rpkl", &R::rpkl, terug);
    b.tekst("rpklh", &R::rpklh, terug, Vorm::getrimd);
    b.geheel16("rhcapu", &R::rhcapu, terug);
    b.tekst("rhcap", &R::rhcap, terug);
    b.tekst("rjpart", &R::rjpart);
    b.geheel16("rmex", &R::rmex);
    b.geheel16("rsel", &R::rsel);
    b.geheel16("rgroen", &R::rgroen);
    b.geheel16("rkur", &R::rkur);
    b.geheel16("rastrsk", &R::rastrsk);
    b.tekst("rfilter", &R::rfilter);
    b.geheel16("rulcat", &R::rulcat);
    b.tekst("rlcat", &R::rlcat);
    b.tekst("rrubi", &R::rrubi);
    b.geheel16("runo", &R::runo, terug);
    b.geheel16("rujno", &R::rujno);
    b.geheel16("rmopp", &R::rmopp);
    b.geheel16("rpevon", &R::rpevon);
    b.geheel16("rajl", &R::rajl, terug);
    // Judges 1..5 and prizes 1..15 fill arrays one element larger than the count, which keeps the
    // file's 1-based numbering.
    b.reeks("rjp", &R::rjp, 5);
    b.reeks("rjn", &R::rjn, 5);
    b.reeks("rjc", &R::rjc, 5);
    b.reeks("rsch", &R::rsch, 5);
    b.reeks("rtoen", &R::rtoen, 1);
    b.reeks("rtoec", &R::rtoec, 1);
    b.geheel16("rxqd", &R::rxqd);
    b.geheel16("rhjd", &R::rhjd);
    b.geheel16("rrtp", &R::rrtp);
    b.geheel16("rdubprijs", &R::rdubprijs);
    b.geheel16("rprijzen1op4", &R::rprijzen1op4);
    b.tekst("rprijzenaantal", &R::rprijzenaantal, false, Vorm::getrimd);
    b.reeks("rprijs", &R::rprijs, 15, Vorm::getrimd);
    b.reeks("r2prijs", &R::r2prijs, 15, Vorm::getrimd);
    b.tekst("ropm", &R::ropm);
    b.geheel16("rgig", &R::rgig);
    b.tekst("rilgb", &R::rilgb);
    b.geheel16("rmons", &R::rmons);
    b.geheel16("rmonu", &R::rmonu);
    b.geheel16("rwebs", &R::rwebs);
    b.geheel16("rwebu", &R::rwebu);
    b.geheel16("rimpexptype", &R::rimpexptype);
    b.geheel16("rdkk", &R::rdkk, terug);
    b.tekst("rlocked", &R::rlocked);
    b.tekst("rjursatexp", &R::rjursatexp).in_huidig = false;
    b.tekst("rbty", &R::rbty);
    b.tekst("rety", &R::rety);
    return b.tabel;
}

const QHash<QString, const tROOSTERINFO_sleutel*>& sleutelindex()
{
    // Built on first use and then kept. The stored pointers point into the static vector of
    // roosterinfo_sleutels, which is not changed after it is built, so they stay valid.
    static const QHash<QString, const tROOSTERINFO_sleutel*> index = [] {
        QHash<QString, const tROOSTERINFO_sleutel*> h;
        for (const auto& s : roosterinfo_sleutels())
            h.insert(s.sleutel, &s);
        return h;
    }();
    return index;
}

void zet_waarde(tROOSTERINFO& info, const tROOSTERINFO_sleutel& s, const QString& waarde, Roosterinfolezing lezing)
{
    // Number fields are converted with the field's current value as the fallback, so an unreadable
    // number leaves the field as it was.
    switch (s.vorm) {
    case Vorm::tekst:
    case Vorm::getrimd: // waarde_van_regel has trimmed the value already
        tekstveld(info, s) = waarde;
        break;
    case Vorm::tekst_hoofdletters_huidig:
        tekstveld(info, s) = lezing == Roosterinfolezing::huidig ? textfile::to_upper(waarde) : waarde;
        break;
    case Vorm::geheel16:
        info.*s.geheel16 = conv::text_to_int16(waarde, info.*s.geheel16);
        break;
    case Vorm::geheel32:
        info.*s.geheel32 = conv::text_to_int32(waarde, info.*s.geheel32);
        break;
    }
}

// Cuts the next TAB-separated item off the line; the whole rest when no TAB follows.
QStringView volgend_item(QStringView regel, qsizetype& positie)
{
    // Example: for "a\tb" with positie 0, the tab is at 1, so the item is "a" and positie becomes
    // 2. The next call finds no tab, returns "b" and sets positie to 3, the line's size.
    const qsizetype tab = regel.indexOf(u'\t', positie);
    QStringView item;
    if (tab < 0) {
        item = regel.mid(positie);
        positie = regel.size();
    } else {
        item = regel.mid(positie, tab - positie);
        positie = tab + 1;
    }
    return item;
}

} // namespace

const std::vector<tROOSTERINFO_sleutel>& roosterinfo_sleutels()
{
    static const std::vector<tROOSTERINFO_sleutel> tabel = bouw_tabel();
    return tabel;
}

QString roosterinfo_veldtekst(const tROOSTERINFO& info, const tROOSTERINFO_sleutel& sleutel)
{
    switch (sleutel.vorm) {
    case Vorm::geheel16:
        return QString::number(info.*sleutel.geheel16);
    case Vorm::geheel32:
        return QString::number(info.*sleutel.geheel32);
    default:
        return tekstveld(info, sleutel);
    }
}

void roosterinfo_veld_kopieren(tROOSTERINFO& naar, const tROOSTERINFO& van, const tROOSTERINFO_sleutel& sleutel)
{
    switch (sleutel.vorm) {
    case Vorm::geheel16:
        naar.*sleutel.geheel16 = van.*sleutel.geheel16;
        break;
    case Vorm::geheel32:
        naar.*sleutel.geheel32 = van.*sleutel.geheel32;
        break;
    default:
        tekstveld(naar, sleutel) = tekstveld(van, sleutel);
    }
}

QStringList roosterinfo_uit_regel(const QString& regel, tROOSTERINFO& info, Roosterinfolezing lezing)
{
    std::vector<QStringList> scoregroepen;
    return roosterinfo_uit_regel(regel, info, lezing, scoregroepen);
}

QStringList roosterinfo_uit_regel(const QString& regel, tROOSTERINFO& info, Roosterinfolezing lezing,
                                  std::vector<QStringList>& scoregroepen, QStringList* gelezen_sleutels)
{
    // Groups from an earlier call are cleared, so the output lists match only this line.
    scoregroepen.clear();
    static const QString dnr = QStringLiteral("dnr");
    constexpr int scorecellen_per_groep = 6;
    const auto& index = sleutelindex();
    QStringList dnr_waarden;
    const QStringView tekst(regel);
    qsizetype positie = 0;
    // A do-while, so an empty line still yields one empty item, which is skipped; continue jumps
    // to the loop test. A trailing TAB leaves positie at the line's end, so no empty last item is
    // read.
    do {
        const QString item = volgend_item(tekst, positie).toString();
        const QString sleutel = codeHippodar::sleutel_van_regel(item);
        if (sleutel.isEmpty())
            continue;
        // Each "dnr" starts an entry group. Its value goes into the returned list, and the up to
        // six items after it are taken here as that group's score cells, so the header lookup
        // never sees them. A group near the end of the line gets fewer cells.
        if (sleutel == dnr) {
            dnr_waarden.append(codeHippodar::waarde_van_regel(item));
            // The row's score cells follow; they are no header keys even when they look like one.
            QStringList& scores = scoregroepen.emplace_back();
            for (int i = 0; i < scorecellen_per_groep && positie < tekst.size(); ++i)
                scores.append(volgend_item(tekst, positie).toString());
            continue;
        }
        const auto gevonden = index.constFind(sleutel);
        if (gevonden == index.constEnd())
            continue;
        const tROOSTERINFO_sleutel& s = **gevonden;
        // Every known key is listed, including one that the chosen parse kind does not store.
        if (gelezen_sleutels)
            gelezen_sleutels->append(sleutel);
        const bool herkend = lezing == Roosterinfolezing::huidig ? s.in_huidig : s.in_werkrecord;
        if (herkend)
            zet_waarde(info, s, codeHippodar::waarde_van_regel(item), lezing);
    } while (positie < tekst.size());
    return dnr_waarden;
}

void roosterinfo_kop_reset(tROOSTERINFO& info)
{
    // Clears the descriptive texts and sets the judge positions and default counters. Only judges
    // 1..5 are set in rjn and rjp; element 0 is left as it is.
    for (QString* veld : {&info.roms, &info.rdatum, &info.rkla, &info.rklhs, &info.rcat, &info.rpklh,
                          &info.rhcap, &info.rbgcs, &info.rpkopen, &info.rpkklas})
        veld->clear();
    const char16_t* posities[] = {u"C", u"H", u"M", u"E", u"B"};
    for (int j = 1; j <= 5; ++j) {
        info.rjn[j].clear();
        info.rjp[j] = QString::fromUtf16(posities[j - 1]);
    }
    info.rajl = info.rklh = 1;
    info.rxqd = info.rhjd = 1;
    info.rpkl = info.rhcapu = info.rrtp = info.rpkmode = info.rbarr = 0;
    info.rbgcv = 0;
}

void roosterinfo_laad_reset(tROOSTERINFO& info)
{
    // The previous runo is saved before the header line's parse can overwrite it. runo itself is
    // not reset here, so a line without that key keeps the old value.
    info.runo_vorig = info.runo;
    for (QString* veld : {&info.roms, &info.rid, &info.rkop, &info.rvoet, &info.rmed, &info.rkopuitslag,
                          &info.rvoetuitslag, &info.rmeduitslag, &info.rring, &info.rdag, &info.ruty,
                          &info.rmty, &info.rpty, &info.rvnr, &info.rkla, &info.rklhs, &info.rcat,
                          &info.rpklh, &info.rhcap, &info.rbgcs})
        veld->clear();
    info.rtype = QStringLiteral("Ring");
    info.rtvk = 1;
    info.rtvko = info.rdkk = info.rajl = info.rcom = info.rklh = info.rpkl = info.rhcapu = info.rp12 = 0;
    info.rbgcv = 0;
    info.rxqd = info.rhjd = 1;
}

namespace codeHippodar {

tROOSTERINFO roosterinfo;

void reset_roosterinfo() { roosterinfo = tROOSTERINFO{}; }

} // namespace codeHippodar

bool is_dressuurdiscipline(const QString& rdis)
{
    // An exact, case-sensitive comparison, so a lower-case code from a working record does not
    // match.
    return rdis == u"D" || rdis == u"AD" || rdis == u"MD";
}
