/*
 * Feeds a ball's collider straight to the collector's trigger handler and reads the light bursts
 * held by the renderer. No frame is run, so neither physics nor drawing takes part; the burst must
 * be recorded during the call itself.
 */
#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/LightBursts.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "playfield/DropItemCollector.h"
#include "playfield/RudeRuru.h"

namespace vekt {
namespace {

ApplicationOptions WindowOptions() {
    ApplicationOptions options;
    // The bursts are reached through the renderer, so the test needs a window and stops at its
    // first assertion when there is none.
    options.openWindow = true;
    options.windowWidth = 160;
    options.windowHeight = 120;
    options.seed = 3;
    return options;
}

// A collected ball flashes where it was taken in, in its own colour.
TEST(CollectBurstTest, ACollectedBallLeavesABurstOfItsColour) {
    Application app(WindowOptions());
    ASSERT_NE(app.Renderer(), nullptr) << "no offscreen window";
    GameObject* ball = GameObject::Create("Ball");
    ball->transform().SetPosition({1, -2, 3});
    ball->AddComponent<Rigidbody>()->useGravity = false;
    ball->AddComponent<RudeRuru>();
    auto* collider = ball->AddComponent<SphereCollider>();
    auto* mesh = ball->AddComponent<MeshRenderer>();
    mesh->mesh = "sphere";
    mesh->material = Material::Load("materials/ball_green.json");
    auto* collector = GameObject::Create("Collector")->AddComponent<DropItemCollector>();

    collector->OnTriggerEnter(*collider);
    // This is a reference to the renderer's own list, so the size read after the second trigger is
    // the current one.
    const auto& bursts = app.Renderer()->Bursts().All();
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_FLOAT_EQ(bursts[0].position.y, -2.0f);
    EXPECT_FLOAT_EQ(bursts[0].color.g, mesh->material->color.g);
    // The same collider enters again before any frame has passed, and the count must stay at one.
    collector->OnTriggerEnter(*collider);
    EXPECT_EQ(bursts.size(), 1u) << "an item on its way out flashes once";
}

}  // namespace
}  // namespace vekt
