#pragma once
// Texts that a window cuts off: every visible label, button and frame title of the window whose
// text, in the widget's own font, is wider than the room the widget gives it
// (QFontMetrics::horizontalAdvance against the width). A wrapping label is checked on its height
// instead, one of several lines on its height too. A label shortened to "…" counts as cut off
// unless its tooltip holds the whole text.
#include "platform/ui/TwipsPlaatsing.h"

#include <QApplication>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QTest>
#include <string>
#include <utility>

class QWidget;

// The program's form font while it lives (the test program starts on Qt's default font).
class MetOntwerpfont {
public:
    MetOntwerpfont() { twips::zet_ontwerpfont(); }
    ~MetOntwerpfont()
    {
        QApplication::setFont(oud);
        QFont::removeSubstitutions(QStringLiteral("MS Sans Serif"));
    }
    MetOntwerpfont(const MetOntwerpfont&) = delete;
    MetOntwerpfont& operator=(const MetOntwerpfont&) = delete;

private:
    const QFont oud = QApplication::font();
};

// Names and numbers as long as a show's data makes them, to open the windows with.
namespace langste {
inline const QString ruiter = QStringLiteral("Frédérique van den Brüggemann");
inline const QString paard = QStringLiteral("Wêreldster van de Hooge Veldhoeve");
inline const QString vereniging = QStringLiteral("LR en PC De Vechtruiters");
inline const QStringList juryposities{QStringLiteral("C"), QStringLiteral("E"), QStringLiteral("H"), QStringLiteral("M"),
                                      QStringLiteral("B")};
inline const QStringList juryleden{QStringLiteral("mw. A.M. van Dijk-Hoogeveen"), QStringLiteral("dhr. J.P.M. van der Heijden"),
                                   QStringLiteral("mw. É. Brüggemann-Öztürk"), QStringLiteral("dhr. W.F. ter Borgh-Smulders"),
                                   QStringLiteral("mw. C.J.M. Koppelaar-de Wit")};
} // namespace langste

// One line per cut text: the widget's objectName (or class), its text and the pixels it needs and has.
QStringList afgekapte_teksten(const QWidget& venster);

// A window made from args in the program's form font and shown: its cut texts, one a line.
template <class Venster, class... A>
std::string afgekapt_getoond(A&&... args)
{
    const MetOntwerpfont ontwerpfont;
    Venster venster(std::forward<A>(args)...);
    venster.show();
    if (!QTest::qWaitForWindowExposed(&venster))
        return "window not shown";
    return afgekapte_teksten(venster).join(u'\n').toStdString();
}
