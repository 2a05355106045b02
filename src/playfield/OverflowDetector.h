#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Signal.h"

namespace vekt {

/// A trigger volume in a container that raises Overflow for every drop item entering it.
class OverflowDetector : public Component {
public:
    Signal<> Overflow;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace vekt
