#pragma once
// Texts that a window cuts off: every visible label and button of the window whose text, in the
// widget's own font, is wider than the room the widget gives it (QFontMetrics::horizontalAdvance
// against the width). A wrapping label is checked on its height instead.
#include "platform/ui/TwipsPlaatsing.h"

#include <QApplication>
#include <QFont>
#include <QString>
#include <QStringList>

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

// One line per cut text: the widget's objectName (or class), its text and the pixels it needs and has.
QStringList afgekapte_teksten(const QWidget& venster);
