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

// Builds, in the active scene, a scene that shows what the renderer draws: a camera under a sky, a
// sun casting soft shadows, fog far out, the built-in meshes lit and textured, rows of instanced
// boxes (one with an override colour and an outline), an unlit beacon behind a half-transparent pane,
// a missing mesh's magenta box, a particle spray, a sprite and a screen-overlay UI with an image and
// text.
std::unique_ptr<PreviewAssets> BuildPreviewScene();

} // namespace App
