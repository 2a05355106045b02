#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace vekt {

/// Records the visibility notices its object receives, in order: true for visible, false for invisible.
class VisibilityProbe : public Component {
public:
    std::vector<bool> notices;
    void OnBecameVisible() override { notices.push_back(true); }
    void OnBecameInvisible() override { notices.push_back(false); }
};

}  // namespace vekt
