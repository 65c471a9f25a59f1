#pragma once
// A virtual X display of its own (Xvfb on a free display number) with a connection to it: the
// programs under test run on it as on a desktop without a window manager, and the tests read which
// window has the keyboard and take pictures of the screen.
#include <QProcess>
#include <QString>

typedef struct _XDisplay Display;

class XScherm {
public:
    XScherm();
    ~XScherm();
    XScherm(const XScherm&) = delete;
    XScherm& operator=(const XScherm&) = delete;

    // False when Xvfb could not be started; waarom() tells why.
    bool gestart() const { return display_ != nullptr; }
    const QString& waarom() const { return waarom_; }
    // ":<n>", for DISPLAY.
    const QString& naam() const { return naam_; }
    Display* display() const { return display_; }

    // The title of the top-level window that has the keyboard; empty when none has it.
    QString focustitel() const;
    // The titles of the mapped top-level windows, for messages.
    QStringList venstertitels() const;
    // Writes a picture of the whole screen; false when it could not be taken.
    bool schermafdruk(const QString& pad) const;

private:
    QProcess xvfb_;
    QString naam_, waarom_;
    Display* display_ = nullptr;
};
