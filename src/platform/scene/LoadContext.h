#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/LoadError.h"
#include "platform/scene/Location.h"

namespace vekt {

class GameObject;

/// State of one scene or prefab build: where references resolve from, and the work left for the second pass.
class LoadContext {
public:
    /// enclosing is the build of the file that places this one (a prefab copy inside a scene), if any.
    LoadContext(std::string file, std::vector<LoadError>& errors, const LoadContext* enclosing = nullptr)
        : file_(std::move(file)), errors_(errors), enclosing_(enclosing) {}

    const std::string& File() const { return file_; }
    const LoadContext* Enclosing() const { return enclosing_; }
    void Error(const Location& at, const std::string& message) {
        errors_.push_back(LoadError{file_, at.ToString(), message});
    }
    void Error(const KeptLocation& at, const std::string& message) {
        errors_.push_back(LoadError{file_, at.ToString(), message});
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
    const LoadContext* enclosing_;
    std::vector<std::function<void()>> deferred_;
};

}  // namespace vekt
