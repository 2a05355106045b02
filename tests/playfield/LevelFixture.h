#pragma once

#include <string>
#include <vector>

#include "PlayfieldFixture.h"
#include "platform/scene/Prefab.h"
#include "playfield/DropItem.h"
#include "playfield/Dropper.h"
#include "playfield/DropperContainerSet.h"
#include "playfield/ShakeController.h"

namespace vekt {

/// One copy of a level template, installed as the game installs it, counting its two signals.
class LevelTest : public PlayfieldTest {
protected:
    void Install(const std::string& path) {
        std::string error;
        const Prefab prefab = Prefab::Load(path, &error);
        ASSERT_TRUE(prefab) << error;
        level = Instantiate(prefab);
        ASSERT_NE(level, nullptr);
        set = level->GetComponent<DropperContainerSet>();
        ASSERT_NE(set, nullptr);
        set->ItemDropped.AddListener([this] { ++dropped; });
        set->ItemCollected.AddListener([this] { ++collected; });
        app.Frame();
        dropper = set->GetDropper().Get();
        ASSERT_NE(dropper, nullptr);
    }
    std::vector<DropItem*> Items() const {
        std::vector<DropItem*> items;
        level->GetComponentsInChildren(items);
        std::erase_if(items, [](DropItem* i) { return i->gameObject().IsPendingDestroy(); });
        return items;
    }
    /// Moves the drop point to a world position, so a test can aim a drop.
    void AimAt(const Vector3& world) { dropper->dropPoint->SetPosition(world); }

    GameObject* level = nullptr;
    DropperContainerSet* set = nullptr;
    Dropper* dropper = nullptr;
    int dropped = 0;
    int collected = 0;
};

}  // namespace vekt
