#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/math/Matrix.h"
#include "platform/ui/draw/Clipping.h"
#include "platform/ui/draw/DrawList.h"

namespace UI {

// What one graphic added to the last draw list, and what it was made from: while none of that
// changes (its triangles, where it is drawn, its tint and alpha, its clips), the next draw list
// copies it instead of making it again.
struct GraphicDrawCache {
    bool valid = false;
    // The inputs.
    std::uint64_t meshRevision = 0;
    Engine::Matrix4x4 toCanvas{1.0f};
    Engine::Matrix4x4 toOutput{1.0f};
    float alpha = 1.0f;
    Engine::Color tint;
    std::vector<ClipRect> clips;
    const Engine::Texture2D* mainTexture = nullptr;
    const Material* material = nullptr;
    const Engine::Camera* camera = nullptr;
    bool overlay = true;
    // The output: vertices, indices from 0 at the first vertex, and commands whose firstIndex counts
    // from the first index; a Textured command without texture draws plain white (from an atlas page
    // when one is at hand).
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<DrawCommand> commands;
    // The commands as the draw list last took them in: while the new ones have the same textures,
    // materials, clips and modes, the list's copy is patched in place instead of made again.
    std::vector<DrawCommand> listedCommands;
};

} // namespace UI
