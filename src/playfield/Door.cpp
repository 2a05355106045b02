/*
 * Eases a door between two local poses. Open and Close only choose the target and status; Update
 * does the moving and, once the timer has run out, calls Close itself.
 */
#include "playfield/Door.h"

#include "platform/core/Mathf.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/time/Time.h"

namespace vekt {

// Sets the targets but not the transform, so a door placed elsewhere eases to its closed pose.
void Door::Start() {
    door = Ref<GameObject>(&gameObject());
    targetPosition = closeTargetPosition;
    targetRotation = closeTargetRotation;
    status = Status::Closed;
}

void Door::Update() {
    const float dt = Time::DeltaTime();
    if (status == Status::Opened) {
        // Closing waits for the first update that finds the timer used up: with a duration of 1
        // and steps of 0.5, two updates drain it and the third closes.
        if (openTimer > 0.0f) {
            openTimer -= dt;
        } else {
            Close();
        }
    }
    if (!door) return;
    const float rate = status == Status::Closed ? closeSpeedFactor : openSpeedFactor;
    // The share of the remaining way covered this frame: rate 1 at 0.1 s moves a tenth of it. The
    // clamp keeps a long frame from overshooting.
    const float t = Mathf::Clamp01(rate * dt);
    Transform& moving = door->transform();
    const Vector3 position = Vector3::Lerp(moving.localPosition(), targetPosition, t);
    const Quaternion rotation = Quaternion::Lerp(moving.localRotation(), Quaternion::Euler(targetRotation), t);
    // Unchanged poses are not written, so a door at rest does not count as moved by the physics.
    if (!(position == moving.localPosition())) moving.SetLocalPosition(position);
    if (!(rotation == moving.localRotation())) moving.SetLocalRotation(rotation);
}

void Door::Open() {
    targetPosition = openTargetPosition;
    targetRotation = openTargetRotation;
    // Opening again while open restarts the full duration.
    openTimer = openDuration;
    status = Status::Opened;
}

void Door::Close() {
    targetPosition = closeTargetPosition;
    targetRotation = closeTargetRotation;
    status = Status::Closed;
}

VEKT_COMPONENT(Door) {
    t.Field("openTargetPosition", &Door::openTargetPosition)
        .Field("openTargetRotation", &Door::openTargetRotation)
        .Field("closeTargetPosition", &Door::closeTargetPosition)
        .Field("closeTargetRotation", &Door::closeTargetRotation)
        .Field("openDuration", &Door::openDuration)
        .Field("openSpeedFactor", &Door::openSpeedFactor)
        .Field("closeSpeedFactor", &Door::closeSpeedFactor)
        .Method("Open", &Door::Open)
        .Method("Close", &Door::Close);
}

}  // namespace vekt
