/*
 * Returns the fixed test moment when one is set, otherwise the system's current local time.
 */
#include "core/codeHippodarKlok.h"

namespace codeHippodar {
namespace {

std::optional<QDateTime> vast_moment;

} // namespace

QDateTime nu()
{
    return vast_moment ? *vast_moment : QDateTime::currentDateTime();
}

void zet_klok_voor_test(std::optional<QDateTime> moment)
{
    vast_moment = std::move(moment);
}

} // namespace codeHippodar
