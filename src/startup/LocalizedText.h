#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace vekt {

/// Fills the Text widget on its object with the localised text of key, once, before it is first drawn.
class LocalizedText : public Component {
  public:
    std::string key;  ///< Empty keeps the widget's text.

    void Awake() override;
    void Start() override;

  private:
    void Fill();

    bool filled_ = false;
};

}  // namespace vekt
