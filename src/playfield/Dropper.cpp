#include "playfield/Dropper.h"

#include "platform/core/Random.h"
#include "platform/render/Material.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/time/Time.h"
#include "playfield/DropItem.h"

namespace vekt {

void Dropper::Start() {
    if (startReady) {
        Resume();
    } else {
        Pause();
    }
}

void Dropper::Update() {
    if (status != DropperStatus::Occupied) return;
    if (dropTimer > 0.0f) {
        dropTimer -= Time::DeltaTime();
    } else {
        Ready.Invoke();
        status = DropperStatus::Ready;
    }
}

void Dropper::Resume() {
    Ready.Invoke();
    dropTimer = -1.0f;
    status = DropperStatus::Ready;
}

void Dropper::Pause() {
    Paused.Invoke();
    dropTimer = minHiatus;
    status = DropperStatus::Paused;
}

void Dropper::DropRandomBall(float normalizedSize) {
    if (status != DropperStatus::Ready || dropItemList.empty() || !dropPoint) return;
    const Vector3 position = dropPoint->position() + Random::InsideUnitSphere() * positionVariation;
    // A copy: the Dropped listeners run before the item is made and may change the list.
    const DropItemConfigSet kind = dropItemList[Random::Range(0, static_cast<int>(dropItemList.size()))];
    std::shared_ptr<const Material> material;
    if (!kind.materialList.empty()) {
        material = kind.materialList[Random::Range(0, static_cast<int>(kind.materialList.size()))];
    }
    const MinMax range = kind.scaleRange;
    const float scale = normalizedSize != 0.0f ? range.min + (range.max - range.min) * normalizedSize
                                               : Random::Range(range.min, range.max);
    RudeRuru(kind.itemTemplate, material, scale, kind.density, position);
}

// The kind's density is not given to the item: every released item keeps density 1, so its mass follows from
// its size alone and the levels are balanced on that.
void Dropper::RudeRuru(const Prefab& itemTemplate, std::shared_ptr<const Material> material, float scale,
                       float /*density*/, Vector3 position) {
    dropTimer = minHiatus;
    Dropped.Invoke();
    status = DropperStatus::Occupied;
    if (!itemTemplate) return;
    GameObject* item = Instantiate(itemTemplate, position, Random::RotationUniform());
    if (!item) return;
    // Under the dropper, so removing the level set removes its items too.
    item->transform().SetParent(&transform(), true);
    if (auto* dropItem = item->GetComponent<DropItem>()) {
        dropItem->SetMaterial(std::move(material));
        dropItem->SetSize(scale);
    }
}

VEKT_COMPONENT(Dropper) {
    t.Field("minHiatus", &Dropper::minHiatus)
        .Field("dropPoint", &Dropper::dropPoint)
        .Field("positionVariation", &Dropper::positionVariation)
        .Field("startReady", &Dropper::startReady)
        .Field("dropItemList", &Dropper::dropItemList)
        .Field("Paused", &Dropper::Paused)
        .Field("Ready", &Dropper::Ready)
        .Field("Dropped", &Dropper::Dropped)
        .Method("Pause", &Dropper::Pause)
        .Method("Resume", &Dropper::Resume)
        .Method("DropRandomBall", &Dropper::DropRandomBall, 0.0f);
}

}  // namespace vekt
