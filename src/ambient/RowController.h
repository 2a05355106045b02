#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/EnumNames.h"

namespace vekt {

class AudioClip;
class AudioSource;
class MeshRenderer;

/// Rocks a decorative item back and forth about one axis between two angles, like an oar or a swing, with a
/// looping sound, while a renderer of its own object is in view (always, when it has none). The angle follows
/// the scene clock, so it freezes while the game clock stands still.
class RowController : public Component {
  public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnBecameVisible() override { seen_ = true; }
    void OnBecameInvisible() override { seen_ = false; }

    bool IsStopped() const { return stopped; }
    /// Halts the rocking; the looping sound plays on.
    void Stop() { stopped = true; }
    void Resume() { stopped = false; }
    void Reset() { Resume(); }
    /// Whether a camera sees this object's renderer; true without one.
    bool IsVisible() const;
    /// The angle in degrees at a time in scaled seconds since the scene was loaded.
    float AngleAt(float seconds) const;

    Ref<GameObject> rowingGameObject;  ///< Takes precedence over the path.
    std::string rowingItemPath;        ///< Below this object.
    float period = 1.0f;               ///< The angle moves at 2π / period degrees a second.
    float maxAngle = 10.0f;
    float minAngle = -10.0f;
    Axis axis = Axis::Z;
    bool forwardAnimation = true;  ///< True starts at minAngle and rises; false starts at maxAngle and falls.
    std::shared_ptr<const AudioClip> rowingSound;
    Ref<Transform> rowingItemXform;  ///< The item actually rocked.
    bool stopped = false;
    Ref<AudioSource> audsrc;
    Ref<MeshRenderer> dummyRenderer;  ///< Only its visibility counts.

  private:
    bool seen_ = false;
};

VEKT_ENUM_NAMES(RowController::Axis, "X", "Y", "Z");

}  // namespace vekt
