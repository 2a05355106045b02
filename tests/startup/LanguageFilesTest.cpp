/*
 * Loads the three language files through LocalizationManager and holds them against each other and
 * against the menu that shows their texts. The first test copies the tables and compares keys and
 * placeholders with the English one, the second compares texts within one language, and the third
 * feeds counts to MenuReadyToStart and reads back its labels. The fixture supplies the running
 * application and the managers; a manager has to be gone before the next one is made, so the loops
 * destroy it and step a frame.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "StartupFixture.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/MenuReadyToStart.h"

namespace vekt {
namespace {

class LanguageFilesTest : public StartupFixture {};

// English comes first because the first table is the reference, and the positions match those of
// the loaded tables.
const char* const kFiles[] = {"Velmora_en.json", "Velmora_zh.json", "Velmora_jp.json"};

// Listed by name because a key absent from all three files would go unnoticed when the tables are
// only compared with each other.
const char* const kLookedUpKeys[] = {
    "MESSAGE_FORMAT_BALLS_CREDITED", "MESSAGE_FORMAT_SHAKES_CREDITED", "MESSAGE_FORMAT_BALLS_CARRIED_OVER",
    "CONFIRM_TITLE_ADD_BALLS",       "MESSAGE_CONFIRM_ADD_BALLS",      "CONFIRM_TITLE_ADD_SHAKES",
    "MESSAGE_CONFIRM_ADD_SHAKES",    "SCOREBOARD_RESULT_FORMAT",
};

/// The arguments a text shows; a language may show one twice, as English does for a plural word.
std::set<std::string> Placeholders(const std::string& text) {
    // Group 1 holds the number and the optional part after a colon is skipped, so "{0}" gives "0"
    // and "{1:N0}" gives "1".
    static const std::regex item(R"(\{(\d+)(:[^}]*)?\})");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), item); it != std::sregex_iterator(); ++it) {
        found.insert((*it)[1].str());
    }
    return found;
}

TEST_F(LanguageFilesTest, EveryLanguageDefinesTheSameKeysWithTheSamePlaceholders) {
    std::vector<std::map<std::string, std::string>> tables;
    for (const char* file : kFiles) {
        LocalizationManager* manager = MakeManager(file);
        manager->LoadLocalizedText(file);
        ASSERT_TRUE(manager->GetIsReady()) << file;
        tables.push_back(*manager->localizedText);
        // The table was copied above, so it outlives its manager; the frame lets the destruction
        // finish before the next manager is made.
        Destroy(&manager->gameObject());
        app.Frame();
    }
    const auto& english = tables.front();
    // Pins one known result: if the pattern matched nothing, the comparisons below would all pass
    // on empty sets.
    EXPECT_EQ(Placeholders(english.at("SCOREBOARD_RESULT_FORMAT")), (std::set<std::string>{"0", "1"}));
    for (std::size_t i = 0; i < tables.size(); ++i) {
        SCOPED_TRACE(kFiles[i]);
        for (const char* key : kLookedUpKeys) EXPECT_TRUE(tables[i].contains(key)) << key;
        // Equal sizes, together with each key being found in English below, prove that the key
        // sets are the same.
        EXPECT_EQ(tables[i].size(), english.size());
        for (const auto& [key, value] : tables[i]) {
            ASSERT_TRUE(english.contains(key)) << key;
            EXPECT_FALSE(value.empty()) << key;
            EXPECT_EQ(Placeholders(value), Placeholders(english.at(key))) << key << ": " << value;
        }
    }
}

TEST_F(LanguageFilesTest, EachThingHasOneNameInEachLanguage) {
    for (const char* file : kFiles) {
        SCOPED_TRACE(file);
        LocalizationManager* manager = MakeManager(file);
        manager->LoadLocalizedText(file);
        const auto text = [&](const char* key) { return manager->GetLocalizedValue(key); };
        // A button and the screen it opens.
        EXPECT_EQ(text("MENU_GAME_TYPE_SINGLE"), text("MENU_SELECT_LEVEL_TITLE"));
        EXPECT_EQ(text("BUTTON_CONTROLS"), text("CONTROLS_TITLE"));
        // The controls screen names the buttons as they are captioned.
        EXPECT_EQ(text("CONTROLS_DROP").rfind(text("BUTTON_DROP"), 0), 0u) << text("CONTROLS_DROP");
        EXPECT_EQ(text("CONTROLS_SHAKE").rfind(text("BUTTON_SHAKE"), 0), 0u) << text("CONTROLS_SHAKE");
        Destroy(&manager->gameObject());
        app.Frame();
    }
}

TEST_F(LanguageFilesTest, EnglishCountsFollowTheNumberOnTheReadyMenu) {
    LocalizationManager* manager = MakeManager();
    manager->LoadLocalizedText("Velmora_en.json");
    ASSERT_TRUE(manager->GetIsReady());
    GameObject* root = GameObject::Create("Ready");
    auto* menu = root->AddComponent<MenuReadyToStart>();
    const auto textOn = [&](const char* name) {
        GameObject* object = GameObject::Create(name, root);
        object->AddComponent<RectTransform>();
        return Ref<Text>(object->AddComponent<Text>());
    };
    menu->txtBallsCarriedOver = textOn("Carried");
    menu->txtBallsCredited = textOn("Balls");
    menu->txtShakesCredited = textOn("Shakes");
    // Zero still shows a carried-over count but leaves both bonus texts empty, and coming after 2
    // it shows that old texts are cleared. 11 ends in 1 yet takes the plural.
    const struct Case {
        int count;
        const char* carried;
        const char* balls;
        const char* shakes;
    } cases[] = {
        {1, "1 Ball", "+1 Bonus Ball", "+1 Bonus Shake"},
        {2, "2 Balls", "+2 Bonus Balls", "+2 Bonus Shakes"},
        {0, "0 Balls", "", ""},
        {11, "11 Balls", "+11 Bonus Balls", "+11 Bonus Shakes"},
    };
    for (const Case& c : cases) {
        menu->SetBallsCarriedOver(c.count);
        menu->SetBonus(c.count, c.count);
        EXPECT_EQ(menu->txtBallsCarriedOver->GetText(), c.carried);
        EXPECT_EQ(menu->txtBallsCredited->GetText(), c.balls);
        EXPECT_EQ(menu->txtShakesCredited->GetText(), c.shakes);
    }
}

}  // namespace
}  // namespace vekt
