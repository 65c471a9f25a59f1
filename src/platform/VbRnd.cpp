#include "platform/VbRnd.h"

#include <random>

namespace vbrnd {
namespace {
std::mt19937& generator()
{
    static std::mt19937 g; // default seed on purpose: the same sequence on every start
    return g;
}
} // namespace

double Rnd()
{
    // 53 random bits divided by 2^53, so the result never reaches 1.
    const double hoog = generator()() >> 5;
    const double laag = generator()() >> 6;
    return (hoog * 67108864.0 + laag) / 9007199254740992.0;
}

void reset_rnd() { generator() = std::mt19937{}; }

} // namespace vbrnd
