/*
 * Drives LocalizationManager through its sources, its faults and its lifetime. Tests write small
 * files into the fixture's folder or serve them over loopback HTTP, load them, and then look at
 * the ready flag, the lookups and what was written to stderr. A plain path is finished when the
 * load call returns, while a URL needs frames stepped until the manager is ready. A failed load
 * also ends ready, with an empty table, so readiness alone does not show success. The last tests
 * cover the single surviving instance and the stored language choice.
 */
#include <gtest/gtest.h>

#include <cstddef>

#include "StartupFixture.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/LoopbackServer.h"
#include "platform/storage/PreferenceStore.h"

namespace vekt {
namespace {

class LocalizationManagerTest : public StartupFixture {};

// "Title" and "title" differ only in case and must stay two entries, which makes four in all. The
// extra "note" and "comment" fields must not disturb the load.
constexpr const char* kFile = R"({"items":[
    {"key":"Title","value":"Brannock"},
    {"key":"title","value":"lower"},
    {"key":"SCOREBOARD_RESULT_FORMAT","value":"A total of {0} balls after {1} levels","note":"ignored"},
    {"key":"ZH","value":"中文"}],
  "comment":"other fields are ignored"})";

// The length is counted in bytes, as HTTP requires, so the Chinese text in the body is measured
// correctly.
std::string HttpResponse(const std::string& status, const std::string& body) {
    return "HTTP/1.1 " + status +
           "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

/// How many of the manager's own lines stderr holds; the web layer writes lines of its own.
std::ptrdiff_t LanguageFileLines(const std::string& said) {
    // Counts occurrences of the manager's prefix; each search starts one character past the last
    // match, so the loop moves on and ends at npos.
    std::ptrdiff_t n = 0;
    for (std::size_t at = said.find("language file "); at != std::string::npos;
         at = said.find("language file ", at + 1))
        ++n;
    return n;
}

// The state after a load that yielded nothing: ready, no key known, and a lookup answering with
// the key itself.
void ExpectEmptyTable(const LocalizationManager& manager) {
    EXPECT_TRUE(manager.GetIsReady());
    EXPECT_FALSE(manager.ContainLocalizedValue("Title"));
    EXPECT_EQ(manager.GetLocalizedValue("Title"), "Title");
}

TEST_F(LocalizationManagerTest, LocalFileIsReadyAtOnceWithExactKeysAndUnfilledPlaceholders) {
    LocalizationManager* manager = MakeManager();
    // Before a load the manager is not ready, yet lookups already work and give the key back.
    EXPECT_FALSE(manager->GetIsReady());
    EXPECT_EQ(manager->GetLocalizedValue("Title"), "Title");

    manager->LoadLocalizedText(WriteFile("Velmora_en.json", kFile));
    EXPECT_TRUE(manager->GetIsReady());
    EXPECT_TRUE(manager->jsonLoaded);
    EXPECT_TRUE(manager->jsonParsed);
    EXPECT_EQ(manager->localizedText->size(), 4u);
    EXPECT_EQ(manager->GetLocalizedValue("Title"), "Brannock");
    EXPECT_EQ(manager->GetLocalizedValue("title"), "lower");
    // A third spelling that is not in the file: lookups match case exactly, so the key comes back
    // unchanged.
    EXPECT_EQ(manager->GetLocalizedValue("TITLE"), "TITLE");
    EXPECT_FALSE(manager->ContainLocalizedValue("TITLE"));
    EXPECT_EQ(manager->GetLocalizedValue("SCOREBOARD_RESULT_FORMAT"),
              "A total of {0} balls after {1} levels");
    EXPECT_EQ(manager->GetLocalizedValue("ZH"), "中文");
}

TEST_F(LocalizationManagerTest, BadFilesGiveAnEmptyTableAndOneLineNamingTheFileAndTheFault) {
    // 200 balanced brackets beside a valid "items" list: the text is well-formed JSON, so its
    // depth is the only thing left to reject.
    std::string deep = "{\"items\":[],\"x\":";
    for (int i = 0; i < 200; ++i) deep += "[";
    for (int i = 0; i < 200; ++i) deep += "]";
    deep += "}";
    // Several cases put a sound "Title" item before the bad one, so the empty table shows that one
    // bad item discards the whole file. Items are counted from 1 in the message: a bad second
    // element is "item 2". In the UTF-8 case, C3 opens a two-byte sequence that 28 cannot
    // continue.
    const struct Case {
        const char* name;
        std::string text;
        const char* fault;  // nullptr: a sound file, nothing to say
    } cases[] = {
        {"empty", "", "not valid JSON"},
        {"not JSON", "{\"items\": [ {\"key\": \"Title\"", "not valid JSON"},
        {"root is a list", "[{\"key\":\"Title\",\"value\":\"x\"}]", "the top level is not an object"},
        {"no items", "{\"other\":[]}", "no list \"items\""},
        {"items not a list", "{\"items\":{\"key\":\"Title\",\"value\":\"x\"}}", "no list \"items\""},
        {"item not an object", "{\"items\":[{\"key\":\"Title\",\"value\":\"x\"},3]}",
         "item 2 is not an object"},
        {"value is a number", "{\"items\":[{\"key\":\"Title\",\"value\":\"x\"},{\"key\":\"B\",\"value\":3}]}",
         "item 2 has no text \"value\""},
        {"key is null", "{\"items\":[{\"key\":\"Title\",\"value\":\"x\"},{\"key\":null,\"value\":\"y\"}]}",
         "item 2 has no text \"key\""},
        {"value missing", "{\"items\":[{\"key\":\"Title\",\"value\":\"x\"},{\"key\":\"B\"}]}",
         "item 2 has no text \"value\""},
        {"nested too deep", deep, "nested deeper than"},
        {"not UTF-8", "{\"items\":[{\"key\":\"Title\",\"value\":\"\xC3\x28\"}]}", "UTF-8"},
        {"stray byte", "{\"items\":[{\"key\":\"Title\",\"value\":\"x\"}]}\xFF", "line 1"},
        {"empty items", "{\"items\":[]}", nullptr},
    };
    // One manager and one path serve the whole table; each WriteFile replaces the previous
    // contents before the next load.
    LocalizationManager* manager = MakeManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = WriteFile("bad.json", c.text);
        ::testing::internal::CaptureStderr();
        manager->LoadLocalizedText(path);
        const std::string said = ::testing::internal::GetCapturedStderr();
        ExpectEmptyTable(*manager);
        // The table exists but is empty, which differs from having no table at all.
        EXPECT_TRUE(manager->localizedText.has_value());
        // An empty list is valid, so stderr must hold nothing whatever, not merely no line from
        // the manager.
        if (!c.fault) {
            EXPECT_EQ(said, "");
            continue;
        }
        EXPECT_EQ(LanguageFileLines(said), 1) << said;
        EXPECT_NE(said.find(path), std::string::npos) << said;
        EXPECT_NE(said.find(c.fault), std::string::npos) << said;
    }
}

