/*
 * Lists font families for the printer, from the installed test function when one is set, otherwise
 * from QFontDatabase.
 */
#include "platform/PrinterFonts.h"

#include <QFontDatabase>

namespace printerfonts {
namespace {
std::function<std::optional<QStringList>()> testfonts;
}

std::optional<QStringList> font_names()
{
    if (testfonts)
        return testfonts();
    return QFontDatabase::families();
}

void set_for_test(std::function<std::optional<QStringList>()> fonts) { testfonts = std::move(fonts); }

} // namespace printerfonts
