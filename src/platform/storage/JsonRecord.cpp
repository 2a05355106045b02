/*
 * Parses JSON under a nesting limit, turning both syntax errors and excessive depth into a logged
 * false.
 */
#include "platform/storage/JsonRecord.h"

#include "platform/core/Log.h"

namespace vekt {

bool ParseJson(const std::string& text, nlohmann::json& out) {
    bool tooDeep = false;
    // The callback sees the depth of a container as it opens; anything deeper is dropped unbuilt.
    const auto limitDepth = [&tooDeep](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                           event == nlohmann::json::parse_event_t::array_start;
        // The outermost container opens at depth 0, so with a limit of 64 depth 63 still passes
        // and depth 64, the 65th level, is refused.
        if (opens && depth >= kJsonMaxDepth) tooDeep = true;
        return !tooDeep;
    };
    try {
        nlohmann::json parsed = nlohmann::json::parse(text, limitDepth);
        // Dropping values through the callback raises no exception, so the flag has to be checked
        // here.
        if (tooDeep) {
            Log::Warn("vekt: JSON rejected: nested deeper than %d levels\n", kJsonMaxDepth);
            return false;
        }
        out = std::move(parsed);
        return true;
    } catch (const std::exception& e) {
        Log::Warn("vekt: JSON rejected: %s\n", e.what());
        return false;
    }
}

}  // namespace vekt
