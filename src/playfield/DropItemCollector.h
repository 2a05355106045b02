#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Signal.h"

namespace vekt {

/// A trigger volume below the container that removes every drop item reaching it and reports it.
class DropItemCollector : public Component {
public:
    Signal<> DropItemCollected;  ///< Raised once per item taken in, after its removal was asked for.

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace vekt
