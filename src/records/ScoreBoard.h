#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace vekt {

/// Base of score boards: a named board that can be saved, loaded, cleared and erased.
class ScoreBoard : public Component {
  public:
    std::string nameID;  ///< First part of every stored key.

    const std::string& NameID() const { return nameID; }
    /// Stores the name without leading and trailing white space.
    void SetNameID(const std::string& value);

    virtual void Save() {}
    virtual void Load() {}
    virtual void Clear() {}
    virtual void Erase() {}
};

}  // namespace vekt
