/*
 * Three independent helpers. They read the shared publication settings, the header record and the
 * tab-separated entry records.
 */
#include "model/codeHippodarResultaathulpen.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarTekstrecords.h"
#include "core/codeStringbewerkingen.h"
#include "model/codeHippodarJeugdcategorie.h"
#include "model/codeHippodarRubrieknummer.h"
#include "model/codeRubrieken.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"

namespace codeHippodar {

bool toon_juryscores(const tROOSTERINFO& info)
{
    if (!publicatie_instellingen.toonjuryscoreskolomvlag)
        return false;
    // When the flag is set, rajl above 1 always shows the columns. With rajl 1, runo 2 needs rujno
    // 0 and any other runo needs rujno 1. rajl below 1 never shows them.
    if (info.rajl > 1)
        return true;
    if (info.rajl == 1)
        return info.runo == 2 ? info.rujno == 0 : info.rujno == 1;
    return false;
}

QString sorteersleutel_categorie(int32_t inr)
{
    const QString record = inr >= 0 && inr <= MAX_INSCHRIJVINGEN ? regelrecords[inr] : QString();
    const QString hoogte = codeRubrieken::springhoogte_uit_omschrijving(rubrieknummer_van_inschrijving(inr));
    const QString categorie = haal_veld(QStringLiteral("ca"), record, TAB);
    QString jeugd = QStringLiteral("9");
    // The youth part stays "9" unless the competition uses age categories and rulcat is 1.
    if (wedstrijdinfo.springenopleeftijdscategorie && roosterinfo.rulcat == 1)
        jeugd = bepaal_jeugdcategorie_index(inr);

    if (hoogte.isEmpty())
        return QStringLiteral("999Z9");
    // Heights in metres ("1.10") and in centimetres up to 90 sort without the category.
    if (conv::leading_number(hoogte) <= 90)
        return hoogte + u'Z' + jeugd;
    return hoogte + categorie + jeugd;
}

bool prestatieklasse_in_lijst(const QString& prestatieklasse, const QString& lijst)
{
    QString klasse = prestatieklasse;
    klasse.remove(u' ');
    // The list is trimmed of blanks and upper-cased; the class has its spaces removed and is
    // upper-cased.
    return codeStringbewerkingen::trim_blanks(lijst).toUpper().contains(klasse.toUpper());
}

} // namespace codeHippodar
