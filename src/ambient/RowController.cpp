/*
 * Moves a prop through a straight back-and-forth sweep by writing one Euler component of its local
 * rotation. Awake looks up the prop, the sound source and the renderer, Start orders the two
 * limits and starts the loop, and Update asks AngleAt for the angle of the frame. Nothing is
 * accumulated, so after Stop or time out of view the prop jumps to where the clock has got to.
 */
#include "ambient/RowController.h"

#include <cmath>
#include <utility>

#include "platform/audio/AudioSource.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace vekt {

namespace {
constexpr float kTwoPi = 6.2831855f;
}

void RowController::Awake() {
    audsrc = GetComponent<AudioSource>();
    if (GameObject* item = rowingGameObject.Get()) {
        rowingItemXform = &item->transform();
    } else {
        rowingItemXform = transform().Find(rowingItemPath);
    }
    dummyRenderer = GetComponent<MeshRenderer>();
    // A renderer already in view before this component existed sends no further notice.
    if (MeshRenderer* renderer = dummyRenderer.Get()) seen_ = renderer->IsVisible();
}

void RowController::Start() {
    stopped = false;
    AudioSource* source = audsrc.Get();
    if (source && rowingSound) {
        source->loop = true;
        source->clip = rowingSound;
        source->Play();
    }
    // AngleAt treats a range of zero or less as no room to move, so limits entered in reverse are
    // put in order first.
    if (maxAngle < minAngle) std::swap(maxAngle, minAngle);
}

bool RowController::IsVisible() const { return !dummyRenderer || seen_; }

float RowController::AngleAt(float seconds) const {
    const float range = maxAngle - minAngle;
    // No speed or no room to move: the prop stands at its lower angle.
    if (!(range > 0.0f) || period == 0.0f || !std::isfinite(period)) return minAngle;
    const float phase = kTwoPi / period * seconds;
    // This is the remainder of phase over a full there-and-back trip of twice the range. With
    // limits -10 and 10 the range is 20, so a phase of 70 gives r = 30.
    const float r = phase - 2.0f * range * std::floor(phase / (2.0f * range));
    // Folds the remainder into a rise and a fall: r = 30 gives p = 10, on the way back, so the
    // angle is 0.
    const float p = range - std::fabs(r - range);
    return forwardAnimation ? minAngle + p : maxAngle - p;
}

void RowController::Update() {
    Transform* item = rowingItemXform.Get();
    if (stopped || !item || !IsVisible()) return;
    const float angle = AngleAt(Time::TimeSinceLevelLoad());
    Vector3 euler = item->localEulerAngles();
    switch (axis) {
        case Axis::X:
            euler.x = angle;
            break;
        case Axis::Y:
            euler.y = angle;
            break;
        case Axis::Z:
            euler.z = angle;
            break;
        default:
            // An axis value outside the enum clears the whole local rotation.
            euler = {};
            break;
    }
    item->SetLocalEulerAngles(euler);
}

// Only the settings are listed as fields; stopped and the looked-up references are set at run
// time.
VEKT_COMPONENT(RowController) {
    using R = RowController;
    t.Field("rowingGameObject", &R::rowingGameObject)
        .Field("rowingItemPath", &R::rowingItemPath)
        .Field("period", &R::period)
        .Field("maxAngle", &R::maxAngle)
        .Field("minAngle", &R::minAngle)
        .Field("axis", &R::axis)
        .Field("forwardAnimation", &R::forwardAnimation)
        .Field("rowingSound", &R::rowingSound)
        .Method("Stop", &R::Stop)
        .Method("Resume", &R::Resume)
        .Method("Reset", &R::Reset);
}

}  // namespace vekt