TEST_F(LocalizationManagerTest, MissingFileIsReadyAtOnceWithoutReadingAndSaysSo) {
    LocalizationManager* manager = MakeManager();
    ::testing::internal::CaptureStderr();
    manager->LoadLocalizedText("Velmora_none.json");
    const std::string said = ::testing::internal::GetCapturedStderr();
    ExpectEmptyTable(*manager);
    // The load flag stays false because there was nothing to read, although the manager counts as
    // ready.
    EXPECT_FALSE(manager->jsonLoaded);
    EXPECT_NE(said.find("Velmora_none.json is missing"), std::string::npos) << said;
}

TEST_F(LocalizationManagerTest, AFailingLanguageFallsBackToTheGivenFile) {
    const std::string english = WriteFile("english.json", kFile);
    const struct Case {
        const char* name;
        // Owned strings, because the paths and the URL are put together at run time.
        std::string file;
    } cases[] = {
        {"missing", "Velmora_none.json"},
        {"damaged", WriteFile("damaged.json", "{\"items\": [")},
        {"unreachable",
         "http://127.0.0.1:" + std::to_string(LoopbackServer::UnusedPort()) + "/Velmora_zh.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalizationManager* manager = MakeManager();
        ::testing::internal::CaptureStderr();
        manager->LoadLocalizedText(c.file, english);
        // The local cases are ready already and step no frame; only the unreachable URL needs the
        // wait. The capture must stay open across it, since that failure is reported during later
        // frames.
        ASSERT_TRUE(StepUntilReady(*manager));
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(manager->GetLocalizedValue("Title"), "Brannock");
        EXPECT_EQ(LanguageFileLines(said), 1) << said;
        EXPECT_NE(said.find("using " + english + " instead"), std::string::npos) << said;
        // A manager that finds another one alive removes itself, so each case clears its own away
        // before the next begins.
        Destroy(&manager->gameObject());
        app.Frame();
    }

    LocalizationManager* manager = MakeManager();
    ::testing::internal::CaptureStderr();
    // Here the fallback is damaged as well: english.json is overwritten with a lone brace. Both
    // failures are reported, one line each, and the table ends up empty.
    manager->LoadLocalizedText("Velmora_none.json", WriteFile("english.json", "{"));
    const std::string said = ::testing::internal::GetCapturedStderr();
    ExpectEmptyTable(*manager);
    EXPECT_EQ(LanguageFileLines(said), 2) << "both files named: " << said;
}

// The first occurrence wins at each level: the earlier item for "A", the earlier field inside "B"
// and "C", and the earlier "items" list, which leaves "Z" out. In the "C" item the second "key"
// field is dropped, so "D" never becomes an entry.
TEST_F(LocalizationManagerTest, RepeatedKeysAndFieldsKeepTheirFirstValue) {
    LocalizationManager* manager = MakeManager();
    manager->LoadLocalizedText(WriteFile("twice.json", R"({"items":[
        {"key":"A","value":"first"},
        {"key":"A","value":"second"},
        {"key":"B","value":"one","value":"two"},
        {"key":"C","key":"D","value":"c"}],
      "items":[{"key":"Z","value":"later list"}]})"));
    ASSERT_TRUE(manager->GetIsReady());
    EXPECT_EQ(manager->GetLocalizedValue("A"), "first");
    EXPECT_EQ(manager->GetLocalizedValue("B"), "one");
    EXPECT_EQ(manager->GetLocalizedValue("C"), "c");
    EXPECT_FALSE(manager->ContainLocalizedValue("D"));
    EXPECT_FALSE(manager->ContainLocalizedValue("Z"));
}

