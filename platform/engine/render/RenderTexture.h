#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/assets/Asset.h"

namespace Engine {

// The colour formats a render texture may have.
enum class RenderTextureFormat { RGBA32 = 0 };

// An image the renderer draws into instead of the screen (a camera's target). Here it is its size,
// depth buffer bits (0, 16 or 24), colour format and anti-aliasing samples (1, 2, 4 or 8), and the
// pixels the renderer last drew into it, 8-bit RGBA, row 0 at the bottom, which Texture2D::ReadPixels
// copies; the renderer makes the GPU side. Headless runs leave the pixels transparent black.
class RenderTexture : public Asset {
public:
    RenderTexture() = default;
    // Sizes are clamped to 1..Texture2D::kMaxSize, depth to 0, 16 or 24, samples to 1, 2, 4 or 8.
    RenderTexture(int width, int height, int depth = 24,
                  RenderTextureFormat format = RenderTextureFormat::RGBA32, int antiAliasing = 1);

    int width() const { return _width; }
    int height() const { return _height; }
    int depth() const { return _depth; }
    RenderTextureFormat format() const { return _format; }
    int antiAliasing() const { return _antiAliasing; }

    const std::vector<std::uint8_t>& pixels() const { return _pixels; }
    // What the renderer read back after drawing: width x height x 4 bytes (another count is refused);
    // counts as a change.
    bool SetPixels(std::vector<std::uint8_t> rgba);
    // Counts the changes of the pixels; starts at 1.
    std::uint64_t revision() const { return _revision; }

    // The render texture that drawing and ReadPixels use in the current world (null: the screen).
    static RenderTexture* active();
    static void SetActive(RenderTexture* texture);

    // A render texture of these settings from the current world's pool of temporaries, made when the
    // pool has none free; give it back with ReleaseTemporary. The world owns them.
    static RenderTexture* GetTemporary(int width, int height, int depth = 0,
                                       RenderTextureFormat format = RenderTextureFormat::RGBA32,
                                       int antiAliasing = 1);
    // Back to the pool (no longer active if it was); a texture that is not a taken temporary is
    // refused with an error.
    static void ReleaseTemporary(RenderTexture* texture);

private:
    int _width = 256;
    int _height = 256;
    int _depth = 24;
    RenderTextureFormat _format = RenderTextureFormat::RGBA32;
    int _antiAliasing = 1;
    std::vector<std::uint8_t> _pixels = std::vector<std::uint8_t>(256 * 256 * 4, 0);
    std::uint64_t _revision = 1;
};

} // namespace Engine
