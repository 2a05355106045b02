#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game_flow/RudeRuruManager.h"
#include "platform/app/Application.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/time/Time.h"
#include "playfield/Dropper.h"
#include "playfield/DropperContainerSet.h"
#include "support/SceneText.h"

namespace vekt {

/// A headless application with a game manager whose templates are small lab levels: a real level set with a
/// dropper that is never busy (minHiatus 0), a shaker, a look target and a camera point.
class GameFlowTest : public ::testing::Test {
protected:
    static Prefab LabLevel(const std::string& nameId) {
        const std::string text = R"({"root":{"name":"Lab )" + nameId + R"(","position":[10,0,0],
          "components":[{"type":"DropperContainerSet","nameID":")" + nameId + R"(","dropper":"Dropper",
            "shakeController":"Body","lookTarget":"Look","initialCameraPosition":"CameraPoint","initialFOV":35}],
          "children":[
            {"name":"Dropper","position":[0,6,0],"components":[{"type":"Dropper","minHiatus":0,"dropPoint":"Dropper",
              "dropItemList":[{"template":"prefabs/items/RudeRuru.json","scaleRange":[0.5,1]}]}]},
            {"name":"Body","components":[{"type":"ShakeController"}]},
            {"name":"Look","position":[0,1,0]},
            {"name":"CameraPoint","position":[0,5,-8]}]}})";
        std::string error;
        Prefab prefab = PrefabFromText(text, "lab-" + nameId, &error);
        EXPECT_TRUE(prefab) << error;
        return prefab;
    }

    void SetUp() override {
        manager = GameObject::Create("Game Manager")->AddComponent<RudeRuruManager>();
        manager->dcsTempalteList = {LabLevel("LAB_0"), LabLevel("LAB_1"), LabLevel("LAB_2")};
        app.Frame();
    }
    void TearDown() override { Time::SetTimeScale(1.0f); }

    DropperContainerSet& Set() { return *manager->CurrentDropperContainerSet(); }
    /// Reports drops and collections as the installed set's dropper and collector would.
    void Drop(int n) {
        for (int i = 0; i < n; ++i) Set().ItemDropped.Invoke();
    }
    void Collect(int n) {
        for (int i = 0; i < n; ++i) Set().ItemCollected.Invoke();
    }
    /// Drops and collects the whole stock, then waits out the perfect completion.
    void PlayPerfectLevel() {
        const int stock = manager->BallCount();
        Drop(stock);
        Collect(stock);
        app.StepSeconds(manager->delayBeforePerfectCompletionAdvancement + 0.1f);
    }

    static ApplicationOptions Options() {
        ApplicationOptions options;
        options.seed = 77;
        return options;
    }

    Application app{Options()};
    RudeRuruManager* manager = nullptr;
};

}  // namespace vekt
