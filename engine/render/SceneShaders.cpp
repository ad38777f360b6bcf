// GLSL 3.30 sources of the mesh and sky passes.
#include "engine/render/SceneShaders.h"

namespace engine::scene_shaders {

// Holds the GLSL of two passes that draw one frame: instanced meshes, and a sky behind them. The
// mesh vertex stage hands world position, normal and colour to a fragment stage that lights and
// fogs them, while the sky stages turn a screen position into a view direction and colour it. Both
// fragment stages build the same gradient from skyTop, skyHorizon and skyCurve, so a change to one
// must be made in the other or fogged meshes stand out against the sky. The mat4 attribute takes
// locations 3 to 6, which is why instanceColour sits at 7.
const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 colour;
layout(location = 3) in mat4 instanceModel;
layout(location = 7) in vec4 instanceColour;

uniform mat4 viewProjection;

out vec3 worldPosition;
out vec3 worldNormal;
out vec4 albedo;

void main() {
    vec4 world = instanceModel * vec4(position, 1.0);
    // The cofactor matrix is the inverse transpose up to the determinant, so normals stay
    // perpendicular under non-uniform scale; the determinant's sign keeps mirrored ones outward.
    mat3 m = mat3(instanceModel);
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    float handedness = dot(m[0], cofactor[0]) < 0.0 ? -1.0 : 1.0;
    worldPosition = world.xyz;
    worldNormal = cofactor * normal * handedness;
    albedo = colour * instanceColour;
    gl_Position = viewProjection * world;
}
)";

// Two fog ramps are combined by taking the larger. With fogStart 150, fogEnd 900 and fogStretch 2,
// a face at 600 gets thin = (300 - 150) / 750 = 0.2 and edge = 0, but at 900 edge reaches 1
// although thin is only 0.4. fogStretch divides, so it must not be zero. towardLight is used as
// given and has to be unit length; the normal is normalised here because interpolation shortens
// it.
const char* const kMeshFragment = R"(#version 330 core
in vec3 worldPosition;
in vec3 worldNormal;
in vec4 albedo;

uniform vec3 towardLight;
uniform vec3 lightColour;
uniform vec3 ambient;
uniform vec3 cameraPosition;
uniform vec3 fogColour;
uniform float fogStart;
uniform float fogEnd;
uniform float fogAmount;
uniform float fogFromSky;
uniform float fogStretch;
uniform vec3 skyTop;
uniform vec3 skyHorizon;
uniform float skyCurve;

out vec4 fragColour;

void main() {
    vec3 n = normalize(worldNormal);
    vec3 lit = albedo.rgb * (ambient + lightColour * max(dot(n, towardLight), 0.0));
    vec3 towardFace = worldPosition - cameraPosition;
    float distanceToCamera = length(towardFace);
    // Seen from high up the air is thinner, but whatever lies at the end distance is still hidden, so
    // that nothing pops in or out at the edge of the drawn world.
    float thin = clamp((distanceToCamera / fogStretch - fogStart) / max(fogEnd - fogStart, 1e-4), 0.0, 1.0);
    float edge = clamp((distanceToCamera - 0.7 * fogEnd) / max(0.3 * fogEnd, 1e-4), 0.0, 1.0);
    float fog = fogAmount * max(thin, edge);
    vec3 haze = fogColour;
    // The same gradient as the sky pass, seen in this face's direction; only where there is fog, which
    // spares the near half of the frame the power function.
    if (fog > 0.0 && fogFromSky > 0.0) {
        float elevation = pow(clamp(towardFace.y / max(distanceToCamera, 1e-4), 0.0, 1.0), skyCurve);
        haze = mix(skyHorizon, skyTop, elevation);
    }
    fragColour = vec4(mix(lit, haze, fog), albedo.a);
}
)";

// Needs no vertex buffer, only a draw of three vertices starting at 0: IDs 0, 1 and 2 give corners
// (0,0), (2,0) and (0,2), which map to the positions below. With z equal to w the depth is the far
// value, so against a buffer cleared to 1 the depth test has to accept equal depths.
const char* const kSkyVertex = R"(#version 330 core
out vec2 ndc;

void main() {
    // One triangle that covers the whole screen: (-1,-1), (3,-1), (-1,3).
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    ndc = corner * 2.0 - 1.0;
    // On the far plane, so that it only shows where nothing else was drawn.
    gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

// The order of layers matters: gradient, then sun, then clouds, which hide up to 90% of what is
// behind them. A sunDiscCosine of 1 switches off the glow along with the disc. The three noise
// weights add up to 0.875, hence the division. With cloudCover 0.4 cloud begins at noise 0.6 and
// is full at 0.9. The test on direction.y also keeps the division by it from blowing up at the
// horizon.
const char* const kSkyFragment = R"(#version 330 core
in vec2 ndc;

// Inverse of projection x the view's rotation alone: far-plane points come out as view directions.
uniform mat4 inverseViewRotationProjection;
uniform vec3 skyTop;
uniform vec3 skyHorizon;
uniform float skyCurve;
uniform vec3 towardSun;
uniform vec3 sunColour;
uniform float sunDiscCosine;
uniform float cloudCover;
uniform vec3 cloudColour;
uniform vec2 cloudOffset;

out vec4 fragColour;

float Hash(vec2 p) {
    return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}

// Smooth value noise in about [0, 1].
float ValueNoise(vec2 p) {
    vec2 cell = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(cell), Hash(cell + vec2(1.0, 0.0)), u.x),
               mix(Hash(cell + vec2(0.0, 1.0)), Hash(cell + vec2(1.0, 1.0)), u.x), u.y);
}

void main() {
    vec4 farPoint = inverseViewRotationProjection * vec4(ndc, 1.0, 1.0);
    vec3 direction = normalize(farPoint.xyz / farPoint.w);
    float t = pow(clamp(direction.y, 0.0, 1.0), skyCurve);
    vec3 colour = mix(skyHorizon, skyTop, t);
    float toSun = dot(direction, towardSun);
    // A soft glow around the sun and its disc with a slightly blurred rim.
    if (sunDiscCosine < 1.0) {
        colour += sunColour * (0.22 * pow(max(toSun, 0.0), 16.0) +
                               smoothstep(sunDiscCosine - 0.00025, sunDiscCosine, toSun));
    }
    if (cloudCover > 0.0 && direction.y > 0.01) {
        // Clouds on a flat layer overhead, thinning out towards the horizon where the layer gets flat.
        vec2 layer = direction.xz / direction.y * 0.7 + cloudOffset;
        float n = (0.5 * ValueNoise(layer) + 0.25 * ValueNoise(layer * 2.03 + 5.2) +
                   0.125 * ValueNoise(layer * 4.07 + 1.7)) / 0.875;
        float cloud = smoothstep(1.0 - cloudCover, 1.0 - cloudCover + 0.3, n) * smoothstep(0.01, 0.2, direction.y);
        vec3 lit = cloudColour * (0.82 + 0.18 * max(toSun, 0.0));
        colour = mix(colour, lit, cloud * 0.9);
    }
    fragColour = vec4(colour, 1.0);
}
)";

}  // namespace engine::scene_shaders
