/*
 * Turns engine textures into GL textures on demand and hands back a name to bind, with a
 * substitute for those that are null or cannot be drawn. Get stamps an entry with the current
 * frame number and EndFrame compares the stamps with that counter to free idle copies, so EndFrame
 * belongs once at the end of a frame. Apart from Forget, the methods may call GL and need the
 * context that made the names to be current.
 */
#include "platform/render/TextureCache.h"

#include <epoxy/gl.h>

#include <array>
#include <vector>

#include "platform/engine/render/Texture2D.h"
#include "platform/log/Log.h"

namespace Render {

namespace {

constexpr std::uint64_t kUnusedFrames = 300;

} // namespace

// After Forget the map is empty and both shared names are 0, so nothing is deleted here.
TextureCache::~TextureCache() {
    for (auto& [id, entry] : _textures) {
        if (entry.name != 0) {
            glDeleteTextures(1, &entry.name);
        }
    }
    for (unsigned name : {_white, _missing}) {
        if (name != 0) {
            glDeleteTextures(1, &name);
        }
    }
}

unsigned TextureCache::Make(int width, int height, const std::uint8_t* rgba) {
    unsigned name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Rows are read as tightly packed, whatever alignment an earlier upload left set.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // Only level 0 is uploaded. GL's default minifying filter reads mipmaps and would leave the
    // texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

unsigned TextureCache::White() {
    if (_white == 0) {
        const std::array<std::uint8_t, 4> white{255, 255, 255, 255};
        _white = Make(1, 1, white.data());
    }
    return _white;
}

unsigned TextureCache::MissingChecker() {
    if (_missing == 0) {
        constexpr int size = 8;
        std::vector<std::uint8_t> pixels;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // Squares are 4 pixels a side: (5, 2) gives 1 + 0, odd, so black; (5, 6) gives 1 +
                // 1, even, so magenta.
                const bool magenta = ((x / 4) + (y / 4)) % 2 == 0;
                pixels.insert(pixels.end(), {static_cast<std::uint8_t>(magenta ? 255 : 0), 0,
                                             static_cast<std::uint8_t>(magenta ? 255 : 0), 255});
            }
        }
        _missing = Make(size, size, pixels.data());
        // This works on the new texture because Make leaves it bound.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return _missing;
}

unsigned TextureCache::Get(const Engine::Texture2D* texture) {
    if (texture == nullptr) {
        return White();
    }
    Entry& entry = _textures[texture->instanceId()];
    entry.lastUsed = _frame;
    if (entry.revision != texture->revision()) {
        entry.revision = texture->revision();
        if (entry.name != 0) {
            glDeleteTextures(1, &entry.name);
            // Zeroed so that a refused revision leaves no deleted name behind for a later delete.
            entry.name = 0;
        }
        const int width = texture->width();
        const int height = texture->height();
        // The sign tests come before the byte count, so no negative size reaches the casts.
        entry.refused = width > kMaxSize || height > kMaxSize || width <= 0 || height <= 0 ||
                        texture->pixels().size() !=
                            static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
        if (entry.refused && (width > kMaxSize || height > kMaxSize)) {
            Log::Error(Log::Format("Texture \"{0}\" is not drawn: {1}x{2} pixels is over {3} a side",
                                   texture->name(), width, height, kMaxSize));
        }
        if (!entry.refused) {
            entry.name = Make(width, height, texture->pixels().data());
        }
    }
    if (entry.refused || texture->isMissing()) {
        return MissingChecker();
    }
    return entry.name;
}

void TextureCache::EndFrame() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        // A copy last used in frame 10 survives the end of frame 310 and goes at the end of frame
        // 311.
        if (_frame - it->second.lastUsed > kUnusedFrames) {
            if (it->second.name != 0) {
                glDeleteTextures(1, &it->second.name);
            }
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
    ++_frame;
}

void TextureCache::Forget() {
    _textures.clear();
    _white = 0;
    _missing = 0;
}

} // namespace Render
