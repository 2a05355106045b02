#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace vekt {

class Text;

/// With the large-text option, every text below its object is drawn up to scale times its size: as large as its
/// rectangle takes without clipping, and never smaller than before.
class LargeTextScaler : public Component {
public:
    void Start() override;

    bool IsLarge() const { return large; }
    float scale = 1.25f;

private:
    struct Original {
        Ref<Text> text;
        int fontSize;
        int minSize;
        int maxSize;
        bool bestFit;
    };
    void Apply(bool on);

    std::vector<Original> originals;
    bool large = false;
};

}  // namespace vekt
