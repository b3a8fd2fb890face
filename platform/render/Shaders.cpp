/*
 * Holds the GLSL text of the renderer's programs and hands it out as string views. The surface and
 * depth vertex stages are put together once, by WithSway, into function-local statics; the rest
 * are literals, so the views stay valid while the program runs. Both assembled stages carry the
 * same sway function, which keeps a swaying surface and its shadow moving together. Attribute
 * locations and uniform names are a contract with the drawing code, and what a vertex stage puts
 * out must match its fragment stage's inputs by name and type.
 */
#include "platform/render/Shaders.h"

#include <string>

namespace Render::Shaders {

namespace {

// Vertices with a position, a texture coordinate and a colour, placed by the one matrix uMatrix: the
// particles' world-space quads (the camera's view-projection) and the UI's triangles (their canvas's
// matrix).
constexpr std::string_view kColoredVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// How far a vertex of a Lit surface sways (Sway.h): along the axis by the amplitude times its weight
// (its colour's alpha), phased by the position of the object drawn.
constexpr std::string_view kSwayFunction = R"(
vec3 Sway(vec3 origin, float weight) {
    if (uSwayAmplitude == 0.0) {
        return vec3(0.0);
    }
    float phase = 6.28318531 * uSwayFrequency * uTime + dot(origin, vec3(1.37, 0.0, 0.89));
    return uSwayAxis * (uSwayAmplitude * weight * sin(phase));
}
)";

// A shader's source with the sway function between its declarations and its body.
std::string WithSway(std::string_view declarations, std::string_view body) {
    // The order matters: #version has to open the source, and the sway function reads uniforms
    // that GLSL wants declared before their use. For an object at the origin with amplitude 0.2,
    // frequency 1 and time 0.25, the phase is a quarter turn, so a vertex of weight 0.5 moves 0.2
    // x 0.5 x 1 = 0.1 along the axis.
    std::string source(declarations);
    source += kSwayFunction;
    source += body;
    return source;
}

} // namespace

// Displacement happens in world space, before the view, light and clip positions are derived, so
// that fog and shadow lookups follow the moved surface. Sway takes its phase from the matrix's
// translation, so the vertices of one object move in step, and its weight from the vertex alpha
// before the instance colour is multiplied in. The inverse transpose keeps normals perpendicular
// under uneven scale.
std::string_view SurfaceVertex() {
    // Waves with a wavelength of 0 or less are skipped, which also avoids dividing by zero.
    // Direction 0 runs along +z and 90 along +x. With amplitude 0.5, wavelength 4 and speed 1, a
    // point 1 unit along the direction at time 0 has a quarter turn of phase: height 0.5, slope 0.
    // One second later that crest is at 2 units. If it is the only wave and uWaveReach is 0.5, the
    // crest takes the full crest colour and height 0 an even mix.
    static const std::string source = WithSway(R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
layout(location = 8) in vec4 aInstanceColor;
uniform mat4 uView;
uniform mat4 uProjection;
uniform mat4 uLightViewProjection;
// 0 unlit, 1 lit, 2 water.
uniform int uShading;
uniform float uTime;
uniform float uSwayAmplitude;
uniform float uSwayFrequency;
uniform vec3 uSwayAxis;
// Per wave: amplitude, wavelength, speed, direction in degrees.
uniform vec4 uWaves[3];
uniform float uWaveReach;
uniform vec4 uCrestColor;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out float vViewDepth;
out vec4 vLightPosition;
)",
                                               R"(
// The summed waves' height at a world point on the x-z plane, and their slope there.
float Waves(vec2 p, out vec2 slope) {
    float height = 0.0;
    slope = vec2(0.0);
    for (int i = 0; i < 3; ++i) {
        vec4 wave = uWaves[i];
        if (wave.y <= 0.0) {
            continue;
        }
        float number = 6.28318531 / wave.y;
        float angle = radians(wave.w);
        vec2 direction = vec2(sin(angle), cos(angle));
        float phase = number * (dot(direction, p) - wave.z * uTime);
        height += wave.x * sin(phase);
        slope += wave.x * number * cos(phase) * direction;
    }
    return height;
}
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vec3 normal = mat3(transpose(inverse(model))) * aNormal;
    vec4 color = aColor * aInstanceColor;
    if (uShading == 1) {
        world.xyz += Sway(model[3].xyz, aColor.a);
    } else if (uShading == 2) {
        vec2 slope;
        float height = Waves(world.xz, slope);
        world.y += height;
        normal = vec3(-slope.x, 1.0, -slope.y);
        float crest = uWaveReach > 0.0 ? clamp(0.5 + 0.5 * height / uWaveReach, 0.0, 1.0) : 0.5;
        color = mix(aInstanceColor, uCrestColor, crest) * aColor;
    }
    vec4 view = uView * world;
    vNormal = normal;
    vUv = aUv;
    vColor = color;
    vViewDepth = -view.z;
    vLightPosition = uLightViewProjection * world;
    gl_Position = uProjection * view;
}
)");
    return source;
}

