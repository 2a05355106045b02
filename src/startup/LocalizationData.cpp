#include "startup/LocalizationData.h"

#include <nlohmann/json.hpp>
#include <set>

#include "platform/storage/JsonRecord.h"

namespace vekt {

namespace {

using Json = nlohmann::json;

/// Where the text stops being JSON, in the parser's own words, which name the line and column.
std::string SyntaxError(const std::string& text) {
    try {
        // Keeping nothing: only the position of the fault is wanted.
        [[maybe_unused]] const Json nothing =
            Json::parse(text, [](int, Json::parse_event_t, Json&) { return false; });
    } catch (const Json::parse_error& e) {
        std::string what = e.what();
        // The parser's message opens with its own exception tag, which tells a reader nothing.
        if (const auto tag = what.find("] "); tag != std::string::npos) what.erase(0, tag + 2);
        return "not valid JSON: " + what;
    }
    return "not valid JSON";
}

/// Parses text, keeping the first of repeated field names (nlohmann keeps the last) and refusing deep
/// nesting.
bool ParseKeepingFirst(const std::string& text, Json& out, std::string* error) {
    bool tooDeep = false;
    // Field names met so far in the object open at each depth. Depths rather than open/close events, because
    // the parser reports no close for an object it discards.
    std::vector<std::set<std::string>> seen;
    const auto callback = [&](int depth, Json::parse_event_t event, Json& parsed) {
        const auto at = static_cast<std::size_t>(depth);
        switch (event) {
            case Json::parse_event_t::object_start:
                if (depth >= kJsonMaxDepth) tooDeep = true;
                seen.resize(at + 1);
                seen[at].clear();
                break;
            case Json::parse_event_t::array_start:
                if (depth >= kJsonMaxDepth) tooDeep = true;
                break;
            case Json::parse_event_t::key:
                // A key belongs to the object one level up.
                if (at >= 1 && at <= seen.size() && !seen[at - 1].insert(parsed.get<std::string>()).second) {
                    return false;
                }
                break;
            default:
                break;
        }
        return !tooDeep;
    };
    out = Json::parse(text, callback, /*allow_exceptions=*/false);
    if (tooDeep) {
        if (error) *error = "it is nested deeper than " + std::to_string(kJsonMaxDepth) + " levels";
        return false;
    }
    if (!out.is_discarded()) return true;
    if (error) *error = SyntaxError(text);
    return false;
}

}  // namespace

bool LocalizationData::Parse(const std::string& text, LocalizationData& out, std::string* error) {
    out.items.clear();
    const auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    Json document;
    if (!ParseKeepingFirst(text, document, error)) return false;
    if (!document.is_object()) return fail("the top level is not an object");
    const auto items = document.find("items");
    if (items == document.end() || !items->is_array()) return fail("it has no list \"items\"");
    LocalizationData data;
    data.items.reserve(items->size());
    for (std::size_t i = 0; i < items->size(); ++i) {
        const Json& item = (*items)[i];
        const auto where = [i] { return "item " + std::to_string(i + 1); };
        if (!item.is_object()) return fail(where() + " is not an object");
        const auto key = item.find("key");
        const auto value = item.find("value");
        if (key == item.end() || !key->is_string()) return fail(where() + " has no text \"key\"");
        if (value == item.end() || !value->is_string()) return fail(where() + " has no text \"value\"");
        data.items.push_back({key->get<std::string>(), value->get<std::string>()});
    }
    out = std::move(data);
    return true;
}

}  // namespace vekt
