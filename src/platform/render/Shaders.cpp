/*
 * Supplies the GLSL stages of the renderer as strings that are joined before compiling. The depth
 * stages draw casters from the light, and the lit and sphere stages carry a point in the light's
 * clip space to Shade, which weighs the light by the shadow map. Sky, bursts, edge smoothing and
 * the final copy have stages of their own. The lit and sphere fragment bodies need kShading in
 * front of them, as Shade, fragColor and uToLight are declared there. The GLASS define has to
 * stand before kShading too, because Lit tests it.
 */
#include "platform/render/Shaders.h"

namespace vekt::shaders {

// The four model attributes are matrix columns, so aModel3 is the translation. vNormal leaves with
// the model's scale still in it, and the fragment stage brings it back to unit length. uToLight
// must be a unit vector for slant to be the sine of the angle to the light. The lift runs from
// half a shadow texel facing the light to two texels edge-on: at 60 degrees the dot product is
// 0.5, slant 0.866, and the lift 0.5 + 1.5 * 0.866 = 1.8 texels. It moves the lookup alone;
// gl_Position uses the unlifted point.
const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform vec3 uToLight;
uniform float uShadowTexel;
out vec3 vWorld;
out vec3 vLight;
out vec3 vNormal;
out vec2 vUv;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    // Right for uniform scale and for boxes scaled along their own axes, which is what the game draws.
    vNormal = mat3(model) * aNormal;
    // The point looked up in the shadow map is pushed off the surface, the more the more it turns from the
    // light, so a surface never finds itself in front of its own depth.
    vec3 n = normalize(vNormal);
    float slant = sqrt(1.0 - clamp(dot(n, uToLight) * dot(n, uToLight), 0.0, 1.0));
    vec3 lifted = world.xyz + n * (uShadowTexel * (0.5 + 1.5 * slant));
    // The light's projection is orthographic, so its coordinates interpolate exactly; the few vertices of a box
    // are cheaper to transform than the many pixels it covers.
    vLight = (uLightViewProj * vec4(lifted, 1.0)).xyz;
    vUv = aUv;
    gl_Position = uViewProj * world;
}
)";

const char* const kShading = R"(
uniform float uUseShadow;
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowTexelUv;
uniform float uShadowBias;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uHemisphereSky;
uniform vec3 uHemisphereGround;
uniform vec3 uHorizon;
uniform float uFogDensity;
layout(location = 0) out vec4 fragColor;

// light is the point in the light's clip space; its projection is orthographic, so there is no division by w.
float Lit(vec3 light, float facing) {
    if (uUseShadow < 0.5) return 1.0;
    vec3 p = light * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // Slope-scaled: a surface seen by the light at a slant covers more depth within one texel.
    float slope = sqrt(1.0 - facing * facing) / max(facing, 0.2);
    float z = p.z - uShadowBias * (1.0 + slope);
    // Four linearly filtered comparisons a little more than a texel apart: sixteen texels under a tent, soft
    // edges without the cost of sixteen reads.
    vec2 d = uShadowTexelUv * 0.9;
#ifdef GLASS
    // A pane shows its shadows faintly, over what stands behind it: two comparisons are enough there, and the
    // other two would cost the see-through pass a quarter of its time.
    return 0.5 * (texture(uShadowMap, vec3(p.xy - d, z)) + texture(uShadowMap, vec3(p.xy + d, z)));
#endif
    return 0.25 * (texture(uShadowMap, vec3(p.xy + vec2(-d.x, -d.y), z)) +
                   texture(uShadowMap, vec3(p.xy + vec2(d.x, -d.y), z)) +
                   texture(uShadowMap, vec3(p.xy + vec2(-d.x, d.y), z)) +
                   texture(uShadowMap, vec3(p.xy + vec2(d.x, d.y), z)));
}

// The linear light of the scene as the screen shows it: a filmic curve that rolls off highlights instead of
// clipping them, then the display's gamma, taken as 2 (a square root is one instruction, a power is two).
vec3 Display(vec3 c) {
    vec3 t = (c * (2.51 * c + 0.03)) / (c * (2.43 * c + 0.59) + 0.14);
    return sqrt(clamp(t, 0.0, 1.0));
}

