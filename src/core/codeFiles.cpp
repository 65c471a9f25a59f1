/*
 * Wraps the platform's file and colour dialogs so that Cancel gives back the value unchanged, and
 * splits paths at the last of a set of separator characters; the path helpers trim blanks first
 * and close folders with "/".
 */
#include "core/codeFiles.h"

#include "core/codeStringbewerkingen.h"
#include "core/codeSystemFSO.h"
#include "platform/Ui.h"

#include <QGuiApplication>
#include <QPalette>

namespace codeFiles {
namespace {

using codeStringbewerkingen::trim_blanks;

QString afgesloten(const QString& map) { return map.endsWith(u'/') ? map : map + u'/'; }

} // namespace

Paddelen deel_pad(const QString& pad, QStringView scheidingstekens)
{
    qsizetype na = pad.size();
    // Walks back to just after the last separator: "C:\a\b.txt" gives folder "C:\a\" and name
    // "b.txt".
    while (na > 0 && !scheidingstekens.contains(pad[na - 1]))
        --na;
    return {pad.left(na), pad.mid(na)};
}

QString kies_bestand(QWidget* eigenaar, const QString& titel, const QString& huidig_bestand,
                     const QString& terugvalnaam, const QString& beginmap, const QString& filter)
{
    const QString naam = huidig_bestand.isEmpty() ? terugvalnaam : huidig_bestand;
    // A name that is a path opens the dialog where that file lies.
    const bool is_pad = naam.contains(u'/') || naam.contains(u'\\') || naam.contains(u':');
    const auto gekozen = Ui::instance().open_file(eigenaar, titel, naam, is_pad ? naam : beginmap, filter);
    // Cancel returns the current file, even when the dialog showed the fallback name.
    return gekozen ? *gekozen : huidig_bestand;
}

bool kies_kleur(int32_t& kleur, bool eigen_kleuren)
{
    const auto gekozen = Ui::instance().choose_colour(QStringLiteral("Kies een kleur"), kleur, eigen_kleuren);
    if (!gekozen)
        return false;
    kleur = *gekozen;
    return true;
}

QString bestandsnaam_uit_pad(const QString& pad)
{
    return deel_pad(trim_blanks(pad)).naam;
}

QString map_uit_pad(const QString& pad)
{
    const QString p = trim_blanks(pad);
    if (p.isEmpty())
        return {};
    const QString map = deel_pad(p).map;
    // The closing separator is swapped for "/": "C:\a\b.txt" gives "C:\a/", and "b.txt" gives "/".
    return afgesloten(map.isEmpty() ? map : map.chopped(1));
}

void splits_pad(const QString& pad, QString& map, QString& bestandsnaam)
{
    const QString p = trim_blanks(pad);
    if (p.isEmpty()) {
        map.clear();
        bestandsnaam.clear();
        return;
    }
    const Paddelen delen = deel_pad(p);
    bestandsnaam = delen.naam;
    map = afgesloten(delen.map);
}

QColor kleur_bestandsveld(const QString& naam)
{
    const QString bestand = trim_blanks(naam);
    // An empty name keeps the normal background; only a named file that is missing turns light
    // red.
    if (!bestand.isEmpty() && !codeSystemFSO::fso_bestand_bestaat(bestand))
        return QColor(255, 160, 160);
    return QGuiApplication::palette().color(QPalette::Base);
}

} // namespace codeFiles
