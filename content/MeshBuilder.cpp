/*
 * Collects solids as a list of separate coloured triangles and turns the list into a mesh. The
 * solid builders feed Triangle, directly or through Quad, which applies the current placement,
 * drops empty faces and picks the winding from a point inside the solid, so they need not track
 * which way round their corners run. MirrorX and WeightAlpha work on the faces already stored, in
 * placed coordinates, so they belong after the shapes they affect. Build reads the list without
 * changing it.
 */
#include "content/MeshBuilder.h"

#include "content/Random.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

namespace Content {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

namespace {

Vector3 Centroid(const std::vector<Vector3>& points) {
    Vector3 sum(0.0f);
    for (const Vector3& point : points) {
        sum += point;
    }
    return points.empty() ? sum : sum / static_cast<float>(points.size());
}

// Returns a reference, hence the static white for an empty list; otherwise it points into the
// caller's list. With three colours, band 5 takes the colour at index 2.
const Color& BandColor(const std::vector<Color>& colors, std::size_t band) {
    static const Color white = Color::white();
    if (colors.empty()) {
        return white;
    }
    return colors[std::min(band, colors.size() - 1)];
}

} // namespace

void MeshBuilder::Triangle(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& inside,
                           const Color& color) {
    // Placing the points before the test lets the winding come out right even under a placement
    // that mirrors.
    const Vector3 pa = Engine::MultiplyPoint(_placement, a);
    const Vector3 pb = Engine::MultiplyPoint(_placement, b);
    const Vector3 pc = Engine::MultiplyPoint(_placement, c);
    const Vector3 pi = Engine::MultiplyPoint(_placement, inside);
    const Vector3 normal = glm::cross(pb - pa, pc - pa);
    // The cross product's length is twice the area. Faces near zero must go, because Build
    // normalises the same product.
    if (glm::length(normal) <= 1e-9f) {
        return;
    }
    // A negative dot product means the normal points towards inside, so two corners swap. For
    // (0,1,0), (1,1,0), (0,1,1) with inside at the origin, the normal is (0,-1,0) and the dot
    // product -1; after the swap the normal is +y.
    if (glm::dot(normal, (pa + pb + pc) / 3.0f - pi) < 0.0f) {
        AddFace(pa, pc, pb, color);
    } else {
        AddFace(pa, pb, pc, color);
    }
}

void MeshBuilder::Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                       const Vector3& inside, const Color& color) {
    // Split along a-c, so the corners must run around the quad and not across it. Where two
    // neighbouring corners coincide, as at the tip of a lathe, the empty half is dropped and one
    // triangle remains.
    Triangle(a, b, c, inside, color);
    Triangle(a, c, d, inside, color);
}

void MeshBuilder::Box(const Vector3& centre, const Vector3& size, const Color& color, const Color& top) {
    const Vector3 h = size * 0.5f;
    Vector3 p[8];
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the side on each axis: 1 for x, 2 for y, 4 for z. Corner 5 is thus
        // at +x, -y, +z.
        p[i] = centre + Vector3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    }
    Quad(p[2], p[3], p[7], p[6], centre, top);   // +y
    Quad(p[0], p[1], p[5], p[4], centre, color); // -y
    Quad(p[1], p[3], p[7], p[5], centre, color); // +x
    Quad(p[0], p[2], p[6], p[4], centre, color); // -x
    Quad(p[4], p[5], p[7], p[6], centre, color); // +z
    Quad(p[0], p[1], p[3], p[2], centre, color); // -z
}

