/*
 * Draws every live burst as a square of two triangles, all in one blended call. Create has to
 * succeed before Draw, as it builds the program and records the vertex layout. Draw rewrites the
 * vertices from LightBursts each time, while the index buffer is kept and rebuilt only when the
 * bursts outgrow it.
 */
#include "platform/render/BurstPass.h"

#include <cstddef>
#include <cstdint>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/DrawList.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Shaders.h"

namespace vekt {

namespace {

// A burst's width at its start, in metres; it grows to three times that.
constexpr float kSize = 1.4f;

}  // namespace

BurstPass::~BurstPass() {
    // vao_ stays zero if Create was not called or the program failed to build, and then no buffers
    // exist either.
    if (!vao_) return;
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

bool BurstPass::Create(bool es) {
    if (!program_.Build("burst", shaders::kBurstVertex, shaders::kBurstFragment, es)) return false;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
    // The layout can be recorded once because the buffer keeps its name when Draw gives it a new
    // store.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, corner)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, center)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, colorAge)));
    glBindVertexArray(0);
    return true;
}

void BurstPass::Draw(const LightBursts& bursts, const ViewSetup& view, FrameStats& stats) {
    const auto& all = bursts.All();
    if (all.empty()) return;
    vertices_.clear();
    for (const auto& b : all) {
        // Age as a fraction of the burst's duration; it travels in the fourth colour component.
        const float age = b.age / LightBursts::kDuration;
        for (auto [x, y] : {std::pair{-0.5f, -0.5f}, std::pair{0.5f, -0.5f}, std::pair{0.5f, 0.5f},
                            std::pair{-0.5f, 0.5f}}) {
            vertices_.push_back({{x, y}, {b.position.x, b.position.y, b.position.z}, {b.color.r, b.color.g, b.color.b, age}});
        }
    }
    glBindVertexArray(vao_);
    // Room is doubled so that a slowly growing count does not rebuild each time: 5 bursts make
    // room for 10.
    if (all.size() > indexedBursts_) {
        indexedBursts_ = all.size() * 2;
        std::vector<std::uint32_t> indices;
        for (std::uint32_t i = 0; i < indexedBursts_; ++i) {
            // Two triangles share the diagonal from corner 0 to corner 2; burst 1 gives 4, 5, 6
            // and 4, 6, 7.
            indices.insert(indices.end(), {i * 4, i * 4 + 1, i * 4 + 2, i * 4, i * 4 + 2, i * 4 + 3});
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    // The program has to be current before the uniforms below are set, since glUniform writes to
    // the program in use.
    program_.Use();
    glUniformMatrix4fv(program_.Uniform("uView"), 1, GL_FALSE, glm::value_ptr(view.view));
    glUniformMatrix4fv(program_.Uniform("uProjection"), 1, GL_FALSE, glm::value_ptr(view.projection));
    glUniform1f(program_.Uniform("uSize"), kSize);
    // Light adds to what is there; the burst hides nothing and is hidden by what stands in front of it.
    glEnable(GL_BLEND);
    // Source and target are summed unscaled, so overlapping bursts brighten each other and their
    // order does not matter.
    glBlendFunc(GL_ONE, GL_ONE);
    glDepthMask(GL_FALSE);
    // With culling off a square shows whichever way it winds on screen.
    glDisable(GL_CULL_FACE);
    const auto indices = static_cast<GLsizei>(all.size() * 6);
    glDrawElements(GL_TRIANGLES, indices, GL_UNSIGNED_INT, nullptr);
    stats.drawCalls += 1;
    // Three bursts make 18 indices, counted as 6 triangles.
    stats.triangles += indices / 3;
    // Depth writes have to come back on, because the mask also blocks glClear from clearing the
    // depth buffer.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace vekt
