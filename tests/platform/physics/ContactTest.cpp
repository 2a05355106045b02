/*
 * Checks which contacts and trigger entries are reported, to which objects, how often and with
 * what data. Most scenes put a ContactLog on the objects of interest, step the application and
 * read the logged entries afterwards. Collision reports are gathered over a step and delivered
 * later, so the tests also cover objects that are removed between the two, and contacts that must
 * not be reported again when the physics world rebuilds what lies beneath them.
 */
#include <cmath>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "ContactLog.h"
#include "PhysicsFixture.h"
#include "platform/physics/BoxCollider.h"

namespace vekt {
namespace {

using PhysicsContactTest = PhysicsFixture;

TEST_F(PhysicsContactTest, CollisionEnterCarriesRelativeVelocityAndContactPointsToBothSides) {
    // The ball's lowest point starts 2 above the floor: it meets the floor at sqrt(2 g 2) = 6.26 m/s.
    Build(Scene({Floor(), Ball("Ball", {0, 2.5f, 0})}));
    app.StepSeconds(2.0f);
    const auto& ball = Find("Ball")->GetComponent<ContactLog>()->collisions;
    const auto& floor = Find("Floor")->GetComponent<ContactLog>()->collisions;
    ASSERT_EQ(ball.size(), 1u) << "a resting contact begins once";
    ASSERT_EQ(floor.size(), 1u);

    const Collision& hit = ball[0].collision;
    EXPECT_EQ(ball[0].other, "Floor");
    EXPECT_EQ(hit.gameObject.Get(), Find("Floor"));
    // One step of gravity changes the speed by 9.81 * 0.02 = 0.196 m/s, so the tolerance allows
    // the impact to fall about a step early or late.
    EXPECT_NEAR(hit.relativeVelocity.Magnitude(), std::sqrt(2.0f * 9.81f * 2.0f), 0.25f);
    // The velocity is the other side's minus one's own: 0 - (-6.26) = +6.26 for the ball, and the
    // opposite sign for the floor.
    EXPECT_GT(hit.relativeVelocity.y, 0.0f) << "the floor comes up at the ball";
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_NEAR(hit.contacts[0].point.y, 0.0f, 0.05f);
    EXPECT_NEAR(hit.contacts[0].point.x, 0.0f, 0.01f);
    EXPECT_NEAR(hit.contacts[0].normal.y, 1.0f, 1e-3f) << "points from the floor towards the ball";

    const Collision& seen = floor[0].collision;
    EXPECT_EQ(floor[0].other, "Ball");
    EXPECT_EQ(seen.gameObject.Get(), Find("Ball"));
    EXPECT_NEAR(seen.relativeVelocity.y, -hit.relativeVelocity.y, 1e-4f);
    EXPECT_NEAR(seen.contacts[0].normal.y, -1.0f, 1e-3f);
}

TEST_F(PhysicsContactTest, BouncinessOfTwoMaterialsCombinesByTheirAverage) {
    struct Case {
        const char* ball;
        const char* floor;
        float bounciness;  ///< Average of the two files.
    };
    // The expected values imply 0.8 for rubber, 0.2 for wood and 0.1 for metal, so wood on metal
    // gives 0.15. A ball with no material counts as 0, which leaves (0 + 0.8) / 2 = 0.4.
    const Case cases[] = {{"rubber", "rubber", 0.8f}, {"rubber", "wood", 0.5f}, {"wood", "metal", 0.15f}, {"", "rubber", 0.4f}};
    std::string objects = R"({"objects":[)";
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        // Pairs stand 30 apart, so all four cases run in one scene without touching each other.
        objects += (i ? "," : "") + Floor(cases[i].floor, "Floor" + n, 30.0f * i) + "," +
                   Ball("Ball" + n, {30.0f * i, 2.5f, 0}, cases[i].ball);
    }
    Build(objects + "]}");
    // The rebound speed over the impact speed is the combined bounciness.
    float impact[4] = {};
    float rebound[4] = {};
    for (int frame = 0; frame < 90; ++frame) {
        app.Frame();
        for (int i = 0; i < 4; ++i) {
            const float v = BodyOf("Ball" + std::to_string(i)).Velocity().y;
            // Keeps the fastest fall before the first rebound and stops there, so later falls
            // cannot change it.
            if (rebound[i] == 0.0f && v < 0.0f) impact[i] = std::max(impact[i], -v);
            // The threshold of 1 m/s makes sure a real fall came first. Later bounces are lower
            // than the first, so the maximum stays with the first one: rubber on rubber leaves at
            // about 0.8 * 6.26 = 5.0.
            if (impact[i] > 1.0f && v > 0.0f) rebound[i] = std::max(rebound[i], v);
        }
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(rebound[i] / impact[i], cases[i].bounciness, 0.03f) << cases[i].ball << " on " << cases[i].floor;
    }
}

TEST_F(PhysicsContactTest, TriggerReportsEachEnteringBodyOnceAndDoesNotCollide) {
    Build(Scene({Floor(),
                 R"({"name":"Detector","position":[0,3,0],"components":[
                     {"type":"BoxCollider","isTrigger":true,"size":[10,1,10]},{"type":"ContactLog"}]})",
                 Ball("Ball", {-2, 6, 0}),
                 R"({"name":"Pair","position":[2,6,0],"components":[{"type":"Rigidbody"}],"children":[
                     {"name":"Left","position":[-0.3,0,0],"components":[{"type":"SphereCollider","radius":0.25}]},
                     {"name":"Right","position":[0.3,0,0],"components":[{"type":"BoxCollider","size":[0.5,0.5,0.5]}]}]})",
                 R"({"name":"Shelf","position":[0,3,4],"components":[{"type":"BoxCollider"}]})"}));
    // Refers to the live log, so the entries added by the later steps show up here as well.
    auto& entries = Find("Detector")->GetComponent<ContactLog>()->triggers;
    app.StepSeconds(3.0f);
    // Pair has two colliders on one body and both pass through the detector, yet it adds a single
    // entry.
    ASSERT_EQ(entries.size(), 2u) << "the static shelf inside it is no entering body";
    EXPECT_EQ(entries[0], "Ball");
    // Which of the two colliders is named is left open; only one of them may be.
    EXPECT_TRUE(entries[1] == "Left" || entries[1] == "Right") << entries[1];
    EXPECT_NEAR(PositionOf("Ball").y, 0.5f, 0.02f) << "fell through the trigger onto the floor";
    EXPECT_TRUE(Find("Detector")->GetComponent<ContactLog>()->collisions.empty());

    // Leaving and coming back is a new entry; a body put straight inside enters too.
    Find("Ball")->transform().SetPosition({-2, 6, 0});
    // The detector spans y from 2.5 to 3.5, so Pair starts inside and enters at once. Ball first
    // touches it at a centre height of 4, after falling 2 in about 0.64 s, which makes it the
    // fourth entry.
    Find("Pair")->transform().SetPosition({2, 3, 0});
    app.StepSeconds(1.0f);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[3], "Ball");
}

