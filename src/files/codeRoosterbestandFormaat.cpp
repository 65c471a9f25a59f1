/*
 * Defines the line format of schedule files and working copies, and both reads and writes it. One
 * static table pairs each setting key with its field, an optional default and whether the working
 * copy writes it. A key index adds negative codes for the numbered and list lines. Reading first
 * resets every defaulted setting, then routes each line after the header by its key into a
 * setting, the test lists, the rubric records or the per-entry texts. Writing walks the same table
 * and the global records in a fixed order, into either a list of lines or Windows-1252 bytes.
 */
#include "files/codeRoosterbestandFormaat.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarInigegevens.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarTekstrecords.h"
#include "core/tFTPINSTELLINGEN.h"
#include "core/tOPMAAK.h"
#include "model/codeRubrieken.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QHash>
#include <algorithm>
#include <utility>

namespace codeRoosterbestand {

using namespace codeHippodar;

namespace {

using codeFTP::ftp_instellingen;
using codeOpmaak::opmaak_startlijst;
using codeOpmaak::opmaak_uitslag;

// These are the default texts for flag lines. A missing flag's default goes to the same setter as
// a value read from the file.
const QString waar = QStringLiteral("True");
const QString onwaar = QStringLiteral("False");

// `true` marks a line that is written to the working copy as well as read. `gelezen` lines are
// only read, from whichever file carries them.
Roosterbestandregel geschreven(Instellingsregel regel) { return {std::move(regel), true}; }
Roosterbestandregel gelezen(Instellingsregel regel) { return {std::move(regel), false}; }

// A line written for its value alone: reading it changes nothing.
Instellingsregel alleen_schrijven(const QString& sleutel, const QString& waarde)
{
    // The getter reads `waarde` by reference, so the string must outlive the static table; the
    // callers here pass globals. The setter discards what was read, and with no default a read
    // never resets the value.
    return {sleutel, [&waarde] { return waarde; }, [](const QString&) { return QString(); }, std::nullopt};
}

Instellingsregel zonder_standaard(Instellingsregel regel)
{
    // Without a default the setting is not reset when a read begins. A file lacking this key
    // therefore leaves the current value in place.
    regel.standaard.reset();
    return regel;
}

std::vector<Roosterbestandregel> maak_tabel()
{
    auto& p = publicatie_instellingen;
    auto& w = wedstrijdinfo;
    // These helpers only turn the key into a QString. The field reference and the default pass
    // through unchanged.
    const auto tekst = [](const char* sleutel, QString& veld, std::optional<QString> standaard = {}) {
        return tekstregel(QString::fromLatin1(sleutel), veld, std::move(standaard));
    };
    const auto vlag = [](const char* sleutel, bool& veld, std::optional<QString> standaard = {}) {
        return vlagregel(QString::fromLatin1(sleutel), veld, std::move(standaard));
    };
    const auto getal = [](const char* sleutel, int16_t& veld, std::optional<QString> standaard = {}) {
        return getalregel(QString::fromLatin1(sleutel), veld, std::move(standaard));
    };
    const QString leeg;
    const QString twintig = QStringLiteral("20");

    std::vector<Roosterbestandregel> t;
    // The working copy's keys, in the writer's order.
    t.push_back(geschreven(tekst("organisatie", organisatie)));
    t.push_back(geschreven(getal("singlesignin", singlesignin, QStringLiteral("0"))));
    t.push_back(geschreven(vlag("versieper01042022", versieper01042022)));
    t.push_back(geschreven(alleen_schrijven(QStringLiteral("versie"), versie)));
    t.push_back(geschreven(alleen_schrijven(QStringLiteral("versiefamilie"), versiefamilie)));
    t.push_back(geschreven(tekst("wedstrijdtekst", w.wedstrijdtekst, leeg)));
    t.push_back(geschreven(vlag("useextendedbarragefunctions", w.useextendedbarragefunctions, onwaar)));
    t.push_back(geschreven(vlag("usespringenprestatieklassen", w.usespringenprestatieklassen, onwaar)));
    t.push_back(geschreven(vlag("springenopleeftijdscategorie", w.springenopleeftijdscategorie, onwaar)));
    t.push_back(geschreven(vlag("springenopleeftijdscategorienew", w.springenopleeftijdscategorienew, onwaar)));
    // Competition k is named "wedstrijd", its digit (none for the first) and the field.
    const auto wedstrijdsleutel = [](int k, const char* veld) {
        // For k = 1 and "nummer" the key is "wedstrijdnummer"; for k = 3 it is "wedstrijd3nummer".
        return QStringLiteral("wedstrijd") + (k == 1 ? QString() : QString::number(k)) + QString::fromLatin1(veld);
    };
    // Competitions run from 1 to MAX_WEDSTRIJDEN inclusive, and `wedstrijden` is indexed by that
    // number.
    for (int k = 1; k <= MAX_WEDSTRIJDEN; ++k)
        t.push_back(geschreven(tekstregel(wedstrijdsleutel(k, "nummer"), wedstrijden[k].nummer)));
    t.push_back(geschreven(tekst("cbn", cbn, leeg)));
    t.push_back(geschreven(tekst("parcoursverkennen", parcoursverkennen)));
    t.push_back(geschreven(tekst("parcoursverkennentijd", parcoursverkennentijd)));
    t.push_back(geschreven(vlag("algemeen_pubdatumtijd", p.algemeen_pubdatumtijd, onwaar)));
    t.push_back(geschreven(vlag("algemeen_dubbeleregels", p.algemeen_dubbeleregels, onwaar)));
    t.push_back(geschreven(vlag("algemeen_eersteregelbold", p.algemeen_eersteregelbold, waar)));
    t.push_back(geschreven(vlag("algemeen_koprijkleuren", p.algemeen_koprijkleuren, waar)));
    t.push_back(geschreven(kleurregel(QStringLiteral("algemeen_koprijkleur"), p.algemeen_koprijkleur,
                                      QStringLiteral("14737632"))));
    t.push_back(geschreven(vlag("algemeen_tabellijnen", p.algemeen_tabellijnen, waar)));
    t.push_back(geschreven(tekst("algemeen_fontname", p.algemeen_fontname, QStringLiteral("Arial"))));
    t.push_back(geschreven(tekst("algemeen_fontsize", p.algemeen_fontsize, QStringLiteral("10"))));
    // Start lists and results get the same six layout keys, prefixed with "startlijst_" or
    // "uitslag_". Margins and logo height default to "20" and the logo to empty.
    for (auto [voorvoegsel, opmaak] : {std::pair{"startlijst_", &opmaak_startlijst}, std::pair{"uitslag_", &opmaak_uitslag}}) {
        const QString v = QString::fromLatin1(voorvoegsel);
        t.push_back(geschreven(tekstregel(v + QStringLiteral("bovenmarge"), opmaak->bovenmarge, twintig)));
        t.push_back(geschreven(tekstregel(v + QStringLiteral("ondermarge"), opmaak->ondermarge, twintig)));
        t.push_back(geschreven(tekstregel(v + QStringLiteral("linkermarge"), opmaak->linkermarge, twintig)));
        t.push_back(geschreven(tekstregel(v + QStringLiteral("rechtermarge"), opmaak->rechtermarge, twintig)));
        t.push_back(geschreven(tekstregel(v + QStringLiteral("logo"), opmaak->logo, leeg)));
        t.push_back(geschreven(tekstregel(v + QStringLiteral("logohoogte"), opmaak->logohoogte, twintig)));
    }
    // This key has no default, so a file without it leaves the value as it was.
    t.push_back(geschreven(getal("uitslag_combinatiesvlag", p.uitslag_combinatiesvlag)));
    t.push_back(geschreven(getal("html_naamgevingstartlijst", p.html_naamgevingstartlijst, QStringLiteral("0"))));
    t.push_back(geschreven(getal("html_naamgevinguitslag", p.html_naamgevinguitslag, QStringLiteral("0"))));
    t.push_back(geschreven(tekst("html_vastenaamstartlijst", p.html_vastenaamstartlijst, leeg)));
    t.push_back(geschreven(tekst("html_vastenaamuitslag", p.html_vastenaamuitslag, leeg)));
    t.push_back(geschreven(vlag("html_inlineimage", p.html_inlineimage, onwaar)));
    t.push_back(geschreven(vlag("html_alleenbodycontent", p.html_alleenbodycontent, onwaar)));
    t.push_back(geschreven(vlag("html_tabelrand", p.html_tabelrand, onwaar)));
    t.push_back(geschreven(tekst("html_startlijst_logo", p.html_startlijst_logo, leeg)));
    t.push_back(geschreven(tekst("html_startlijst_tekst", p.html_startlijst_tekst, leeg)));
    t.push_back(geschreven(tekst("html_startlijst_sjabloon", p.html_startlijst_sjabloon, leeg)));
    t.push_back(geschreven(tekst("html_startlijst_stylesheet", p.html_startlijst_stylesheet, leeg)));
    t.push_back(geschreven(tekst("html_uitslag_logo", p.html_uitslag_logo, leeg)));
    t.push_back(geschreven(tekst("html_uitslag_tekst", p.html_uitslag_tekst, leeg)));
    t.push_back(geschreven(tekst("html_uitslag_sjabloon", p.html_uitslag_sjabloon, leeg)));
    t.push_back(geschreven(tekst("html_uitslag_stylesheet", p.html_uitslag_stylesheet, leeg)));
    t.push_back(geschreven(tekst("html_uitslag_bulkrefreshrate", p.html_uitslag_bulkrefreshrate, leeg)));
    t.push_back(geschreven(tekst("html_uitslag_liverefreshrate", p.html_uitslag_liverefreshrate, leeg)));
    t.push_back(geschreven(tekst("ftp_url", ftp_instellingen.ftp_url)));
    t.push_back(geschreven(tekst("ftp_username", ftp_instellingen.ftp_username)));
    // The password lives in the keyring; the line carries the scramble of an empty one.
    t.push_back(geschreven(ftp_wachtwoordregel()));
    t.push_back(geschreven(tekst("ftp_doeldiruitslagen", ftp_instellingen.ftp_doeldiruitslagen)));
    t.push_back(geschreven(zonder_standaard(ftp_passievemodusregel())));

    // Keys that only the schedule file carries.
    t.push_back(gelezen(tekst("lic_naam", lic_naam)));
    t.push_back(gelezen(getal("hoofdstelnummerbepaling", hoofdstelnummerbepaling, QStringLiteral("0"))));
    t.push_back(gelezen(tekst("vrijveld_omschrijving1", vrijveld_omschrijving[1])));
    t.push_back(gelezen(tekst("vrijveld_omschrijving2", vrijveld_omschrijving[2])));
    t.push_back(gelezen(vlag("markeercombinatienummerlozen", markeercombinatienummerlozen, waar)));
    const QString een = QStringLiteral("1");
    const QString nul = QStringLiteral("0");
    t.push_back(gelezen(getal("veldorineeditcnr", veldorineeditcnr, een)));
    t.push_back(gelezen(getal("veldorineedithc", veldorineedithc, een)));
    t.push_back(gelezen(getal("veldorineeditrubriek", veldorineeditrubriek, een)));
    t.push_back(gelezen(getal("ringmeesterexports", ringmeesterexports, een)));
    t.push_back(gelezen(getal("ringmeestereditvolgorde", ringmeestereditvolgorde, een)));
    t.push_back(gelezen(getal("ringmeestereditnietgestart", ringmeestereditnietgestart, een)));
    t.push_back(gelezen(getal("rooster_toon_live", rooster_toon_live, nul)));
    t.push_back(gelezen(getal("rooster_toon_cnr", rooster_toon_cnr, een)));
    t.push_back(gelezen(getal("rooster_toon_pklasse", rooster_toon_pklasse, nul)));
    t.push_back(gelezen(getal("rooster_toon_land", rooster_toon_land, nul)));
    t.push_back(gelezen(getal("rooster_toon_vader", rooster_toon_vader, een)));
    t.push_back(gelezen(getal("rooster_toon_vereniging", rooster_toon_vereniging, een)));
    t.push_back(gelezen(getal("rooster_toon_kring", rooster_toon_kring, nul)));
    t.push_back(gelezen(getal("rooster_toon_categorie", rooster_toon_categorie, een)));
    t.push_back(gelezen(getal("rooster_toon_restbedrag", rooster_toon_restbedrag, een)));
    t.push_back(gelezen(tekst("wedstrijdplaats", w.wedstrijdplaats)));
    t.push_back(gelezen(tekst("wedstrijdpostcode", w.wedstrijdpostcode)));
    t.push_back(gelezen(tekst("wedstrijdland", w.wedstrijdland)));
    t.push_back(gelezen(tekst("wedstrijdverenigingnaam", w.wedstrijdverenigingnaam)));
    t.push_back(gelezen(tekst("wedstrijdverenigingnummer", w.wedstrijdverenigingnummer)));
    t.push_back(gelezen(tekst("wedstrijdverenigingurl", w.wedstrijdverenigingurl)));
    t.push_back(gelezen(vlag("wedstrijdtekstbovenstartlijsten", w.wedstrijdtekstbovenstartlijsten)));
    t.push_back(gelezen(vlag("wedstrijdtekstbovenuitslagen", w.wedstrijdtekstbovenuitslagen)));
    t.push_back(gelezen(tekst("afzendernaam", w.afzendernaam)));
    t.push_back(gelezen(tekst("afzendertelefoon", w.afzendertelefoon)));
    t.push_back(gelezen(tekst("afzenderemail", w.afzenderemail)));
    // Each competition has five more read-only keys, for example "wedstrijd2titel" or
    // "wedstrijddatumvan".
    for (int k = 1; k <= MAX_WEDSTRIJDEN; ++k) {
        tWEDSTRIJD& wk = wedstrijden[k];
        t.push_back(gelezen(tekstregel(wedstrijdsleutel(k, "nummersub"), wk.nummersub)));
        t.push_back(gelezen(tekstregel(wedstrijdsleutel(k, "titel"), wk.titel)));
        t.push_back(gelezen(tekstregel(wedstrijdsleutel(k, "omschrijving"), wk.omschrijving)));
        t.push_back(gelezen(tekstregel(wedstrijdsleutel(k, "datumvan"), wk.datumvan)));
        t.push_back(gelezen(tekstregel(wedstrijdsleutel(k, "datumtot"), wk.datumtot)));
    }
    // Logo positions for both layouts are read-only and default to "1".
    for (auto [voorvoegsel, opmaak] : {std::pair{"startlijst_", &opmaak_startlijst}, std::pair{"uitslag_", &opmaak_uitslag}})
        t.push_back(gelezen(getalregel(QString::fromLatin1(voorvoegsel) + QStringLiteral("logopositie"),
                                       opmaak->logopositie, een)));
    // The publication flags are given as member pointers, so one loop binds each key to that field
    // of `publicatie_instellingen`. None of them has a default.
    const std::pair<const char*, bool tPublicatieInstellingen::*> vlaggen[] = {
        {"hoofdstelkolomvlag", &tPublicatieInstellingen::hoofdstelkolomvlag},
        {"inschrijfkolomvlag", &tPublicatieInstellingen::inschrijfkolomvlag},
        {"combinatiekolomvlag", &tPublicatieInstellingen::combinatiekolomvlag},
        {"ruiternaamkolomvlag", &tPublicatieInstellingen::ruiternaamkolomvlag},
        {"ruiterknhsnummerkolomvlag", &tPublicatieInstellingen::ruiterknhsnummerkolomvlag},
        {"diernaamkolomvlag", &tPublicatieInstellingen::diernaamkolomvlag},
        {"diergeslachtkolomvlag", &tPublicatieInstellingen::diergeslachtkolomvlag},
        {"dierkleurkolomvlag", &tPublicatieInstellingen::dierkleurkolomvlag},
        {"dierjaarkolomvlag", &tPublicatieInstellingen::dierjaarkolomvlag},
        {"dierleeftijdkolomvlag", &tPublicatieInstellingen::dierleeftijdkolomvlag},
        {"diervaderkolomvlag", &tPublicatieInstellingen::diervaderkolomvlag},
        {"diervadermoederkolomvlag", &tPublicatieInstellingen::diervadermoederkolomvlag},
        {"diereigenaarkolomvlag", &tPublicatieInstellingen::diereigenaarkolomvlag},
        {"dierfokkerkolomvlag", &tPublicatieInstellingen::dierfokkerkolomvlag},
        {"dierstamboekkolomvlag", &tPublicatieInstellingen::dierstamboekkolomvlag},
        {"dierfeinummerkolomvlag", &tPublicatieInstellingen::dierfeinummerkolomvlag},
        {"dierchipnummerkolomvlag", &tPublicatieInstellingen::dierchipnummerkolomvlag},
        {"klassekolomvlag", &tPublicatieInstellingen::klassekolomvlag},
        {"categoriekolomvlag", &tPublicatieInstellingen::categoriekolomvlag},
        {"rubriekidkolomvlag", &tPublicatieInstellingen::rubriekidkolomvlag},
        {"factuurvoldaankolomvlag", &tPublicatieInstellingen::factuurvoldaankolomvlag},
        {"spoorbreedtekolomvlag", &tPublicatieInstellingen::spoorbreedtekolomvlag},
        {"proefnummerkolomvlag", &tPublicatieInstellingen::proefnummerkolomvlag},
        {"verenigingkolomvlag", &tPublicatieInstellingen::verenigingkolomvlag},
        {"kringkolomvlag", &tPublicatieInstellingen::kringkolomvlag},
        {"verplaatskolomvlag", &tPublicatieInstellingen::verplaatskolomvlag},
        {"woonplaatskolomvlag", &tPublicatieInstellingen::woonplaatskolomvlag},
        {"landafkortingkolomvlag", &tPublicatieInstellingen::landafkortingkolomvlag},
        {"landvoluitkolomvlag", &tPublicatieInstellingen::landvoluitkolomvlag},
        {"landvlagkolomvlag", &tPublicatieInstellingen::landvlagkolomvlag},
        {"toonjuryscoreskolomvlag", &tPublicatieInstellingen::toonjuryscoreskolomvlag},
        {"toonjuryrangordeskolomvlag", &tPublicatieInstellingen::toonjuryrangordeskolomvlag},
        {"zuiverheidkolomvlag", &tPublicatieInstellingen::zuiverheidkolomvlag},
        {"prijzengeldkolomvlag", &tPublicatieInstellingen::prijzengeldkolomvlag},
        {"aanvangstijdvermeldenvlag", &tPublicatieInstellingen::aanvangstijdvermeldenvlag},
        {"parcoursverkennenvermeldenvlag", &tPublicatieInstellingen::parcoursverkennenvermeldenvlag},
        {"juryledenvermeldenvlag", &tPublicatieInstellingen::juryledenvermeldenvlag},
        {"schrijversvermeldenvlag", &tPublicatieInstellingen::schrijversvermeldenvlag},
        {"proevenvermeldenvlag", &tPublicatieInstellingen::proevenvermeldenvlag},
        {"notitiessecretariaatvlag", &tPublicatieInstellingen::notitiessecretariaatvlag},
        {"deelnemerszonderstartkaart", &tPublicatieInstellingen::deelnemerszonderstartkaart},
        {"deelnemersmethc", &tPublicatieInstellingen::deelnemersmethc},
        {"jurykladlijst", &tPublicatieInstellingen::jurykladlijst},
    };
    for (const auto& [sleutel, veld] : vlaggen)
        t.push_back(gelezen(vlag(sleutel, p.*veld)));
    t.push_back(gelezen(tekst("papierstand", p.papierstand)));
    t.push_back(gelezen(tekst("rdatum", roosterinfo.rdatum)));
    t.push_back(gelezen(tekst("rbgcs", roosterinfo.rbgcs)));
    return t;
}

// What a key's line does: a setting of the table, or one of the numbered and list lines.
enum Soort : int { dnr = -1, dptn = -2, sptn = -3, versch = -4, rubriek = -5, rnr = -6, proef = -7, proevenlijst = -8 };

const QHash<QString, int>& sleutelindex()
{
    // The index is built once, on first use. Table keys go in first and the eight special keys
    // after, so a special key replaces a table entry of the same name. Among duplicate table keys
    // the last one wins.
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        const auto& tabel = roosterbestandregels();
        for (int i = 0; i < int(tabel.size()); ++i)
            h.insert(tabel[size_t(i)].regel.sleutel, i);
        h.insert(QStringLiteral("dnr"), dnr);
        h.insert(QStringLiteral("dptn"), dptn);
        h.insert(QStringLiteral("sptn"), sptn);
        h.insert(QStringLiteral("versch"), versch);
        h.insert(QStringLiteral("rubriek"), rubriek);
        h.insert(QStringLiteral("rnr"), rnr);
        h.insert(QStringLiteral("proef"), proef);
        h.insert(QStringLiteral("proevenlijst"), proevenlijst);
        return h;
    }();
    return index;
}

// A line must not break inside its value: it would read back as two lines.
QString als_regel(QString tekst)
{
    // Each CR and each LF becomes one space, so "a\r\nb" becomes "a  b" with two spaces. Text
    // containing neither is returned untouched.
    if (tekst.contains(u'\r') || tekst.contains(u'\n'))
        tekst.replace(u'\r', u' ').replace(u'\n', u' ');
    return tekst;
}

} // namespace

