#pragma once

namespace vekt {

/// The house advertisements' own random numbers, for picking pictures: a generator apart from the engine's, so
/// that showing an advertisement never changes the balls a seeded game drops.
class AdRandom {
public:
    /// A uniform integer in [minInclusive, maxExclusive).
    static int Range(int minInclusive, int maxExclusive);
};

}  // namespace vekt