TEST_F(PhysicsContactTest, ATriggerCarriedByABodyMovesWithItAndIgnoresItsCarrier) {
    Build(Scene({Floor(), Ball("Target", {3, 0.5f, 0}),
                 R"({"name":"Carrier","position":[0,0.5,0],"components":[{"type":"SphereCollider"},{"type":"Rigidbody"}],
                     "children":[{"name":"Sensor","components":[{"type":"BoxCollider","isTrigger":true,"size":[2,2,2]},
                       {"type":"ContactLog"}]}]})"}));
    auto& entries = Find("Carrier/Sensor")->GetComponent<ContactLog>()->triggers;
    app.StepSeconds(0.5f);
    // The sensor already overlaps both its carrier's sphere and the static floor, and must report
    // neither.
    EXPECT_TRUE(entries.empty());
    BodyOf("Carrier").SetVelocity({3, 0, 0});
    // The sensor's face starts at x = 1 and the target's near side is at 2.5, so at 3 m/s they
    // meet after about 0.5 s.
    app.StepSeconds(1.0f);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0], "Target");
}

TEST_F(PhysicsContactTest, ContactsReachTheChildColliderObjectAndTheBodyObject) {
    Build(Scene({Floor(), R"({"name":"Crate","position":[0,2,0],"components":[{"type":"Rigidbody"},{"type":"ContactLog"}],
                   "children":[{"name":"Foot","position":[0,-0.5,0],"components":[
                     {"type":"BoxCollider","size":[1,0.2,1]},{"type":"ContactLog"}]}]})"}));
    app.StepSeconds(2.0f);
    EXPECT_EQ(Find("Crate")->GetComponent<ContactLog>()->collisions.size(), 1u);
    EXPECT_EQ(Find("Crate/Foot")->GetComponent<ContactLog>()->collisions.size(), 1u);
    ASSERT_EQ(Find("Floor")->GetComponent<ContactLog>()->collisions.size(), 1u);
    const auto& seen = Find("Floor")->GetComponent<ContactLog>()->collisions[0];
    // The log names the object of the collider that was hit, while the collision's gameObject is
    // the one that carries the body.
    EXPECT_EQ(seen.other, "Foot");
    EXPECT_EQ(seen.collision.gameObject.Get(), Find("Crate"));
    // The foot's underside lies 0.5 + 0.1 below the crate's origin, hence 0.6.
    EXPECT_NEAR(PositionOf("Crate").y, 0.6f, 0.02f);
}

/// On its first contact, removes at once the named objects other than the one it met, as a scene built with
/// errors does with what waits for removal.
class RemoverOnContact : public Component {
public:
    std::vector<std::string> names;
    void OnCollisionEnter(const Collision& collision) override {
        // Set before anything is removed, so the second report does nothing. Its gameObject reads
        // as null by then, which would match neither name, and the survivor would be removed too.
        if (std::exchange(done_, true)) return;
        for (const std::string& name : names) {
            GameObject* object = SceneManager::Current().Find(name);
            if (object && object != collision.gameObject.Get()) Destroy(object);
        }
        // Removes the objects now, in the middle of the delivery, instead of leaving them for
        // later in the frame.
        SceneManager::Current().FlushDestroyed();
    }

private:
    bool done_ = false;
};

TEST_F(PhysicsContactTest, ABodyRemovedAtOnceDuringTheReportsOfAStepHearsNoMoreAndIsReportedAsGone) {
    // Two balls land in the same step; whichever report the floor hears first removes the other ball.
    Build(Scene({Floor(), Ball("A", {-2, 2.5f, 0}), Ball("B", {2, 2.5f, 0})}));
    Find("Floor")->AddComponent<RemoverOnContact>()->names = {"A", "B"};
    app.StepSeconds(2.0f);
    const auto& floor = Find("Floor")->GetComponent<ContactLog>()->collisions;
    ASSERT_EQ(floor.size(), 2u) << "both landings were gathered before either was delivered";
    // Either ball may be the one heard first, so the test asks the scene which is left.
    const GameObject* survivor = app.Scenes().Find("A") ? app.Scenes().Find("A") : app.Scenes().Find("B");
    ASSERT_NE(survivor, nullptr);
    EXPECT_EQ(app.Scenes().Find(floor[0].other), survivor);
    // The second report still arrives, but its references to the removed ball read as null.
    EXPECT_EQ(floor[1].collision.gameObject.Get(), nullptr);
    EXPECT_EQ(floor[1].collision.collider.Get(), nullptr);
    EXPECT_EQ(survivor->GetComponent<ContactLog>()->collisions.size(), 1u);
}

TEST_F(PhysicsContactTest, AContactThatLastsBeginsOnceWhateverBulletRemakesBeneathIt) {
    enum class Act { LiftTogether, Rebuild, Renew };
    const struct {
        Act act;
        const char* what;
    } cases[] = {
        // Moving apart along their contact faster than their bounds overlap, one leaves the other's bounds in
        // Bullet's sweep before that one follows: the pair leaves the sweep and enters it again in one step.
        {Act::LiftTogether, "two crates lifted as one"},
        {Act::Rebuild, "a crate rebuilt with another size"},
        {Act::Renew, "the world renewed"},
    };
    const int count = static_cast<int>(std::size(cases));
    const auto crate = [](const std::string& name, Vector3 at) {
        return R"({"name":")" + name + R"(","position":)" + Numbers(at) +
               R"(,"components":[{"type":"BoxCollider"},{"type":"Rigidbody"},{"type":"ContactLog"}]})";
    };
    std::string objects = R"({"objects":[)";
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        const float x = 30.0f * static_cast<float>(i);
        // B, on top, first: Bullet's sweep then moves it before A.
        objects += (i ? "," : "") + Floor("", "Floor" + n, x) + "," + crate("B" + n, {x, 1.5f, 0}) + "," +
                   crate("A" + n, {x, 0.5f, 0});
    }
    Build(objects + "]}");
    app.StepSeconds(0.5f);
    for (int frame = 0; frame < 30; ++frame) {
        for (int i = 0; i < count; ++i) {
            const std::string n = std::to_string(i);
            switch (cases[i].act) {
                case Act::LiftTogether:
                    // Both crates get the same speed again in each frame, so gravity cannot slow
                    // them and they stay in touch while rising.
                    for (const std::string& c : {"A" + n, "B" + n}) BodyOf(c).SetVelocity({0, 5, 0});
                    break;
                case Act::Rebuild: {
                    auto* box = Find("A" + n)->GetComponent<BoxCollider>();
                    // Switches the width between 1 and 1.01 from frame to frame, so that the
                    // collider differs each time the world looks at it.
                    box->size.x = box->size.x == 1.0f ? 1.01f : 1.0f;
                    break;
                }
                // There is one world for the whole scene, so the crates of the other two cases go
                // through the renewal as well.
                case Act::Renew: World().Renew(); break;
            }
        }
        app.Frame();
    }
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        int withB = 0;
        // A also logs its contact with the floor, so only the entries that name B are counted.
        for (const auto& entry : Find("A" + n)->GetComponent<ContactLog>()->collisions) withB += entry.other == "B" + n;
        EXPECT_EQ(withB, 1) << cases[i].what;
    }
}

}  // namespace
}  // namespace vekt
