#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "StartupFixture.h"

namespace vekt {
namespace {

class LanguageFilesTest : public StartupFixture {};

const char* const kFiles[] = {"Velmora_en.json", "Velmora_zh.json", "Velmora_jp.json"};

const char* const kLookedUpKeys[] = {
    "MESSAGE_FORMAT_BALLS_CREDITED", "MESSAGE_FORMAT_SHAKES_CREDITED", "MESSAGE_FORMAT_BALLS_CARRIED_OVER",
    "CONFIRM_TITLE_ADD_BALLS",       "MESSAGE_CONFIRM_ADD_BALLS",      "CONFIRM_TITLE_ADD_SHAKES",
    "MESSAGE_CONFIRM_ADD_SHAKES",    "SCOREBOARD_RESULT_FORMAT",
};

std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex item(R"(\{\d+(:[^}]*)?\})");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), item); it != std::sregex_iterator(); ++it) {
        found.insert(it->str());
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
        Destroy(&manager->gameObject());
        app.Frame();
    }
    const auto& english = tables.front();
    EXPECT_EQ(Placeholders(english.at("SCOREBOARD_RESULT_FORMAT")),
              (std::multiset<std::string>{"{0}", "{1}"}));
    for (std::size_t i = 0; i < tables.size(); ++i) {
        SCOPED_TRACE(kFiles[i]);
        for (const char* key : kLookedUpKeys) EXPECT_TRUE(tables[i].contains(key)) << key;
        EXPECT_EQ(tables[i].size(), english.size());
        for (const auto& [key, value] : tables[i]) {
            ASSERT_TRUE(english.contains(key)) << key;
            EXPECT_FALSE(value.empty()) << key;
            EXPECT_EQ(Placeholders(value), Placeholders(english.at(key))) << key << ": " << value;
        }
    }
}

}  // namespace
}  // namespace vekt
