#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace vekt {

/// Fills the Text widget on its object with the localised text of key, once, before its first frame.
class LocalizedText : public Component {
  public:
    std::string key;  ///< Empty keeps the widget's text.

    void Start() override;
};

}  // namespace vekt
