#pragma once
// The pictures of the main window's quick buttons, menu items and monitor buttons. They come from the
// desktop's icon theme, else from Adwaita (the package adwaita-icon-theme), with a small badge that
// tells the start list (a list) from the result (a cup); without any theme they are drawn, so a
// button is never blank.
#include <QIcon>
#include <QString>

namespace AfrmRoostersKnopbeelden {

// The picture of a name: the menu's image keys ("bestandopenen", "uitslagexcel", "HC", ...) and
// "uitslaghtml", "uitslaguploaden", "zoeken", "rekenmachine", "combinatienummer",
// "monitorplaatsen", "monitorverwijderen". An unknown name gives a drawn tile with its initial.
QIcon afbeelding(const QString& naam);

// The same picture in grey, for a button that cannot be used.
QIcon uitgeschakeld(const QIcon& beeld);

} // namespace AfrmRoostersKnopbeelden
