#pragma once

#include <cstdint>

#include "platform/core/Mathf.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"
#include "platform/time/Time.h"

namespace vekt {

/// Moves its own object (the container's movable body, resting at its parent's origin) through one short
/// scripted tilt or jolt, then snaps it back to the rest pose. Everything runs on the game clock.
class ShakeController : public Component {
public:
    enum class ShakeType : std::int32_t {
        Random = 0,
        TiltForwardBackward = 1,
        TiltSideway = 2,
        TiltFourSides = 3,
        MoveForwardBackward = 4,
        MoveSideway = 5,
        MoveDownward = 6,
    };

    bool linearRotationalAdjustment = true;   ///< Rotation segments run linearly in time; else they ease.
    bool linearPositionalAdjustment = false;  ///< The same for position segments.

    void Update() override;

    /// Starts a motion of the given type (Random picks one of six); false while one runs or for no motion.
    bool Shake(ShakeType shakeType = ShakeType::Random);
    bool TiltForwardBackward(float angle = 8.0f, float duration = 0.5f, float factor = 3.5f);
    bool TiltSideway(float angle = 8.0f, float duration = 0.5f, float factor = 3.5f);
    bool TiltFourSides(float angle = 8.0f, float duration = 1.0f, float factor = 3.0f);
    bool MoveForwardBackward(float offset = 2.0f, float duration = 0.4f, float factor = 10.0f);
    bool MoveSideway(float offset = 2.0f, float duration = 0.4f, float factor = 10.0f);
    bool MoveDownward(float offset = 2.0f, float duration = 0.2f, float factor = 10.0f);

    bool IsShaking() const { return isShaking; }
    /// Share of the running motion still to run, 1 as it starts and 0 at rest. Inline: the interface reads it
    /// and does not link the playfield.
    float MotionLeft() const {
        if (!isShaking || motionDuration_ <= 0.0f) return isShaking ? 1.0f : 0.0f;
        return Mathf::Clamp01(1.0f - (Time::TimeSinceLevelLoad() - motionStart_) / motionDuration_);
    }
    float MotionFactor() const { return motionFactor; }
    Vector3 TargetPosition() const { return targetPosition; }
    Vector3 TargetRotation() const { return targetRotation; }

    /// One step of a scripted motion, in units of its angle or offset and of its duration.
    struct Segment {
        float begin;     ///< Fraction of the duration at which it begins.
        Vector3 target;  ///< Angles for a tilt, offsets for a move, before scaling.
        float length;    ///< Fraction of the duration it lasts.
    };

private:
    bool StartMotion(bool rotational, const Segment* segments, int count, float amount, float duration,
                     float factor);
    void SetPosition(Vector3 tgtPos, float tgtDur = -1.0f);
    void SetRotation(Vector3 tgtRot, float tgtDur = -1.0f);
    Routine DelayedSetTargetPosition(Vector3 tgtPos, float delay, float dur = -1.0f);
    Routine DelayedSetTargetRotation(Vector3 tgtRot, float delay, float dur = -1.0f);
    Routine DelayedRestoreNormalStatus(float delay);

    float motionFactor = 2.0f;
    float startTimeForRotation = -1.0f;
    float startTimeForPosition = -1.0f;
    float positionalTargetDuration = -1.0f;
    float rotationalTargetDuration = -1.0f;
    Vector3 startPosition{};
    Vector3 startRotation{};
    Vector3 targetPosition{};
    Vector3 targetRotation{};
    bool isShaking = false;
    float motionStart_ = 0.0f;     ///< Time since the scene was loaded at which the running motion began.
    float motionDuration_ = 0.0f;  ///< Its length, until the restore step.
};

}  // namespace vekt
