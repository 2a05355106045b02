/*
 * Compiles a vertex and a fragment shader, each behind the prelude for the GL in use, and links
 * them into one program. A failure at either stage is logged under the given name, frees what was
 * made and leaves the id at 0.
 */
#include "platform/render/GlProgram.h"

#include <cstdio>
#include <vector>

#include "platform/core/Log.h"

namespace vekt {

namespace {

constexpr const char* kDesktopPrelude = "#version 330 core\n";
// GLSL ES has no default precision for floats in fragment shaders or for shadow samplers, so it is
// declared here. The version has to be the first line, which is why sources must not bring their
// own.
constexpr const char* kEsPrelude =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n";

GLuint Compile(const char* name, GLenum stage, const std::string& source, bool es) {
    const std::string full = std::string(es ? kEsPrelude : kDesktopPrelude) + source;
    const char* text = full.c_str();
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The extra zero keeps the log a valid string even when the reported length is 0.
        std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        Log::Error("vekt: shader %s (%s) does not compile: %s\n", name,
                     stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

bool GlProgram::Build(const char* name, const std::string& vertex, const std::string& fragment, bool es) {
    const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertex, es);
    // Skipped when the vertex stage failed, so fs is 0 if either stage failed.
    const GLuint fs = vs ? Compile(name, GL_FRAGMENT_SHADER, fragment, es) : 0;
    if (!fs) {
        if (vs) glDeleteShader(vs);
        return false;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // An attached shader is only marked for deletion and goes when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        Log::Error("vekt: shader %s does not link: %s\n", name, log);
        glDeleteProgram(id_);
        // Keeps the destructor from deleting the program again.
        id_ = 0;
        return false;
    }
    return true;
}

}  // namespace vekt
