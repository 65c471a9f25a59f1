/*
 * Draws a print run's operations on a QPrinter through one QPainter, converting twips to device
 * pixels with the printer's resolution. The painter starts only when the first drawing operation
 * or page break arrives. For a PDF printer with a file name, that start points the printer at a
 * ".part" file. pdf_afronden later renames that file over the destination or removes it, and
 * restores the printer's file name. In counting mode every drawing call returns true at once,
 * while measurements still come from the printer.
 */
#include "platform/QtPrintDevice.h"

#include <QFile>
#include <QFontMetricsF>

#include <cstdio>
#include <utility>

namespace {
constexpr double TWIPS_PER_INCH = 1440.0;

QString tijdelijk_pdf(const QString& bestemming) { return bestemming + QStringLiteral(".part"); }
} // namespace

QtPrintDevice::QtPrintDevice(std::shared_ptr<QPrinter> printer, Mode mode)
    : doel(std::move(printer))
    , modus(mode)
{
}

QtPrintDevice::~QtPrintDevice()
{
    // A document still open here was neither ended nor killed. It is closed, and a PDF written
    // beside its place is deleted, so the destination is left untouched.
    if (painter.isActive()) {
        painter.end();
        pdf_afronden(false);
    }
}

std::shared_ptr<QPrinter> QtPrintDevice::default_printer()
{
    return std::make_shared<QPrinter>(QPrinter::HighResolution);
}

std::shared_ptr<QPrinter> QtPrintDevice::pdf_printer(const QString& path)
{
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    return printer;
}

// 1440 twips make an inch: at 600 dpi, 600 pixels give 1440 twips and 720 twips give 300 pixels.
double QtPrintDevice::to_twips(double pixels) const { return pixels * TWIPS_PER_INCH / doel->resolution(); }
double QtPrintDevice::to_pixels(double twips) const { return twips * doel->resolution() / TWIPS_PER_INCH; }

QFont QtPrintDevice::qfont(const PrinterFont& font) const
{
    QFont f(font.name);
    // A size of zero or below keeps QFont's default size.
    if (font.size > 0)
        f.setPointSizeF(font.size);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

const QFontMetricsF& QtPrintDevice::metrics(const PrinterFont& font) const
{
    // Only the last font's metrics are kept, so alternating between fonts rebuilds them at each
    // change.
    const bool zelfde = gemeten_font && gemeten_font->name == font.name && gemeten_font->size == font.size &&
                        gemeten_font->bold == font.bold && gemeten_font->italic == font.italic &&
                        gemeten_font->underline == font.underline;
    if (!zelfde) {
        // The metrics are made for the printer as paint device, so counting and drawing measure
        // alike.
        gemeten_maten.emplace(qfont(font), doel.get());
        gemeten_font = font;
    }
    return *gemeten_maten;
}

double QtPrintDevice::text_width(const QString& text, const PrinterFont& font) const
{
    return to_twips(metrics(font).horizontalAdvance(text));
}

double QtPrintDevice::text_height(const PrinterFont& font) const
{
    return to_twips(metrics(font).height());
}

double QtPrintDevice::printable_width() const { return to_twips(doel->width()); }
double QtPrintDevice::printable_height() const { return to_twips(doel->height()); }
// A point is 20 twips, so an A4 sheet of 595 points is 11900 twips wide.
double QtPrintDevice::paper_width() const { return doel->pageLayout().fullRectPoints().width() * 20.0; }
double QtPrintDevice::paper_height() const { return doel->pageLayout().fullRectPoints().height() * 20.0; }

// The document starts with the first thing drawn, so a run that prints nothing makes no job.
bool QtPrintDevice::begin()
{
    if (modus == Mode::Count || painter.isActive())
        return true;
    // The ".part" name is used only when a PDF with a file name starts; other printers write where
    // they are.
    if (doel->outputFormat() == QPrinter::PdfFormat && !doel->outputFileName().isEmpty()) {
        pdf_bestemming = doel->outputFileName();
        doel->setOutputFileName(tijdelijk_pdf(pdf_bestemming));
    }
    if (painter.begin(doel.get()))
        return true;
    // A failed start still undoes the switch of the PDF file name.
    pdf_afronden(false);
    return false;
}

bool QtPrintDevice::pdf_afronden(bool geschreven)
{
    // Without a pending PDF destination the result is just whether writing succeeded.
    if (pdf_bestemming.isEmpty())
        return geschreven;
    const QString tijdelijk = doel->outputFileName();
    // The printer gets its own file name back before the rename, so the next begin again writes
    // beside it.
    doel->setOutputFileName(pdf_bestemming);
    const QString bestemming = std::exchange(pdf_bestemming, QString());
    // rename() replaces the old file in one step.
    if (geschreven && std::rename(QFile::encodeName(tijdelijk).constData(), QFile::encodeName(bestemming).constData()) == 0)
        return true;
    QFile::remove(tijdelijk);
    return false;
}

bool QtPrintDevice::draw_text(double x, double y, const QString& text, const PrinterFont& font,
                              const QColor& colour)
{
    if (modus == Mode::Count)
        return true;
    if (!begin())
        return false;
    const QFont f = qfont(font);
    painter.setFont(f);
    painter.setPen(colour);
    // QPainter draws text from its baseline while y is the top of the line, so the font's ascent
    // is added.
    painter.drawText(QPointF(to_pixels(x), to_pixels(y) + metrics(font).ascent()), text);
    return true;
}

bool QtPrintDevice::draw_line(double x1, double y1, double x2, double y2, const QColor& colour, int pen_width)
{
    if (modus == Mode::Count)
        return true;
    if (!begin())
        return false;
    painter.setPen(QPen(colour, pen_width));
    painter.drawLine(QPointF(to_pixels(x1), to_pixels(y1)), QPointF(to_pixels(x2), to_pixels(y2)));
    return true;
}

bool QtPrintDevice::fill_rectangle(double x1, double y1, double x2, double y2, const QColor& colour)
{
    if (modus == Mode::Count)
        return true;
    if (!begin())
        return false;
    // normalized() lets the corners come in any order.
    painter.fillRect(QRectF(QPointF(to_pixels(x1), to_pixels(y1)), QPointF(to_pixels(x2), to_pixels(y2))).normalized(),
                     colour);
    return true;
}

bool QtPrintDevice::draw_picture(const QImage& picture, double x, double y, double width, double height)
{
    if (modus == Mode::Count)
        return true;
    if (!begin())
        return false;
    painter.drawImage(QRectF(to_pixels(x), to_pixels(y), to_pixels(width), to_pixels(height)), picture);
    return true;
}

bool QtPrintDevice::new_page()
{
    if (modus == Mode::Count)
        return true;
    // A page break before anything was drawn still gives an empty first page, as a printer would.
    if (!begin())
        return false;
    return doel->newPage();
}

bool QtPrintDevice::end_doc()
{
    // Nothing drawn means no job was started, and that counts as success.
    if (modus == Mode::Count || !painter.isActive())
        return true;
    // The PDF is moved into place only when painter.end() succeeded.
    return pdf_afronden(painter.end());
}

void QtPrintDevice::kill_doc()
{
    if (modus == Mode::Count || !painter.isActive())
        return;
    // The job is aborted before the painter ends, and the temporary PDF is then removed.
    doel->abort();
    painter.end();
    pdf_afronden(false);
}
