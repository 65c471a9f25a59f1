#include "platform/ui/codeScrollMouseDtetection.h"

#include "platform/ui/codeScrollMouse.h"

#include <QInputDevice>
#include <QPointingDevice>

namespace codeScrollMouseDtetection {

bool scrollmuis_actief = false;

namespace {
std::optional<bool> aanwezig_voor_test;
}

bool scrollmuis_aanwezig()
{
    if (aanwezig_voor_test)
        return *aanwezig_voor_test;
    for (const QInputDevice* apparaat : QInputDevice::devices())
        if (apparaat->capabilities().testFlag(QInputDevice::Capability::Scroll))
            return true;
    // The system's own pointer does not always tell what it can; a mouse is taken to have a wheel.
    const QPointingDevice* muis = QPointingDevice::primaryPointingDevice();
    return muis && muis->type() == QInputDevice::DeviceType::Mouse;
}

void detecteer_scrollmuis(bool uitgeschakeld) { scrollmuis_actief = !uitgeschakeld && scrollmuis_aanwezig(); }

void zet_scrollmuis_aanwezig_voor_test(std::optional<bool> aanwezig) { aanwezig_voor_test = aanwezig; }

void reset_scrollmuis()
{
    scrollmuis_actief = false;
    aanwezig_voor_test.reset();
    codeScrollMouse::reset_haken();
}

} // namespace codeScrollMouseDtetection
