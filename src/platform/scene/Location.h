#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vekt {

/// The place of a node in a scene or prefab file, as steps down from the document's root. Loading walks
/// thousands of nodes and reports few faults, so the place is spelled out (as a JSON pointer) only for a fault.
/// A step refers to its parent and to its key's text: it must not outlive either. Work deferred past the
/// current node keeps a KeptLocation instead.
class Location {
public:
    Location() = default;  ///< The document's root.
    Location(const Location&) = delete;
    Location& operator=(const Location&) = delete;

    Location operator/(std::string_view key) const { return Location(this, key, 0, false); }
    Location operator/(std::size_t index) const { return Location(this, {}, index, true); }

    /// The JSON pointer of the place; empty for the root.
    std::string ToString() const;

private:
    friend class KeptLocation;
    Location(const Location* parent, std::string_view key, std::size_t index, bool isIndex)
        : parent_(parent), key_(key), index_(index), isIndex_(isIndex) {}

    const Location* parent_ = nullptr;
    std::string_view key_;
    std::size_t index_ = 0;
    bool isIndex_ = false;
};

/// A copy of a Location's steps that owns their texts, for faults found in the second pass of a build.
class KeptLocation {
public:
    explicit KeptLocation(const Location& at);
    std::string ToString() const;

private:
    struct Step {
        std::string key;
        std::size_t index = 0;
        bool isIndex = false;
    };
    std::vector<Step> steps_;  ///< From the root down.
};

}  // namespace vekt