void MeshBuilder::Lathe(const std::vector<Vector2>& profile, int segments, const std::vector<Color>& colors) {
    if (profile.size() < 2 || segments < 3) {
        return;
    }
    auto at = [&](std::size_t i, int j) {
        // The remainder brings the last column back to exactly the first one's angle, so the seam
        // closes without a rounding gap.
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(j % segments) /
                            static_cast<float>(segments);
        return Vector3(profile[i].x * std::cos(angle), profile[i].y, profile[i].x * std::sin(angle));
    };
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        // The point on the axis at the band's mid-height serves as its inside.
        const Vector3 inside(0.0f, (profile[i].y + profile[i + 1].y) * 0.5f, 0.0f);
        for (int j = 0; j < segments; ++j) {
            Quad(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1), inside, BandColor(colors, i));
        }
    }
    const float low = profile.front().y;
    const float high = profile.back().y;
    const Vector3 middle(0.0f, (low + high) * 0.5f, 0.0f);
    // Pairs each end point with its neighbouring band: with five points the caps take the colours
    // of bands 0 and 3. An end on the axis has no opening and is skipped.
    for (const auto& [index, band] :
         {std::pair{std::size_t{0}, std::size_t{0}}, std::pair{profile.size() - 1, profile.size() - 2}}) {
        if (profile[index].x <= 0.0f) {
            continue;
        }
        const Vector3 hub(0.0f, profile[index].y, 0.0f);
        for (int j = 0; j < segments; ++j) {
            Triangle(hub, at(index, j), at(index, j + 1), middle, BandColor(colors, band));
        }
    }
}

void MeshBuilder::Loft(const std::vector<std::vector<Vector3>>& rings, const std::vector<Color>& colors) {
    if (rings.size() < 2) {
        return;
    }
    const std::size_t count = rings.front().size();
    // All rings are checked before a face is added, so a bad ring leaves the builder unchanged.
    for (const std::vector<Vector3>& ring : rings) {
        if (ring.size() != count || count < 3) {
            return;
        }
    }
    std::vector<Vector3> centres;
    for (const std::vector<Vector3>& ring : rings) {
        centres.push_back(Centroid(ring));
    }
    for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
        const Vector3 inside = (centres[i] + centres[i + 1]) * 0.5f;
        for (std::size_t j = 0; j < count; ++j) {
            const std::size_t k = (j + 1) % count;
            // Corner j joins corner j of the next ring, so the rings must start at matching
            // corners and run the same way, or the surface twists.
            Quad(rings[i][j], rings[i + 1][j], rings[i + 1][k], rings[i][k], inside, BandColor(colors, i));
        }
    }
    const Vector3 middle = Centroid(centres);
    for (const auto& [ring, band] :
         {std::pair{std::size_t{0}, std::size_t{0}}, std::pair{rings.size() - 1, rings.size() - 2}}) {
        for (std::size_t j = 0; j < count; ++j) {
            // The caps fan out from the ring's centroid, which therefore has to see the whole
            // ring.
            Triangle(centres[ring], rings[ring][j], rings[ring][(j + 1) % count], middle,
                     BandColor(colors, band));
        }
    }
}

void MeshBuilder::Extrude(const std::vector<Vector2>& outline, float bottom, float top, const Color& sides,
                          const Color& topColor) {
    if (outline.size() < 3) {
        return;
    }
    std::vector<Vector3> low;
    std::vector<Vector3> high;
    for (const Vector2& point : outline) {
        // The outline's second coordinate becomes z; heights come from bottom and top.
        low.emplace_back(point.x, bottom, point.y);
        high.emplace_back(point.x, top, point.y);
    }
    const Vector3 centreLow = Centroid(low);
    const Vector3 centreHigh = Centroid(high);
    const Vector3 inside = (centreLow + centreHigh) * 0.5f;
    // Each edge gives two side triangles and one in each cap, so a square makes 16. The caps fan
    // from the centroid, which is why the outline has to be convex. The underside takes the colour
    // of the sides.
    for (std::size_t j = 0; j < outline.size(); ++j) {
        const std::size_t k = (j + 1) % outline.size();
        Quad(low[j], high[j], high[k], low[k], inside, sides);
        Triangle(centreHigh, high[j], high[k], inside, topColor);
        Triangle(centreLow, low[j], low[k], inside, sides);
    }
}

