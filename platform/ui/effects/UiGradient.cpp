/*
 * Tints a graphic's mesh by a gradient along one axis of its rect. Setting the gradient or
 * direction, enabling and disabling all mark the graphic's vertices dirty; the work itself is done
 * in ModifyMesh, on the mesh it is handed. There the triangles are first cut at the inner keys and
 * then every vertex, old or cut, is multiplied by the gradient's colour at its place.
 */
#include "platform/ui/effects/UiGradient.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/ui/draw/Clipping.h"

namespace UI {

using Engine::Vector2;

namespace {

constexpr float kFar = 1.0e9f;

// Alpha is multiplied like the colour channels, so 0.5 over 0.5 leaves 0.25.
Engine::Color Multiply(const Engine::Color& a, const Engine::Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The band of the rect's space between two places along the axis.
Rect Band(int axis, float from, float to) {
    return axis == 0 ? Rect{from, -kFar, to - from, 2.0f * kFar} : Rect{-kFar, from, 2.0f * kFar, to - from};
}

} // namespace

void UiGradient::SetGradient(Gradient value) {
    _gradient = std::move(value);
    MarkGraphic();
}

void UiGradient::SetDirection(Direction value) {
    _direction = value;
    MarkGraphic();
}

void UiGradient::MarkGraphic() {
    // Values may be set before the component has an object; there is no graphic to mark then.
    if (sceneObject() == nullptr) {
        return;
    }
    if (auto* graphic = GetComponent<Graphic>()) {
        graphic->SetVerticesDirty();
    }
}

void UiGradient::ModifyMesh(MeshBuilder& mesh, const Rect& rect) {
    const int axis = _direction == Direction::Horizontal ? 0 : 1;
    const float start = rect.min()[axis];
    const float length = rect.size()[axis];
    // A rect without length along the axis puts every vertex at 0, which avoids dividing by zero;
    // for the same reason it is never cut.
    auto place = [&](const Vector2& point) { return length != 0.0f ? (point[axis] - start) / length : 0.0f; };

    const std::vector<float> inner = length != 0.0f ? _gradient.InnerTimes() : std::vector<float>{};
    if (!inner.empty()) {
        // Cut every triangle at the inner keys, so that each piece lies between two keys and the
        // linear blend of its corners matches the gradient.
        std::vector<float> edges{-kFar};
        for (float t : inner) {
            // With start 10 and length 200, a key at 0.25 cuts at 60.
            edges.push_back(start + t * length);
        }
        edges.push_back(kFar);
        MeshBuilder cut;
        std::size_t section = 0;
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            // Carries each texture over before the first triangle of its section. It loops because
            // several sections may start at or before the same index, and the last of them must
            // win.
            while (section < mesh.sections.size() && mesh.sections[section].firstIndex <= t) {
                cut.SetTexture(mesh.sections[section].texture);
                ++section;
            }
            std::vector<ClipVertex> triangle;
            for (std::size_t k = 0; k < 3; ++k) {
                const MeshBuilder::Vertex& vertex = mesh.vertices[mesh.indices[t + k]];
                triangle.push_back({vertex.position, vertex.uv, vertex.color});
            }
            for (std::size_t band = 0; band + 1 < edges.size(); ++band) {
                for (const auto& piece :
                     ClipPolygon(triangle, {{Band(axis, edges[band], edges[band + 1])}})) {
                    // Each piece gets vertices of its own, so indices count from its first corner
                    // and nothing is shared with its neighbours.
                    const std::uint32_t first = cut.AddVertex(piece[0].position, piece[0].uv, piece[0].color);
                    for (std::size_t k = 1; k < piece.size(); ++k) {
                        cut.AddVertex(piece[k].position, piece[k].uv, piece[k].color);
                    }
                    // A fan around the first corner: four corners give the triangles 0 1 2 and 0 2
                    // 3.
                    for (std::size_t k = 1; k + 1 < piece.size(); ++k) {
                        cut.AddTriangle(first, first + static_cast<std::uint32_t>(k),
                                        first + static_cast<std::uint32_t>(k + 1));
                    }
                }
            }
        }
        mesh = std::move(cut);
    }
    // Runs after the cut, so that the vertices made by it get the colour of their own place.
    for (MeshBuilder::Vertex& vertex : mesh.vertices) {
        vertex.color = Multiply(vertex.color, _gradient.Evaluate(place(vertex.position)));
    }
}

} // namespace UI
