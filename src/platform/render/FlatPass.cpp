/*
 * Draws textured, coloured triangles given in pixels, with one program, one vertex layout and one
 * blend state. Create has to succeed first; Begin then sets the state and uploads a whole vertex
 * list, and each Draw takes a range of that list with one texture. Draw relies on the program,
 * vertex array and texture unit that Begin left bound, so other GL work between the two must put
 * them back.
 */
#include "platform/render/FlatPass.h"

#include <cstddef>

namespace vekt {

namespace {

// Maps pixels to clip space: on a screen 800 wide, x = 0 gives -1, 400 gives 0 and 800 gives 1.
// The locations must match the attribute indices set up in Create.
const char* const kFlatVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kFlatFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

// Doubles from 1 until n fits: 5 gives 8, 8 stays 8, and zero or less gives 1.
int PowerOfTwoAtLeast(int n) {
    int p = 1;
    while (p < n) p <<= 1;
    return p;
}

}  // namespace

FlatPass::~FlatPass() {
    if (white_.id) glDeleteTextures(1, &white_.id);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool FlatPass::Create(bool es) {
    if (!program_.Build("flat", kFlatVertex, kFlatFragment, es)) return false;
    program_.Use();
    // The sampler's unit is kept by the program, so it is set once here, and Begin only has to
    // make unit 0 active.
    glUniform1i(program_.Uniform("uTexture"), 0);
    screen_ = program_.Uniform("uScreen");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    // Each attribute pointer records the buffer bound at that moment, so the bind comes before the
    // layout.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(FlatVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(FlatVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(FlatVertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(FlatVertex, r)));
    glBindVertexArray(0);
    white_ = MakeTexture(1, 1);
    const unsigned char white[4] = {255, 255, 255, 255};
    // MakeTexture leaves its new texture bound, so this fills that one.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, white);
    return true;
}

void FlatPass::Begin(int width, int height, const std::vector<FlatVertex>& vertices) {
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that it adds up as coverage: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5
    // = 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    glUniform2f(screen_, static_cast<float>(width), static_cast<float>(height));
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // A fresh store for each upload, so that the GL need not wait for the draws still reading the last one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(FlatVertex)), vertices.data(),
                 GL_STREAM_DRAW);
}

void FlatPass::Draw(GLuint texture, int first, int count) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glDrawArrays(GL_TRIANGLES, first, count);
}

FlatTexture FlatPass::MakeTexture(int width, int height) {
    FlatTexture t;
    t.width = PowerOfTwoAtLeast(width);
    t.height = PowerOfTwoAtLeast(height);
    // A picture 100 wide sits in a texture 128 wide, so its u runs from 0 to 0.78125.
    t.uScale = static_cast<float>(width) / static_cast<float>(t.width);
    t.vScale = static_cast<float>(height) / static_cast<float>(t.height);
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    return t;
}

}  // namespace vekt
