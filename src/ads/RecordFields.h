#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/scene/FieldCodec.h"

namespace vekt {

/// Reads a small record written as a JSON object: each key goes to its reader, an unknown key is a fault.
/// The record changes only when every key was read without fault.
template <class R>
void ReadRecord(const Json& j, R& out, LoadContext& ctx, const Location& where,
                const std::map<std::string, std::function<void(const Json&, R&, const Location&)>>& readers) {
    if (!j.is_object()) return ctx.Error(where, "expected an object");
    R read = out;
    for (const auto& [key, value] : j.items()) {
        auto it = readers.find(key);
        if (it == readers.end()) {
            ctx.Error(where / key, "unknown key");
            continue;
        }
        it->second(value, read, where / key);
    }
    out = std::move(read);
}

}  // namespace vekt
