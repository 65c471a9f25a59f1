/*
 * Implements the Printer object. Drawing goes to a PrintDevice, which set_device supplies or which
 * is created on first use for the default printer in draw mode. CurrentX and CurrentY track the
 * pen, and pagina counts pages. Text widths are cached per font in breedtes; set_device clears
 * them because they belong to a device. EndDoc and KillDoc return position and page count to the
 * start of a document.
 */
#include "platform/Printer.h"

#include "platform/QtPrintDevice.h"

#include <algorithm>
#include <iterator>

Printer::Printer() = default;
Printer::~Printer() = default;

// A new device starts with an empty width cache, the pen at 0,0, page 1, and fout cleared.
void Printer::set_device(std::unique_ptr<PrintDevice> device)
{
    apparaat = std::move(device);
    breedtes.clear();
    start_document();
    fout = false;
}

PrintDevice& Printer::device()
{
    if (!apparaat)
        apparaat = std::make_unique<QtPrintDevice>(QtPrintDevice::default_printer(), QtPrintDevice::Mode::Draw);
    return *apparaat;
}

void Printer::start_document()
{
    CurrentX = 0;
    CurrentY = 0;
    pagina = 1;
}

PrinterFont Printer::font() const
{
    return PrinterFont{FontName, FontSize, FontBold, FontItalic, FontUnderline};
}

double Printer::ScaleWidth() { return device().printable_width(); }
double Printer::ScaleHeight() { return device().printable_height(); }
double Printer::TextWidth(const QString& text) { return breedte(text, font()); }

// breedtes pairs each font with a table of widths per text, and the font is found by comparing all
// five fields. Each text is measured on the device only once per font.
double Printer::breedte(const QString& text, const PrinterFont& f)
{
    const auto zelfde = [&](const PrinterFont& g) {
        return g.size == f.size && g.bold == f.bold && g.italic == f.italic && g.underline == f.underline && g.name == f.name;
    };
    auto lijst = std::find_if(breedtes.begin(), breedtes.end(), [&](const auto& paar) { return zelfde(paar.first); });
    if (lijst == breedtes.end()) {
        breedtes.emplace_back(f, QHash<QString, double>());
        lijst = std::prev(breedtes.end());
    }
    auto gevonden = lijst->second.constFind(text);
    if (gevonden == lijst->second.constEnd())
        gevonden = lijst->second.insert(text, device().text_width(text, f));
    return *gevonden;
}
double Printer::TextHeight() { return device().text_height(font()); }

// Empty text draws nothing. With line_end the pen goes back to x 0 and down one text height;
// otherwise it moves right by the text's width, so the next Print continues on the same line.
void Printer::Print(const QString& text, bool line_end)
{
    const PrinterFont f = font();
    if (!text.isEmpty())
        check(device().draw_text(CurrentX, CurrentY, text, f, ForeColor));
    if (line_end) {
        CurrentX = 0;
        CurrentY += device().text_height(f);
    } else {
        CurrentX += breedte(text, f);
    }
}

void Printer::Line(double x1, double y1, double x2, double y2)
{
    check(device().draw_line(x1, y1, x2, y2, ForeColor, DrawWidth));
    CurrentX = x2;
    CurrentY = y2;
}

// The outline is drawn as four lines around the rectangle. Either way the pen ends at x2,y2.
void Printer::Box(double x1, double y1, double x2, double y2, bool filled)
{
    if (filled) {
        check(device().fill_rectangle(x1, y1, x2, y2, ForeColor));
    } else {
        check(device().draw_line(x1, y1, x2, y1, ForeColor, DrawWidth));
        check(device().draw_line(x2, y1, x2, y2, ForeColor, DrawWidth));
        check(device().draw_line(x2, y2, x1, y2, ForeColor, DrawWidth));
        check(device().draw_line(x1, y2, x1, y1, ForeColor, DrawWidth));
    }
    CurrentX = x2;
    CurrentY = y2;
}

void Printer::PaintPicture(const QImage& picture, double x, double y, double width, double height)
{
    check(device().draw_picture(picture, x, y, width, height));
}

void Printer::NewPage()
{
    check(device().new_page());
    ++pagina;
    CurrentX = 0;
    CurrentY = 0;
}

void Printer::EndDoc()
{
    check(device().end_doc());
    start_document();
}

void Printer::KillDoc()
{
    device().kill_doc();
    start_document();
}

// A function-local static: every caller gets the same Printer, created on first use.
Printer& printer()
{
    static Printer het_printer;
    return het_printer;
}
