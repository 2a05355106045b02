/*
 * Checks how JSON text becomes a record, and that bad text gives false, a single line on stderr
 * and an empty record. Item and Document stand for a game's record types: FromJson fills them
 * through the from_json functions below, which the JSON library finds by argument type. The last
 * test goes to ParseJson directly to pin down the nesting limit.
 */
#include "platform/storage/JsonRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vekt {
namespace {

struct Item {
    std::string key;
    std::string value;
    bool operator==(const Item&) const = default;
};

struct Document {
    std::vector<Item> items;
};

// at throws when a field is missing and get_to when its type is wrong, which is how a bad item
// makes the load fail. Other fields are ignored, such as version and note in the first test.
void from_json(const nlohmann::json& j, Item& item) {
    j.at("key").get_to(item.key);
    j.at("value").get_to(item.value);
}

void from_json(const nlohmann::json& j, Document& document) { j.at("items").get_to(document.items); }

// Nested(2) gives [[1]].
std::string Nested(int depth, const std::string& inner = "1") {
    return std::string(static_cast<std::size_t>(depth), '[') + inner + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonRecordTest, FillsARecordByFieldNames) {
    Document document;
    const std::string text = "\xEF\xBB\xBF{\"version\": 3, \"items\": ["
                             "{\"value\": \"{0} Balls Bonus\", \"key\": \"MESSAGE_FORMAT_BALLS_CREDITED\"},"
                             "{\"key\": \"LEVEL_01\", \"value\": \"中文 日本語\", \"note\": null}]}";
    ASSERT_TRUE(FromJson(text, document));
    EXPECT_EQ(document.items, (std::vector<Item>{{"MESSAGE_FORMAT_BALLS_CREDITED", "{0} Balls Bonus"},
                                                 {"LEVEL_01", "中文 日本語"}}));
}

TEST(JsonRecordTest, RejectsBadDocumentsAndLeavesADefaultRecord) {
    // Covers broken syntax, bytes that are not valid UTF-8, wrong types and missing fields. In the
    // last case items is fine, but an unused field nests too deep, and that alone must reject the
    // document.
    const std::string cases[] = {
        "",
        "not json",
        "{\"items\": [",
        "{\"items\": []} trailing",
        "{\"items\": [{\"key\": \"\xff\xfe\", \"value\": \"v\"}]}",
        "{\"items\": [{\"key\": \"k\", \"value\": \"\xc3\"}]}",
        "{\"items\": 5}",
        "{\"items\": [{\"key\": 1, \"value\": \"v\"}]}",
        "{\"items\": [{\"key\": \"k\"}]}",
        "{\"things\": []}",
        "[]",
        "{\"items\": [], \"deep\": " + Nested(70) + "}",
    };
    for (const std::string& text : cases) {
        // Starts with an entry, so an empty list afterwards proves that the record was reset and
        // not just left alone.
        Document document{{{"stale", "entry"}}};
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(FromJson(text, document)) << text;
        const std::string message = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(document.items.empty()) << text;
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << text << ": " << message;
    }
}

TEST(JsonRecordTest, NestingIsLimited) {
    nlohmann::json parsed;
    EXPECT_TRUE(ParseJson(Nested(kJsonMaxDepth), parsed));
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(ParseJson(Nested(kJsonMaxDepth + 1), parsed));
    EXPECT_FALSE(ParseJson(Nested(1000000), parsed));
    // The arrays alone reach the limit; the objects inside them count as levels too and go past
    // it.
    EXPECT_FALSE(ParseJson(Nested(kJsonMaxDepth, "{\"a\": {}}"), parsed));
    ::testing::internal::GetCapturedStderr();
}

}  // namespace
}  // namespace vekt
