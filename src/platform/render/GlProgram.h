#pragma once

#include <epoxy/gl.h>

#include <string>

namespace vekt {

/// A linked GL shader program. Sources carry no version line: one is put in front for the GL in use, so the same
/// GLSL runs on OpenGL 3.3 core and on OpenGL ES 3.0.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// Compiles and links; false, with the compiler's words on stderr, on failure.
    bool Build(const char* name, const std::string& vertex, const std::string& fragment, bool es);
    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* uniformName) const { return glGetUniformLocation(id_, uniformName); }
    GLuint Id() const { return id_; }

private:
    GLuint id_ = 0;
};

}  // namespace vekt
