/*
 * Gives a released piece its mass, scale and material, and plays its impact sound. Start copies
 * the bounciness of the item's own collider, which PlayHittingSound later weighs against that of
 * the collider hit. A collision must pass the speed threshold and, when unconditional is off, that
 * bounciness test; its speed then sets the volume. The setters are virtual so that subclasses can
 * tie size to mass, as SetSize here changes the scale alone.
 */
#include "playfield/DropItem.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/VoiceGroup.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentRegistry.h"

namespace vekt {

namespace {
constexpr int kHitsAtOnce = 6;
}

VoiceGroup& DropItem::HitVoices() {
    // Built on the first call and then shared, so the limit spans all items rather than one.
    static VoiceGroup voices(kHitsAtOnce);
    return voices;
}

void DropItem::Start() {
    // Without a collider material the coefficient stays 0, which still beats the -1 that
    // GetColliderBounciness gives for a hit collider without one.
    if (auto* collider = GetComponent<Collider>(); collider && collider->material) {
        bouncingCoeff = collider->material->bounciness;
    }
}

void DropItem::OnCollisionEnter(const Collision& collision) {
    if (collision.relativeVelocity.Magnitude() > relativeVelocityThreshold) PlayHittingSound(collision, unconditional);
}

void DropItem::SetMass(float value) {
    mass = std::fabs(value);
    if (auto* body = GetComponent<Rigidbody>()) body->SetMass(mass);
}

void DropItem::SetMaterial(std::shared_ptr<const Material> material) {
    if (!material) return;
    if (auto* renderer = GetComponent<MeshRenderer>()) renderer->SetMaterial(std::move(material));
}

void DropItem::SetSize(float size) { transform().SetLocalScale({size, size, size}); }

void DropItem::SetDensity(float value) { density = std::fabs(value); }

void DropItem::PlayHittingSound(const Collision& contact, bool uncond) {
    if (!hittingSound) return;
    // Without the unconditional flag only the bouncier body sounds, so two like items stay silent.
    if (!uncond && !(GetColliderBounciness(contact) < bouncingCoeff)) return;
    // A speed of 4 gives 0.4; at the camera a defaultVolume of 0.5 halves that to 0.2, at the
    // contact point 0.4 is played.
    const float impact = std::min(contact.relativeVelocity.Magnitude() / kLoudImpactSpeed, 1.0f);
    if (playAtCamera) {
        if (Camera* camera = Camera::Main()) {
            AudioSource::PlayClipAtPoint(hittingSound, camera->transform().position(), defaultVolume * impact,
                                         &HitVoices());
        }
        // Returns even without a main camera, so camera mode falls silent rather than switching to
        // the contact point.
        return;
    }
    if (!contact.contacts.empty()) {
        AudioSource::PlayClipAtPoint(hittingSound, contact.contacts.front().point, impact, &HitVoices());
    }
}

float DropItem::GetColliderBounciness(const Collision& contact) {
    const Collider* other = contact.collider.Get();
    if (!other || !other->material) return -1.0f;
    return other->material->bounciness;
}

DropItem* DropItem::OfBody(const Collider& collider) {
    // A compound body reports one of its colliders; the body's object is the one with the rigid body.
    const Rigidbody* body = collider.attachedRigidbody();
    // A collider without a rigid body is looked up on its own object.
    return (body ? body->gameObject() : collider.gameObject()).GetComponent<DropItem>();
}

VEKT_COMPONENT(DropItem) {
    t.Field("hittingSound", &DropItem::hittingSound)
        .Field("relativeVelocityThreshold", &DropItem::relativeVelocityThreshold)
        .Method("SetMass", &DropItem::SetMass)
        .Method("SetSize", &DropItem::SetSize);
}

}  // namespace vekt
