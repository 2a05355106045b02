#pragma once

#include "platform/scene/Component.h"

namespace vekt {

class Text;

/// Writes numbers into the text on its object.
class TextController : public Component {
public:
    void Start() override;
    void SetIntToText(int value);
    /// Two decimal places.
    void SetFloatToText(float value);

    Ref<Text> txtObject;
};

}  // namespace vekt
