#pragma once

#include "platform/core/Vector3.h"
#include "platform/render/FollowCameraRig.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace vekt {

class GameObject;

/// The one place through which the game steers the follow camera: parent, look-at target, position, follow
/// offset and lens field of view. The one-number operations can listen to the gesture signals.
class VirtualCameraManager : public Component {
public:
    Ref<FollowCameraRig> virtualCamera;  ///< The camera that is steered.
    float FOVUpperbound = 179.0f;        ///< Largest field of view, degrees.
    float FOVLowerbound = 1.0f;          ///< Smallest field of view, degrees.

    void Start() override;

    /// Makes the camera a child of parent, keeping its world position.
    void AssignParent(GameObject* parent);
    /// Puts the camera at a world position; the rig keeps it there relative to the look-at target.
    void SetPosition(Vector3 position);
    /// Turns the camera towards target from where it stands now.
    void SetLookTarget(GameObject* target);

    /// Follow offset Z becomes -val.
    void SetBackup(float val);
    void MagnifyBackup(float factor);
    /// Follow offset Y becomes val.
    void SetElevation(float val);
    void MagnifyElevation(float factor);
    /// Follow offset X becomes val.
    void SetSideway(float val);
    void MagnifySideway(float factor);

    /// |fov| clamped to [FOVLowerbound, FOVUpperbound].
    void SetFOV(float fov);
    void IncrementFOV(float val);
    void MagnifyFOV(float factor);
    /// Multiplies the field of view by 2^exp.
    void ExponentialMagnifyFOV(float exp);
    /// The lens field of view, or 0 without a camera.
    float FOV() const;
    bool HasFollowOffset() const { return static_cast<bool>(cntp); }
    /// The follow offset, in the rotation of the camera's parent; zero without a follow-offset component.
    Vector3 FollowOffset() const;

private:
    /// Places the rig and rewrites its follow offset, so its next LateUpdate does not move it back.
    static void HoldAt(FollowCameraRig& rig, Vector3 world);
    template <class F>
    void EditOffset(F&& edit);

    Ref<FollowCameraRig> cntp;  ///< The follow-offset component, fetched from virtualCamera at start.
};

}  // namespace vekt
