#include "platform/VbColor.h"

#include <QGuiApplication>
#include <QPalette>

namespace vbcolor {

namespace {

// The palette role of a system colour's number (the low byte of &H800000nn).
QPalette::ColorRole system_role(int index)
{
    switch (index) {
    case 5: return QPalette::Base;            // window background
    case 8: return QPalette::Text;            // window text
    case 13: return QPalette::Highlight;      // selected items
    case 14: return QPalette::HighlightedText;
    case 15: return QPalette::Button;         // button face, 3-D face
    case 18: return QPalette::ButtonText;
    case 22: return QPalette::Midlight;      // 3-D light
    case 4: return QPalette::Window;          // menu bar
    case 7: return QPalette::WindowText;      // menu text
    case 24: return QPalette::ToolTipBase;
    case 23: return QPalette::ToolTipText;
    default: return QPalette::Window;
    }
}

} // namespace

QColor to_qcolor(int32_t value)
{
    const auto bits = uint32_t(value);
    if (bits & 0x80000000u) {
        const QPalette palette = QGuiApplication::palette();
        if ((bits & 0xFFu) == 17) // grey text
            return palette.color(QPalette::Disabled, QPalette::Text);
        return palette.color(system_role(int(bits & 0xFFu)));
    }
    return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
}

} // namespace vbcolor
