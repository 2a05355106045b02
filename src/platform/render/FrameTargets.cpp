#include "platform/render/FrameTargets.h"

namespace vekt {

namespace {

GLuint MakeTarget(int width, int height, int samples, GLuint* colour, GLuint* depth) {
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glGenRenderbuffers(1, colour);
    glBindRenderbuffer(GL_RENDERBUFFER, *colour);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, *colour);
    glGenRenderbuffers(1, depth);
    glBindRenderbuffer(GL_RENDERBUFFER, *depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, *depth);
    return fbo;
}

}  // namespace

FrameTargets::~FrameTargets() { Release(); }

void FrameTargets::Release() {
    if (multisampled_) glDeleteFramebuffers(1, &multisampled_);
    if (resolved_) glDeleteFramebuffers(1, &resolved_);
    for (GLuint& b : buffers_) {
        if (b) glDeleteRenderbuffers(1, &b);
        b = 0;
    }
    multisampled_ = resolved_ = 0;
}

void FrameTargets::Resize(int width, int height, int samples) {
    if (width == width_ && height == height_ && samples == samples_ && resolved_) return;
    Release();
    width_ = width;
    height_ = height;
    samples_ = samples;
    resolved_ = MakeTarget(width, height, 0, &buffers_[0], &buffers_[1]);
    if (samples > 0) multisampled_ = MakeTarget(width, height, samples, &buffers_[2], &buffers_[3]);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void FrameTargets::Resolve() const {
    if (samples_ == 0) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace vekt
