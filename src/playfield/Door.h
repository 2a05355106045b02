#pragma once

#include <cstdint>

#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace vekt {

/// A moving part of a container that eases to its open pose on Open and back to its closed pose
/// openDuration seconds of game clock after the last Open. Poses are local, rotations Euler degrees.
class Door : public Component {
public:
    enum class Status : std::int32_t { Opened = 0, Closed = 1 };

    Vector3 openTargetPosition{};
    Vector3 openTargetRotation{};
    Vector3 closeTargetPosition{};
    Vector3 closeTargetRotation{};
    float openDuration = 1.0f;      ///< Seconds open after the last Open.
    float openSpeedFactor = 1.0f;   ///< Approach rate while opening, per second.
    float closeSpeedFactor = 0.5f;  ///< Approach rate while closing, per second.

    void Start() override;
    void Update() override;

    void Open();
    void Close();

    Status CurrentStatus() const { return status; }
    float OpenTimer() const { return openTimer; }
    Vector3 TargetPosition() const { return targetPosition; }
    Vector3 TargetRotation() const { return targetRotation; }

private:
    Ref<GameObject> door;
    float openTimer = 0.0f;
    Status status = Status::Closed;
    Vector3 targetPosition{};
    Vector3 targetRotation{};
};

}  // namespace vekt
