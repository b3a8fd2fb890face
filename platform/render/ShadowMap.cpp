#include "platform/render/ShadowMap.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <cmath>

#include "platform/render/Shaders.h"

namespace Render {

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
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
}

void ShadowMap::SetFiltered(bool filtered) {
    Ensure();
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filtered ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filtered ? GL_LINEAR : GL_NEAREST);
}

void ShadowMap::Begin(const Engine::Vector3& direction, const Engine::Bounds& casters) {
    Ensure();
    const Engine::Vector3 forward =
        glm::length(direction) > 1e-5f ? glm::normalize(direction) : Engine::Vector3(0, -1, 0);
    const float radius = std::max(glm::length(casters.extents()), 0.5f);
    const Engine::Vector3 centre = casters.center();
    const Engine::Vector3 up =
        std::abs(forward.y) > 0.99f ? Engine::Vector3(0, 0, 1) : Engine::Vector3(0, 1, 0);
    const Engine::Matrix4x4 view = glm::lookAt(centre - forward * (radius * 2.0f), centre, up);
    const Engine::Matrix4x4 projection =
        glm::ortho(-radius, radius, -radius, radius, radius * 0.5f, radius * 3.5f);
    _viewProjection = projection * view;
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, kSize, kSize);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    glUseProgram(_program.id());
    glUniformMatrix4fv(_program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(_viewProjection));
}

void ShadowMap::End() {
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShadowMap::Forget() {
    _program.Abandon();
    _program = ShaderProgram();
    _framebuffer = 0;
    _texture = 0;
}

} // namespace Render
