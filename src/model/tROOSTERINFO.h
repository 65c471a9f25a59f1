#pragma once
// The schedule header record and the key table by which the header line fills it. The same table
// tells the header-line writer which keys go back into the file.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

struct tROOSTERINFO {
    QString rid;
    QString rxpad;
    QString roms;
    QString rdatum;
    int16_t rsendstatus = 0;
    QString rsenddatetime;
    QString rkop;
    QString rvoet;
    QString rmed;
    QString rkopuitslag;
    QString rvoetuitslag;
    QString rmeduitslag;
    QString rlogo;
    QString rlogohtml;
    QString rlogohoogte;
    int16_t rlogopositie = 0;
    QString rbgcs;
    int32_t rbgcv = 0;
    QString rdag;
    QString rring;
    QString rtype;
    QString ruty;
    QString rmty;
    QString rpty;
    int16_t rtvk = 0;
    int16_t rtvko = 0;
    QString rtvkp;
    QString rvnr;
    QString rvor;
    QString rsar;
    QString rmda;
    int16_t rcom = 0;
    QString rdis;
    int16_t rbarr = 0;
    int16_t rpkmode = 0;
    QString rpkopen;
    QString rpkklas;
    int16_t rmeet = 0;
    QString rproeven;
    int16_t rp12 = 0;
    QString rkla;
    int16_t rklh = 0;
    QString rklhs;
    QString rcat;
    int16_t rpkl = 0;
    QString rpklh;
    int16_t rhcapu = 0;
    QString rhcap;
    QString rjpart;
    int16_t rmex = 0;
    int16_t rsel = 0;
    int16_t rgroen = 0;
    int16_t rkur = 0;
    int16_t rastrsk = 0;
    QString rfilter;
    int16_t rulcat = 0;
    QString rlcat;
    QString rrubi;
    int16_t runo = 0;
    int16_t runo_vorig = 0;
    int16_t rujno = 0;
    int16_t rmopp = 0;
    int16_t rpevon = 0;
    int16_t rajl = 0;
    std::array<QString, 6> rjp;   // judges 1..5
    std::array<QString, 6> rjn;
    std::array<QString, 6> rjc;
    std::array<QString, 6> rsch;
    std::array<QString, 2> rtoen; // element 1 only
    std::array<QString, 2> rtoec;
    int16_t rxqd = 0;
    int16_t rhjd = 0;
    int16_t rrtp = 0;
    int16_t rdubprijs = 0;
    int16_t rprijzen1op4 = 0;
    QString rprijzenaantal;
    std::array<QString, 16> rprijs;  // places 1..15
    std::array<QString, 16> r2prijs;
    QString ropm;
    int16_t rgig = 0;
    QString rilgb;
    int16_t rmons = 0;
    int16_t rmonu = 0;
    int16_t rwebs = 0;
    int16_t rwebu = 0;
    int16_t rimpexptype = 0;
    int16_t rdkk = 0;
    QString rlocked;
    QString rjursatexp;
    // Description texts, derived only for a working record.
    QString oms_dag;
    QString oms_methode;
    QString oms_categorieen;
    QString oms_klassen;
    QString oms_klassen_proeven;
    QString oms_proeven;
    QString oms_notatie;
    QString oms_groepen;
    QString oms_selectie;
    QString oms_impuls;
    QString oms_kur;
    QString oms_asterisk;
    QString oms_barrage;
    int16_t aantal_deelnemers = 0;
    int16_t aantal_dnr = 0;
    QString rbty;
    QString rety;
};

// How an item's value goes into its field.
enum class Roosterinfovorm {
    tekst,
    getrimd,                   // text trimmed once more
    tekst_hoofdletters_huidig, // text; upper-cased when the current record is filled
    geheel16,                  // leading number, halves to even, out of range keeps the old value
    geheel32,
};

// Which of the two parses recognises a key.
enum class Roosterinfolezing {
    werkrecord, // a working record for the description texts
    huidig,     // the header of the open schedule, filled with the grid
};

struct tROOSTERINFO_sleutel {
    QString sleutel; // lower case
    Roosterinfovorm vorm = Roosterinfovorm::tekst;
    bool in_werkrecord = true;
    bool in_huidig = true;
    bool terugschrijven = false; // the header-line writer writes it back
    // The field, by vorm: a text, element `index` of one of the text arrays (judges, the first
    // tune, prizes), or a number.
    QString tROOSTERINFO::*tekst = nullptr;
    std::array<QString, 2> tROOSTERINFO::*reeks2 = nullptr;
    std::array<QString, 6> tROOSTERINFO::*reeks6 = nullptr;
    std::array<QString, 16> tROOSTERINFO::*reeks16 = nullptr;
    int index = 0;
    int16_t tROOSTERINFO::*geheel16 = nullptr;
    int32_t tROOSTERINFO::*geheel32 = nullptr;
};

// Every key of the header line, in the record's field order.
const std::vector<tROOSTERINFO_sleutel>& roosterinfo_sleutels();

// The field of a key as the header-line writer writes it: text as stored, numbers as plain decimals.
QString roosterinfo_veldtekst(const tROOSTERINFO& info, const tROOSTERINFO_sleutel& sleutel);

// Copies the field of a key from one record to another.
void roosterinfo_veld_kopieren(tROOSTERINFO& naar, const tROOSTERINFO& van, const tROOSTERINFO_sleutel& sleutel);

// Fills the record from a header line by the key table; fields whose key the line lacks keep their
// value. Returns the values of the "dnr" items, one per entry group, in line order.
QStringList roosterinfo_uit_regel(const QString& regel, tROOSTERINFO& info, Roosterinfolezing lezing);
// The same, also handing out each group's score items (up to six; fewer where the line ends) and
// the header keys the line carries (lower case).
QStringList roosterinfo_uit_regel(const QString& regel, tROOSTERINFO& info, Roosterinfolezing lezing,
                                  std::vector<QStringList>& scoregroepen, QStringList* gelezen_sleutels = nullptr);

// The header reset that runs when the grid is cleared and before every header load.
void roosterinfo_kop_reset(tROOSTERINFO& info);
// The reset that follows it right before the open schedule's header line is parsed.
void roosterinfo_laad_reset(tROOSTERINFO& info);

// Whether a discipline code (`rdis`) is one of the dressage kinds "D", "AD" and "MD".
bool is_dressuurdiscipline(const QString& rdis);

namespace codeHippodar {

// The header of the open schedule.
extern tROOSTERINFO roosterinfo;

void reset_roosterinfo();

} // namespace codeHippodar
