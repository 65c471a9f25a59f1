/*
 * Finds the classes of a rubric-based schedule that fall outside every ranking group, and words
 * the warning about them. rubriek_titels fills the group titles up to index hoogste, and their
 * classes form in_groep. The classes of rrubi's slash-separated groups that are not in that set
 * are collected in order.
 */
#include "files/codeRoosterbestandRubriekenBuitenGroepen.h"

#include "core/codeHippodar.h"
#include "model/codeRubrieken.h"
#include "model/tROOSTERINFO.h"

#include <QSet>

namespace codeRoosterbestand {

namespace {

// The classes of a group title: its comma-separated items before an optional " en " and its
// categories, compared as the ranking compares an entry's class.
QStringList rubrieken_van_titel(const QString& titel)
{
    // For example, "M1,M2 en junioren" gives M1 and M2. Items are not trimmed, so "M1, M2" yields
    // " M2" with its space.
    const qsizetype en = titel.indexOf(QStringLiteral(" en "));
    return (en < 0 ? titel : titel.left(en)).split(u',', Qt::SkipEmptyParts);
}

// The most classes named in the message; when there are more, " enzovoort" follows.
constexpr int GENOEMD = 5;

} // namespace

QStringList rubrieken_buiten_groepen()
{
    // Only singlesignin 1 is checked; any other value gives an empty list.
    if (codeHippodar::singlesignin != 1)
        return {};
    codeHippodar::Groepenlijst titels;
    int16_t hoogste = -1;
    codeRubrieken::rubriek_titels(codeHippodar::roosterinfo, titels, hoogste);
    QSet<QString> in_groep;
    for (int g = 0; g <= hoogste; ++g)
        for (const QString& rubriek : rubrieken_van_titel(titels[size_t(g)]))
            in_groep.insert(rubriek);
    QStringList buiten;
    for (const QString& groep : codeHippodar::roosterinfo.rrubi.split(u'/'))
        for (const QString& rubriek : rubrieken_van_titel(groep))
            if (!in_groep.contains(rubriek)) {
                buiten << rubriek;
                // Putting the class into the set keeps a class listed twice in rrubi from being
                // named twice.
                in_groep.insert(rubriek); // named once
            }
    return buiten;
}

QString melding_rubrieken_buiten_groepen(const QString& pad)
{
    const QStringList buiten = rubrieken_buiten_groepen();
    if (buiten.isEmpty())
        return {};
    const int aantal = int(buiten.size());
    QString genoemd = buiten.mid(0, GENOEMD).join(QStringLiteral(", "));
    if (aantal > GENOEMD)
        genoemd += QStringLiteral(" enzovoort");
    // Chooses the singular or plural wording: 1 gives "rubriek valt ... wordt", and 2 or more give
    // "rubrieken vallen ... worden".
    const bool een = aantal == 1;
    return QStringLiteral("Het rooster '") + pad + QStringLiteral("' heeft meer groepen dan de ")
           + QString::number(codeHippodar::MAX_GROEPEN + 1) + QStringLiteral(" die gerangschikt kunnen worden.\r\n")
           + QString::number(aantal) + (een ? QStringLiteral(" rubriek valt") : QStringLiteral(" rubrieken vallen"))
           + QStringLiteral(" daarbuiten en ") + (een ? QStringLiteral("wordt") : QStringLiteral("worden"))
           + QStringLiteral(" niet gerangschikt of gepubliceerd (monitor, web, Excel en afdrukken): ") + genoemd + u'.';
}

} // namespace codeRoosterbestand
