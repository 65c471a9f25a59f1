#include "model/tPROEF.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarDatums.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarTekstrecords.h"
#include "core/codeHippodarTestboodschap.h"
#include "core/codeStringbewerkingen.h"
#include "model/codeRubrieken.h"
#include "model/tWEDSTRIJD.h"
#include "platform/FileLookup.h"
#include "platform/TextFile.h"
#include "platform/Ui.h"

#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <vector>

namespace codeHippodar {

using codeStringbewerkingen::trim_blanks;

QStringList proefcodes;
QStringList proefdefinities;
QStringList rooster_proefcodes;
QStringList rooster_proefdefinities;
bool proeven_uit_rooster = false;
QString proevenlijst_naam;
QString geladen_proevenlijst;
tPROEF huidige_proef;

namespace {

const QString overloop = QStringLiteral("Overflow");

// The real name of a file in folder, found without regard to letter case; "" when there is none.
QString bestaande_bestandsnaam(const QString& map, const QString& naam)
{
    const QString pad = filelookup::find_path(map, naam);
    if (pad.isEmpty() || !QFileInfo(pad).isFile())
        return {};
    return QFileInfo(pad).fileName();
}

// The name when that file is in the folder (in its real letter case), else the fallback.
QString naam_of_anders(const QString& map, const QString& naam, const QString& anders)
{
    const QString echt = bestaande_bestandsnaam(map, naam);
    return echt.isEmpty() ? anders : echt;
}

const QStringList& actieve_codes() { return proeven_uit_rooster ? rooster_proefcodes : proefcodes; }
const QStringList& actieve_definities() { return proeven_uit_rooster ? rooster_proefdefinities : proefdefinities; }

// Stores a value at a position of a list, lengthening it with empty texts when needed.
void zet_op_positie(QStringList& lijst, int32_t positie, const QString& waarde)
{
    while (lijst.size() <= positie)
        lijst.append(QString());
    lijst[positie] = waarde;
}

// Blanks are the only white space trimmed from test ids; a view, since every lookup trims every id.
QStringView zonder_spaties(QStringView tekst)
{
    while (!tekst.isEmpty() && tekst.front() == u' ')
        tekst = tekst.mid(1);
    while (!tekst.isEmpty() && tekst.back() == u' ')
        tekst.chop(1);
    return tekst;
}

// Stores the number in an integer field; a number that does not fit leaves the field as it was
// and is remembered as the pending error.
void zet_geheel(double waarde, int16_t& veld, QString& fout)
{
    if (!conv::to_int16(waarde, veld))
        fout = overloop;
}

struct Groep {
    int16_t* aantal;
    bool* halven;
    bool* tienden;
    bool* procent;
    bool* absoluut;
    QString* totaal;
};

void lees_groep(const QString& tekst, const Groep& groep, QString& fout)
{
    *groep.halven = tekst.contains(u'h');
    *groep.tienden = tekst.contains(u'd');
    if (tekst.contains(u'@')) {
        *groep.absoluut = true;
        *groep.totaal = QStringLiteral("@");
    }
    if (tekst.contains(u'%')) {
        *groep.procent = true;
        *groep.totaal = QStringLiteral("%");
    }
    zet_geheel(conv::leading_number(alleen_cijfers(tekst)), *groep.aantal, fout);
}

// The tenth field of a definition: penalty letters, then the two mark groups split at the first "/".
void lees_cijfergroepen(const QString& deel, tPROEF& proef, QString& fout)
{
    QString tekst = deel.toLower();
    if (tekst.contains(u'a')) {
        proef.straf_absoluut = true;
        proef.straf_soort = QStringLiteral("a");
    }
    if (tekst.contains(u'p')) {
        proef.straf_procent = true;
        proef.straf_soort = QStringLiteral("p");
    }
    tekst.remove(u'a');
    tekst.remove(u'p');
    const qsizetype streep = tekst.indexOf(u'/');
    const QString groep1 = streep < 0 ? tekst : tekst.left(streep);
    const QString groep2 = streep < 0 ? QString() : tekst.mid(streep + 1);
    lees_groep(groep1, {&proef.aantal_groep1, &proef.groep1_halven, &proef.groep1_tienden, &proef.groep1_procent,
                        &proef.groep1_absoluut, &proef.groep1_totaal}, fout);
    lees_groep(groep2, {&proef.aantal_groep2, &proef.groep2_halven, &proef.groep2_tienden, &proef.groep2_procent,
                        &proef.groep2_absoluut, &proef.groep2_totaal}, fout);
}

// A movement field: number "*" weight "*" text.
void lees_onderdeel(const QString& deel, tPROEF& proef)
{
    if (deel.isEmpty())
        return;
    const QStringList stukken = deel.split(u'*');
    const double nummer = conv::round_half_even(conv::leading_number(stukken[0]));
    if (nummer < 0 || nummer > 50)
        return;
    const auto n = static_cast<std::size_t>(nummer);
    if (stukken.size() > 1)
        proef.gewicht[n] = stukken[1];
    if (stukken.size() > 2)
        proef.onderdeeltekst[n] = stukken[2];
}

void pas_deel_toe(int nummer, const QString& deel, tPROEF& proef, QString& fout)
{
    switch (nummer) {
    case 1:
        if (!deel.isEmpty())
            proef.naam = deel;
        break;
    case 2:
        if (!deel.isEmpty())
            proef.deel2 = deel;
        break;
    case 3: proef.soort = deel; break;
    case 4: proef.deel4 = deel; break;
    case 5: proef.deel5 = deel; break;
    case 6: proef.omschrijving = deel; break;
    case 7: proef.deel7 = deel; break;
    case 8: proef.deel8 = deel; break;
    case 9: proef.deel9 = deel; break;
    case 10: lees_cijfergroepen(deel, proef, fout); break;
    case 11: proef.extra_onderdeel1 = deel; break;
    case 12: proef.extra_onderdeel2 = deel; break;
    default: lees_onderdeel(deel, proef); break;
    }
}

// The rows' weights that are not negative, summed with a whole-number rounding after each step.
void bepaal_maximum(tPROEF& proef, QString& fout)
{
    const int rijen = proef.aantal_groep1 + proef.aantal_groep2;
    for (int n = 1; n <= std::min(rijen, 50); ++n) {
        const double gewicht = conv::leading_number(proef.gewicht[n]);
        if (gewicht >= 0)
            zet_geheel(conv::round_half_even(proef.som_gewichten + gewicht), proef.som_gewichten, fout);
    }
    if (proef.som_gewichten == 0)
        zet_geheel(rijen, proef.som_gewichten, fout);
    if (proef.som_gewichten == 0)
        proef.som_gewichten = 30;
    const QString soort = proef.soort.toUpper();
    const int factor = soort == u"D4" || soort == u"M4" ? 4 : 10;
    zet_geheel(static_cast<double>(proef.som_gewichten) * factor, proef.max_punten, fout);
}

// The test id of an entry: the class's test in a rubric-based schedule, else the header's
// per-class table by the entry's class and category.
QString proefid_van_inschrijving(int16_t inr, const tROOSTERINFO& info, QString& fout)
{
    if (inr == 0)
        return {};
    if (inr < 0 || inr > MAX_INSCHRIJVINGEN) {
        fout = QStringLiteral("Subscript out of range");
        return {};
    }
    const QString& record = regelrecords[inr];
    if (singlesignin == 1) {
        int16_t rubrieknummer = 0;
        zet_geheel(conv::leading_number(haal_veld(QStringLiteral("rubi"), record, TAB)), rubrieknummer, fout);
        if (rubrieknummer >= 1 && rubrieknummer <= codeRubrieken::MAX_RUBRIEKEN)
            return codeRubrieken::rubrieken[rubrieknummer].pid;
        return {};
    }
    QString klasse;
    if (info.rdis == u"D" || info.rdis == u"AD")
        klasse = haal_veld(QStringLiteral("dk"), record, TAB).toUpper();
    else if (info.rdis == u"MD")
        klasse = haal_veld(QStringLiteral("mdk"), record, TAB).toUpper();
    const QString categorie = haal_veld(QStringLiteral("ca"), record, TAB).toUpper();
    return proefid_volgens_klasse(info.rproeven, info.rdis, klasse, categorie);
}

// The list chosen for a date: the user's folder first, then the program's. Choosing lists a folder,
// and every row of every output asks, so the last choice is kept while the date, the rules switch
// and both folders (their paths and their last change) stay the same. File systems stamp changes
// with a coarse clock, so a choice made within a moment of a folder's last change is not kept.
struct Lijstkeuze {
    bool betrouwbaar = false;
    QString gebruikersmap;
    QString programmamap;
    std::filesystem::file_time_type gebruikersmap_gewijzigd;
    std::filesystem::file_time_type programmamap_gewijzigd;
    bool regels2022 = false;
    QString d8;
    QString jaar;
    QString naam;
    QString volledig;
};

Lijstkeuze laatste_keuze;

// A folder's last change to the nanosecond; a missing folder gives the minimum.
std::filesystem::file_time_type laatst_gewijzigd(const QString& map)
{
    std::error_code fout;
    const auto tijd = std::filesystem::last_write_time(QFile::encodeName(map).toStdString(), fout);
    return fout ? std::filesystem::file_time_type::min() : tijd;
}

const Lijstkeuze& kies_lijst(const QString& datum)
{
    Lijstkeuze k;
    k.gebruikersmap = paden[PAD_QRVFILES_GEBRUIKER];
    k.programmamap = paden[PAD_QRVFILES];
    k.gebruikersmap_gewijzigd = laatst_gewijzigd(k.gebruikersmap);
    k.programmamap_gewijzigd = laatst_gewijzigd(k.programmamap);
    k.regels2022 = versieper01042022;
    k.d8 = datum_naar_jjjjmmdd(datum_of_standaard(datum));
    k.jaar = jaartal_van_datum(datum);
    const Lijstkeuze& vorige = laatste_keuze;
    if (vorige.betrouwbaar && k.gebruikersmap == vorige.gebruikersmap && k.programmamap == vorige.programmamap &&
        k.gebruikersmap_gewijzigd == vorige.gebruikersmap_gewijzigd &&
        k.programmamap_gewijzigd == vorige.programmamap_gewijzigd && k.regels2022 == vorige.regels2022 &&
        k.d8 == vorige.d8 && k.jaar == vorige.jaar)
        return vorige;

    k.naam = kies_proevenlijstbestand(k.gebruikersmap, datum);
    k.volledig = k.gebruikersmap + k.naam;
    if (bestaande_bestandsnaam(k.gebruikersmap, k.naam).isEmpty()) {
        k.naam = kies_proevenlijstbestand(k.programmamap, datum);
        k.volledig = k.programmamap + k.naam;
    }
    const auto grens = std::filesystem::file_time_type::clock::now() - std::chrono::seconds(2);
    k.betrouwbaar = k.gebruikersmap_gewijzigd < grens && k.programmamap_gewijzigd < grens;
    laatste_keuze = k;
    return laatste_keuze;
}

} // namespace

void reset_proeven()
{
    laatste_keuze = Lijstkeuze{};
    proefcodes.clear();
    proefdefinities.clear();
    rooster_proefcodes.clear();
    rooster_proefdefinities.clear();
    proeven_uit_rooster = false;
    proevenlijst_naam.clear();
    geladen_proevenlijst.clear();
    huidige_proef = tPROEF{};
}

QString kies_proevenlijstbestand(const QString& map, const QString& datum)
{
    const QString d8 = datum_naar_jjjjmmdd(datum_of_standaard(datum));
    const QString jaar = jaartal_van_datum(datum);

    if (d8 < u"20160401") {
        QString naam;
        switch (static_cast<int>(conv::leading_number(jaar))) {
        case 2013: naam = QStringLiteral("proeven2013.v4.lst"); break;
        case 2014: naam = QStringLiteral("proeven2014.v4.lst"); break;
        case 2015: naam = QStringLiteral("proeven2015.v4.lst"); break;
        case 2016: naam = QStringLiteral("proeven2016.v1.lst"); break;
        default: naam = QStringLiteral("proeven") + jaar + QStringLiteral(".lst"); break;
        }
        return naam_of_anders(map, naam, QStringLiteral("proeven20220401.lst"));
    }

    // The newest list dated on or before the date. Names are taken in sorted order, so among equal
    // dates the choice does not depend on how the file system lists the folder.
    QString gekozen;
    QString gekozen_datum;
    for (const QString& pad : filelookup::find_files(map, QStringLiteral("proeven*.lst"))) {
        const QString naam = QFileInfo(pad).fileName();
        const QString rest = naam.mid(7);
        const QString datumdeel = rest.left(rest.indexOf(u'.'));
        if (datumdeel.size() != 8)
            continue;
        if (!versieper01042022 && datumdeel >= u"20220401")
            continue;
        if (datumdeel <= d8 && datumdeel >= gekozen_datum) {
            gekozen = naam;
            gekozen_datum = datumdeel;
        }
    }
    if (!gekozen.isEmpty())
        return gekozen;
    return naam_of_anders(map, QStringLiteral("proeven20220401.lst"), QStringLiteral("proeven20230401.lst"));
}

bool lees_proevenlijst(const QString& pad, int32_t& teller)
{
    const textfile::ReadResult gelezen = textfile::read_lines(pad);
    if (!gelezen.ok())
        return false;
    for (const QString& ruwe_regel : gelezen.lines) {
        const QString regel = trim_blanks(ruwe_regel);
        if (regel.startsWith(u'\''))
            continue;
        const qsizetype tab = regel.indexOf(u'\t');
        if (tab < 0)
            continue;
        const QString proefid = trim_blanks(regel.left(tab));
        if (proefid.isEmpty())
            continue;
        ++teller;
        zet_op_positie(proefcodes, teller, proefid);
        zet_op_positie(proefdefinities, teller, trim_blanks(regel.mid(tab + 1)));
    }
    return true;
}

QString laad_proevenlijst(bool forceer, const QString& datum)
{
    const Lijstkeuze& keuze = kies_lijst(datum);
    const QString naam = keuze.naam;
    const QString volledig = keuze.volledig;
    if (volledig == geladen_proevenlijst && !forceer)
        return naam;

    const QString prive = filelookup::find_path(paden[PAD_PROTOCOLLEN], QStringLiteral("PRIVE/proevenprive.lst"));
    const Zandloper zandloper;
    proefcodes.clear();
    proefdefinities.clear();
    // The lists are emptied, so no path counts as loaded until a read succeeds.
    geladen_proevenlijst.clear();
    int32_t teller = -1;
    if (lees_proevenlijst(volledig, teller))
        geladen_proevenlijst = volledig;
    if (!prive.isEmpty() && QFileInfo(prive).isFile())
        lees_proevenlijst(prive, teller);
    return naam;
}

int32_t zoek_proefindex(const QString& proefid)
{
    if (proefid.isEmpty())
        return -1;
    const QStringView gezocht = zonder_spaties(proefid);
    const QStringList& codes = actieve_codes();
    for (qsizetype i = codes.size() - 1; i >= 0; --i)
        if (zonder_spaties(codes[i]).compare(gezocht, Qt::CaseInsensitive) == 0)
            return static_cast<int32_t>(i);
    return -1;
}

namespace {

// A test as its definition reads, with what the reading found wrong.
struct Gelezen {
    tPROEF proef;
    QString fout;
};

Gelezen lees_proef(const QString& proefid, const QString& definitie, bool gevonden)
{
    Gelezen g;
    tPROEF& proef = g.proef;
    proef.soort = QStringLiteral("D");
    proef.aantal_groep1 = 30;
    for (int n = 1; n <= 50; ++n)
        proef.gewicht[n] = QStringLiteral("1");
    if (gevonden) {
        proef.proefid = proefid;
        proef.naam = proefid;
        proef.deel2 = QStringLiteral("2023");
        proef.kenmerk = QStringLiteral("H35");
        // Fields are taken while text remains, so a closing TAB adds no empty field.
        qsizetype begin = 0;
        int nummer = 0;
        while (begin < definitie.size()) {
            qsizetype tab = definitie.indexOf(u'\t', begin);
            if (tab < 0)
                tab = definitie.size();
            pas_deel_toe(++nummer, definitie.mid(begin, tab - begin), proef, g.fout);
            begin = tab + 1;
        }
    }
    bepaal_maximum(proef, g.fout);
    return g;
}

// The tests read last. Every calculator load and every ranked entry of a dressage output reads
// its test: thousands of readings of a few definitions per output. A definition is known by its
// text, which the entry shares: while it is held the characters can neither change nor be freed,
// so the same data and size are the same definition.
struct Onthouden {
    QString proefid, definitie;
    bool gevonden = false;
    Gelezen gelezen;
};

const Gelezen& gelezen_proef(const QString& proefid, const QString& definitie, bool gevonden)
{
    constexpr size_t MAX_ONTHOUDEN = 64;
    thread_local std::vector<Onthouden> onthouden;
    const auto zelfde = [](const QString& a, const QString& b) { return a.constData() == b.constData() && a.size() == b.size(); };
    for (const Onthouden& o : onthouden)
        if (o.gevonden == gevonden && zelfde(o.proefid, proefid) && zelfde(o.definitie, definitie))
            return o.gelezen;
    if (onthouden.size() == MAX_ONTHOUDEN)
        onthouden.clear();
    onthouden.push_back({proefid, definitie, gevonden, lees_proef(proefid, definitie, gevonden)});
    return onthouden.back().gelezen;
}

} // namespace

tPROEF funPROEFVELDEN(int32_t positie)
{
    const bool gevonden = positie >= 0;
    const QString proefid = gevonden ? actieve_codes().value(positie) : QString();
    const QString definitie = gevonden ? actieve_definities().value(positie) : QString();
    const Gelezen& gelezen = gelezen_proef(proefid, definitie, gevonden);
    tPROEF proef = gelezen.proef;
    proef.proefindex = QString::number(positie);
    QString fout = gelezen.fout;
    testboodschap(QStringLiteral("codeHippodar: Sub funPROEFVELDEN"), fout);
    return proef;
}

tPROEF get_tPROEF(int16_t inr, const tROOSTERINFO& info)
{
    QString fout;
    const QString proefid = proefid_van_inschrijving(inr, info, fout);
    if (!proeven_uit_rooster)
        proevenlijst_naam = laad_proevenlijst(false, info.rdatum);
    tPROEF proef = funPROEFVELDEN(zoek_proefindex(proefid));
    proef.proefid = proefid;
    testboodschap(QStringLiteral("codeHippodar: function get_tPROEF"), fout);
    return proef;
}

QString proefid_van_regel(int16_t inr)
{
    QString fout;
    return proefid_van_inschrijving(inr, roosterinfo, fout);
}

QString proefid_volgens_klasse(const QString& tabel, const QString& discipline, const QString& klasse,
                               const QString& categorie)
{
    struct LichteVariant {
        const char16_t* discipline;
        QStringList klassen;
        const char16_t* categorieen;
    };
    static const std::vector<LichteVariant> lichte_varianten = {
        {u"D", {u"BB"_qs, u"B"_qs, u"L1"_qs, u"L2"_qs, u"M1"_qs, u"M2"_qs}, u"AB"},
        {u"D", {u"Z2"_qs}, u"ABCDE"},
        {u"AD", {u"L"_qs}, u"AB"},
        {u"AD", {u"M"_qs}, u"ABCDE"},
        {u"MD", {u"B"_qs, u"L"_qs, u"M"_qs, u"Z"_qs, u"ZZ"_qs}, u"AB"},
    };
    if (discipline != u"D" && discipline != u"AD" && discipline != u"MD")
        return {};
    const QString scheiding(QChar(7));
    QString proefid;
    for (const auto& variant : lichte_varianten) {
        if (discipline == variant.discipline && variant.klassen.contains(klasse) &&
            QString::fromUtf16(variant.categorieen).contains(categorie))
            proefid = haal_veld(klasse + QStringLiteral("-L"), tabel, scheiding);
    }
    if (proefid.isEmpty())
        proefid = haal_veld(klasse + QStringLiteral("-H"), tabel, scheiding);
    return proefid;
}

QString proefid_volgens_roosterklasse(const QString& discipline, const QString& klasse, const QString& categorie)
{
    return proefid_volgens_klasse(roosterinfo.rproeven, discipline, klasse, categorie);
}

QString alleen_cijfers(const QString& tekst)
{
    QString cijfers;
    for (const QChar c : tekst)
        if (c >= u'0' && c <= u'9')
            cijfers.append(c);
    return cijfers;
}

} // namespace codeHippodar
