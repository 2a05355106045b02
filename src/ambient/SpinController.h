#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/EnumNames.h"

namespace vekt {

class AudioClip;
class AudioSource;
class MeshRenderer;

/// Turns a decorative item about one axis at a steady number of revolutions per minute, with a looping sound,
/// while a renderer of its own object is in view (always, when it has none).
class SpinController : public Component {
  public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnBecameVisible() override { seen_ = true; }
    void OnBecameInvisible() override { seen_ = false; }

    bool IsStopped() const { return stopped; }
    /// Halts the turning; the looping sound plays on.
    void Stop() { stopped = true; }
    void Resume() { stopped = false; }
    /// Takes effect only before the first frame, when the item is resolved.
    void SetSpinningItem(GameObject* go) { spinningItemObject = go; }
    GameObject* GetSpinningItem() const { return spinningItemObject.Get(); }
    void SetRPM(float val) { rpm = val; }
    float GetRPM() const { return rpm; }
    void SetSpinningAxis(Axis ax) { axis = ax; }
    Axis GetSpinningAxis() const { return axis; }
    bool IsRelativeToLocalSpace() const { return relativeToLocalSpace; }
    void SetRelativeToLocalSpace(bool tgt) { relativeToLocalSpace = tgt; }
    /// Whether a camera sees this object's renderer; true without one.
    bool IsVisible() const;

    std::string spinningItemPath;        ///< Below this object; used when spinningItemObject is not set.
    Ref<GameObject> spinningItemObject;  ///< Takes precedence over the path.
    float rpm = 20.0f;                   ///< Negative turns the other way.
    Axis axis = Axis::Y;
    bool relativeToLocalSpace = true;  ///< False: about the world axes.
    std::shared_ptr<const AudioClip> spinningSound;
    Ref<Transform> spinningItemXform;  ///< The item actually turned.
    bool stopped = false;
    Ref<AudioSource> audsrc;
    Ref<MeshRenderer> dummyRenderer;  ///< Only its visibility counts.

  private:
    bool seen_ = false;
};

VEKT_ENUM_NAMES(SpinController::Axis, "X", "Y", "Z");

}  // namespace vekt
