/*
 * Spells a place in a document as a JSON pointer by walking the parent links up to the root and
 * writing the steps in reverse.
 */
#include "platform/scene/Location.h"

#include <algorithm>

namespace vekt {

namespace {

// JSON pointers write "~" as "~0" and "/" as "~1" inside a key.
void AppendStep(std::string& out, std::string_view key, std::size_t index, bool isIndex) {
    out += '/';
    if (isIndex) {
        out += std::to_string(index);
        return;
    }
    for (const char c : key) {
        // Escaping goes character by character, so the "~" of an escape is not escaped again: the
        // key "a/b~c" becomes "a~1b~0c".
        if (c == '~') {
            out += "~0";
        } else if (c == '/') {
            out += "~1";
        } else {
            out += c;
        }
    }
}

}  // namespace

std::string Location::ToString() const {
    std::vector<const Location*> chain;
    // The root has no parent and adds no step; top / "objects" / 2 gives "/objects/2".
    for (const Location* at = this; at->parent_; at = at->parent_) chain.push_back(at);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) AppendStep(out, (*it)->key_, (*it)->index_, (*it)->isIndex_);
    return out;
}

KeptLocation::KeptLocation(const Location& at) {
    for (const Location* step = &at; step->parent_; step = step->parent_) {
        // The key is copied because a Location only views its text, which may be gone by the
        // second pass.
        steps_.push_back(Step{std::string(step->key_), step->index_, step->isIndex_});
    }
    std::reverse(steps_.begin(), steps_.end());
}

std::string KeptLocation::ToString() const {
    std::string out;
    for (const Step& step : steps_) AppendStep(out, step.key, step.index, step.isIndex);
    return out;
}

}  // namespace vekt
