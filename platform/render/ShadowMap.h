#pragma once

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Matrix.h"
#include "platform/engine/math/Vector.h"
#include "platform/render/ShaderProgram.h"

namespace Render {

// The part of the world a shadow map covers: a square of `size` units across the light, centred on a
// world point snapped to whole texels of the map in the light's view (so that shadows do not crawl as
// that point moves), and in depth from the nearest caster towards the light to `size / 2` beyond the
// centre.
class ShadowVolume {
public:
    ShadowVolume(const Engine::Vector3& direction, const Engine::Vector3& centre, float size, int texels);

    // Whether a caster's world box lies over the square and not wholly beyond the far side; it then
    // reaches as near to the light as its box does.
    bool Admit(const Engine::Bounds& caster);
    // World to the map's clip space, reaching the nearest caster admitted.
    Engine::Matrix4x4 viewProjection() const;

private:
    // A view along the light from the world's origin (rotation only, so snapping stays put).
    Engine::Matrix4x4 _view{1.0f};
    Engine::Vector2 _centre{0.0f};
    float _half = 1.0f;
    // Depths along the light (view -z).
    float _near = 0.0f;
    float _far = 0.0f;
};

// The directional light's depth over a shadow volume, into a depth texture the lit surfaces compare
// against.
class ShadowMap {
public:
    static constexpr int kSize = 2048;

    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Binds the depth target, cleared, for the volume; the depth program is in use with its matrix
    // set. Draw the casters, then call End.
    void Begin(const ShadowVolume& volume);
    void End();
    // The depth program (its sway uniforms are the caller's).
    const ShaderProgram& program() const { return _program; }
    // World to the shadow map's clip space.
    const Engine::Matrix4x4& viewProjection() const { return _viewProjection; }
    // The depth texture, comparing (soft shadows filter it).
    unsigned texture() const { return _texture; }
    void SetFiltered(bool filtered);

    void Forget();

private:
    void Ensure();

    ShaderProgram _program;
    unsigned _framebuffer = 0;
    unsigned _texture = 0;
    Engine::Matrix4x4 _viewProjection{1.0f};
};

} // namespace Render
