#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"
#include "platform/ui/draw/Shape.h"
#include "platform/ui/rect/RectTransform.h"

namespace Engine {
class Camera;
class Texture2D;
} // namespace Engine

namespace UI {

class Canvas;
struct Material;

// One corner of a UI triangle. For a screen overlay canvas the position is in screen pixels from
// the lower-left corner of the screen (z = 0); for a camera or world canvas it is a world point,
// drawn through the command's camera. The colour is straight (not premultiplied) alpha, already
// multiplied by the canvas groups above the graphic.
struct UiVertex {
    Engine::Vector3 position{0.0f};
    Engine::Vector2 uv{0.0f};
    Engine::Color color;
};

// How a command's pixels are shaded.
enum class DrawMode {
    // The texture at the uv times the vertex colour.
    Textured = 0,
    // The vertex colour with its alpha times ShapeCoverage(shape, uv): a signed-distance shape (no
    // texture; the uv is the point relative to the shape's centre, in canvas units).
    Shape = 1,
};

// A run of triangles that share a texture, a material, a clip and a shading mode. Draw the commands
// in their order (later ones over earlier ones), each with alpha blending and without depth testing.
struct DrawCommand {
    // nullptr: a plain white texture (every uv samples white).
    const Engine::Texture2D* texture = nullptr;
    // nullptr: the default UI material.
    const Material* material = nullptr;
    // The scissor rect in screen pixels from the lower left, when clipped is set. The vertices are
    // already clipped on the CPU (also for inverted masks, which a scissor cannot express), so a
    // renderer may ignore it; it bounds what the command can touch.
    bool clipped = false;
    Rect clip;
    // For camera and world canvases, the camera to draw through; nullptr for screen overlays.
    const Engine::Camera* camera = nullptr;
    const Canvas* canvas = nullptr;
    // Indices into DrawList::indices: three per triangle, referring to DrawList::vertices.
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    DrawMode mode = DrawMode::Textured;
    // For DrawMode::Shape.
    Shape shape;
};

// Everything the UI draws in one frame, in submission order: canvases by sorting order (camera and
// world canvases before the screen overlays), the graphics of a canvas in hierarchy order.
struct DrawList {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<DrawCommand> commands;
    // Counts the times the list was made again: a renderer may keep what it uploaded while it stays.
    std::uint64_t revision = 0;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
};

} // namespace UI
