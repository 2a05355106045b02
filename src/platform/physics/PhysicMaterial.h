#pragma once

#include <memory>
#include <string>

#include "platform/scene/FieldCodec.h"

namespace vekt {

/// Surface of a collider. Two touching surfaces combine each value by their average.
struct PhysicMaterial {
    std::string name;        ///< File name without folder and extension.
    float bounciness = 0.0f; ///< 0 no rebound, 1 full rebound.
    float friction = 0.6f;

    /// Loads (once, then cached) a file such as "physics/rubber.json" below the asset folder:
    /// {"bounciness": 0.6, "friction": 0.4}. Answers null, with the reason in error, when it cannot.
    static std::shared_ptr<const PhysicMaterial> Load(const std::string& assetPath, std::string* error = nullptr);
};

/// A physic material is named by its path below the asset folder; null is none.
template <>
struct FieldCodec<std::shared_ptr<const PhysicMaterial>> {
    static void Read(const Json& j, std::shared_ptr<const PhysicMaterial>& out, LoadContext& ctx,
                     const Location& where);
};

}  // namespace vekt
