#pragma once

#include <epoxy/gl.h>

namespace vekt {

/// The off-window framebuffers a frame is drawn into: the 3D scene goes into one whose colour is a texture, the
/// anti-aliasing pass copies it into the final one (a frame of sky alone is drawn straight into it), which
/// overlays draw on and screenshots read, and whose colour is a texture too, drawn into the window.
class FrameTargets {
public:
    FrameTargets() = default;
    ~FrameTargets();
    FrameTargets(const FrameTargets&) = delete;
    FrameTargets& operator=(const FrameTargets&) = delete;

    /// Makes the targets this size; does nothing when they already are.
    void Resize(int width, int height);
    GLuint Scene() const { return scene_; }
    GLuint SceneColor() const { return sceneColor_; }
    GLuint Final() const { return final_; }
    GLuint FinalColor() const { return finalColor_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    void Release();
    GLuint scene_ = 0;
    GLuint sceneColor_ = 0;
    GLuint sceneDepth_ = 0;
    GLuint final_ = 0;
    GLuint finalColor_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace vekt