void MeshBuilder::Icosphere(const Vector3& centre, float radius, int subdivisions, float jitter,
                            Random& random, const Color& color) {
    // The golden ratio: with it the twelve points below are the corners of a regular icosahedron,
    // brought to unit length before splitting.
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    std::vector<Vector3> points = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                                   {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    std::vector<std::array<int, 3>> faces = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                             {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                             {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                             {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    for (Vector3& point : points) {
        point = glm::normalize(point);
    }
    for (int level = 0; level < subdivisions; ++level) {
        // Remembers the midpoint of each edge under its sorted pair of indices, so that the two
        // faces sharing an edge get the same point. Separate copies would be jittered apart and
        // open cracks.
        std::map<std::pair<int, int>, int> middles;
        auto middle = [&](int a, int b) {
            const std::pair<int, int> key(std::min(a, b), std::max(a, b));
            if (const auto found = middles.find(key); found != middles.end()) {
                return found->second;
            }
            points.push_back(
                glm::normalize(points[static_cast<std::size_t>(a)] + points[static_cast<std::size_t>(b)]));
            const int index = static_cast<int>(points.size()) - 1;
            middles.emplace(key, index);
            return index;
        };
        std::vector<std::array<int, 3>> split;
        for (const auto& [a, b, c] : faces) {
            const int ab = middle(a, b);
            const int bc = middle(b, c);
            const int ca = middle(c, a);
            // Three corner triangles and the middle one replace each face: 20 faces become 80,
            // then 320, while 12 points become 42, then 162.
            split.push_back({a, ab, ca});
            split.push_back({b, bc, ab});
            split.push_back({c, ca, bc});
            split.push_back({ab, bc, ca});
        }
        faces = std::move(split);
    }
    // Jitter waits until the splitting is done, since normalising new midpoints assumes a unit
    // sphere. It is asked for once per point, in list order, so another subdivision count changes
    // how much is drawn from random.
    for (Vector3& point : points) {
        point = centre + point * radius * (1.0f + random.Jitter(jitter));
    }
    for (const auto& [a, b, c] : faces) {
        Triangle(points[static_cast<std::size_t>(a)], points[static_cast<std::size_t>(b)],
                 points[static_cast<std::size_t>(c)], centre, color);
    }
}

void MeshBuilder::MirrorX() {
    // The count is fixed first because the loop appends to the list it reads, and the face is
    // copied because push_back may move the storage.
    const std::size_t count = _faces.size();
    for (std::size_t i = 0; i < count; ++i) {
        Face mirrored = _faces[i];
        for (Vector3& corner : mirrored.corners) {
            corner.x = -corner.x;
        }
        // A mirror turns the winding: two corners swap to face out again.
        std::swap(mirrored.corners[1], mirrored.corners[2]);
        // The colours swap along with the corners, so alphas set by WeightAlpha stay with their
        // vertices.
        std::swap(mirrored.colors[1], mirrored.colors[2]);
        _faces.push_back(mirrored);
    }
}

// Taking faceCount() before adding a part gives the value of first that limits the weights to that
// part and what follows. A value past the end changes nothing.
void MeshBuilder::WeightAlpha(std::size_t first, const std::function<float(const Vector3&)>& weight) {
    for (std::size_t i = first; i < _faces.size(); ++i) {
        for (int corner = 0; corner < 3; ++corner) {
            _faces[i].colors[corner].a = std::clamp(weight(_faces[i].corners[corner]), 0.0f, 1.0f);
        }
    }
}

std::unique_ptr<Engine::Mesh> MeshBuilder::Build(const std::string& name) const {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<int> triangles;
    vertices.reserve(_faces.size() * 3);
    normals.reserve(_faces.size() * 3);
    colors.reserve(_faces.size() * 3);
    triangles.reserve(_faces.size() * 3);
    for (const Face& face : _faces) {
        // Taken from the stored winding, so it points away from the inside that Triangle was
        // given.
        const Vector3 normal =
            glm::normalize(glm::cross(face.corners[1] - face.corners[0], face.corners[2] - face.corners[0]));
        for (int corner = 0; corner < 3; ++corner) {
            // The index is read before the vertex is pushed, so the indices run 0, 1, 2 and on; 20
            // faces give 60 vertices, none shared, which keeps the shading flat.
            triangles.push_back(static_cast<int>(vertices.size()));
            vertices.push_back(face.corners[corner]);
            normals.push_back(normal);
            colors.push_back(face.colors[corner]);
        }
    }
    auto mesh = std::make_unique<Engine::Mesh>();
    mesh->SetName(name);
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetColors(std::move(colors));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

// Stores corners as they come, so they must already be placed and wound.
void MeshBuilder::AddFace(const Vector3& a, const Vector3& b, const Vector3& c, const Color& color) {
    _faces.push_back(Face{{a, b, c}, {color, color, color}});
}

} // namespace Content
