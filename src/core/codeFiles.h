#pragma once
// The file-open and colour dialogs, the path-splitting helpers and the mark of a file-name box
// whose file is missing.
#include <QColor>
#include <QString>
#include <cstdint>

class QWidget;

namespace codeFiles {

// The open-file dialog. It shows the current file, or the fallback name when that is empty, and
// opens in the initial folder, or where the shown name lies when that is a path. The filter is
// "description|pattern" pairs joined by "|". Returns the chosen file's full path, or the current
// file unchanged on Cancel.
QString kies_bestand(QWidget* eigenaar, const QString& titel, const QString& huidig_bestand,
                     const QString& terugvalnaam, const QString& beginmap, const QString& filter);

// The colour dialog "Kies een kleur" starting on `kleur`; custom colours are offered when allowed.
// True with the chosen colour in `kleur`, or False with `kleur` unchanged on Cancel.
bool kies_kleur(int32_t& kleur, bool eigen_kleuren);

// A path cut after its last separator: the folder with that separator, and the name after it; an
// empty folder and the whole path when it has none. The separators of the path helpers are "/",
// "\" and ":"; where a ":" belongs to the name, callers give "/" and "\" alone.
struct Paddelen {
    QString map;
    QString naam;
};
Paddelen deel_pad(const QString& pad, QStringView scheidingstekens = u"/\\:");

// The part after the last "/", "\" or ":" of the trimmed path (the whole of it when there is none).
QString bestandsnaam_uit_pad(const QString& pad);
// The part before the last "/", "\" or ":", closed with "/"; "/" when there is nothing before it,
// empty for an empty path.
QString map_uit_pad(const QString& pad);
// The folder up to and including the last separator, closed with "/", and the file name after it;
// both empty for an empty path.
void splits_pad(const QString& pad, QString& map, QString& bestandsnaam);

// The background of a box holding a file name: the normal background of a text box, or light red
// when the name is of a file that does not exist.
QColor kleur_bestandsveld(const QString& naam);

} // namespace codeFiles
