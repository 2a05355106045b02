/*
 * Picks level indices by wrapping steps or from the shared random generator, so reseeding that
 * generator repeats the order of levels.
 */
#include "game_flow/LevelOrder.h"

#include "platform/core/Random.h"

namespace vekt {

int LevelOrder::First(int count, bool randomized) { return randomized ? Random::Range(0, count) : 0; }

int LevelOrder::Next(int current, int count, bool randomized) {
    if (!randomized) return (current + 1) % count;
    // With a single level the loop below could never draw another index and would not end.
    if (count < 2) return current;
    int next = current;
    while (next == current) next = Random::Range(0, count);
    return next;
}

}  // namespace vekt
