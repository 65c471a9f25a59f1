#include "core/codeHippodarPauzeer.h"

#include "platform/Ui.h"

#include <QElapsedTimer>
#include <QThread>

namespace codeHippodar {

namespace {

std::function<void(double)> testpauze;
double testtijd = 0.0;

const QElapsedTimer& klok()
{
    static const QElapsedTimer gestart = [] {
        QElapsedTimer k;
        k.start();
        return k;
    }();
    return gestart;
}

} // namespace

void pauzeer(double seconden)
{
    if (testpauze) {
        testtijd += seconden;
        testpauze(seconden);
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

double klok_seconden()
{
    // Under the test seam only its pauses move the clock, so that a test counts them exactly.
    if (testpauze)
        return testtijd;
    return static_cast<double>(klok().nsecsElapsed()) / 1e9;
}

void zet_pauzeer_voor_test(std::function<void(double)> pauze)
{
    testpauze = std::move(pauze);
}

} // namespace codeHippodar
