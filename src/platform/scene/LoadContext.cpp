/*
 * Resolves reference paths against the objects of a build and drains the work queued for its
 * second pass.
 */
#include "platform/scene/LoadContext.h"

#include "platform/scene/GameObject.h"

namespace vekt {

GameObject* LoadContext::ResolvePath(const std::string& path) const {
    if (scopeRoot) {
        if (path.empty() || path == ".") return scopeRoot;
        return scopeRoot->Find(path);
    }
    const std::size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (GameObject* root : sceneRoots) {
        if (root->name != head) continue;
        if (slash == std::string::npos) return root;
        // Top-level names may repeat: a root that lacks the rest of the path gives way to the next
        // namesake.
        if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void LoadContext::RunDeferred() {
    while (!deferred_.empty()) {
        std::vector<std::function<void()>> work;
        // Swapped out first, since running work may push to deferred_ and invalidate the loop's
        // iterators.
        work.swap(deferred_);
        for (auto& w : work) w();
    }
}

}  // namespace vekt
