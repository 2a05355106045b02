#pragma once

#include <string>

#include "AudioBuffer.h"

namespace vekt::soundgen {

/// What can be checked of a sound without hearing it.
struct Levels {
    double seconds = 0.0;
    float peakDbfs = 0.0f;
    float rmsDbfs = 0.0f;
    float edge = 0.0f;  ///< The largest of the first and last samples: a sound should start and end silent.
    int clicks = 0;     ///< Sample steps far larger than the steps around them.

    static Levels Of(const AudioBuffer& audio);
    /// Fine to ship: no clicks, silent ends, no clipping.
    bool Clean() const;
    std::string Describe() const;
};

}  // namespace vekt::soundgen
