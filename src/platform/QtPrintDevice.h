#pragma once
// A print device over QPainter on a QPrinter: a printer of the system (through CUPS) or a PDF
// file, which is written beside its place and renamed over it when the document ends, so that a
// failed or cancelled print leaves the old file as it was. In counting mode it measures with the same printer's metrics and draws nothing, so a
// print run can lay out its pages first and print them afterwards with identical positions.
#include "platform/Printer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <memory>
#include <optional>

class QtPrintDevice : public PrintDevice {
public:
    enum class Mode { Draw, Count };

    QtPrintDevice(std::shared_ptr<QPrinter> printer, Mode mode);
    ~QtPrintDevice() override;

    // The system's default printer, at its full resolution.
    static std::shared_ptr<QPrinter> default_printer();
    // A printer that writes a PDF file to the path.
    static std::shared_ptr<QPrinter> pdf_printer(const QString& path);

    QPrinter& qprinter() { return *doel; }

    double text_width(const QString& text, const PrinterFont& font) const override;
    double text_height(const PrinterFont& font) const override;
    double printable_width() const override;
    double printable_height() const override;
    double paper_width() const override;
    double paper_height() const override;

    bool draw_text(double x, double y, const QString& text, const PrinterFont& font,
                   const QColor& colour) override;
    bool draw_line(double x1, double y1, double x2, double y2, const QColor& colour,
                   int pen_width) override;
    bool fill_rectangle(double x1, double y1, double x2, double y2, const QColor& colour) override;
    bool draw_picture(const QImage& picture, double x, double y, double width, double height) override;
    bool new_page() override;
    bool end_doc() override;
    void kill_doc() override;

private:
    bool begin();
    // After the document: the PDF goes to its place (when written) or away, and the printer
    // takes its own file name back.
    bool pdf_afronden(bool geschreven);
    QFont qfont(const PrinterFont& font) const;
    // Lists measure the same few fonts thousands of times: the last one's metrics are kept.
    const QFontMetricsF& metrics(const PrinterFont& font) const;
    double to_twips(double pixels) const;
    double to_pixels(double twips) const;

    std::shared_ptr<QPrinter> doel;
    Mode modus;
    QPainter painter;
    QString pdf_bestemming; // while a PDF is written beside it
    mutable std::optional<PrinterFont> gemeten_font;
    mutable std::optional<QFontMetricsF> gemeten_maten;
};
