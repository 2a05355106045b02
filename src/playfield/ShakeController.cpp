/*
 * Shakes its object by running timed tables of segments, each a unit target with a begin and a
 * length. Shake picks a motion, and StartMotion scales its table by amount and duration, applies
 * the first segment at once and starts a routine for each later one. These steps set targets
 * through SetPosition or SetRotation; Update does the moving frame by frame, either linearly over
 * the segment or by easing. A last routine puts the object back at its zero local pose and clears
 * isShaking, which until then blocks a further motion.
 */
#include "playfield/ShakeController.h"

#include "platform/core/Mathf.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Random.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/time/Time.h"

namespace vekt {

namespace {

using Segment = ShakeController::Segment;

// Segment targets are in units of the motion's angle or offset; begin and length in units of its duration.
constexpr Segment kTiltForwardBackward[] = {
    {0.0f, {-1, 0, 0}, 0.25f}, {0.25f, {1, 0, 0}, 0.5f}, {0.75f, {0, 0, 0}, 0.25f}};
constexpr Segment kTiltSideway[] = {{0.0f, {0, 0, -1}, 0.25f}, {0.25f, {0, 0, 1}, 0.5f}, {0.75f, {0, 0, 0}, 0.25f}};
constexpr Segment kTiltFourSides[] = {{0.0f, {-1, 0, -1}, 0.08f}, {0.08f, {-1, 0, 1}, 0.21f},
                                      {0.29f, {1, 0, 1}, 0.21f},  {0.5f, {1, 0, -1}, 0.21f},
                                      {0.71f, {-1, 0, -1}, 0.21f}, {0.92f, {0, 0, 0}, 0.08f}};
constexpr Segment kMoveForwardBackward[] = {
    {0.0f, {0, 0, 1}, 0.25f}, {0.25f, {0, 0, -1}, 0.5f}, {0.75f, {0, 0, 0}, 0.25f}};
constexpr Segment kMoveSideway[] = {{0.0f, {1, 0, 0}, 0.25f}, {0.25f, {-1, 0, 0}, 0.5f}, {0.75f, {0, 0, 0}, 0.25f}};
constexpr Segment kMoveDownward[] = {{0.0f, {0, -1, 0}, 0.5f}, {0.5f, {0, 0, 0}, 0.5f}};

template <std::size_t N>
constexpr int Count(const Segment (&)[N]) {
    return static_cast<int>(N);
}

}  // namespace

bool ShakeController::Shake(ShakeType shakeType) {
    // The integer range excludes its upper end, so this draws 1 to 6; a value without a case below
    // starts nothing and returns false.
    if (shakeType == ShakeType::Random) shakeType = static_cast<ShakeType>(Random::Range(1, 7));
    switch (shakeType) {
        case ShakeType::TiltForwardBackward: return TiltForwardBackward();
        case ShakeType::TiltSideway: return TiltSideway();
        case ShakeType::TiltFourSides: return TiltFourSides();
        case ShakeType::MoveForwardBackward: return MoveForwardBackward();
        case ShakeType::MoveSideway: return MoveSideway();
        case ShakeType::MoveDownward: return MoveDownward();
        default: return false;
    }
}

bool ShakeController::TiltForwardBackward(float angle, float duration, float factor) {
    return StartMotion(true, kTiltForwardBackward, Count(kTiltForwardBackward), angle, duration, factor);
}

bool ShakeController::TiltSideway(float angle, float duration, float factor) {
    return StartMotion(true, kTiltSideway, Count(kTiltSideway), angle, duration, factor);
}

bool ShakeController::TiltFourSides(float angle, float duration, float factor) {
    return StartMotion(true, kTiltFourSides, Count(kTiltFourSides), angle, duration, factor);
}

bool ShakeController::MoveForwardBackward(float offset, float duration, float factor) {
    return StartMotion(false, kMoveForwardBackward, Count(kMoveForwardBackward), offset, duration, factor);
}

bool ShakeController::MoveSideway(float offset, float duration, float factor) {
    return StartMotion(false, kMoveSideway, Count(kMoveSideway), offset, duration, factor);
}

bool ShakeController::MoveDownward(float offset, float duration, float factor) {
    return StartMotion(false, kMoveDownward, Count(kMoveDownward), offset, duration, factor);
}

bool ShakeController::StartMotion(bool rotational, const Segment* segments, int count, float amount, float duration,
                                  float factor) {
    // One motion runs at a time, since a second would set its targets in between those of the
    // first.
    if (isShaking || gameObject().IsPendingDestroy()) return false;
    motionFactor = factor;
    isShaking = true;
    motionStart_ = Time::TimeSinceLevelLoad();
    motionDuration_ = duration;
    for (int i = 0; i < count; ++i) {
        // With kTiltSideway, amount 10 and duration 2, the z targets are -10 over 0.5 s, then 10
        // over 1 s from 0.5 s, then 0 over 0.5 s from 1.5 s.
        const Vector3 target = segments[i].target * amount;
        const float length = segments[i].length * duration;
        if (i == 0) {
            if (rotational) {
                SetRotation(target, length);
            } else {
                SetPosition(target, length);
            }
            continue;
        }
        // Every delay counts from the start of the motion, not from the previous segment.
        const float delay = segments[i].begin * duration;
        StartRoutine(rotational ? DelayedSetTargetRotation(target, delay, length)
                                : DelayedSetTargetPosition(target, delay, length));
    }
    // Due when the last segment ends, as the begin and length of each table's last entry add up to
    // 1.
    StartRoutine(DelayedRestoreNormalStatus(duration));
    return true;
}

void ShakeController::SetPosition(Vector3 tgtPos, float tgtDur) {
    // Linear mode needs the pose and time at which this segment starts; easing works from the
    // current pose and needs just the target.
    if (linearPositionalAdjustment) {
        startPosition = transform().localPosition();
        startTimeForPosition = Time::TimeSinceLevelLoad();
        positionalTargetDuration = tgtDur;
    }
    targetPosition = tgtPos;
}

void ShakeController::SetRotation(Vector3 tgtRot, float tgtDur) {
    if (linearRotationalAdjustment) {
        startRotation = transform().localEulerAngles();
        startTimeForRotation = Time::TimeSinceLevelLoad();
        rotationalTargetDuration = tgtDur;
    }
    targetRotation = tgtRot;
}

// The parameters are taken by value because the coroutine resumes after StartMotion's own
// variables are gone.
Routine ShakeController::DelayedSetTargetPosition(Vector3 tgtPos, float delay, float dur) {
    co_await Seconds{delay};
    SetPosition(tgtPos, dur);
}

Routine ShakeController::DelayedSetTargetRotation(Vector3 tgtRot, float delay, float dur) {
    co_await Seconds{delay};
    SetRotation(tgtRot, dur);
}

Routine ShakeController::DelayedRestoreNormalStatus(float delay) {
    co_await Seconds{delay};
    // Negative times fail the checks in Update, which then eases towards the targets; the motion's
    // own target is zero by now, since each table ends on a zero target, so the easing does not
    // pull the object away again.
    startTimeForRotation = -1.0f;
    startTimeForPosition = -1.0f;
    positionalTargetDuration = -1.0f;
    rotationalTargetDuration = -1.0f;
    startPosition = Vector3{};
    startRotation = Vector3{};
    transform().SetLocalPosition(Vector3{});
    transform().SetLocalRotation(Quaternion::Euler(0, 0, 0));
    isShaking = false;
}

void ShakeController::Update() {
    if (gameObject().IsPendingDestroy()) return;
    Transform& body = transform();
    const float now = Time::TimeSinceLevelLoad();
    // The clamp keeps a long frame from overshooting: a factor of 5 and a frame of 0.02 s cover
    // 0.1 of the remaining way, while 0.3 s would give 1.5 and is cut to 1.
    const float eased = Mathf::Clamp01(motionFactor * Time::DeltaTime());

    // Position and rotation pick their branch separately; the test for a positive duration also
    // keeps the division below from dividing by zero.
    if (linearPositionalAdjustment && startTimeForPosition > 0.0f && positionalTargetDuration > 0.0f) {
        const float t = Mathf::Clamp01((now - startTimeForPosition) / positionalTargetDuration);
        body.SetLocalPosition(startPosition + (targetPosition - startPosition) * t);
    } else {
        const Vector3 p = body.localPosition();
        body.SetLocalPosition(p + (targetPosition - p) * eased);
    }

    if (linearRotationalAdjustment && startTimeForRotation > 0.0f && rotationalTargetDuration > 0.0f) {
        const float t = Mathf::Clamp01((now - startTimeForRotation) / rotationalTargetDuration);
        body.SetLocalRotation(Quaternion::Lerp(Quaternion::Euler(startRotation), Quaternion::Euler(targetRotation), t));
    } else {
        body.SetLocalRotation(Quaternion::Lerp(body.localRotation(), Quaternion::Euler(targetRotation), eased));
    }
}

// The actions are lambdas so that the calls can use the declared default arguments, which a member
// pointer does not carry; the bool result is dropped.
VEKT_COMPONENT(ShakeController) {
    t.Field("linearRotationalAdjustment", &ShakeController::linearRotationalAdjustment)
        .Field("linearPositionalAdjustment", &ShakeController::linearPositionalAdjustment)
        .Action("Shake", [](ShakeController& s, const ArgValue&) { s.Shake(); })
        .Action("TiltForwardBackward", [](ShakeController& s, const ArgValue&) { s.TiltForwardBackward(); })
        .Action("TiltSideway", [](ShakeController& s, const ArgValue&) { s.TiltSideway(); })
        .Action("TiltFourSides", [](ShakeController& s, const ArgValue&) { s.TiltFourSides(); })
        .Action("MoveForwardBackward", [](ShakeController& s, const ArgValue&) { s.MoveForwardBackward(); })
        .Action("MoveSideway", [](ShakeController& s, const ArgValue&) { s.MoveSideway(); })
        .Action("MoveDownward", [](ShakeController& s, const ArgValue&) { s.MoveDownward(); });
}

}  // namespace vekt