TEST_F(LocalizationManagerTest, FileUrlIsReadThroughTheWebRequestOnLaterFrames) {
    const std::string path = WriteFile("Velmora_zh.json", kFile);
    LocalizationManager* manager = MakeManager();
    manager->LoadLocalizedText("file://" + path);
    // Unlike a plain path, a file URL leaves the manager unready when the call returns, and the
    // table has nothing to find until frames have run.
    EXPECT_FALSE(manager->GetIsReady());
    EXPECT_FALSE(manager->ContainLocalizedValue("Title"));
    ASSERT_TRUE(StepUntilReady(*manager));
    EXPECT_EQ(manager->GetLocalizedValue("ZH"), "中文");
}

TEST_F(LocalizationManagerTest, HttpFileLoadsAndFailedRequestsCountAsMissing) {
    {
        LoopbackServer server(HttpResponse("200 OK", kFile));
        LocalizationManager* manager = MakeManager();
        manager->LoadLocalizedText(server.Url("/data/Velmora_en.json"));
        ASSERT_TRUE(StepUntilReady(*manager));
        EXPECT_EQ(manager->GetLocalizedValue("Title"), "Brannock");
        Destroy(&manager->gameObject());
        app.Frame();
    }
    // One request finds no listener on its port and the other names a file that was not written;
    // both must end ready and empty, not wait for ever.
    const std::string failing[] = {
        "http://127.0.0.1:" + std::to_string(LoopbackServer::UnusedPort()) + "/Velmora_en.json",
        "file://" + (folder / "absent.json").string(),
    };
    for (const std::string& url : failing) {
        SCOPED_TRACE(url);
        LocalizationManager* manager = MakeManager();
        manager->LoadLocalizedText(url);
        ASSERT_TRUE(StepUntilReady(*manager));
        ExpectEmptyTable(*manager);
        Destroy(&manager->gameObject());
        app.Frame();
    }
    // The 404 answer carries a perfectly good language file as its body, so the empty table shows
    // that the status decides, not the content.
    LoopbackServer notFound(HttpResponse("404 Not Found", kFile));
    LocalizationManager* manager = MakeManager();
    manager->LoadLocalizedText(notFound.Url("/Velmora_en.json"));
    ASSERT_TRUE(StepUntilReady(*manager));
    ExpectEmptyTable(*manager);
}

