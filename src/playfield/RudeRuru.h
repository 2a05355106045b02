#pragma once

#include "playfield/DropItem.h"

namespace vekt {

/// A ball: its diameter and mass follow each other through the sphere volume.
class RudeRuru : public DropItem {
public:
    void SetMass(float value) override;
    void SetSize(float size) override;
    void SetDiameter(float d) { SetSize(d); }

    float Size() const { return diameter; }
    float Diameter() const { return diameter; }
    float Volume() const;

private:
    float diameter = 1.0f;
};

}  // namespace vekt
