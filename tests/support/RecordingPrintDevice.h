/*
 * Two test classes that capture drawing instead of printing it. RecordingPrintDevice implements
 * PrintDevice by appending one PrintOperation per call to a vector that someone else owns, and it
 * answers size queries from the fixed metrics. RecordingPrinter owns such a vector. For its
 * lifetime it hands a device writing into that vector to printer(), and it resets the font and
 * colour, so each test reads its drawing back from `operations`.
 */
#pragma once
// A print device for tests: it records every operation, and measures text with fixed metrics so
// that expected positions can be worked out by hand. Each character is `size` x 10 twips wide
// (100 twips at 10 points); a line is `size` x 24 twips high.
#include "platform/Printer.h"

#include <QString>
#include <vector>

// One recorded call. Line and Fill keep both corners in x, y, x2, y2; Picture keeps its top-left
// and x + width, y + height; Text uses x and y only; NewPage, End and Killed carry zeros.
struct PrintOperation {
    enum class Kind { Text, Line, Fill, Picture, NewPage, End, Killed };
    Kind kind;
    double x = 0, y = 0, x2 = 0, y2 = 0;
    QString text;
    PrinterFont font;
    QColor colour;
};

class RecordingPrintDevice : public PrintDevice {
public:
    // The log is held by reference, so the vector must outlive the device.
    explicit RecordingPrintDevice(std::vector<PrintOperation>& log, double width = 11000, double height = 15000)
        : operations(log), width_(width), height_(height) {}

    static double char_width(const PrinterFont& font) { return font.size * 10; }

    // Checked only in log(): a failing call records nothing and returns false.
    bool fail = false; // makes every drawing operation fail

    // For example, "abc" at 12 points is 3 x 120 = 360 twips wide.
    double text_width(const QString& text, const PrinterFont& font) const override
    {
        return text.size() * char_width(font);
    }
    double text_height(const PrinterFont& font) const override { return font.size * 24; }
    double printable_width() const override { return width_; }
    double printable_height() const override { return height_; }

    bool draw_text(double x, double y, const QString& text, const PrinterFont& font, const QColor& colour) override
    {
        return log({PrintOperation::Kind::Text, x, y, 0, 0, text, font, colour});
    }
    // The pen width is neither recorded nor used.
    bool draw_line(double x1, double y1, double x2, double y2, const QColor& colour, int) override
    {
        return log({PrintOperation::Kind::Line, x1, y1, x2, y2, {}, {}, colour});
    }
    bool fill_rectangle(double x1, double y1, double x2, double y2, const QColor& colour) override
    {
        return log({PrintOperation::Kind::Fill, x1, y1, x2, y2, {}, {}, colour});
    }
    // Only the rectangle is kept; the image itself is not recorded.
    bool draw_picture(const QImage&, double x, double y, double width, double height) override
    {
        return log({PrintOperation::Kind::Picture, x, y, x + width, y + height, {}, {}, {}});
    }
    bool new_page() override { return log({PrintOperation::Kind::NewPage, 0, 0, 0, 0, {}, {}, {}}); }
    bool end_doc() override { return log({PrintOperation::Kind::End, 0, 0, 0, 0, {}, {}, {}}); }
    // kill_doc has no result, so with `fail` set its Killed entry is dropped silently.
    void kill_doc() override { log({PrintOperation::Kind::Killed, 0, 0, 0, 0, {}, {}, {}}); }

private:
    // The single gate that every drawing call goes through, which is why `fail` stops all of them
    // at once.
    bool log(PrintOperation operation)
    {
        if (fail)
            return false;
        operations.push_back(std::move(operation));
        return true;
    }

    std::vector<PrintOperation>& operations;
    double width_;
    double height_;
};

// Points the program's printer at a fresh recording device for the lifetime of the object.
class RecordingPrinter {
public:
    // The raw pointer is taken before the move, because after it `recorder` is empty; `device`
    // does not own the device, printer() does.
    RecordingPrinter(double width = 11000, double height = 15000)
    {
        auto recorder = std::make_unique<RecordingPrintDevice>(operations, width, height);
        device = recorder.get();
        printer().set_device(std::move(recorder));
        printer().FontName = QStringLiteral("Arial");
        printer().FontSize = 10;
        printer().FontBold = printer().FontItalic = printer().FontUnderline = false;
        printer().ForeColor = Qt::black;
    }
    // Uninstalls the device before `operations` is destroyed, because the device still writes into
    // that vector.
    ~RecordingPrinter() { printer().set_device(nullptr); }

    // The Text operations only, in drawing order.
    std::vector<PrintOperation> texts() const
    {
        std::vector<PrintOperation> result;
        for (const auto& o : operations)
            if (o.kind == PrintOperation::Kind::Text)
                result.push_back(o);
        return result;
    }

    std::vector<PrintOperation> operations;
    RecordingPrintDevice* device = nullptr;
};