// toEye is the unit vector from the surface to the eye, distance how far the eye is; base and emission are
// linear; terms holds the highlight's power, its strength and how metallic the surface is.
vec4 Shade(vec3 toEye, float distance, vec3 lightPoint, vec3 n, vec4 base, vec3 emission, vec3 terms) {
    float facing = dot(n, uToLight);
    float diffuse = max(facing, 0.0);
    float light = diffuse > 0.0 ? diffuse * Lit(lightPoint, facing) : 0.0;
    // Sky light from above, the ground's bounce from below; both near grey, so a surface keeps its own colour.
    vec3 ambient = mix(uHemisphereGround, uHemisphereSky, n.y * 0.5 + 0.5);
    vec3 halfway = normalize(uToLight + toEye);
    // pow(h, s) as exp(s (h - 1)): the same where a highlight shows (h near 1), and one instruction instead of
    // two for the software rasteriser.
    float spec = exp2(terms.x * 1.442695 * (min(dot(n, halfway), 1.0) - 1.0)) * terms.y;
    vec3 specTint = mix(vec3(1.0), base.rgb, terms.z);
    vec3 albedo = base.rgb * (1.0 - terms.z * 0.8);
    vec3 color = albedo * (ambient + uLightColor * light) + specTint * uLightColor * spec * light + emission;
    // Far surfaces fade into the horizon, which is what gives the ground its distance.
    float fog = distance * uFogDensity / (1.0 + distance * uFogDensity);
    return vec4(mix(Display(color), uHorizon, fog * fog), base.a);
}
)";

// Texture colours are squared into linear light before they tint the base, while alpha is taken as
// it is. The normal of a back face is flipped before tiles, glass or lighting use it, so both
// sides are lit as fronts. uPatternScale is a tile's edge length in world units and must not be 0:
// at 2, a coordinate of 5 gives q = 2.5, the middle of a tile. Tiles settle on 0.9 once a pixel
// spans 0.6 of a tile. A glass edge is full up to 0.8 pixels from the border and gone at 2.2; the
// 1e-5 floor keeps that division finite where vUv does not change.
const char* const kLitFragment = R"(
in vec3 vWorld;
in vec3 vLight;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uTerms;
uniform vec3 uCameraPosition;
uniform sampler2D uTexture;
uniform float uPatternScale;
#ifdef PATTERNED
// Noise without a sine, which a software rasteriser pays dearly for.
float Hash(vec2 cell) { return fract(52.9829189 * fract(dot(cell, vec2(0.06711056, 0.00583715)))); }
// Tiles in world space on the plane the surface mostly faces: each a little lighter or darker than the next,
// with a dark joint and a soft bevel, fading to their average where they grow smaller than the pixels.
float Tiles(vec3 n) {
    vec3 a = abs(n);
    vec2 q = (a.y > max(a.x, a.z) ? vWorld.xz : (a.x > a.z ? vWorld.zy : vWorld.xy)) / uPatternScale;
    vec2 f = fract(q);
    vec2 edge = min(f, 1.0 - f);
    float e = min(edge.x, edge.y);
    float w = max(fwidth(q).x, fwidth(q).y);
    float joint = smoothstep(0.015, 0.015 + max(w, 0.01), e);
    float bevel = smoothstep(0.0, 0.09 + w, e);
    float tile = (0.88 + 0.24 * Hash(floor(q))) * mix(0.6, 1.0, joint) * mix(0.85, 1.0, bevel);
    return mix(tile, 0.9, smoothstep(0.15, 0.6, w));
}
#endif
void main() {
    vec4 base = uColor;
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv);
    base *= vec4(texel.rgb * texel.rgb, texel.a);
#endif
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
#ifdef PATTERNED
    base.rgb *= Tiles(n);
#endif
    vec3 toEye = uCameraPosition - vWorld;
    float distance = length(toEye);
    toEye /= distance;
#ifdef GLASS
    // Glass shows its panes by what it reflects at a grazing look and by lit edges a couple of pixels wide.
    float grazing = 1.0 - abs(dot(n, toEye));
    vec2 border = min(vUv, 1.0 - vUv) / max(fwidth(vUv), vec2(1e-5));
    float line = 1.0 - smoothstep(0.8, 2.2, min(border.x, border.y));
    base.a = mix(base.a, 1.0, grazing * grazing * grazing * 0.6);
    base.rgb = mix(base.rgb, vec3(0.9, 0.96, 1.0), line * 0.7);
    base.a = max(base.a, line * 0.85);
