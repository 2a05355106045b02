#pragma once

namespace vekt {

/// The tuning of the rigid-body world, in one place so that a bare Bullet world can be built to match it.
/// The values were chosen with the physics benchmarks (a shaken box of 1000 balls) and the containment tests.
struct PhysicsSettings {
    float linearSleepSpeed = 0.8f;   ///< Units per second below which a body may fall asleep.
    float angularSleepSpeed = 2.0f;  ///< Radians per second, the same for turning.
    /// Continuous collision starts once a body moves this fraction of its smallest half size in one step.
    float ccdMotionFraction = 0.5f;
    float ccdSweptFraction = 0.8f;  ///< Radius of the swept sphere, as a fraction of the smallest half size.
    /// A moved surface travels at most this fraction of the smallest dynamic body's half size per substep.
    float surfaceTravelFraction = 0.5f;
    int maxSubsteps = 8;
    /// Resistance to rolling and to spinning in place, in units of length (torque per unit of contact force); without
    /// it a ball on a floor rolls on for ever and a pile never comes to rest.
    float rollingFriction = 0.003f;
    float maxBoxMargin = 0.04f;  ///< Bullet's default margin is too thick for small items; see MakeShape.
    int solverIterations = 10;
    float restitutionThreshold = 0.5f;  ///< Units per second of closing speed below which nothing bounces.
};

/// The settings the game's world runs with.
inline constexpr PhysicsSettings kPhysicsSettings{};

}  // namespace vekt
