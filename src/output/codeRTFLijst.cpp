/*
 * Builds pieces of the printed lists in rich text: the cells of the participant columns, the
 * heading text and a second row of cells under a participant.
 */
#include "output/codeRTFLijst.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarParcoursverkennen.h"
#include "core/codeHippodarVertaal.h"
#include "core/codeStringbewerkingen.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "output/Deelnemerkolommen.h"
#include "output/codeRTFHtml.h"
#include "output/codeRTFPagina.h"

namespace codeRTF {

using codeAfdrukkolommen::Kolom;
using codeStringbewerkingen::trim_blanks;

std::vector<Lijstcel> deelnemercellen(bool met_rugnummer)
{
    std::vector<Lijstcel> cellen;
    cellen.reserve(48);
    for (const Kolom kolom : Deelnemerkolommen::aan(met_rugnummer))
        cellen.push_back({kolom});
    return cellen;
}

QString lijstkop(const QString& titel)
{
    using namespace codeHippodar;
    const auto& info = roosterinfo;
    const QChar BEL7(BEL);
    // Lines are separated by BEL, and the title is followed by two, which leaves an empty line
    // before the ring line. Example: title "Startlijst", type "Klasse " and ring "A" give
    // "Startlijst", BEL, BEL, "Klasse A".
    QString kop = titel + BEL7;
    if (!info.rring.isEmpty())
        kop += BEL7 + trim_blanks(info.rtype) + u' ' + info.rring;
    // Date and start time appear only when the publication setting is on, and each is left out
    // when empty.
    if (publicatie_instellingen.aanvangstijdvermeldenvlag) {
        const QString datum = datum_of_wedstrijddatum(info.rdatum);
        if (!datum.isEmpty())
            kop += BEL7 + vertaal(QStringLiteral("Datum")) + QStringLiteral(": ") + datum;
        const QString aanvang = trim_blanks(info.rbty + parcoursverkennen_tekst(info.rcom));
        if (!aanvang.isEmpty())
            kop += BEL7 + vertaal(QStringLiteral("Aanvang")) + QStringLiteral(": ") + aanvang;
    }
    return kop;
}

QString tweede_regel(const std::vector<Lijstcel>& cellen, const QString& ruiter, const QString& paard, bool blanco,
                     const std::function<QString(int)>& jury)
{
    QString rij;
    // One cell per column, in the columns' order: rider and horse are left-aligned, jury columns
    // come from the callback with the cell's k, and every other column stays empty.
    for (const Lijstcel& c : cellen) {
        if (c.soort == Kolom::Ruiter)
            rtf_celtekst(rij, RTF_LINKS + ruiter, blanco);
        else if (c.soort == Kolom::Paard)
            rtf_celtekst(rij, RTF_LINKS + paard, blanco);
        else if (c.soort == Kolom::Jury)
            rtf_celtekst(rij, jury(c.k), blanco);
        else
            rtf_celtekst(rij, QString(), blanco);
    }
    return rij;
}

} // namespace codeRTF
