#pragma once

#include <cstdint>
#include <unordered_map>

namespace Engine {
class Texture2D;
} // namespace Engine

namespace Render {

// The GPU copies of the textures drawn (RGBA, linear filtering, clamped at the edges), made on first
// use and again when a texture's revision moves. Nothing, stands for plain white; an image wider or
// taller than 8192 pixels is refused with one error naming it per revision and drawn as the magenta
// checker, as are images that stand in for files that did not load. Copies not drawn for a while are
// freed. After a context reset, Forget drops every copy without touching the old context's names.
class TextureCache {
public:
    static constexpr int kMaxSize = 8192;

    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture's GL name; white for nullptr.
    unsigned Get(const Engine::Texture2D* texture);
    unsigned White();
    // Magenta and black checks, in place of an image that cannot be drawn.
    unsigned MissingChecker();

    void EndFrame();
    void Forget();
    std::size_t size() const { return _textures.size(); }

private:
    struct Entry {
        unsigned name = 0;
        std::uint64_t revision = 0;
        bool refused = false;
        std::uint64_t lastUsed = 0;
    };
    static unsigned Make(int width, int height, const std::uint8_t* rgba);

    // By the textures' instance ids, so that a new texture at a freed one's address is not taken for it.
    std::unordered_map<int, Entry> _textures;
    unsigned _white = 0;
    unsigned _missing = 0;
    std::uint64_t _frame = 1;
};

} // namespace Render
