#include "core/Pauzeer.h"

#include "platform/Ui.h"

#include <QElapsedTimer>
#include <QThread>

namespace codeHippodar {

namespace {
std::function<void(double)> testwacht;
}

void zet_pauzeer_voor_test(std::function<void(double seconden)> wacht) { testwacht = std::move(wacht); }

void pauzeer(double seconden)
{
    if (testwacht) {
        testwacht(seconden);
        return;
    }
    // A monotonic clock: a wait across midnight or a change of the system time lasts as asked.
    QElapsedTimer klok;
    klok.start();
    do {
        Ui::instance().doevents();
        QThread::msleep(10);
    } while (static_cast<double>(klok.nsecsElapsed()) / 1e9 <= seconden);
}

} // namespace codeHippodar
