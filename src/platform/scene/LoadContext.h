#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/LoadError.h"

namespace vekt {

class GameObject;

/// State of one scene or prefab build: where references resolve from, and the work left for the second pass.
class LoadContext {
public:
    LoadContext(std::string file, std::vector<LoadError>& errors) : file_(std::move(file)), errors_(errors) {}

    const std::string& File() const { return file_; }
    void Error(const std::string& location, const std::string& message) {
        errors_.push_back(LoadError{file_, location, message});
    }
    bool HasErrors() const { return !errors_.empty(); }

    /// References resolve from this object (a prefab's root), or from the scene's top level when it is null.
    GameObject* scopeRoot = nullptr;
    /// Top-level objects of the scene being built, for scene-relative paths.
    std::vector<GameObject*> sceneRoots;

    /// Finds the object a reference path names: "." is the scope root; "A/B" starts below it (or at the top level).
    GameObject* ResolvePath(const std::string& path) const;
    /// Queues work for the second pass, once every object exists.
    void Defer(std::function<void()> work) { deferred_.push_back(std::move(work)); }
    /// Runs the queued work; work may queue more.
    void RunDeferred();

private:
    std::string file_;
    std::vector<LoadError>& errors_;
    std::vector<std::function<void()>> deferred_;
};

}  // namespace vekt