#endif
    fragColor = Shade(toEye, distance, vLight, n, base, uEmission, uTerms);
}
)";

// The radius is half the length of the first model column, so the instance has to be scaled
// evenly. half_ is where the cone from the eye touching the ball cuts the plane through its
// centre: r = 3 and d = 5 give 3 * 5 / sqrt(25 - 9) = 3.75, wider than the ball itself. The test
// against r * 1.001 keeps that root above zero, and its early exit puts all corners beyond the
// clip volume, so nothing is drawn. Near a vertical line of sight the helper axis changes, or the
// cross product would shrink to nothing. The mesh's corners are expected at plus and minus 0.5.
const char* const kSphereVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec3 aEmission;
layout(location = 4) in vec3 aTerms;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
uniform mat4 uView;
uniform mat4 uProjection;
out vec3 vEye;
flat out vec3 vCenter;
flat out float vRadius;
flat out vec4 vColor;
flat out vec3 vEmission;
flat out vec3 vTerms;
void main() {
    vec3 center = (uView * aModel3).xyz;
    float r = 0.5 * length(aModel0.xyz);
    float d = length(center);
    vCenter = center;
    vRadius = r;
    vColor = aColor;
    vEmission = aEmission;
    vTerms = aTerms;
    if (d <= r * 1.001) {
        // The eye is inside the ball: nothing of it faces the eye.
        vEye = vec3(0.0);
        gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
        return;
    }
    // An outline across the line of sight through the centre, just large enough to hold the ball's silhouette.
    // Its own flat depth is used, so the depth test rejects hidden balls before they are shaded; at the centre,
    // a ball pressed into a wall or another ball shows no more of itself than the exact surface would.
    vec3 axis = center / d;
    vec3 side = normalize(cross(axis, abs(axis.y) > 0.99 ? vec3(1.0, 0.0, 0.0) : vec3(0.0, 1.0, 0.0)));
    vec3 up = cross(side, axis);
    float half_ = r * d / sqrt(d * d - r * r);
    vEye = center + (side * aPosition.x + up * aPosition.y) * (2.0 * half_);
    gl_Position = uProjection * vec4(vEye, 1.0);
}
)";

// Works in eye space, where the eye is the origin, so the ray's length to the hit is also the
// distance Shade needs for fog. The smaller root of the quadratic is the near side: a centre 5
// ahead with radius 3 gives b = 5, disc = 25 - (25 - 9) = 9 and distance 5 - 3 = 2. Rays that miss
// are discarded, which trims the square to the silhouette. Normal and ray are turned to world axes
// before Shade, whose light direction and sky-to-ground blend are in world space; uToLightEye is
// the same light direction in eye space.
const char* const kSphereFragment = R"(
in vec3 vEye;
flat in vec3 vCenter;
flat in float vRadius;
flat in vec4 vColor;
flat in vec3 vEmission;
flat in vec3 vTerms;
uniform mat4 uEyeToWorld;
uniform mat4 uEyeToLight;
uniform vec3 uToLightEye;
uniform float uShadowTexel;
void main() {
    // Where the ray from the eye through this pixel meets the ball.
    vec3 dir = normalize(vEye);
    float b = dot(dir, vCenter);
    float disc = b * b - (dot(vCenter, vCenter) - vRadius * vRadius);
    if (disc < 0.0) discard;
    float distance = b - sqrt(disc);
    vec3 hit = dir * distance;
    vec3 nEye = (hit - vCenter) / vRadius;
    // Pushed off the surface before the shadow map is read, as the lit surfaces are (see the lit vertex stage).
    float facing = dot(nEye, uToLightEye);
    vec3 lifted = hit + nEye * (uShadowTexel * (0.5 + 1.5 * sqrt(1.0 - clamp(facing * facing, 0.0, 1.0))));
    // The eye's axes are of unit length, so turned vectors keep theirs.
    mat3 turn = mat3(uEyeToWorld);
    fragColor = Shade(-(turn * dir), distance, (uEyeToLight * vec4(lifted, 1.0)).xyz, turn * nEye, vColor,
                      vEmission, vTerms);
}
)";

