#pragma once

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Matrix.h"
#include "platform/engine/math/Vector.h"
#include "platform/render/ShaderProgram.h"

namespace Render {

// The directional light's depth from above the shadow casters: an orthographic view along the
// light around a box (the casters in view), into a depth texture the lit surfaces compare against.
class ShadowMap {
public:
    static constexpr int kSize = 2048;

    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Binds the depth target, cleared, for a light shining along direction over the box; the depth
    // program is in use with its matrix set. Draw the casters, then call End.
    void Begin(const Engine::Vector3& direction, const Engine::Bounds& casters);
    void End();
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
