#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Signal.h"
#include "platform/scene/Transform.h"
#include "playfield/DropItemConfigSet.h"

namespace vekt {

class Material;

/// Releases drop items one at a time near its drop point, then stays busy for minHiatus seconds of game clock.
class Dropper : public Component {
public:
    enum class DropperStatus : std::int32_t { Paused = 0, Ready = 1, Occupied = 2 };

    float minHiatus = 1.0f;                       ///< Seconds Occupied after a drop.
    Ref<Transform> dropPoint;                     ///< Centre of the release positions.
    float positionVariation = 0.1f;               ///< Radius of the random offset around the drop point.
    bool startReady = true;                       ///< Ready at start, else Paused.
    std::vector<DropItemConfigSet> dropItemList;  ///< Kinds to choose from.
    Signal<> Paused;                              ///< Raised when paused.
    Signal<> Ready;                               ///< Raised when becoming ready.
    Signal<> Dropped;                             ///< Raised at each drop, before the item is made.

    void Start() override;
    void Update() override;

    DropperStatus Status() const { return status; }
    /// Seconds of Occupied time left (-1 after Resume).
    float DropTimer() const { return dropTimer; }
    void Resume();
    void Pause();
    void SetDropPoint(Ref<Transform> reference) { dropPoint = std::move(reference); }
    /// Releases one item when ready; a normalizedSize of 0 picks a random scale in the kind's range.
    void DropRandomBall(float normalizedSize = 0.0f);
    /// Performs one release: signals the drop, turns busy, then copies the template under this object.
    void RudeRuru(const Prefab& itemTemplate, std::shared_ptr<const Material> material, float scale, float density,
                  Vector3 position);

private:
    float dropTimer = 0.0f;
    DropperStatus status = DropperStatus::Paused;
};

}  // namespace vekt
