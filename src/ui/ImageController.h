#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace vekt {

class Image;

/// Colours an image directly or from a list of preset colours.
class ImageController : public Component {
public:
    void Start() override;
    /// Preset index; out-of-range indexes are ignored.
    void SetColor(int index);
    void SetColor(Color color);

    Ref<Image> objectWithImage;
    std::vector<Color> targetColorList;
};

}  // namespace vekt
