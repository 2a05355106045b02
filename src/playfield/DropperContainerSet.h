#pragma once

#include <string>

#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Signal.h"
#include "playfield/Container.h"
#include "playfield/DropItemCollector.h"
#include "playfield/Dropper.h"
#include "playfield/LampController.h"
#include "playfield/ShakeController.h"

namespace vekt {

/// One level: joins its dropper, lamp and collector at start and offers the game flow two signals and a shake.
class DropperContainerSet : public Component {
public:
    std::string nameID;                       ///< Localisation key of the level's name.
    Ref<Dropper> dropper;
    Ref<Container> container;
    Ref<DropItemCollector> dropItemCollector;
    Ref<ShakeController> shakeController;
    Ref<LampController> lampController;
    Ref<GameObject> lookTarget;               ///< The point the camera looks at and orbits.
    Ref<GameObject> initialCameraPosition;    ///< Where the camera starts.
    float initialFOV = 40.0f;                 ///< The camera's starting field of view, degrees.
    Signal<> ItemDropped;                     ///< Once per drop of this level's dropper.
    Signal<> ItemCollected;                   ///< Once per item taken in by this level's collector.

    void Start() override;

    /// Starts a random shake; false while one is under way or without a shake controller.
    bool ShakeContainer();
    Ref<Dropper> GetDropper() const { return dropper; }
    Ref<Container> GetContainer() const { return container; }
    const std::string& GetNameID() const { return nameID; }
    Ref<GameObject> GetLookTarget() const { return lookTarget; }
    /// World position of initialCameraPosition; the origin when it is not set.
    Vector3 GetInitialCameraPosition() const;
    float GetInitialFOV() const { return initialFOV; }
};

}  // namespace vekt