// The offset is added in the light's view space with z left at 0, so the whole disc has the depth
// of the ball's centre. vCorner runs from -1 to 1 for mesh corners at plus and minus 0.5: a scale
// of 2 gives r = 1, and a corner at 0.5 lands 1 from the centre.
const char* const kSphereDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aModel0;
layout(location = 6) in vec4 aModel3;
uniform mat4 uView;
uniform mat4 uProjection;
out vec2 vCorner;
void main() {
    // Seen from a light without perspective, a ball's outline is a disc of its own radius.
    vec3 center = (uView * aModel3).xyz;
    float r = 0.5 * length(aModel0.xyz);
    vCorner = aPosition.xy * 2.0;
    gl_Position = uProjection * vec4(center + vec3(vCorner * r, 0.0), 1.0);
}
)";

// Cuts the square to the disc of radius 1 in vCorner units: a corner at (1, 1) gives 2 and goes,
// the middle of an edge gives 1 and stays. A discarded pixel writes no depth either, so the
// square's corners cast no shadow.
const char* const kSphereDepthFragment = R"(
in vec2 vCorner;
layout(location = 0) out vec4 fragColor;
void main() {
    if (dot(vCorner, vCorner) > 1.0) discard;
    fragColor = vec4(1.0);
}
)";

// Builds the model matrix from the same columns as the lit vertex stage, so casters stand where
// they are drawn. There is no lift here: the offset against self-shadowing belongs to the lookup.
const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
uniform mat4 uViewProj;
void main() {
    gl_Position = uViewProj * (mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0));
}
)";

// The depth comes from the rasteriser; the colour has no use in ShadowMap's framebuffer, which has
// no draw buffer.
const char* const kDepthFragment = R"(
layout(location = 0) out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// Vertex numbers 0, 1 and 2 give corners (-1, -1), (3, -1) and (-1, 3), one triangle that covers
// the whole screen without a diagonal seam. Draw three vertices; with depth testing on, the
// comparison has to accept equal depth for pixels still at the cleared value of 1.
const char* const kSkyVertex = R"(
out vec2 vNdc;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vNdc = corner * 2.0 - 1.0;
    // On the far plane, drawn after the scene: only pixels nothing covers are shaded.
    gl_Position = vec4(vNdc, 1.0, 1.0);
}
)";

// vNear and vFar must leave here undivided; kSkyFragment divides each by its own w for every
// pixel.
const char* const kSkyViewVertex = R"(
uniform mat4 uInverseViewProj;
out vec4 vNear;
out vec4 vFar;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vec2 ndc = corner * 2.0 - 1.0;
    // Both ends of a pixel's ray are linear in the screen before the division by w, so they interpolate exactly.
    vNear = uInverseViewProj * vec4(ndc, -1.0, 1.0);
    vFar = uInverseViewProj * vec4(ndc, 1.0, 1.0);
    // On the far plane, drawn after the scene: only pixels nothing covers are shaded.
    gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

// The ray's direction is the far point minus the near one, so the eye's position is not needed.
// Below the horizon the colour darkens to 45 percent, reached at dir.y = -1/3. The clamp before
// pow matters because sky is computed for downward rays too, and pow of a negative base is
// undefined. The factor 432.8 is 300 / ln 2. Straight at the sun 0.6 of the light's colour is
// added; 5 degrees off, exp(-1.14) = 0.32 leaves about 0.19. The sum is written without the
// Display curve.
const char* const kSkyFragment = R"(
in vec4 vNear;
in vec4 vFar;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uToLight;
uniform vec3 uLightColor;
layout(location = 0) out vec4 fragColor;
void main() {
    vec3 dir = normalize(vFar.xyz / vFar.w - vNear.xyz / vNear.w);
    float up = dir.y;
    vec3 sky = mix(uSkyHorizon, uSkyTop, pow(clamp(up, 0.0, 1.0), 0.6));
    vec3 ground = mix(uSkyHorizon, uSkyHorizon * 0.45, clamp(-up * 3.0, 0.0, 1.0));
    vec3 color = up >= 0.0 ? sky : ground;
    // The sun's disc: pow(d, 300) as exp(300 (d - 1)), which differs only where the disc has faded already.
    color += uLightColor * exp2(432.8 * (min(dot(dir, uToLight), 1.0) - 1.0)) * 0.6;
    fragColor = vec4(color, 1.0);
}
)";