const std::vector<Roosterbestandregel>& roosterbestandregels()
{
    // The table is built once on first call and shared by the reader, the writer and the key
    // index. Its order is the writer's order.
    static const std::vector<Roosterbestandregel> tabel = maak_tabel();
    return tabel;
}

Leesverslag lees_roosterregels(QStringList regels)
{
    // Every setting with a default is reset first, so a key missing from the file takes its
    // default rather than the previous schedule's value. Settings without a default keep whatever
    // they held.
    for (const auto& r : roosterbestandregels())
        if (r.regel.standaard)
            r.regel.zet(*r.regel.standaard);
    roosterinfo_regel.clear();
    rooster_toon_inr = 0;
    rooster_proefcodes.clear();
    rooster_proefdefinities.clear();
    int proefteller = -1;

    Leesverslag verslag;
    const auto& index = sleutelindex();
    const auto& tabel = roosterbestandregels();
    for (qsizetype i = 1; i < regels.size(); ++i) {
        const QString& regel = std::as_const(regels)[i];
        const auto gevonden = index.constFind(sleutel_van_regel(regel));
        if (gevonden == index.cend())
            continue;
        const QStringView waarde = waarde_in_regel(regel);
        const int soort = *gevonden;
        if (soort >= 0) {
            // A table setting is handed the whole value as text.
            tabel[size_t(soort)].regel.zet(waarde.toString());
            continue;
        }
        if (soort == proef) {
            if (++proefteller <= 400) {
                // A proef value splits at its first tab. For example, "A1\tx\ty" gives code "A1"
                // and definition "x\ty"; with no tab the definition is empty.
                const qsizetype tab = waarde.indexOf(u'\t');
                rooster_proefcodes << (tab < 0 ? waarde : waarde.first(tab)).toString();
                rooster_proefdefinities << (tab < 0 ? QString() : waarde.sliced(tab + 1).toString());
            }
            continue;
        }
        if (soort == proevenlijst) {
            proevenlijst_naam = waarde.toString();
            continue;
        }

        // Numbered lines need a tab after the number. A line without one is ignored and not
        // counted as out of range.
        const qsizetype tab = waarde.indexOf(u'\t');
        if (tab < 0)
            continue;
        int16_t n = 0;
        // The number is the leading number of the text before the tab and must fit in int16_t;
        // otherwise `past` is false.
        const bool past = conv::to_int16(conv::leading_number(waarde.first(tab).toString()), n);
        // This moves the line out of `regels`, which is the function's own copy. `regel` and
        // `waarde` are not used after it; only `gegevens` and `n` are.
        const QString gegevens = gegevens_uit_regel(regels[i], waarde, tab);
        switch (soort) {
        // A rubric or rnr line whose number does not fit is dropped without being counted.
        case rubriek:
            if (past)
                codeRubrieken::create_rubric_record(gegevens, n);
            break;
        case rnr:
            if (past) {
                roosternummer = n;
                roosterinfo_regel = gegevens;
            }
            break;
        default: {
            // Entry numbers 0 to MAX_INSCHRIJVINGEN are stored, while the writer writes from 1. A
            // bad or out-of-range number is counted in `buiten_bereik` and the line is dropped.
            if (!past || n < 0 || n > MAX_INSCHRIJVINGEN) {
                ++verslag.buiten_bereik;
                break;
            }
            // dnr, dptn, sptn and versch lines fill the four per-entry tables at index n. A
            // repeated number overwrites the earlier line.
            PerInschrijving& tabel_n = soort == dnr ? regelrecords
                                       : soort == dptn ? juryscoresregels
                                       : soort == sptn ? scoresregels
                                                       : restbedragen;
            tabel_n[size_t(n)] = gegevens;
        }
        }
    }
    // This is true when at least one proef line was seen, including any past the 401 that are
    // kept.
    proeven_uit_rooster = proefteller != -1;
    return verslag;
}

