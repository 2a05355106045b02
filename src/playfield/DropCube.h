#pragma once

#include "playfield/DropItem.h"

namespace vekt {

/// A cube: its side and mass follow each other through the cube volume.
class DropCube : public DropItem {
public:
    void SetMass(float value) override;
    void SetSize(float size) override;
    void SetSide(float s) { SetSize(s); }

    float Size() const { return side; }
    float Side() const { return side; }
    float Volume() const { return side * side * side; }

private:
    float side = 1.0f;
};

}  // namespace vekt
