#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Bounds.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace vekt {

/// Draws one mesh with one material at its object's placement.
class MeshRenderer : public Component {
public:
    MeshRenderer();
    ~MeshRenderer() override;

    std::string mesh = "cube";  ///< "sphere", "cube", "cylinder", "plane", "quad", or an OBJ path below the assets.
    std::shared_ptr<const Material> material;  ///< None draws plain white.
    bool castShadows = true;
    bool instanced = false;  ///< Drawn in one call with every other instanced renderer of its mesh and material.

    void SetMaterial(std::shared_ptr<const Material> m) { material = std::move(m); }
    const std::shared_ptr<const Material>& GetMaterial() const { return material; }
    /// Whether any camera saw it in the last frame drawn; always false without a window.
    bool IsVisible() const { return visible_; }
    /// The world box around the mesh at the object's current placement.
    Bounds WorldBounds() const;

    /// Every live renderer, in the order they were made.
    static const std::vector<MeshRenderer*>& All();

private:
    friend class DrawList;
    bool visible_ = false;
};

}  // namespace vekt