// Takes vNdc from kSkyVertex. Neighbours are clamped to the picture because texelFetch outside it
// is undefined. dir runs along the edge: dark left and bright right neighbours (0 and 1) give (0,
// -2), divided by 0.0625 and clamped to -8 texels, so the two reads lie 8 / 6 = 1.33 texels up and
// down. reduce keeps the divisor above 0 on flat areas. A pixel is smoothed once its contrast
// reaches an eighth of the brightest sample, 0.1 for 0.8, but no less than 0.0312.
const char* const kFxaaFragment = R"(
in vec2 vNdc;
uniform sampler2D uImage;
uniform vec2 uTexel;
layout(location = 0) out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
    vec2 uv = vNdc * 0.5 + 0.5;
    // Unfiltered reads for the edge test; filtered ones only where there is an edge to smooth.
    ivec2 p = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(uImage, 0) - 1;
    vec3 m = texelFetch(uImage, p, 0).rgb;
    float lm = Luma(m);
    float lnw = Luma(texelFetch(uImage, clamp(p + ivec2(-1, -1), ivec2(0), last), 0).rgb);
    float lne = Luma(texelFetch(uImage, clamp(p + ivec2(1, -1), ivec2(0), last), 0).rgb);
    float lsw = Luma(texelFetch(uImage, clamp(p + ivec2(-1, 1), ivec2(0), last), 0).rgb);
    float lse = Luma(texelFetch(uImage, clamp(p + ivec2(1, 1), ivec2(0), last), 0).rgb);
    float lo = min(lm, min(min(lnw, lne), min(lsw, lse)));
    float hi = max(lm, max(max(lnw, lne), max(lsw, lse)));
    // Two filtered reads along the edge. The software rasteriser runs both sides of a branch, so a wider second
    // pair would be paid for on every pixel; flat areas, most of the picture, keep their pixel as it is.
    vec2 dir = vec2(-((lnw + lne) - (lsw + lse)), (lnw + lsw) - (lne + lse));
    float reduce = max((lnw + lne + lsw + lse) * 0.03125, 0.0078125);
    dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + reduce), -8.0, 8.0) * uTexel;
    vec3 a = 0.5 * (texture(uImage, uv - dir / 6.0).rgb + texture(uImage, uv + dir / 6.0).rgb);
    fragColor = vec4(hi - lo < max(0.0312, hi * 0.125) ? m : a, 1.0);
}
)";

// Reads by window pixel without scaling, so the image must be at least as large as the area drawn
// and share its lower left origin.
const char* const kPresentFragment = R"(
uniform sampler2D uImage;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = vec4(texelFetch(uImage, ivec2(gl_FragCoord.xy), 0).rgb, 1.0); }
)";

// The offset is added in view space, which keeps the square parallel to the screen. Its side goes
// from half of uSize at age 0 to one and a half times uSize at age 1: a uSize of 2 grows from 1 to
// 3.
const char* const kBurstVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec3 aCenter;
layout(location = 2) in vec4 aColorAge;
uniform mat4 uView;
uniform mat4 uProjection;
uniform float uSize;
out vec2 vCorner;
out vec4 vColorAge;
void main() {
    // A square facing the eye that grows as the burst ages.
    float age = aColorAge.a;
    vec3 center = (uView * vec4(aCenter, 1.0)).xyz;
    vCorner = aCorner * 2.0;
    vColorAge = aColorAge;
    gl_Position = uProjection * vec4(center + vec3(aCorner * uSize * (0.5 + age), 0.0), 1.0);
}
)";

// The ring's radius goes from 0.25 at age 0 to 0.95 at age 1, just inside the square's edge at 1,
// so it is not cut off there. Fade is squared: at age 0.5 a quarter of the light is left, and at 1
// nothing. Colour carries the whole fade, as alpha stays 1; the blending must therefore add colour
// without relying on alpha.
const char* const kBurstFragment = R"(
in vec2 vCorner;
in vec4 vColorAge;
layout(location = 0) out vec4 fragColor;
void main() {
    // A bright core that fades and a thin ring running outwards, both gone by the end of the burst.
    float age = vColorAge.a;
    float r = length(vCorner);
    float fade = (1.0 - age) * (1.0 - age);
    float core = exp(-r * r * 9.0) * fade * 1.6;
    float ring = exp(-pow((r - 0.25 - 0.7 * age) * 14.0, 2.0)) * fade;
    vec3 color = mix(vColorAge.rgb, vec3(1.0), 0.35);
    fragColor = vec4(color * (core + ring), 1.0);
}
)";

}  // namespace vekt::shaders
