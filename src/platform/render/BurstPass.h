#pragma once

#include <epoxy/gl.h>

#include <vector>

#include "platform/render/GlProgram.h"
#include "platform/render/LightBursts.h"

namespace vekt {

struct FrameStats;
struct ViewSetup;

/// Draws the light bursts of a frame in one call, added onto the picture after everything else in the scene.
class BurstPass {
public:
    BurstPass() = default;
    ~BurstPass();
    BurstPass(const BurstPass&) = delete;
    BurstPass& operator=(const BurstPass&) = delete;

    bool Create(bool es);
    void Draw(const LightBursts& bursts, const ViewSetup& view, FrameStats& stats);

private:
    struct Vertex {
        float corner[2];
        float center[3];
        float colorAge[4];
    };

    GlProgram program_;
    GLuint vao_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    std::size_t indexedBursts_ = 0;
    std::vector<Vertex> vertices_;
};

}  // namespace vekt
