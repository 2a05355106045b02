/*
 * Adds a small turn to an item's rotation each frame, sized by the frame time. Awake finds the
 * sound source and renderer, Start picks the item and starts the loop, and Update does the
 * turning. Because each turn builds on the present rotation, the item carries on from where it
 * stood after Stop or time out of view.
 */
#include "ambient/SpinController.h"

#include "platform/audio/AudioSource.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace vekt {

void SpinController::Awake() {
    audsrc = GetComponent<AudioSource>();
    dummyRenderer = GetComponent<MeshRenderer>();
    // A renderer already in view before this component existed sends no further notice.
    if (MeshRenderer* renderer = dummyRenderer.Get()) seen_ = renderer->IsVisible();
}

void SpinController::Start() {
    if (GameObject* item = spinningItemObject.Get()) {
        spinningItemXform = &item->transform();
    } else if (!spinningItemPath.empty()) {
        // The path is searched only when no object is set. If it finds nothing, Update has no item
        // to turn, as the fallback to this object's own transform applies only to an empty path.
        spinningItemXform = transform().Find(spinningItemPath);
    } else {
        spinningItemXform = &transform();
    }
    stopped = false;
    AudioSource* source = audsrc.Get();
    if (source && spinningSound) {
        source->loop = true;
        source->clip = spinningSound;
        source->Play();
    }
}

bool SpinController::IsVisible() const { return !dummyRenderer || seen_; }

void SpinController::Update() {
    Transform* item = spinningItemXform.Get();
    // A halted or zero-scaled clock ends the frame here, before the rotation is written.
    if (stopped || !item || !IsVisible() || Time::TimeScale() <= 0.0f || Time::IsStopped()) return;
    Vector3 about;
    switch (axis) {
        case Axis::X:
            about = Vector3::Right();
            break;
        case Axis::Y:
            about = Vector3::Up();
            break;
        case Axis::Z:
            about = Vector3::Forward();
            break;
        default:
            // An axis outside the enum leaves the item as it is.
            return;
    }
    // Six degrees a second for each revolution a minute.
    const Quaternion turn = Quaternion::AngleAxis(rpm * 6.0f * Time::DeltaTime(), about);
    // The order of the product picks the axes: the turn on the right acts about the item's own
    // axes, on the left about the world's. At 20 rpm and a frame of 0.02 s, either adds 2.4
    // degrees.
    if (relativeToLocalSpace) {
        item->SetLocalRotation(item->localRotation() * turn);
    } else {
        item->SetRotation(turn * item->rotation());
    }
}

VEKT_COMPONENT(SpinController) {
    using S = SpinController;
    t.Field("spinningItemPath", &S::spinningItemPath)
        .Field("spinningItemObject", &S::spinningItemObject)
        .Field("rpm", &S::rpm)
        .Field("axis", &S::axis)
        .Field("relativeToLocalSpace", &S::relativeToLocalSpace)
        .Field("spinningSound", &S::spinningSound)
        .Method("Stop", &S::Stop)
        .Method("Resume", &S::Resume)
        .Method("SetRPM", &S::SetRPM)
        .Method("SetRelativeToLocalSpace", &S::SetRelativeToLocalSpace);
}

}  // namespace vekt
