#pragma once

#include <memory>

#include "platform/render/ShaderProgram.h"

namespace Engine {
class Camera;
} // namespace Engine

namespace UI {
struct DrawList;
struct DrawCommand;
} // namespace UI

namespace Render {

class TextureCache;

// Draws the UI's triangles: the commands of one camera (or the screen overlays), in submission
// order, alpha blended without depth, each clipped to its scissor rect: textured (RGBA images and
// glyph pages alike) or as a signed-distance rounded rect or circle.
class UiPass {
public:
    UiPass() = default;
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    // Hands the frame's vertices and indices to the GPU once; the draws below read them.
    void Upload(const UI::DrawList& list);
    // The commands drawn through camera (nullptr: the screen overlays, in screen pixels of a
    // screenWidth x screenHeight target). Gives the number of draw calls.
    int Draw(const UI::DrawList& list, const Engine::Camera* camera, int screenWidth, int screenHeight,
             TextureCache& textures);

    void Forget();

private:
    void EnsureObjects();

    ShaderProgram _program;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    bool _uploaded = false;
};

} // namespace Render
