#pragma once

#include <epoxy/gl.h>

namespace vekt {

/// The off-window framebuffers a frame is drawn into: a multisampled one for the 3D scene (when the GL offers
/// multisampling) and a plain one it is resolved into, which overlays draw on and screenshots read.
class FrameTargets {
public:
    FrameTargets() = default;
    ~FrameTargets();
    FrameTargets(const FrameTargets&) = delete;
    FrameTargets& operator=(const FrameTargets&) = delete;

    /// Makes the targets this size; does nothing when they already are.
    void Resize(int width, int height, int samples);
    /// Where the 3D scene is drawn.
    GLuint Scene() const { return samples_ > 0 ? multisampled_ : resolved_; }
    /// Where the finished frame is.
    GLuint Resolved() const { return resolved_; }
    /// Copies the scene into the resolved target, averaging the samples.
    void Resolve() const;
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    void Release();
    GLuint multisampled_ = 0;
    GLuint resolved_ = 0;
    GLuint buffers_[4] = {0, 0, 0, 0};  ///< Colour and depth of each target.
    int width_ = 0;
    int height_ = 0;
    int samples_ = 0;
};

}  // namespace vekt
