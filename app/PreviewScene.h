#pragma once

#include <memory>
#include <vector>

namespace Engine {
class Asset;
} // namespace Engine

namespace App {

// The meshes, materials and textures the preview scene is made of; they must outlive its objects.
struct PreviewAssets {
    std::vector<std::unique_ptr<Engine::Asset>> owned;
};

// Builds, in the active scene, a scene that shows what the renderer draws: a camera over a lit
// ground, rows of instanced boxes (one with an override colour), unlit and textured surfaces, a
// half-transparent pane, a missing mesh's magenta box and a screen-overlay UI with an image and text.
std::unique_ptr<PreviewAssets> BuildPreviewScene();

} // namespace App
