#pragma once

namespace vekt {

/// Which level of a template list comes first and which comes next, by game type.
class LevelOrder {
public:
    /// 0 in sequence; a uniform random index when randomized. count > 0.
    static int First(int count, bool randomized);
    /// The following index in sequence, wrapping; when randomized, a random index other than current (drawn
    /// again until it differs), or current itself with fewer than two levels. count > 0.
    static int Next(int current, int count, bool randomized);
};

}  // namespace vekt
