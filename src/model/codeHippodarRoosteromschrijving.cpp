/*
 * haal_roosterinfo loads the header line into the record through roosterinfo_uit_regel and counts
 * the entry numbers. It then fills defaults and builds every descriptive oms_* text. The class and
 * test text comes from one of two places. With singlesignin 1 it is built from the rrubi list and
 * the class records. Otherwise it comes from rkla, split on '*', with the tests looked up in
 * rproeven. Either builder collects test ids in a Proeflijst, which proefnamen then turns into
 * test names.
 */
#include "model/codeHippodarRoosteromschrijving.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarDatums.h"
#include "core/codeHippodarDisciplines.h"
#include "core/codeHippodarMethodeteksten.h"
#include "core/codeHippodarTekstrecords.h"
#include "core/codeStringbewerkingen.h"
#include "model/codeHippodarGroepsindelingen.h"
#include "model/codeHippodarRubriekkoppen.h"
#include "model/codeRubrieken.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"

#include <QStringList>

namespace codeHippodar {
namespace {

// Character 7 separates the items of rproeven.
const QChar chr7(7);

void normaliseer_proeven(QString& proeven)
{
    const QString dubbel = QString(chr7) + chr7;
    qsizetype lengte = -1;
    // Repeats until a pass leaves the length unchanged. Example: "\a\aA\a\a\aB\a" becomes
    // "\aA\a\aB\a", then "A\a\aB", then "A\aB".
    while (lengte != proeven.size()) {
        lengte = proeven.size();
        proeven.replace(dubbel, QString(chr7));
        if (proeven.endsWith(chr7))
            proeven.chop(1);
        if (proeven.startsWith(chr7))
            proeven.remove(0, 1);
    }
}

// The test ids in order of first appearance, compared without regard to case.
class Proeflijst {
public:
    void voeg_toe(const QString& id)
    {
        for (const QString& bekend : ids_)
            if (bekend.compare(id, Qt::CaseInsensitive) == 0)
                return;
        ids_ << id;
    }
    const QStringList& ids() const { return ids_; }

private:
    QStringList ids_;
};

// Drops the ", " that leads the first item.
QString zonder_eerste_twee(const QString& tekst) { return tekst.size() >= 2 ? tekst.mid(2) : tekst; }

QString klassen_proeven_rubrieken(const tROOSTERINFO& info, Proeflijst& proeven)
{
    QString tekst;
    QString lijst = info.rrubi;
    lijst.remove(u' ').remove(u'/');
    for (const QString& deel : lijst.split(u',')) {
        const int16_t nummer = conv::text_to_int16(deel);
        if (nummer < 1 || nummer > codeRubrieken::MAX_RUBRIEKEN)
            continue;
        const tRUBRIEK& rubriek = codeRubrieken::rubrieken[nummer];
        const QString discode = rubriek.discode.toUpper();
        // Only classes whose discode reads D, AD or MD, in any case, are described.
        if (discode != u"D" && discode != u"AD" && discode != u"MD")
            continue;
        // Example: klasse "L1", cat "A" and pid "3" give ", klasse L1 Cat. A proef 3".
        tekst += QStringLiteral(", klasse ") + rubriek.klasse + QStringLiteral(" Cat. ") + rubriek.cat;
        if (!rubriek.pid.isEmpty()) {
            tekst += QStringLiteral(" proef ") + rubriek.pid;
            proeven.voeg_toe(rubriek.pid);
        }
    }
    return tekst;
}

QString klassen_proeven_klassen(const tROOSTERINFO& info, Proeflijst& proeven)
{
    QString tekst;
    for (const QString& deel : info.rkla.split(u'*')) {
        const QString klasse = codeStringbewerkingen::trim_blanks(deel).toUpper();
        if (klasse.isEmpty())
            continue;
        tekst += QStringLiteral(", klasse ") + klasse;
        // The tests are looked up in rproeven under the class name plus "-L" or "-H".
        const QString laag = haal_veld(klasse + QStringLiteral("-L"), info.rproeven, QString(chr7));
        const QString hoog = haal_veld(klasse + QStringLiteral("-H"), info.rproeven, QString(chr7));
        const bool z2 = klasse == u"Z2";
        if (!laag.isEmpty()) {
            proeven.voeg_toe(laag);
            // Example: class "M" with low test "12" and high test "13" gives ", klasse M cat.AB
            // proef 12 cat.CDEP proef 13". Z2 uses cat.ABCDE and cat.P instead. Only a high test
            // gives " proef 13".
            tekst += (z2 ? QStringLiteral(" cat.ABCDE proef ") : QStringLiteral(" cat.AB proef ")) + laag;
            if (!hoog.isEmpty()) {
                proeven.voeg_toe(hoog);
                tekst += (z2 ? QStringLiteral(" cat.P proef ") : QStringLiteral(" cat.CDEP proef ")) + hoog;
            }
        } else if (!hoog.isEmpty()) {
            proeven.voeg_toe(hoog);
            tekst += QStringLiteral(" proef ") + hoog;
        }
    }
    return tekst;
}

QString proefnamen(const Proeflijst& proeven)
{
    QString tekst;
    for (const QString& id : proeven.ids()) {
        const int32_t index = zoek_proefindex(id);
        // Ids that are not found, or whose test has no name, are left out.
        if (index < 0)
            continue;
        const tPROEF proef = funPROEFVELDEN(index);
        if (!proef.naam.isEmpty())
            tekst += QStringLiteral(", ") + id + u' ' + proef.naam;
    }
    return zonder_eerste_twee(tekst);
}

QString sterlijst_als_tekst(QString lijst)
{
    // Example: "*L**M*" becomes "*L*M*", then "L*M", then "L, M".
    lijst.replace(QStringLiteral("**"), QStringLiteral("*"));
    if (lijst.startsWith(u'*'))
        lijst.remove(0, 1);
    if (lijst.endsWith(u'*'))
        lijst.chop(1);
    return lijst.replace(u'*', QStringLiteral(", "));
}

// The text of a filter setting 0..2; any other value leaves the text as it was.
void filtertekst(QString& tekst, int16_t waarde, const char16_t* wel, const char16_t* niet)
{
    if (waarde == 0)
        tekst = QStringLiteral("alle deelnemers");
    else if (waarde == 1)
        tekst = QString::fromUtf16(wel);
    else if (waarde == 2)
        tekst = QString::fromUtf16(niet);
}

} // namespace

void haal_roosterinfo(tROOSTERINFO& info)
{
    const QString regel = roosterinfo_regel;
    // Both counters are reset first. Every entry number read counts toward aantal_dnr, but only a
    // numeric one above 0 counts as a participant. Example: "12", "0", "x" gives 3 and 1.
    info.aantal_deelnemers = 0;
    info.aantal_dnr = 0;
    for (const QString& inr : roosterinfo_uit_regel(regel, info, Roosterinfolezing::werkrecord)) {
        ++info.aantal_dnr;
        if (conv::is_number(inr) && conv::leading_number(inr) > 0)
            ++info.aantal_deelnemers;
    }

    // Defaults: an empty rdis is derived from rcom, rajl is raised to at least 1, and an empty
    // rdag becomes "7".
    if (info.rdis.isEmpty())
        info.rdis = discipline_van_ringtype(info.rcom);
    if (info.rajl < 1)
        info.rajl = 1;
    normaliseer_proeven(info.rproeven);
    // In single sign-in mode the day is recomputed from rdatum before the empty-day default
    // applies.
    if (singlesignin == 1)
        info.rdag = weekdag_index(info.rdatum);
    if (info.rdag.isEmpty())
        info.rdag = QStringLiteral("7");
    info.oms_dag = dagnaam(conv::text_to_int16(info.rdag));
    info.oms_methode = competitie_omschrijving(info.rcom, info.rmopp, info.rjpart);
    info.oms_notatie = notatie_naam(info.runo);
    info.oms_groepen = bepaal_groepen(info);
    info.oms_barrage = barrage_regel_tekst(info.rcom, info.rmex);

    Proeflijst proeven;
    // Whichever builder runs fills proeven, and that list must be complete before proefnamen reads
    // it below.
    info.oms_klassen_proeven = zonder_eerste_twee(singlesignin == 1 ? klassen_proeven_rubrieken(info, proeven)
                                                                    : klassen_proeven_klassen(info, proeven));
    info.oms_proeven = proefnamen(proeven);

    // In single sign-in mode, rkla and rcat are replaced by the values derived from rrubi before
    // they are turned into text.
    if (singlesignin == 1) {
        info.rkla = klassen_van_rubrieken(info.rrubi);
        info.rcat = categorieen_van_rubrieken(info.rrubi);
    }
    info.oms_klassen = sterlijst_als_tekst(info.rkla);
    info.oms_categorieen = sterlijst_als_tekst(info.rcat);

    // A setting outside 0..2 leaves the previous oms_* text in place.
    filtertekst(info.oms_selectie, info.rsel, u"alleen selectie", u"alleen niet-selectie");
    filtertekst(info.oms_impuls, info.rgroen, u"alleen impuls", u"alleen niet-impuls");
    filtertekst(info.oms_kur, info.rkur, u"alleen kür", u"alleen niet-kür");
    filtertekst(info.oms_asterisk, info.rastrsk, u"alleen asterisk", u"alleen niet-asterisk");
}

} // namespace codeHippodar