// Shadow gives the lit share, 1 being unshadowed. Points beside the map or beyond its far end
// count as lit, since nothing was recorded for them. The 0.002 taken off the depth keeps a surface
// from shadowing itself. Mode 1 takes one sample; other nonzero modes average 3 x 3 texels, so 6
// lit of 9 give 0.67, which a strength of 0.5 softens to about 0.83.
std::string_view SurfaceFragment() {
    // Shadow scales the directional light alone, so ambient light remains in full shadow. Fog goes
    // by view depth: with start 10 and end 50, a fragment at depth 20 keeps (50 - 20) / 40 = 0.75
    // of its colour. The lower bound on the divisor turns equal start and end into a sharp edge
    // instead of a division by zero.
    return R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in float vViewDepth;
in vec4 vLightPosition;
uniform sampler2D uMainTex;
uniform sampler2DShadow uShadowMap;
uniform int uShading;
uniform vec3 uAmbient;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform int uShadows;
uniform int uReceiveShadows;
uniform float uShadowStrength;
uniform int uFog;
uniform vec3 uFogColor;
uniform float uFogStart;
uniform float uFogEnd;
// 1 for opaque surfaces: their vertex alpha weighs sway, it is no coverage, so they are written whole.
uniform int uOpaque;
out vec4 fragColor;
float Shadow() {
    if (uShadows == 0 || uReceiveShadows == 0) {
        return 1.0;
    }
    vec3 p = vLightPosition.xyz / vLightPosition.w * 0.5 + 0.5;
    if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) {
        return 1.0;
    }
    p.z -= 0.002;
    if (uShadows == 1) {
        return texture(uShadowMap, p);
    }
    vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
    float sum = 0.0;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            sum += texture(uShadowMap, vec3(p.xy + vec2(x, y) * texel, p.z));
        }
    }
    return sum / 9.0;
}
void main() {
    vec4 color = vColor * texture(uMainTex, vUv);
    vec3 rgb = color.rgb;
    if (uShading != 0) {
        vec3 n = normalize(vNormal);
        float lambert = max(dot(n, -uLightDirection), 0.0);
        rgb *= uAmbient + uLightColor * lambert * mix(1.0, Shadow(), uShadowStrength);
    }
    if (uFog == 1) {
        float visible = clamp((uFogEnd - vViewDepth) / max(uFogEnd - uFogStart, 1e-5), 0.0, 1.0);
        rgb = mix(uFogColor, rgb, visible);
    }
    fragColor = vec4(rgb, uOpaque == 1 ? 1.0 : color.a);
}
)";
}

// There is no uShading here, so sway applies whenever uSwayAmplitude is not 0; it has to be set to
// 0 for casters that stand still.
std::string_view DepthVertex() {
    static const std::string source = WithSway(R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
uniform mat4 uViewProjection;
uniform float uTime;
uniform float uSwayAmplitude;
uniform float uSwayFrequency;
uniform vec3 uSwayAxis;
)",
                                               R"(
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    world.xyz += Sway(model[3].xyz, aColor.a);
    gl_Position = uViewProjection * world;
}
)");
    return source;
}

// Depth comes from the rasterised position, so there is nothing to compute or write.
std::string_view DepthFragment() {
    return R"(#version 330 core
void main() {}
)";
}

