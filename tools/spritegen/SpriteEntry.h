#pragma once

#include <functional>
#include <string>

#include "Canvas.h"

namespace vekt::spritegen {

/// One picture of the interface: its file, its size in pixels of the 1080x1920 reference canvas, and how to
/// draw it.
struct SpriteEntry {
    std::string file;
    int width = 0;
    int height = 0;
    std::string purpose;
    std::function<void(Canvas&)> draw;
};

}  // namespace vekt::spritegen