// Returns the part of `waarde` after its tab by moving `regel` and cutting both ends, which leaves
// `regel` moved-from; `waarde` must be a view into `regel`. Example: regel "dnr:12\tabc", with
// waarde "12\tabc" at offset 4 and tab 2, gives begin 7, einde 10 and the result "abc".
QString gegevens_uit_regel(QString& regel, QStringView waarde, qsizetype tab)
{
    const qsizetype begin = waarde.data() - regel.constData() + tab + 1;
    const qsizetype einde = waarde.data() - regel.constData() + waarde.size();
    QString gegevens = std::move(regel);
    gegevens.truncate(einde);
    gegevens.remove(0, begin);
    return gegevens;
}

namespace {

// The working copy's lines in their order, each handed to `regel` in parts that join to the line.
template <typename Regel> void werkkopie_doorlopen(Regel&& regel)
{
    // The header line goes first; lees_roosterbestand compares a file's first line against it.
    regel({eerste_regel});
    // Only working-copy settings are written, each as "key:value" with no space.
    for (const auto& r : roosterbestandregels())
        if (r.in_werkkopie)
            regel({r.regel.sleutel, u":", r.regel.waarde()});

    // Each column width is followed by a tab, so widths 900 and 1200 give "kbw:900\t1200\t". "kbw"
    // has no entry in the key index, so lees_roosterregels skips this line.
    QString breedtes = QStringLiteral("kbw:");
    const FlexGrid& grid = grdRooster();
    for (int kolom = 0; kolom < grid.Cols(); ++kolom)
        breedtes += QString::number(grid.ColWidth(kolom)) + u'\t';
    regel({breedtes});

    // Rubrics 1 to MAX_RUBRIEKEN are written when their id is non-empty, each as its number, a tab
    // and its rubric line.
    for (int16_t i = 1; i <= codeRubrieken::MAX_RUBRIEKEN; ++i)
        if (!codeRubrieken::rubrieken[size_t(i)].id.isEmpty())
            regel({u"rubriek:", QString::number(i), u"\t", codeRubrieken::maak_rubriekregel(i)});

    // An entry is written only when its dnr text is non-empty. Then all four lines go out, even
    // empty ones, and each reads back into its own table.
    for (int i = 1; i <= MAX_INSCHRIJVINGEN; ++i) {
        const size_t n = size_t(i);
        if (regelrecords[n].isEmpty())
            continue;
        const QString nummer = QString::number(i) + u'\t';
        regel({u"dnr:", nummer, regelrecords[n]});
        regel({u"dptn:", nummer, juryscoresregels[n]});
        regel({u"sptn:", nummer, scoresregels[n]});
        regel({u"versch:", nummer, restbedragen[n]});
    }
    // The rnr line carries `roosternummer` and is written only when there is a schedule info line.
    if (!roosterinfo_regel.isEmpty())
        regel({u"rnr:", QString::number(roosternummer), u"\t", roosterinfo_regel});
}

using Regeldelen = std::initializer_list<QStringView>;

} // namespace

