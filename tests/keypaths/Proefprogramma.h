#pragma once
// One of our programs running for real on the test's X display, in a home folder of its own.
#include "XScherm.h"

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>
#include <functional>

class Proefprogramma {
public:
    explicit Proefprogramma(XScherm& scherm);
    ~Proefprogramma();
    Proefprogramma(const Proefprogramma&) = delete;
    Proefprogramma& operator=(const Proefprogramma&) = delete;

    // The home folder the program sees, and its documents folder.
    QString home() const { return home_.path(); }
    QString documenten() const;

    bool start(const QString& programma, const QStringList& argumenten = {});
    bool loopt() const { return proces_.state() == QProcess::Running; }
    // What the program wrote to its output and error streams so far.
    QString uitvoer();

    // Waits until the window with the keyboard has a title the pattern matches; false after the
    // time is up or when the program ended.
    bool wacht_op_focus(const QRegularExpression& titel, int ms = 20000);
    // Waits until the condition holds (read from files or windows); false after the time is up.
    bool wacht_tot(const std::function<bool()>& voorwaarde, int ms = 20000);

    // For a failure message: the window with the keyboard, the windows shown, a picture of the
    // screen and what the program wrote.
    QString toestand(const QString& naam);

private:
    XScherm& scherm_;
    QTemporaryDir home_;
    QProcess proces_;
    QString uitvoer_;
};
