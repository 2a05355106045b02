/*
 * Checks how LocalizedText fills the Text beside it from the manager's table. Both tests build the
 * same five labels from scene text and step a frame, once with a loaded manager and once with
 * none. The manager must be loaded before that frame, because a label is filled once and not
 * refreshed afterwards.
 */
#include <gtest/gtest.h>

#include "StartupFixture.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Text.h"
#include "startup/LocalizedText.h"
#include "support/SceneText.h"

namespace vekt {
namespace {

class LocalizedTextTest : public StartupFixture {
  protected:
    // The five objects cover a known key, two missing keys, no key, and a LocalizedText with no
    // Text beside it, which the frame has to get through without a crash.
    void BuildLabels() {
        const auto errors = BuildSceneText(R"({"objects":[
            {"name":"Known","components":[{"type":"Text","text":"scene text"},
                                          {"type":"LocalizedText","key":"Title"}]},
            {"name":"Missing","components":[{"type":"Text","text":"scene text"},
                                            {"type":"LocalizedText","key":"Nope"}]},
            {"name":"Blank","components":[{"type":"Text"},{"type":"LocalizedText","key":"Nope"}]},
            {"name":"NoKey","components":[{"type":"Text","text":"scene text"},{"type":"LocalizedText"}]},
            {"name":"NoText","components":[{"type":"LocalizedText","key":"Title"}]}]})",
                                           "labels");
        ASSERT_TRUE(errors.empty()) << errors.front().ToString();
    }
    std::string TextOf(const std::string& path) {
        return app.Scenes().Find(path)->GetComponent<Text>()->GetText();
    }
};

TEST_F(LocalizedTextTest, FillsOnceBeforeTheFirstFrameAndShowsMissingKeys) {
    LocalizationManager* manager = MakeManager();
    manager->LoadLocalizedText(
        WriteFile("Velmora_en.json", R"({"items":[{"key":"Title","value":"Brannock"}]})"));
    BuildLabels();
    app.Frame();
    EXPECT_EQ(TextOf("Known"), "Brannock");
    EXPECT_EQ(TextOf("Missing"), "Nope");
    EXPECT_EQ(TextOf("Blank"), "Nope");
    EXPECT_EQ(TextOf("NoKey"), "scene text");

    // A text set after the fill must survive the next frame; a label that refreshed itself each
    // frame would go back to "Brannock".
    app.Scenes().Find("Known")->GetComponent<Text>()->SetText("changed");
    app.Frame();
    EXPECT_EQ(TextOf("Known"), "changed");
}

TEST_F(LocalizedTextTest, WithoutAManagerTheSceneTextStays) {
    // The outcome depends on no manager being left over from another test, so that is checked
    // first.
    ASSERT_EQ(LocalizationManager::Instance(), nullptr);
    BuildLabels();
    app.Frame();
    EXPECT_EQ(TextOf("Known"), "scene text");
    EXPECT_EQ(TextOf("Blank"), "");
}

}  // namespace
}  // namespace vekt
