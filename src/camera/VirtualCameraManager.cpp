/*
 * Adjusts a follow camera through simple calls for its place, its offset from the target and its
 * field of view. Placement and field of view go through virtualCamera, while offset edits go
 * through cntp, which Start looks up from it. Offset edits therefore do nothing before Start, and
 * a virtualCamera assigned later does not redirect them.
 */
#include "camera/VirtualCameraManager.h"

#include <cmath>

#include "platform/scene/ComponentRegistry.h"

namespace vekt {

void VirtualCameraManager::Start() {
    cntp = virtualCamera ? Ref<FollowCameraRig>(virtualCamera->GetComponent<FollowCameraRig>()) : nullptr;
}

// Places the rig at a world position and rewrites its follow offset to match, so that following
// the target does not pull it away again.
void VirtualCameraManager::HoldAt(FollowCameraRig& rig, Vector3 world) {
    Transform& self = rig.transform();
    self.SetPosition(world);
    GameObject* target = rig.LookAt().Get();
    // Without a target there is nothing to measure an offset from, so the old one stays.
    if (!target) return;
    // The rig takes its offset in the rotation of its parent.
    const Quaternion space = self.parent() ? self.parent()->rotation() : Quaternion::Identity();
    // With no parent, a rig at (0, 5, -10) and a target at (0, 1, 0) give the offset (0, 4, -10).
    rig.SetFollowOffset(space.Inverse() * (world - target->transform().position()));
}

void VirtualCameraManager::AssignParent(GameObject* parent) {
    FollowCameraRig* rig = virtualCamera.Get();
    if (!rig || !parent) return;
    // Read before the parent changes, because the same offset would mean another place under the
    // new parent's rotation.
    const Vector3 world = rig->transform().position();
    rig->transform().SetParent(&parent->transform(), true);
    HoldAt(*rig, world);
}

void VirtualCameraManager::SetPosition(Vector3 position) {
    if (FollowCameraRig* rig = virtualCamera.Get()) HoldAt(*rig, position);
}

void VirtualCameraManager::SetLookTarget(GameObject* target) {
    FollowCameraRig* rig = virtualCamera.Get();
    if (!rig) return;
    rig->SetLookAt(Ref<GameObject>(target));
    // The offset is worked out again from the new target, so the camera keeps its place when the
    // target changes.
    HoldAt(*rig, rig->transform().position());
}

// Shared read, change and write-back of the offset; each edit touches one component and keeps the
// other two.
template <class F>
void VirtualCameraManager::EditOffset(F&& edit) {
    FollowCameraRig* rig = cntp.Get();
    if (!rig) return;
    Vector3 offset = rig->FollowOffset();
    edit(offset);
    rig->SetFollowOffset(offset);
}

void VirtualCameraManager::SetBackup(float val) {
    // Backup counts behind the target, along negative z: 10 stores -10.
    EditOffset([val](Vector3& o) { o.z = -val; });
}
void VirtualCameraManager::MagnifyBackup(float factor) {
    // A factor scales the stored value as it is, so a negative one moves the camera to the
    // opposite side.
    EditOffset([factor](Vector3& o) { o.z *= factor; });
}
void VirtualCameraManager::SetElevation(float val) {
    EditOffset([val](Vector3& o) { o.y = val; });
}
void VirtualCameraManager::MagnifyElevation(float factor) {
    EditOffset([factor](Vector3& o) { o.y *= factor; });
}
void VirtualCameraManager::SetSideway(float val) {
    EditOffset([val](Vector3& o) { o.x = val; });
}
void VirtualCameraManager::MagnifySideway(float factor) {
    EditOffset([factor](Vector3& o) { o.x *= factor; });
}

void VirtualCameraManager::SetFOV(float fov) {
    FollowCameraRig* rig = virtualCamera.Get();
    if (!rig) return;
    // The sign is dropped before the limits apply, so -40 asks for 40. The upper limit is tested
    // last and wins if the two are crossed.
    float value = std::fabs(fov);
    if (value < FOVLowerbound) value = FOVLowerbound;
    if (value > FOVUpperbound) value = FOVUpperbound;
    rig->fieldOfView = std::fabs(value);
}

void VirtualCameraManager::IncrementFOV(float val) {
    if (virtualCamera) SetFOV(FOV() + val);
}

void VirtualCameraManager::MagnifyFOV(float factor) {
    if (virtualCamera) SetFOV(std::fabs(factor) * FOV());
}

void VirtualCameraManager::ExponentialMagnifyFOV(float exp) {
    // Each whole step doubles or halves: from 40, 1 asks for 80 and -1 for 20. Opposite steps
    // cancel out unless a limit cuts one short.
    if (virtualCamera) SetFOV(std::exp2(exp) * FOV());
}

Vector3 VirtualCameraManager::FollowOffset() const { return cntp ? cntp->FollowOffset() : Vector3{}; }

// Zero stands for no camera here.
float VirtualCameraManager::FOV() const { return virtualCamera ? virtualCamera->fieldOfView : 0.0f; }

// AssignParent, SetPosition and SetLookTarget are not in this table, nor is cntp, which Start
// fills in.
VEKT_COMPONENT(VirtualCameraManager) {
    t.Field("virtualCamera", &VirtualCameraManager::virtualCamera)
        .Field("FOVUpperbound", &VirtualCameraManager::FOVUpperbound)
        .Field("FOVLowerbound", &VirtualCameraManager::FOVLowerbound)
        .Method("SetBackup", &VirtualCameraManager::SetBackup)
        .Method("MagnifyBackup", &VirtualCameraManager::MagnifyBackup)
        .Method("SetElevation", &VirtualCameraManager::SetElevation)
        .Method("MagnifyElevation", &VirtualCameraManager::MagnifyElevation)
        .Method("SetSideway", &VirtualCameraManager::SetSideway)
        .Method("MagnifySideway", &VirtualCameraManager::MagnifySideway)
        .Method("SetFOV", &VirtualCameraManager::SetFOV)
        .Method("IncrementFOV", &VirtualCameraManager::IncrementFOV)
        .Method("MagnifyFOV", &VirtualCameraManager::MagnifyFOV)
        .Method("ExponentialMagnifyFOV", &VirtualCameraManager::ExponentialMagnifyFOV);
}

}  // namespace vekt
