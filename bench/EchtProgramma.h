#pragma once
// The ring-side program as the secretary starts it, offscreen, for benchmarks: the main window with
// its services and the Qt dialogs, none of which waits for a person. A schedule is opened the way
// the secretary opens one, through Ctrl+O in the main window.
#include "platform/QtTranslations.h"
#include "platform/ui/QtUi.h"
#include "platform/ui/DialogKeys.h"
#include "platform/ui/WindowFocus.h"

#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

class AfrmRoosters;
class AfrmRoostersServices;
class QDialog;

// The Qt dialogs without a person: the file dialogs answer with the file the benchmark set, message
// boxes are counted and take their first answer, and a modal window runs the action the benchmark
// queued (or closes at once). When a modal window closes, its owner is active again, as on a
// desktop.
class BenchUi : public QtUi {
public:
    QString bestand;
    std::function<void(QDialog&)> bij_modaal;
    QStringList meldingen;

    int msgbox(const QString& prompt, int buttons, const QString& title) override;
    std::optional<QString> open_file(QWidget*, const QString&, const QString&, const QString&, const QString&) override;
    std::optional<QString> save_file(QWidget*, const QString&, const QString&, const QString&) override;
    int show_modal(QDialog& dialog) override;
    void doevents() override;
};

class EchtProgramma {
public:
    // Call before the QApplication is made: the program's settings and documents go to a folder of
    // their own, and the platform is offscreen.
    static void voorbereiden();

    // The start routine with the main window shown and active; the benchmark ticks the timers itself.
    EchtProgramma();
    ~EchtProgramma();
    EchtProgramma(const EchtProgramma&) = delete;
    EchtProgramma& operator=(const EchtProgramma&) = delete;

    // A fresh copy of the schedule file is opened through Ctrl+O, as the first time, or with the
    // working copy the program saved beside it at an earlier open; false when the grid stays empty.
    enum class Werkkopie { geen, bewaren };
    bool open(const QString& rooster, Werkkopie werkkopie = Werkkopie::geen);

    AfrmRoosters& venster() const;
    BenchUi ui;

private:
    const QtTranslations vertalingen_;
    const WindowFocus focus_;
    const DialogKeys dialoogtoetsen_;
    std::unique_ptr<AfrmRoostersServices> diensten_;
    QTemporaryDir map_;
};

// The generated schedule files beside the benchmark programs (bench/gen_schedule.py writes them at
// build time): "big_4000.rst" (show jumping) and "big_dressage_4000.rst".
QString roosterbestand(const char* naam);

// Processes the events the last action left, as the program does once it is idle.
void tot_rust();