// The normal is normalised after the transform, so uWidth is in world units: an object scaled by
// 10 gets the same width as one at scale 1.
std::string_view OutlineVertex() {
    return R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
uniform mat4 uViewProjection;
uniform float uWidth;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec3 normal = normalize(mat3(transpose(inverse(model))) * aNormal);
    vec4 world = model * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * vec4(world.xyz + normal * uWidth, 1.0);
}
)";
}

std::string_view OutlineFragment() {
    return R"(#version 330 core
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    fragColor = uColor;
}
)";
}

// The UI uses this same source, so a change to its inputs or outputs affects both.
std::string_view ParticleVertex() {
    return kColoredVertex;
}

// Alpha is multiplied too: vertex 0.5, tint 0.5 and an opaque texel give 0.25.
std::string_view ParticleFragment() {
    return R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uMainTex;
uniform vec4 uTint;
out vec4 fragColor;
void main() {
    fragColor = vColor * uTint * texture(uMainTex, vUv);
}
)";
}

// Needs no vertex buffer: ids 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3), one
// triangle that covers the whole screen. It lies at depth 1, so a GL_LESS test against a depth
// buffer cleared to 1 would reject it.
std::string_view SkyVertex() {
    // Far minus near point gives the view direction under both perspective and orthographic
    // projections.
    return R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 farPoint = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    vec4 nearPoint = uInverseViewProjection * vec4(corner, -1.0, 1.0);
    vDirection = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";
}

// The square root narrows the horizon band: at up = 0.25 the colour is already halfway to the
// sky's. Both branches meet in the horizon colour at 0.
std::string_view SkyFragment() {
    return R"(#version 330 core
in vec3 vDirection;
uniform vec4 uSkyColor;
uniform vec4 uHorizonColor;
uniform vec4 uGroundColor;
out vec4 fragColor;
void main() {
    float up = normalize(vDirection).y;
    vec4 color = up >= 0.0 ? mix(uHorizonColor, uSkyColor, sqrt(up)) : mix(uHorizonColor, uGroundColor, sqrt(-up));
    fragColor = vec4(color.rgb, 1.0);
}
)";
}

std::string_view UiVertex() {
    return kColoredVertex;
}

// For a rectangle of half size (50, 20) and radius 8, the point (50, 0) gives q = (8, -12) and
// distance 8 - 8 = 0, on the outline; the centre gives -12 - 8 = -20. A stroke of 3 keeps only the
// band from -3 to 0, so the centre becomes max(-20, 17) = 17, outside.
std::string_view UiFragment() {
    // The falloff lies outside the outline, so the triangles must extend past the shape by that
    // much or the soft edge is cut off. With falloff 1, distance 0.25 leaves coverage 0.75.
    return R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uMode;
uniform int uShapeKind;
uniform vec2 uHalfSize;
uniform float uRadius;
uniform float uStroke;
uniform float uFalloff;
out vec4 fragColor;
// The signed distance from the shape's outline, negative inside (the UI's own sum).
float ShapeDistance(vec2 p) {
    float distance;
    if (uShapeKind == 1) {
        distance = length(p) - max(uRadius, 0.0);
    } else {
        vec2 halfSize = max(uHalfSize, vec2(0.0));
        float radius = clamp(uRadius, 0.0, min(halfSize.x, halfSize.y));
        vec2 q = abs(p) - halfSize + vec2(radius);
        distance = length(max(q, vec2(0.0))) + min(max(q.x, q.y), 0.0) - radius;
    }
    if (uStroke > 0.0) {
        distance = max(distance, -distance - uStroke);
    }
    return distance;
}
void main() {
    if (uMode == 0) {
        fragColor = vColor * texture(uTexture, vUv);
        return;
    }
    float distance = ShapeDistance(vUv);
    float coverage = distance <= 0.0 ? 1.0 : (uFalloff <= 0.0 ? 0.0 : clamp(1.0 - distance / uFalloff, 0.0, 1.0));
    fragColor = vec4(vColor.rgb, vColor.a * coverage);
}
)";
}

} // namespace Render::Shaders
