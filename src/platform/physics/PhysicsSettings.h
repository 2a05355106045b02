#pragma once

namespace vekt {

/// The tuning of the rigid-body world, in one place so that a bare Bullet world can be built to match it.
/// Chosen with the physics benchmarks and the closed-box tests (1000 balls shaken ±1 unit at 2 Hz and through
/// the levels' six motions).
struct PhysicsSettings {
    /// Bullet's own thresholds: with lower ones the jitter of a pile keeps it awake for ever.
    float linearSleepSpeed = 0.8f;   ///< Units per second below which a body may fall asleep.
    float angularSleepSpeed = 2.0f;  ///< Radians per second; at 1.0 a pile takes twice as long to sleep.
    float sleepDelay = 1.0f;  ///< Seconds a whole group of touching bodies stays that slow before it sleeps.
    /// Continuous collision starts once a body moves this fraction of its smallest half size in one step. The
    /// containers' thick walls hold without it, but at 0.7 or more the dropped balls scatter differently: a small
    /// stock bounces up into a detector a quarter more often.
    float ccdMotionFraction = 0.5f;
    float ccdSweptFraction = 0.8f;  ///< Radius of the swept sphere, as a fraction of the smallest half size.
    /// A moved surface travels at most this fraction of the smallest dynamic body's half size per substep, up
    /// to maxSubsteps: balls of radius 0.25 on a ±1 unit 2 Hz shake take one, two at its fastest; the smallest
    /// balls in a jolt at its full strength three (with two, a jolt at times presses a few of 1000 out through
    /// the walls).
    float surfaceTravelFraction = 0.95f;
    int maxSubsteps = 3;
    /// Resistance to rolling and to spinning in place, in units of length (torque per unit of contact force):
    /// without it a ball on a floor rolls on and its pile never sleeps; at 0.01 balls stop on the levels' slopes.
    float rollingFriction = 0.003f;
    float maxBoxMargin = 0.04f;  ///< Bullet's default margin is too thick for small items; see MakeShape.
    /// From 5 to 10 alike in the levels over many seeds; each costs about 5 % of a shaken step.
    int solverIterations = 7;
    float restitutionThreshold = 0.5f;  ///< Units per second of closing speed below which nothing bounces.
};

/// The settings the game's world runs with.
inline constexpr PhysicsSettings kPhysicsSettings{};

}  // namespace vekt
