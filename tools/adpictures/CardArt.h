#pragma once

#include <string>

#include "platform/render/PngFile.h"

namespace vekt::adpictures {

/// Turns a rendered view of a level into an advertisement card: a framed picture with the level's number in
/// digit pictures and a play badge, and no words, so one set serves every language.
class CardArt {
public:
    /// A full-screen card of the whole view.
    static DecodedImage FullScreen(const DecodedImage& view, int levelNumber);
    /// A banner strip of width by height pixels cut from the middle of the view.
    static DecodedImage Banner(const DecodedImage& view, int levelNumber, int width, int height);
};

}  // namespace vekt::adpictures
