#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace vekt {

class AudioClip;
class Material;
class VoiceGroup;
struct Collision;

/// A physical piece the dropper releases; trigger volumes recognise drop items by this component.
/// Its mass follows from its size and density, and it sounds on hard impacts, the louder the harder.
class DropItem : public Component {
public:
    std::shared_ptr<const AudioClip> hittingSound;  ///< Sound of an impact; none is silent.
    float relativeVelocityThreshold = 2.0f;         ///< An impact must be strictly faster than this to sound.
    bool unconditional = true;                      ///< Sound every impact, whatever the bounciness.
    bool playAtCamera = true;                       ///< Play at the main camera instead of the contact point.
    float defaultVolume = 0.5f;                     ///< Volume of a hard impact played at the camera.

    /// An impact this fast or faster sounds at full volume, a slower one in proportion to its speed.
    static constexpr float kLoudImpactSpeed = 10.0f;
    /// The impact sounds of every item: only a few at once, so a thousand balls landing do not drown the rest.
    static VoiceGroup& HitVoices();

    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;

    /// Stores |value| and gives it to the rigid body, if any.
    virtual void SetMass(float value);
    /// Gives the renderer this material; none keeps the current one.
    virtual void SetMaterial(std::shared_ptr<const Material> material);
    /// Sets the uniform local scale.
    virtual void SetSize(float size);

    float Mass() const { return mass; }
    float Density() const { return density; }
    /// Stores |value|; the mass follows at the next SetSize.
    void SetDensity(float value);
    /// Bounciness of the item's own collider material, read at start.
    float BouncingCoeff() const { return bouncingCoeff; }

    /// Plays the hitting sound for a contact; without uncond only the bouncier body sounds.
    void PlayHittingSound(const Collision& contact, bool uncond);
    /// Bounciness of the collider that was hit, or -1 when it has no physics material.
    static float GetColliderBounciness(const Collision& contact);
    /// The drop item of the body a collider belongs to (the object with its rigid body), or nullptr.
    static DropItem* OfBody(const Collider& collider);

protected:
    float mass = 1.0f;
    float density = 1.0f;
    float bouncingCoeff = 0.0f;
};

}  // namespace vekt
