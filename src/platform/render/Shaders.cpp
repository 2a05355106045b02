#include "platform/render/Shaders.h"

namespace vekt::shaders {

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
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vShadow;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    // Right for uniform scale and for boxes scaled along their own axes, which is what the game draws.
    vNormal = mat3(model) * aNormal;
    vUv = aUv;
    vShadow = uLightViewProj * world;
    gl_Position = uViewProj * world;
}
)";

const char* const kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vShadow;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uRoughness;
uniform float uMetallic;
uniform float uUseTexture;
uniform sampler2D uTexture;
uniform float uUseShadow;
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uCameraPosition;
layout(location = 0) out vec4 fragColor;

float Lit(vec3 n) {
    if (uUseShadow < 0.5) return 1.0;
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // The slope term keeps grazing surfaces from shadowing themselves.
    float bias = 0.0015 + 0.004 * (1.0 - clamp(dot(n, uToLight), 0.0, 1.0));
    float z = p.z - bias;
    float sum = texture(uShadowMap, vec3(p.xy + vec2(-0.5, -0.5) * uShadowTexel, z));
    sum += texture(uShadowMap, vec3(p.xy + vec2(0.5, -0.5) * uShadowTexel, z));
    sum += texture(uShadowMap, vec3(p.xy + vec2(-0.5, 0.5) * uShadowTexel, z));
    sum += texture(uShadowMap, vec3(p.xy + vec2(0.5, 0.5) * uShadowTexel, z));
    return sum * 0.25;
}

void main() {
    vec4 base = uColor;
    if (uUseTexture > 0.5) base *= texture(uTexture, vUv);
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 toEye = normalize(uCameraPosition - vWorld);
    float diffuse = max(dot(n, uToLight), 0.0);
    float shade = diffuse > 0.0 ? Lit(n) : 1.0;
    // Sky light from above, a darker bounce from the ground below.
    vec3 ambient = mix(uSkyHorizon * 0.4, mix(uSkyHorizon, uSkyTop, 0.4), n.y * 0.5 + 0.5) * 0.6;
    float gloss = 1.0 - clamp(uRoughness, 0.0, 1.0);
    float power = exp2(10.0 * gloss + 1.0);
    vec3 halfway = normalize(uToLight + toEye);
    float fresnel = mix(0.04, 1.0, pow(1.0 - max(dot(n, toEye), 0.0), 5.0));
    vec3 specTint = mix(vec3(1.0), base.rgb, uMetallic);
    float spec = pow(max(dot(n, halfway), 0.0), power) * (power + 2.0) / 8.0 * mix(0.04, 1.0, uMetallic);
    vec3 albedo = base.rgb * (1.0 - uMetallic * 0.8);
    vec3 color = albedo * (ambient + uLightColor * diffuse * shade) +
                 specTint * uLightColor * spec * diffuse * shade * gloss +
                 specTint * ambient * fresnel * gloss * 0.25 + uEmission;
    fragColor = vec4(color, base.a);
}
)";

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

const char* const kDepthFragment = R"(
layout(location = 0) out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

const char* const kSkyVertex = R"(
out vec2 vNdc;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vNdc = corner * 2.0 - 1.0;
    gl_Position = vec4(vNdc, 0.0, 1.0);
}
)";

const char* const kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProj;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uToLight;
uniform vec3 uLightColor;
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 nearPoint = uInverseViewProj * vec4(vNdc, -1.0, 1.0);
    vec4 farPoint = uInverseViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    float up = dir.y;
    vec3 sky = mix(uSkyHorizon, uSkyTop, pow(clamp(up, 0.0, 1.0), 0.6));
    vec3 ground = mix(uSkyHorizon, uSkyHorizon * 0.45, clamp(-up * 3.0, 0.0, 1.0));
    vec3 color = up >= 0.0 ? sky : ground;
    color += uLightColor * pow(max(dot(dir, uToLight), 0.0), 300.0) * 0.6;
    fragColor = vec4(color, 1.0);
}
)";

}  // namespace vekt::shaders
