#pragma once

namespace vekt::shaders {

/// GLSL without its version line, shared by OpenGL 3.3 core and OpenGL ES 3.0 (see GlProgram).
/// Attributes 0-2 are the mesh's position, normal and texture coordinate; 3-6 the columns of the
/// per-instance model matrix.
extern const char* const kLitVertex;
/// Lighting shared by the fragment shaders that light surfaces: Shade(unit vector to the eye, point in the
/// light's clip space, normal, base colour).
extern const char* const kShading;
/// Untextured; "#define TEXTURED" in front multiplies the material's texture, "#define PATTERNED" lays tiles
/// in world space, "#define GLASS" draws see-through panes with lit edges.
extern const char* const kLitFragment;
/// Balls that cover few pixels: a square per ball facing the eye, shaded as the exact sphere and
/// depth-tested at the ball's centre (the instance's uniform scale is its diameter).
extern const char* const kSphereVertex;
extern const char* const kSphereFragment;
/// The same balls in the shadow map, as discs facing the light.
extern const char* const kSphereDepthVertex;
extern const char* const kSphereDepthFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
/// A full-screen triangle with no attributes.
extern const char* const kSkyVertex;
/// The same triangle carrying each corner's ray through the view, and the sky seen along it.
extern const char* const kSkyViewVertex;
extern const char* const kSkyFragment;
/// Collected balls' bursts of light: a square per burst facing the eye, added onto the picture. Attributes are
/// the corner, the centre in the world, and the colour with the burst's age from 0 to 1 in alpha.
extern const char* const kBurstVertex;
extern const char* const kBurstFragment;
/// Fast approximate anti-aliasing of the finished scene picture, drawn with the sky's full-screen triangle.
extern const char* const kFxaaFragment;
/// The finished frame into the window, pixel for pixel.
extern const char* const kPresentFragment;

}  // namespace vekt::shaders