TEST_F(LocalizationManagerTest, FirstManagerSurvivesSceneLoadsAndLaterOnesRemoveThemselves) {
    LocalizationManager* first = MakeManager();
    first->LoadLocalizedText(WriteFile("Velmora_en.json", kFile));
    EXPECT_EQ(LocalizationManager::Instance(), first);

    // The manager's object has to outlive the scene change, and the instance must still be the
    // same pointer.
    app.Scenes().LoadSceneNow("no-such-scene");
    ASSERT_EQ(LocalizationManager::Instance(), first);
    EXPECT_NE(app.Scenes().Find("Localization"), nullptr);

    LocalizationManager* second = MakeManager("Again");
    // A load on the surplus manager must not reach the first one's table; the last check still
    // expects "Brannock", not "other".
    second->LoadLocalizedText(WriteFile("other.json", R"({"items":[{"key":"Title","value":"other"}]})"));
    // The object is only marked here and goes during the next frame, so the second pointer must
    // not be used after that frame.
    EXPECT_TRUE(second->gameObject().IsPendingDestroy());
    app.Frame();
    EXPECT_EQ(app.Scenes().Find("Again"), nullptr);
    ASSERT_EQ(LocalizationManager::Instance(), first);
    EXPECT_EQ(LocalizationManager::Instance()->GetLocalizedValue("Title"), "Brannock");
}

TEST_F(LocalizationManagerTest, LanguageChoiceIsStoredUnderScreenLanguage) {
    // 7 is neither a stored choice nor the answer for none, so reading -1 proves that the call
    // wrote to the variable.
    int lang = 7;
    LocalizationManager::RetrieveLanguagePrefs(lang);
    EXPECT_EQ(lang, -1);
    LocalizationManager::SaveLanguagePrefs(2);
    LocalizationManager::RetrieveLanguagePrefs(lang);
    EXPECT_EQ(lang, 2);
    {
        // A second store opened on the same file reads the value back, which shows that it has
        // reached the disk and not just the current store's memory.
        PreferenceStore reopened(folder / "prefs.sqlite3");
        EXPECT_EQ(reopened.GetInt("Screen_Language", -1), 2);
    }
    LocalizationManager::ClearLanguagePrefs();
    LocalizationManager::RetrieveLanguagePrefs(lang);
    EXPECT_EQ(lang, -1);
    EXPECT_FALSE(PreferenceStore::Current().HasKey(LocalizationManager::SCREENLANG));

    // Text under the same key does not count as a number, even when it reads "1", so the answer is
    // again -1.
    PreferenceStore::Current().SetString("Screen_Language", "1");
    LocalizationManager::RetrieveLanguagePrefs(lang);
    EXPECT_EQ(lang, -1);
}

}  // namespace
}  // namespace vekt
