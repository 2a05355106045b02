/*
 * Keeps a list of live renderers, which each one joins in its constructor and leaves in its
 * destructor, and works out a renderer's world box from its named mesh.
 */
#include "platform/render/MeshRenderer.h"

#include <algorithm>

#include "platform/render/Mesh.h"
#include "platform/scene/ComponentRegistry.h"

namespace vekt {

namespace {
std::vector<MeshRenderer*>& Renderers() {
    static std::vector<MeshRenderer*> renderers;
    return renderers;
}
}  // namespace

MeshRenderer::MeshRenderer() { Renderers().push_back(this); }

MeshRenderer::~MeshRenderer() { std::erase(Renderers(), this); }

const std::vector<MeshRenderer*>& MeshRenderer::All() { return Renderers(); }

Bounds MeshRenderer::WorldBounds() const {
    const auto shape = Mesh::Get(mesh);
    // A name that gives no mesh counts as a cube of side 1, so callers still get a box.
    const Bounds local = shape ? shape->bounds : Bounds{{}, {0.5f, 0.5f, 0.5f}};
    return local.Transformed(transform().LocalToWorld());
}

VEKT_COMPONENT(MeshRenderer) {
    t.Field("mesh", &MeshRenderer::mesh)
        .Field("material", &MeshRenderer::material)
        .Field("castShadows", &MeshRenderer::castShadows)
        .Field("instanced", &MeshRenderer::instanced);
}

}  // namespace vekt
