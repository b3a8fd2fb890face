/*
 * Fits an orthographic box to the light's view and owns the depth texture that casters are drawn
 * into. A ShadowVolume starts as a cube; Admit stretches it toward the light for casters it
 * accepts, so they must be admitted before Begin takes the matrix. Begin makes missing GL objects
 * and sets target, state and program for the depth draws. End only turns the polygon offset off,
 * so the framebuffer, viewport and other state remain as Begin set them.
 */
#include "platform/render/ShadowMap.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/render/Shaders.h"

namespace Render {

ShadowVolume::ShadowVolume(const Engine::Vector3& direction, const Engine::Vector3& centre, float size,
                           int texels) {
    const Engine::Vector3 forward =
        glm::length(direction) > 1e-5f ? glm::normalize(direction) : Engine::Vector3(0, -1, 0);
    // An up vector parallel to the view direction would leave lookAt without a valid basis.
    const Engine::Vector3 up =
        std::abs(forward.y) > 0.99f ? Engine::Vector3(0, 0, 1) : Engine::Vector3(0, 1, 0);
    _view = glm::lookAt(Engine::Vector3(0.0f), forward, up);
    _half = std::max(size, 0.01f) * 0.5f;
    const Engine::Vector3 seen = Engine::MultiplyPoint(_view, centre);
    // The centre moves in whole texels, so shadow edges do not shimmer as it follows the camera.
    // With size 32 and 1024 texels a texel is 0.03125, and x = 10.02 rounds to 321 texels,
    // 10.03125.
    const float texel = 2.0f * _half / static_cast<float>(texels);
    _centre = {std::round(seen.x / texel) * texel, std::round(seen.y / texel) * texel};
    _near = -seen.z - _half;
    _far = -seen.z + _half;
}

bool ShadowVolume::Admit(const Engine::Bounds& caster) {
    const Engine::Vector3 min = caster.min();
    const Engine::Vector3 max = caster.max();
    Engine::Vector3 low(std::numeric_limits<float>::max());
    Engine::Vector3 high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const Engine::Vector3 point((corner & 1) != 0 ? max.x : min.x, (corner & 2) != 0 ? max.y : min.y,
                                    (corner & 4) != 0 ? max.z : min.z);
        const Engine::Vector3 seen = Engine::MultiplyPoint(_view, point);
        low = glm::min(low, seen);
        high = glm::max(high, seen);
    }
    // Depth along the light is -z: the box's nearest point to the light is its highest z.
    const float nearest = -high.z;
    // Being too near the light is no reason to refuse: such a box can still cast into the volume.
    // One wholly beyond the far side cannot.
    if (high.x < _centre.x - _half || low.x > _centre.x + _half || high.y < _centre.y - _half ||
        low.y > _centre.y + _half || nearest > _far) {
        return false;
    }
    // With near -10 and far 10, a caster starting at -35 moves near to -35; far stays.
    _near = std::min(_near, nearest);
    return true;
}

Engine::Matrix4x4 ShadowVolume::viewProjection() const {
    // A little room on both ends, so that surfaces at the limits are not clipped away.
    const float margin = 0.01f * (_far - _near) + 0.01f;
    // For near -35 and far 10 the margin is 0.46, so the range becomes -35.46 to 10.46.
    const Engine::Matrix4x4 projection = glm::ortho(_centre.x - _half, _centre.x + _half, _centre.y - _half,
                                                    _centre.y + _half, _near - margin, _far + margin);
    return projection * _view;
}

ShadowMap::~ShadowMap() {
    if (_framebuffer != 0) {
        glDeleteFramebuffers(1, &_framebuffer);
        glDeleteTextures(1, &_texture);
    }
}

void ShadowMap::Ensure() {
    if (_program.id() == 0) {
        _program = ShaderProgram("the shadow map", Shaders::DepthVertex(), Shaders::DepthFragment());
    }
    if (_framebuffer != 0) {
        return;
    }
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kSize, kSize, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes a sampler2DShadow lookup return the result of the depth comparison instead of the
    // stored depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture, 0);
    // There is no colour attachment, so colour drawing and reading are turned off for this
    // framebuffer.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
}

// With comparison on, linear filtering typically blends the results of neighbouring texels, which
// softens the edge. The texture stays bound on the active unit.
void ShadowMap::SetFiltered(bool filtered) {
    Ensure();
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filtered ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filtered ? GL_LINEAR : GL_NEAREST);
}

void ShadowMap::Begin(const ShadowVolume& volume) {
    Ensure();
    _viewProjection = volume.viewProjection();
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, kSize, kSize);
    // Scissor and depth mask also limit glClear, so both are set before it.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Without culling, open or single-sided meshes cast from either face.
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes stored depths away from the light, more so on steep slopes, against self-shadowing.
    glPolygonOffset(2.0f, 4.0f);
    glUseProgram(_program.id());
    glUniformMatrix4fv(_program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(_viewProjection));
}

void ShadowMap::End() {
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShadowMap::Forget() {
    // Abandon has to come first: the move assignment would otherwise delete the old id in whatever
    // context is now current.
    _program.Abandon();
    _program = ShaderProgram();
    _framebuffer = 0;
    _texture = 0;
}

} // namespace Render
