#pragma once

#include <string>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/scene/Component.h"

namespace vekt {

/// Keeps every contact and trigger report its object receives.
class ContactLog : public Component {
public:
    struct Entry {
        std::string other;  ///< Object of the other collider.
        Collision collision;
    };
    std::vector<Entry> collisions;
    std::vector<std::string> triggers;  ///< Object of the entering collider, one line per report.

    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace vekt