QStringList werkkopie_regels()
{
    QStringList regels;
    // This reserves room for the fixed lines plus four lines per entry.
    regels.reserve(64 + 4 * MAX_INSCHRIJVINGEN);
    werkkopie_doorlopen([&regels](Regeldelen delen) {
        QString regel;
        for (QStringView deel : delen)
            regel += deel;
        // Line breaks inside a value become spaces here.
        regels << als_regel(regel);
    });
    return regels;
}

QByteArray werkkopie_bytes()
{
    // Encoded part by part, without a text of each line first: a save writes some 16,000 lines.
    QByteArray bytes;
    // One MiB is reserved up front; the array still grows past it when needed.
    bytes.reserve(1024 * 1024);
    werkkopie_doorlopen([&bytes](Regeldelen delen) {
        for (QStringView deel : delen)
            textfile::append_windows1252(bytes, deel, true);
        bytes.append("\r\n", 2);
    });
    return bytes;
}

Roosterbestandinhoud lees_roosterbestand(const QString& pad)
{
    Roosterbestandinhoud inhoud;
    QFile bestand(pad);
    // An open or read failure stores the error text in `fout` and returns with `regels` empty and
    // `toestand` as constructed.
    if (!bestand.open(QIODevice::ReadOnly)) {
        inhoud.fout = bestand.errorString();
        return inhoud;
    }
    const QByteArray bytes = bestand.readAll();
    if (bestand.error() != QFileDevice::NoError) {
        inhoud.fout = bestand.errorString();
        return inhoud;
    }
    inhoud.regels = textfile::decode_lines(bytes);
    // An empty file or a wrong first line means it is not a schedule file. A correct first line
    // without a final LF means the last line was cut off. Only a file with the right header that
    // ends in LF is `goed`.
    if (inhoud.regels.isEmpty() || inhoud.regels.front() != eerste_regel)
        inhoud.toestand = Bestandstoestand::geen_roosterbestand;
    else if (!bytes.endsWith('\n'))
        inhoud.toestand = Bestandstoestand::afgebroken;
    else
        inhoud.toestand = Bestandstoestand::goed;

    // Accented letters written as UTF-8 read as two odd characters each; the bytes stay as they are.
    inhoud.utf8 = textfile::holds_utf8(bytes);
    return inhoud;
}

QString bestandsmelding(const QString& pad, const Roosterbestandinhoud& inhoud)
{
    // A good file gives empty text. Otherwise the message is the quoted path plus the reason, and
    // `onleesbaar` appends the stored error text.
    const QString bestand = QStringLiteral("Het bestand '") + pad + QStringLiteral("' ");
    switch (inhoud.toestand) {
    case Bestandstoestand::goed:
        return {};
    case Bestandstoestand::onleesbaar:
        return bestand + QStringLiteral("kan niet worden gelezen: ") + inhoud.fout;
    case Bestandstoestand::geen_roosterbestand:
        return bestand + QStringLiteral("is geen roosterbestand: de eerste regel is niet \"") + eerste_regel
               + QStringLiteral("\".");
    case Bestandstoestand::afgebroken:
        return bestand + QStringLiteral("is niet volledig: de laatste regel is afgebroken.");
    }
    // This is reached only for a value outside the enum's four states.
    return {};
}

} // namespace codeRoosterbestand
