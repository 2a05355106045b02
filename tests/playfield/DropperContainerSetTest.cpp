/*
 * Wires a level set to a dropper, lamp, collector and shaker from scene text and checks what it
 * passes on. Drops go to the lamp first and then out through the set's own event, and collected
 * items are relayed in the same way. A shared list records these events in order. Make has to be
 * called first in each test, since the fixture builds nothing by itself.
 */
#include <vector>

#include "PlayfieldFixture.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "playfield/Container.h"
#include "playfield/DropItemCollector.h"
#include "playfield/Dropper.h"
#include "playfield/DropperContainerSet.h"
#include "playfield/LampController.h"

namespace vekt {
namespace {

/// A level set without geometry: dropper, lamp, collector and shaker, each optional through the set's fields.
class DropperContainerSetTest : public PlayfieldTest {
protected:
    // The extra fields are spliced into the set's component right after its field of view, so a
    // non-empty argument must begin with a comma. The child objects are built in every case; the
    // argument only decides which of them the set knows about.
    void Make(const std::string& setFields) {
        Build(R"({"objects":[{"name":"Set","components":[{"type":"DropperContainerSet","nameID":"LEVEL_NAME_LAB",
            "initialCameraPosition":"Set/Camera","initialFOV":35)" + setFields + R"(}],
          "children":[
            {"name":"Dropper","position":[0,100,0],"components":[{"type":"Dropper","dropPoint":"Set/Dropper",
                "dropItemList":[{"scaleRange":[1,1]}]}]},
            {"name":"Lamp","components":[{"type":"MeshRenderer","material":"materials/door.json"},
                {"type":"LampController","readyMaterial":"materials/lamp_ready.json",
                 "pausedMaterial":"materials/lamp_paused.json","occupiedMaterial":"materials/lamp_occupied.json"}]},
            {"name":"Collector","components":[{"type":"DropItemCollector"}]},
            {"name":"Body","components":[{"type":"ShakeController"}]},
            {"name":"Camera","position":[1,2,3]}],
          "position":[10,0,0]}]})");
        set = Get<DropperContainerSet>("Set");
        lamp = Get<MeshRenderer>("Set/Lamp");
        // Records the lamp's material at the moment the set reports a drop, which shows whether
        // the lamp had changed before the event went out.
        set->ItemDropped.AddListener([this] { order.push_back(lamp->GetMaterial()->name); });
        set->ItemCollected.AddListener([this] { order.push_back("Collected"); });
        app.Frame();
    }
    DropperContainerSet* set = nullptr;
    MeshRenderer* lamp = nullptr;
    std::vector<std::string> order;
};

constexpr const char* kAll = R"(,"dropper":"Set/Dropper","lampController":"Set/Lamp",
    "dropItemCollector":"Set/Collector","shakeController":"Set/Body")";

TEST_F(DropperContainerSetTest, LampShowsTheDropBeforeTheLevelCountsIt) {
    Make(kAll);
    auto* dropper = set->GetDropper().Get();
    ASSERT_NE(dropper, nullptr);
    dropper->Pause();
    EXPECT_EQ(lamp->GetMaterial()->name, "lamp_paused");
    dropper->Resume();
    EXPECT_EQ(lamp->GetMaterial()->name, "lamp_ready");
    dropper->DropRandomBall(1);
    // Had the set reported the drop before switching the lamp, the entry would read lamp_ready.
    EXPECT_EQ(order, (std::vector<std::string>{"lamp_occupied"}));
    Run(1.2f);
    EXPECT_EQ(lamp->GetMaterial()->name, "lamp_ready");
    // The collector's event is fired by hand, so no ball has to fall into it.
    Get<DropItemCollector>("Set/Collector")->DropItemCollected.Invoke();
    EXPECT_EQ(order.back(), "Collected");
}

TEST_F(DropperContainerSetTest, SetWithoutLampStillRelaysDrops) {
    Make(R"(,"dropper":"Set/Dropper","dropItemCollector":"Set/Collector")");
    set->GetDropper()->DropRandomBall(1);
    // The lamp object exists but the set was not given it, so it keeps its starting material,
    // whose name is recorded while the drop is still relayed.
    EXPECT_EQ(order, (std::vector<std::string>{"door"}));
    EXPECT_FALSE(set->ShakeContainer()) << "no shaker, no shake";
}

TEST_F(DropperContainerSetTest, ShakeIsRefusedWhileTheShakerMoves) {
    Make(kAll);
    EXPECT_TRUE(set->ShakeContainer());
    EXPECT_FALSE(set->ShakeContainer());
    // After 1.1 seconds the first shake has ended, so a new one is accepted.
    Run(1.1f);
    EXPECT_TRUE(set->ShakeContainer());
}

TEST_F(DropperContainerSetTest, AnswersItsCameraSetUp) {
    Make(kAll);
    EXPECT_EQ(set->GetNameID(), "LEVEL_NAME_LAB");
    EXPECT_FLOAT_EQ(set->GetInitialFOV(), 35);
    // The camera is a child at 1, 2, 3 under a set placed at 10, 0, 0, so the answer is a world
    // position and not the local one.
    EXPECT_EQ(set->GetInitialCameraPosition(), (Vector3{11, 2, 3}));
    // The scene text names neither a look target nor a container, and both come back as empty
    // references.
    EXPECT_FALSE(set->GetLookTarget());
    EXPECT_FALSE(set->GetContainer());
}

}  // namespace
}  // namespace vekt
