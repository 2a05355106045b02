/*
 * Checks how the overflow detector and the drop item collectors react to an entering body by
 * calling OnTriggerEnter directly, so no physics step has to bring bodies into contact. SetUp
 * builds a ball that carries an item component, a plain stone, one detector and two collectors.
 * Listeners count the raised events in two integers, which the tests compare after each call.
 * Removal is deferred, so a removed ball is first only marked and is gone after the next
 * app.Frame().
 */
#include "PlayfieldFixture.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Transform.h"
#include "playfield/DropItemCollector.h"
#include "playfield/OverflowDetector.h"
#include "playfield/RudeRuru.h"

namespace vekt {
namespace {

/// The trigger hooks called directly with the collider of an entering body.
class TriggerVolumeTest : public PlayfieldTest {
protected:
    void SetUp() override {
        // The ball gets a parent so that a test can tell removal of the item from removal of
        // everything above it.
        GameObject* ball = GameObject::Create("Ball", GameObject::Create("Dropper"));
        ball->AddComponent<Rigidbody>()->useGravity = false;
        ball->AddComponent<RudeRuru>();
        // A compound: the entering collider sits on a child of the body's object.
        ballCollider = GameObject::Create("Shell", ball)->AddComponent<SphereCollider>();
        GameObject* stone = GameObject::Create("Stone");
        stone->AddComponent<Rigidbody>()->useGravity = false;
        stoneCollider = stone->AddComponent<SphereCollider>();
        stone->transform().SetPosition({5, 0, 0});
        detector = GameObject::Create("Detector")->AddComponent<OverflowDetector>();
        detector->Overflow.AddListener([this] { ++overflows; });
        // Both collectors add to one counter, so an item counted by each of them would show as 2.
        for (auto** c : {&first, &second}) {
            *c = GameObject::Create("Collector")->AddComponent<DropItemCollector>();
            (*c)->DropItemCollected.AddListener([this] { ++collected; });
        }
    }
    Collider* ballCollider = nullptr;
    Collider* stoneCollider = nullptr;
    OverflowDetector* detector = nullptr;
    DropItemCollector* first = nullptr;
    DropItemCollector* second = nullptr;
    int overflows = 0;
    int collected = 0;
};

TEST_F(TriggerVolumeTest, DetectorRaisesForEveryDropItemAndIgnoresOtherBodies) {
    detector->OnTriggerEnter(*stoneCollider);
    EXPECT_EQ(overflows, 0);
    detector->OnTriggerEnter(*ballCollider);
    // The same ball raises the event again: the detector does not remember what it has seen.
    detector->OnTriggerEnter(*ballCollider);
    EXPECT_EQ(overflows, 2);
}

TEST_F(TriggerVolumeTest, CollectorRemovesAnItemAndCountsItOnceEvenWhenTwoTakeIt) {
    // A Ref can still be tested once its object is destroyed; it then reads as false.
    Ref<GameObject> ball(Find("Dropper/Ball"));
    first->OnTriggerEnter(*stoneCollider);
    EXPECT_EQ(collected, 0);
    first->OnTriggerEnter(*ballCollider);
    EXPECT_TRUE(ball->IsPendingDestroy());
    EXPECT_FALSE(Find("Dropper")->IsPendingDestroy()) << "only the item goes";
    second->OnTriggerEnter(*ballCollider);  // an overlapping collector in the same step
    EXPECT_EQ(collected, 1);
    app.Frame();
    EXPECT_FALSE(ball);
    EXPECT_TRUE(Find("Stone"));
}

}  // namespace
}  // namespace vekt
