/*
 * Checks how dropped items tie size, mass and density together, how they pick up materials and
 * bounciness, and how loudly they hit. Items are put together by hand with gravity off, and most
 * checks follow directly from a setter without running a frame. The sound tests call the collision
 * handler themselves and read a group of voices that all items share, so sounds from one test
 * could be heard in the next unless they are left to end.
 */
#include <cmath>

#include "PlayfieldFixture.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/VoiceGroup.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Transform.h"
#include "playfield/DropCube.h"
#include "playfield/RudeRuru.h"

namespace vekt {
namespace {

class DropItemTest : public PlayfieldTest {
protected:
    // The item component goes on last, when its collider, body and renderer are already there. The
    // fixture's pointers refer to the item made most recently.
    template <class T>
    T* MakeItem() {
        GameObject* o = GameObject::Create("Item");
        o->AddComponent<SphereCollider>();
        body = o->AddComponent<Rigidbody>();
        body->useGravity = false;
        renderer = o->AddComponent<MeshRenderer>();
        return o->AddComponent<T>();
    }
    Rigidbody* body = nullptr;
    MeshRenderer* renderer = nullptr;
};

TEST_F(DropItemTest, BallSizeAndMassFollowEachOther) {
    auto* ball = MakeItem<RudeRuru>();
    ball->SetSize(2);
    EXPECT_FLOAT_EQ(ball->Diameter(), 2);
    // At density 1 a sphere's mass is pi/6 times the diameter cubed, so a diameter of 2 gives
    // 0.5235988 x 8 = 4.1887903.
    EXPECT_FLOAT_EQ(ball->Mass(), 4.1887903f);
    EXPECT_FLOAT_EQ(body->Mass(), 4.1887903f);
    EXPECT_EQ(ball->transform().localScale(), (Vector3{2, 2, 2}));

    ball->SetMass(-4.1887903f);  // stored as its absolute value
    EXPECT_FLOAT_EQ(ball->Mass(), 4.1887903f);
    EXPECT_NEAR(ball->Diameter(), 2, 1e-5);
    // A mass of pi/6 corresponds to a diameter of exactly 1, found by taking the cube root, hence
    // the small tolerance.
    ball->SetMass(0.5235988f);
    EXPECT_NEAR(ball->Diameter(), 1, 1e-5);
    EXPECT_EQ(ball->transform().localScale(), (Vector3{2, 2, 2})) << "SetMass leaves the scale alone";

    ball->SetDiameter(0.5f);
    EXPECT_FLOAT_EQ(ball->Mass(), 0.5235988f * 0.125f);
}

TEST_F(DropItemTest, CubeOfNegativeSizeHasItsAbsoluteSide) {
    auto* cube = MakeItem<DropCube>();
    cube->SetSize(-3);
    // The scale keeps its sign, while the side and the mass of 27 are worked out from the absolute
    // value.
    EXPECT_EQ(cube->transform().localScale(), (Vector3{-3, -3, -3}));
    EXPECT_FLOAT_EQ(cube->Side(), 3);
    EXPECT_FLOAT_EQ(cube->Mass(), 27);
    cube->SetMass(8);
    EXPECT_NEAR(cube->Side(), 2, 1e-5);
}

TEST_F(DropItemTest, DensityTakesEffectAtTheNextSize) {
    auto* cube = MakeItem<DropCube>();
    cube->SetSize(2);
    cube->SetDensity(-0.5f);
    EXPECT_FLOAT_EQ(cube->Density(), 0.5f);
    // The mass is still 2 cubed at the former density of 1; setting the same size again applies
    // the new density and gives 8 x 0.5 = 4.
    EXPECT_FLOAT_EQ(cube->Mass(), 8);
    cube->SetSize(2);
    EXPECT_FLOAT_EQ(cube->Mass(), 4);
    cube->SetMass(4);
    // 4 / 0.5 is a volume of 8, whose cube root is 2; without the division the side would come out
    // near 1.59.
    EXPECT_NEAR(cube->Side(), 2, 1e-5) << "the side is worked back through the density";
}

TEST_F(DropItemTest, MaterialIsReplacedOnlyByAGivenOne) {
    auto* ball = MakeItem<RudeRuru>();
    const auto red = Material::Load("materials/ball_red.json");
    const auto blue = Material::Load("materials/ball_blue.json");
    ASSERT_TRUE(red && blue);
    ball->SetMaterial(red);
    EXPECT_EQ(renderer->GetMaterial(), red);
    ball->SetMaterial(nullptr);
    EXPECT_EQ(renderer->GetMaterial(), red);
    ball->SetMaterial(blue);
    EXPECT_EQ(renderer->GetMaterial(), blue);
}

TEST_F(DropItemTest, MissingPartsAreSkipped) {
    // This item has no collider, body or renderer, so each setter has to do its own arithmetic
    // without them. The mass still follows from the size.
    auto* bare = GameObject::Create("Bare")->AddComponent<RudeRuru>();
    bare->SetMaterial(Material::Load("materials/ball_red.json"));
    bare->SetSize(1);
    EXPECT_FLOAT_EQ(bare->Mass(), 0.5235988f);
    app.Frame();
    EXPECT_FLOAT_EQ(bare->BouncingCoeff(), 0);
}

TEST_F(DropItemTest, BouncinessOfItsOwnColliderIsReadAtStart) {
    auto* ball = MakeItem<RudeRuru>();
    ball->GetComponent<SphereCollider>()->material = PhysicMaterial::Load("physics/rubber.json");
    // Assigning the collider's material does not reach the item by itself; the value is copied
    // only once a frame has run.
    EXPECT_FLOAT_EQ(ball->BouncingCoeff(), 0);
    app.Frame();
    EXPECT_FLOAT_EQ(ball->BouncingCoeff(), PhysicMaterial::Load("physics/rubber.json")->bounciness);
}

class DropItemSoundTest : public DropItemTest {
protected:
    void SetUp() override {
        GameObject::Create("Eye")->AddComponent<Camera>();
        ball = MakeItem<RudeRuru>();
        ball->hittingSound = AudioClip::Load("sounds/ball_hit.ogg");
        ASSERT_TRUE(ball->hittingSound);
    }
    void TearDown() override {
        // The voice group is static and outlives the fixture, so hits left sounding would count
        // towards the next test's loudness and voice totals.
        Run(1.0f);  // The hits end, so the next test starts with none.
        DropItemTest::TearDown();
    }
    // Only the relative velocity is filled in, so the impact speed is the one thing that differs
    // between hits.
    void Hit(float speed) {
        Collision contact;
        contact.relativeVelocity = Vector3{0, speed, 0};
        ball->OnCollisionEnter(contact);
    }
    RudeRuru* ball = nullptr;
};

TEST_F(DropItemSoundTest, AHarderImpactSoundsLouderUpToTheItemsVolume) {
    float before = 0.0f;
    for (float speed : {3.0f, 6.0f, 9.0f}) {
        Hit(speed);
        // Earlier hits may still be sounding, but they are quieter, so the loudest voice is the
        // hit just made.
        const float now = DropItem::HitVoices().LoudestNow();
        EXPECT_GT(now, before) << speed;
        before = now;
    }
    Hit(100.0f);
    EXPECT_NEAR(DropItem::HitVoices().LoudestNow(), ball->defaultVolume, 0.01f);
}

TEST_F(DropItemSoundTest, ManyImpactsAtOnceSoundOnlyAFew) {
    // The speeds cycle from 3 to 9 and no frame runs in between, so all 200 hits compete for
    // voices at the same moment.
    for (int i = 0; i < 200; ++i) Hit(3.0f + static_cast<float>(i % 7));
    EXPECT_EQ(DropItem::HitVoices().Sounding(), DropItem::HitVoices().Limit());
    EXPECT_LE(DropItem::HitVoices().Limit(), 8);
}

}  // namespace
}  // namespace vekt
