/*
 * Draws integers from one generator, created on the first call and seeded then from the steady
 * clock.
 */
#include "ads/AdRandom.h"

#include <chrono>

#include "platform/core/Random.h"

namespace vekt {

int AdRandom::Range(int minInclusive, int maxExclusive) {
    static Random generator(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator.NextInt(minInclusive, maxExclusive);
}

}  // namespace vekt
