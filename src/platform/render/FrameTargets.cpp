/*
 * Owns two framebuffers of one size, one with colour, depth and stencil and one with colour alone.
 * Resize throws both away and makes them anew, so GL names fetched before a change of size must
 * not be kept.
 */
#include "platform/render/FrameTargets.h"

namespace vekt {

FrameTargets::~FrameTargets() { Release(); }

// Zeroing the names lets Resize and the destructor both call this without deleting anything twice.
void FrameTargets::Release() {
    if (scene_) glDeleteFramebuffers(1, &scene_);
    if (final_) glDeleteFramebuffers(1, &final_);
    if (sceneColor_) glDeleteTextures(1, &sceneColor_);
    if (sceneDepth_) glDeleteRenderbuffers(1, &sceneDepth_);
    if (finalColor_) glDeleteTextures(1, &finalColor_);
    scene_ = final_ = sceneColor_ = sceneDepth_ = finalColor_ = 0;
}

void FrameTargets::Resize(int width, int height) {
    // The scene_ test makes the first call build the targets even when the size asked for equals
    // the initial 0 by 0.
    if (width == width_ && height == height_ && scene_) return;
    Release();
    width_ = width;
    height_ = height;

    glGenTextures(1, &sceneColor_);
    glBindTexture(GL_TEXTURE_2D, sceneColor_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The anti-aliasing pass reads between texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamped so that a filtered read at the border does not blend in the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &sceneDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &scene_);
    glBindFramebuffer(GL_FRAMEBUFFER, scene_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColor_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, sceneDepth_);

    glGenTextures(1, &finalColor_);
    glBindTexture(GL_TEXTURE_2D, finalColor_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, which this texture lacks, so it has to be set
    // for sampling to work.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenFramebuffers(1, &final_);
    glBindFramebuffer(GL_FRAMEBUFFER, final_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, finalColor_, 0);
    // Leaves the default framebuffer bound, not the one the caller had, so callers bind their
    // target after a Resize.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace vekt
