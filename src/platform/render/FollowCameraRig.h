#pragma once

#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace vekt {

/// Keeps its object at a follow offset from the look-at target, turned towards it, and gives the object's
/// Camera its lens field of view. Scene fields: followOffset, lookAt, fieldOfView.
///
/// The offset is taken in the rotation of the rig's parent (world axes without a parent), so turning the parent
/// orbits the camera around the target. Without a target the object stays where it was put.
class FollowCameraRig : public Component {
public:
    float fieldOfView = 60.0f;  ///< Degrees, written to the object's Camera every LateUpdate.

    void SetFollowOffset(Vector3 offset) { followOffset_ = offset; }
    Vector3 FollowOffset() const { return followOffset_; }
    void SetLookAt(Ref<GameObject> target) { lookAt_ = std::move(target); }
    Ref<GameObject> LookAt() const { return lookAt_; }

    void LateUpdate() override;

private:
    friend struct FollowCameraRigFields;
    Vector3 followOffset_{0.0f, 0.0f, -10.0f};
    Ref<GameObject> lookAt_;
};

}  // namespace vekt
