#pragma once
// The printer object: one program-wide printer addressed in twips, with a current position, a font
// and a fore colour, as the print code expects. What it draws on is a PrintDevice: a real printer
// or a PDF file, the counting pass of a print run (measures, draws nothing) or, in tests, a device
// that records what was drawn.
#include <QColor>
#include <QHash>
#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

struct PrinterFont {
    QString name = QStringLiteral("Arial");
    double size = 10; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// Where a Printer draws. Positions and sizes are twips from the top left of the printable area.
// Drawing operations return false when the device failed.
class PrintDevice {
public:
    virtual ~PrintDevice() = default;

    virtual double text_width(const QString& text, const PrinterFont& font) const = 0;
    virtual double text_height(const PrinterFont& font) const = 0; // one line
    virtual double printable_width() const = 0;
    virtual double printable_height() const = 0;
    // The whole sheet; the printable area lies within it.
    virtual double paper_width() const { return printable_width(); }
    virtual double paper_height() const { return printable_height(); }

    virtual bool draw_text(double x, double y, const QString& text, const PrinterFont& font,
                           const QColor& colour) = 0;
    virtual bool draw_line(double x1, double y1, double x2, double y2, const QColor& colour,
                           int pen_width) = 0;
    virtual bool fill_rectangle(double x1, double y1, double x2, double y2, const QColor& colour) = 0;
    virtual bool draw_picture(const QImage& picture, double x, double y, double width, double height) = 0;
    virtual bool new_page() = 0;
    virtual bool end_doc() = 0;
    virtual void kill_doc() = 0;
};

class Printer {
public:
    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Sends everything from now on to the device, starting a fresh document: position, page
    // number and error state are reset; font and colours stay as they were set.
    void set_device(std::unique_ptr<PrintDevice> device);
    PrintDevice& device();

    double CurrentX = 0;
    double CurrentY = 0;
    QString FontName = QStringLiteral("Arial");
    double FontSize = 10;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    QColor ForeColor = Qt::black;
    int DrawWidth = 1; // device pixels
    int16_t Orientation = 1; // 1 portrait, 2 landscape

    PrinterFont font() const;
    int Page() const { return pagina; }
    double ScaleWidth();
    double ScaleHeight();
    double TextWidth(const QString& text);
    double TextHeight();

    // Prints at the current position. With a line end the position moves to the start of the
    // next line; without, it stays on the line just after the text.
    void Print(const QString& text, bool line_end = true);
    // A line from (x1, y1) to (x2, y2); the current position becomes its end.
    void Line(double x1, double y1, double x2, double y2);
    // A rectangle with these corners, outlined in the fore colour or filled with it.
    void Box(double x1, double y1, double x2, double y2, bool filled = false);
    void PaintPicture(const QImage& picture, double x, double y, double width, double height);
    void NewPage();
    void EndDoc();
    void KillDoc();

    // Set when a device operation failed since the device was set; the print run checks it.
    bool failed() const { return fout; }

private:
    void check(bool ok) { fout = fout || !ok; }
    void start_document();
    double breedte(const QString& text, const PrinterFont& f);

    std::unique_ptr<PrintDevice> apparaat;
    int pagina = 1;
    bool fout = false;
    // Widths measured on this device, per font: a list repeats its texts thousands of times, and
    // shaping them is most of the cost of printing it.
    std::vector<std::pair<PrinterFont, QHash<QString, double>>> breedtes;
};

// The program's one printer. Until a device is set it prints on the system's default printer.
Printer& printer();
