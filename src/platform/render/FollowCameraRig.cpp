/*
 * Each LateUpdate puts the object at the target's position plus the offset, turned by the parent's
 * rotation, then faces it towards the target. The field of view is copied first, so the Camera
 * gets it even without a target.
 */
#include "platform/render/FollowCameraRig.h"

#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"

namespace vekt {

void FollowCameraRig::LateUpdate() {
    if (auto* camera = GetComponent<Camera>()) camera->fieldOfView = fieldOfView;
    GameObject* target = lookAt_.Get();
    if (!target) return;
    Transform& self = transform();
    const Quaternion space = self.parent() ? self.parent()->rotation() : Quaternion::Identity();
    const Vector3 aim = target->transform().position();
    // Moved before turning, as the direction below is taken from the new position.
    self.SetPosition(aim + space * followOffset_);
    const Vector3 toward = aim - self.position();
    // Sitting on the target leaves the view direction as it was.
    if (toward.SqrMagnitude() > 1e-10f) self.SetRotation(Quaternion::LookRotation(toward, space * Vector3::Up()));
}

// A friend of the rig, so it can hand its private fields to the registration below.
struct FollowCameraRigFields {
    static constexpr auto offset = &FollowCameraRig::followOffset_;
    static constexpr auto lookAt = &FollowCameraRig::lookAt_;
};

VEKT_COMPONENT(FollowCameraRig) {
    t.Field("followOffset", FollowCameraRigFields::offset)
        .Field("lookAt", FollowCameraRigFields::lookAt)
        .Field("fieldOfView", &FollowCameraRig::fieldOfView);
}

}  // namespace vekt
