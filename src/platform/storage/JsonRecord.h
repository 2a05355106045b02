#pragma once

#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace vekt {

/// Deepest nesting of arrays and objects a document may have.
inline constexpr int kJsonMaxDepth = 64;

/// Parses text into out. Rejects text that is not JSON, not valid UTF-8 or nested deeper than kJsonMaxDepth,
/// with one line on standard error. Never throws.
bool ParseJson(const std::string& text, nlohmann::json& out);

/// Fills a record from JSON text through the from_json the record defines (fields matched by name).
/// On any failure returns false and leaves out as a default record. Never throws.
template <class T>
bool FromJson(const std::string& text, T& out) {
    try {
        nlohmann::json document;
        T record{};
        if (ParseJson(text, document)) {
            document.get_to(record);
            out = std::move(record);
            return true;
        }
    } catch (const std::exception& e) {
        Log::Warn("vekt: JSON record rejected: %s\n", e.what());
    }
    out = T{};
    return false;
}

}  // namespace vekt
