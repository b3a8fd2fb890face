#pragma once

#include <cstdint>
#include <unordered_map>

namespace Engine {
class RenderTexture;
} // namespace Engine

namespace Render {

// The framebuffers of the render textures cameras draw into: a colour texture and, when the
// texture asks for depth, a depth buffer; with anti-aliasing, multisampled buffers resolved into
// the colour texture. Made on first use and again when a texture's size or settings change.
class RenderTargets {
public:
    RenderTargets() = default;
    ~RenderTargets();
    RenderTargets(const RenderTargets&) = delete;
    RenderTargets& operator=(const RenderTargets&) = delete;

    // Binds the texture's framebuffer for drawing.
    void Bind(const Engine::RenderTexture& texture);
    // Resolves what was drawn and copies it into the texture's pixels (which Texture2D::ReadPixels
    // reads).
    void ReadBack(Engine::RenderTexture& texture);
    void Forget();

private:
    struct Target {
        int width = 0;
        int height = 0;
        int depth = 0;
        int samples = 1;
        unsigned framebuffer = 0;
        unsigned colorTexture = 0;
        unsigned depthBuffer = 0;
        // With anti-aliasing: the multisampled buffers drawn into, resolved into colorTexture
        // through resolveFramebuffer.
        unsigned multisampleFramebuffer = 0;
        unsigned multisampleColor = 0;
        unsigned resolveFramebuffer = 0;
    };
    Target& Ensure(const Engine::RenderTexture& texture);
    static void Free(Target& target);

    std::unordered_map<int, Target> _targets;
};

} // namespace Render
