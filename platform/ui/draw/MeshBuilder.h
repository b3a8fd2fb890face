#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"

namespace Engine {
class Texture2D;
} // namespace Engine

namespace UI {

// The triangles of one graphic in its own rect space, as its PopulateMesh writes them.
class MeshBuilder {
public:
    struct Vertex {
        Engine::Vector2 position{0.0f};
        Engine::Vector2 uv{0.0f};
        Engine::Color color;
    };

    // A run of triangles drawn with one texture, from firstIndex up to the next section's.
    struct Section {
        const Engine::Texture2D* texture = nullptr;
        std::uint32_t firstIndex = 0;
    };

    void Clear() {
        vertices.clear();
        indices.clear();
        sections.clear();
    }
    // The triangles added from now on use this texture (nullptr: plain white) instead of the
    // graphic's main texture. A graphic that uses sections sets one before its first triangle.
    void SetTexture(const Engine::Texture2D* texture) {
        const auto at = static_cast<std::uint32_t>(indices.size());
        if (!sections.empty() && sections.back().firstIndex == at) {
            sections.back().texture = texture;
        } else if (sections.empty() || sections.back().texture != texture) {
            sections.push_back({texture, at});
        }
    }
    std::uint32_t AddVertex(const Engine::Vector2& position, const Engine::Vector2& uv,
                            const Engine::Color& color) {
        vertices.push_back({position, uv, color});
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }
    // A quad from min to max with uvs from uvMin to uvMax.
    void AddQuad(const Engine::Vector2& min, const Engine::Vector2& max, const Engine::Vector2& uvMin,
                 const Engine::Vector2& uvMax, const Engine::Color& color) {
        const std::uint32_t a = AddVertex(min, uvMin, color);
        const std::uint32_t b = AddVertex({min.x, max.y}, {uvMin.x, uvMax.y}, color);
        const std::uint32_t c = AddVertex(max, uvMax, color);
        const std::uint32_t d = AddVertex({max.x, min.y}, {uvMax.x, uvMin.y}, color);
        AddTriangle(a, b, c);
        AddTriangle(c, d, a);
    }

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // Empty: every triangle uses the graphic's main texture.
    std::vector<Section> sections;
};

} // namespace UI
