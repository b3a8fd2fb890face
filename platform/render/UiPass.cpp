/*
 * Draws a UI draw list with one shared vertex and index buffer. Upload fills the buffers once for
 * a list, and Draw may then run several times on that same list, once per camera and once with
 * nullptr for the overlays, picking out the commands that match. GL objects are made by the first
 * Upload that has commands, so Draw does nothing before it. Forget returns the pass to that
 * starting state after the context is lost.
 */
#include "platform/render/UiPass.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/engine/camera/Camera.h"
#include "platform/render/Shaders.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/draw/DrawList.h"

namespace Render {

UiPass::~UiPass() {
    if (_vertexArray != 0) {
        glDeleteVertexArrays(1, &_vertexArray);
        glDeleteBuffers(1, &_vertexBuffer);
        glDeleteBuffers(1, &_indexBuffer);
    }
}

void UiPass::EnsureObjects() {
    // The program is tested apart from the vertex array, so while its id is 0 each Upload with
    // commands tries to build it again.
    if (_program.id() == 0) {
        _program = ShaderProgram("the UI", Shaders::UiVertex(), Shaders::UiFragment());
    }
    if (_vertexArray != 0) {
        return;
    }
    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // The element buffer binding is stored in the bound vertex array, so binding that array later
    // brings the index buffer with it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    constexpr auto stride = static_cast<GLsizei>(sizeof(UI::UiVertex));
    glEnableVertexAttribArray(0);
    // Each attribute pointer remembers the array buffer bound now, so the vertex buffer must be
    // bound first. The locations 0, 1 and 2 and the float counts must agree with the vertex
    // shader's inputs and with UI::UiVertex.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UI::UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UI::UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UI::UiVertex, color)));
    glBindVertexArray(0);
}

void UiPass::Upload(const UI::DrawList& list) {
    // Cleared first, so that an empty list makes Draw return 0 instead of drawing the previous
    // list's buffers.
    _uploaded = false;
    if (list.commands.empty()) {
        return;
    }
    EnsureObjects();
    glBindVertexArray(_vertexArray);
    // Unlike the index buffer, the array buffer binding is not part of the vertex array and has to
    // be set again for the upload.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UI::UiVertex)),
                 list.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.indices.size() * sizeof(std::uint32_t)), list.indices.data(),
                 GL_STREAM_DRAW);
    glBindVertexArray(0);
    _uploaded = true;
}

int UiPass::Draw(const UI::DrawList& list, const Engine::Camera* camera, int screenWidth, int screenHeight,
                 TextureCache& textures) {
    if (!_uploaded) {
        return 0;
    }
    int calls = 0;
    bool prepared = false;
    const std::size_t indexCount = list.indices.size();
    const std::size_t vertexCount = list.vertices.size();
    for (const UI::DrawCommand& command : list.commands) {
        if (command.camera != camera || command.indexCount == 0) {
            continue;
        }
        // A command reaching past the list would read outside the buffers: never sent.
        if (static_cast<std::size_t>(command.firstIndex) + command.indexCount > indexCount ||
            vertexCount == 0) {
            continue;
        }
        // State is set only once a command is going to be drawn, so a camera without commands
        // changes no GL state.
        if (!prepared) {
            prepared = true;
            glUseProgram(_program.id());
            glBindVertexArray(_vertexArray);
            glDisable(GL_DEPTH_TEST);
            glDepthMask(GL_FALSE);
            glDisable(GL_CULL_FACE);
            glEnable(GL_BLEND);
            // Alpha has its own factors so that the target's coverage stays right:
            // half-transparent over opaque gives 0.5 + 1 * 0.5 = 1, where the colour factors would
            // give 0.25 + 0.5 = 0.75.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            // Overlay vertices are in pixels with (0, 0) at the bottom left and y upwards, the
            // same origin glScissor uses.
            const glm::mat4 matrix = camera != nullptr
                                         ? camera->viewProjectionMatrix()
                                         : glm::ortho(0.0f, static_cast<float>(screenWidth), 0.0f,
                                                      static_cast<float>(screenHeight), -1.0f, 1.0f);
            glUniformMatrix4fv(_program.Uniform("uMatrix"), 1, GL_FALSE, glm::value_ptr(matrix));
            glUniform1i(_program.Uniform("uTexture"), 0);
            glActiveTexture(GL_TEXTURE0);
        }
        if (command.clipped) {
            glEnable(GL_SCISSOR_TEST);
            // The rect is widened to whole pixels so that partly covered edges are kept: x 10.4
            // and width 20.2 give 10 to 31, a width of 21. A negative width or height is a GL
            // error, hence the clamp to 0.
            const int x = static_cast<int>(std::floor(command.clip.x));
            const int y = static_cast<int>(std::floor(command.clip.y));
            const int right = static_cast<int>(std::ceil(command.clip.x + command.clip.width));
            const int top = static_cast<int>(std::ceil(command.clip.y + command.clip.height));
            glScissor(x, y, std::max(right - x, 0), std::max(top - y, 0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        if (command.mode == UI::DrawMode::Shape) {
            const UI::Shape& shape = command.shape;
            // Uniforms keep their values between draws, so the mode is set for each command, in
            // both branches.
            glUniform1i(_program.Uniform("uMode"), 1);
            glUniform1i(_program.Uniform("uShapeKind"), shape.kind == UI::Shape::Kind::Circle ? 1 : 0);
            glUniform2f(_program.Uniform("uHalfSize"), shape.halfSize.x, shape.halfSize.y);
            glUniform1f(_program.Uniform("uRadius"), shape.radius);
            glUniform1f(_program.Uniform("uStroke"), shape.stroke);
            glUniform1f(_program.Uniform("uFalloff"), shape.falloff);
        } else {
            glUniform1i(_program.Uniform("uMode"), 0);
        }
        // Get may bind other textures while it makes a copy, but it returns before this bind takes
        // effect.
        glBindTexture(GL_TEXTURE_2D, textures.Get(command.texture));
        // The last argument is a byte offset into the bound index buffer: first index 6 starts at
        // byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::size_t>(command.firstIndex) *
                                                     sizeof(std::uint32_t)));
        ++calls;
    }
    if (prepared) {
        // Only the scissor test and the vertex array are put back. The program, blend, depth and
        // cull settings stay as set here for whatever draws next.
        glDisable(GL_SCISSOR_TEST);
        glBindVertexArray(0);
    }
    return calls;
}

void UiPass::Forget() {
    // Names are zeroed, not deleted, so the destructor leaves them alone and the next Upload with
    // commands makes new objects.
    _program.Abandon();
    _program = ShaderProgram();
    _vertexArray = 0;
    _vertexBuffer = 0;
    _indexBuffer = 0;
    _uploaded = false;
}

} // namespace Render
