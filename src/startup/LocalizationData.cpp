#include "startup/LocalizationData.h"

#include <nlohmann/json.hpp>
#include <set>

#include "platform/storage/JsonRecord.h"

namespace vekt {

namespace {

using Json = nlohmann::json;

/// Parses text, keeping the first of repeated field names (nlohmann keeps the last) and refusing deep
/// nesting.
bool ParseKeepingFirst(const std::string& text, Json& out) {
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
    return !tooDeep && !out.is_discarded();
}

}  // namespace

bool LocalizationData::Parse(const std::string& text, LocalizationData& out) {
    out.items.clear();
    Json document;
    if (!ParseKeepingFirst(text, document) || !document.is_object()) return false;
    const auto items = document.find("items");
    if (items == document.end() || !items->is_array()) return false;
    LocalizationData data;
    data.items.reserve(items->size());
    for (const Json& item : *items) {
        if (!item.is_object()) return false;
        const auto key = item.find("key");
        const auto value = item.find("value");
        if (key == item.end() || value == item.end() || !key->is_string() || !value->is_string())
            return false;
        data.items.push_back({key->get<std::string>(), value->get<std::string>()});
    }
    out = std::move(data);
    return true;
}

}  // namespace vekt
