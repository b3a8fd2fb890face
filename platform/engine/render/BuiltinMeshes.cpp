/*
 * Builds the engine's basic shapes in code and registers each under a path, so that a mesh is made
 * only when its maker is run. Every maker fills a Builder with vertices that carry their own
 * normal and texture coordinates, joins them by index into triangles, and ends with Finish. The
 * sphere and the capsule share one routine that sweeps rows of rings, and differ only in the rows
 * they pass. Corners where the normal or the texture coordinate jumps are stored as separate
 * vertices.
 */
#include "platform/engine/render/BuiltinMeshes.h"

#include "platform/engine/assets/Assets.h"
#include "platform/engine/math/MathUtils.h"

#include <cmath>
#include <functional>
#include <utility>

namespace Engine::BuiltinMeshes {

namespace {

constexpr int kSegments = 24;
constexpr int kRings = 16;

// Collects vertices and triangles; each triangle is wound so that it faces the way its vertices'
// normals point.
class Builder {
public:
    // Returns the index of the new vertex, which is what Triangle and Quad take. The three arrays
    // grow together, so one index fits them all.
    int Add(const Vector3& position, const Vector3& normal, const Vector2& uv) {
        _vertices.push_back(position);
        _normals.push_back(normal);
        _uv.push_back(uv);
        return static_cast<int>(_vertices.size()) - 1;
    }

    // The corners may come in either order. For the quad's first triangle the cross product is (0,
    // 0, 1) while its normals point to -z, so the dot product is negative and b and c swap. The
    // normals must therefore be right before a triangle is added.
    void Triangle(int a, int b, int c) {
        const Vector3 face =
            Cross(_vertices[static_cast<std::size_t>(b)] - _vertices[static_cast<std::size_t>(a)],
                  _vertices[static_cast<std::size_t>(c)] - _vertices[static_cast<std::size_t>(a)]);
        const Vector3 outward = _normals[static_cast<std::size_t>(a)] +
                                _normals[static_cast<std::size_t>(b)] + _normals[static_cast<std::size_t>(c)];
        if (Dot(face, outward) < 0.0f) {
            std::swap(b, c);
        }
        _triangles.insert(_triangles.end(), {a, b, c});
    }

    // Two triangles over the corners a, b, c, d in order around the quad.
    void Quad(int a, int b, int c, int d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // Moves the arrays into the mesh and leaves the builder spent, so it is the last call on a
    // builder.
    std::unique_ptr<Mesh> Finish(const char* name) {
        auto mesh = std::make_unique<Mesh>();
        mesh->SetName(name);
        mesh->SetVertices(std::move(_vertices));
        mesh->SetNormals(std::move(_normals));
        mesh->SetUV(std::move(_uv));
        mesh->SetTriangles(std::move(_triangles));
        return mesh;
    }

private:
    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uv;
    std::vector<int> _triangles;
};

// A round shape swept about the y axis through rows of (angle from the top, height offset): each row
// is a ring of points of the sphere of radius 0.5 at that angle, moved up by the offset. The first
// and last rows should be the poles.
std::unique_ptr<Mesh> Revolve(const char* name, const std::vector<std::pair<float, float>>& rows,
                              float height) {
    Builder builder;
    std::vector<std::vector<int>> grid;
    for (const auto& [theta, offset] : rows) {
        std::vector<int>& ring = grid.emplace_back();
        // The ring has kSegments + 1 points: the last lies on the first, but has u = 1 instead of
        // 0. Sharing one vertex would squeeze the whole texture backwards into the last segment.
        for (int j = 0; j <= kSegments; ++j) {
            const float phi = 2.0f * Math::kPi * static_cast<float>(j) / kSegments;
            // The offset moves a ring without changing its normals, so the capsule's straight side
            // gets level normals from its two equators.
            const Vector3 normal(std::sin(theta) * std::cos(phi), std::cos(theta),
                                 std::sin(theta) * std::sin(phi));
            const Vector3 position = normal * 0.5f + Vector3(0.0f, offset, 0.0f);
            // Maps the height about the origin to 0 to 1: the capsule's top is at y = 1 with
            // height 2, so v = 1 / 2 + 0.5 = 1.
            const float v = height > 0.0f ? position.y / height + 0.5f : 0.0f;
            ring.push_back(builder.Add(position, normal, {static_cast<float>(j) / kSegments, v}));
        }
    }
    for (std::size_t i = 0; i + 1 < grid.size(); ++i) {
        for (std::size_t j = 0; j < static_cast<std::size_t>(kSegments); ++j) {
            const int a = grid[i][j];
            const int b = grid[i][j + 1];
            const int c = grid[i + 1][j + 1];
            const int d = grid[i + 1][j];
            // All points of a pole row coincide, so a quad there would include a triangle without
            // area. In the first row a and b are the same point, in the last c and d are, and one
            // triangle is enough for each segment.
            if (i == 0) {
                builder.Triangle(a, c, d);
            } else if (i + 2 == grid.size()) {
                builder.Triangle(a, b, d);
            } else {
                builder.Quad(a, b, c, d);
            }
        }
    }
    return builder.Finish(name);
}

// Ring 0 is the top pole, ring 8 the equator (half of pi) and ring 16 the bottom pole.
float RingAngle(int ring) {
    return Math::kPi * static_cast<float>(ring) / kRings;
}

} // namespace

std::unique_ptr<Mesh> MakePlane() {
    constexpr int cells = 10;
    Builder builder;
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            // The texture coordinate also gives the position: x = 3 has u = 0.3 and lies at 0.3 *
            // 10 - 5 = -2.
            const Vector2 uv(static_cast<float>(x) / cells, static_cast<float>(z) / cells);
            builder.Add({uv.x * 10.0f - 5.0f, 0.0f, uv.y * 10.0f - 5.0f}, Directions::up, uv);
        }
    }
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            // A row holds cells + 1 = 11 vertices. Cell x = 3, z = 2 starts at 2 * 11 + 3 = 25,
            // and its corners in order are 25, 26, 37 and 36.
            const int corner = z * (cells + 1) + x;
            builder.Quad(corner, corner + 1, corner + cells + 2, corner + cells + 1);
        }
    }
    return builder.Finish("Plane");
}

std::unique_ptr<Mesh> MakeQuad() {
    Builder builder;
    const int a = builder.Add({-0.5f, -0.5f, 0.0f}, Directions::back, {0, 0});
    const int b = builder.Add({0.5f, -0.5f, 0.0f}, Directions::back, {1, 0});
    const int c = builder.Add({0.5f, 0.5f, 0.0f}, Directions::back, {1, 1});
    const int d = builder.Add({-0.5f, 0.5f, 0.0f}, Directions::back, {0, 1});
    builder.Quad(a, b, c, d);
    return builder.Finish("Quad");
}

// Each face gets four vertices of its own, 24 in all, because a corner shared by three faces could
// hold only one normal and the edges would look rounded.
std::unique_ptr<Mesh> MakeBox() {
    // Each face: its normal and the two directions across it.
    const Vector3 faces[6][3] = {
        {Directions::right, Directions::forward, Directions::up},
        {Directions::left, Directions::back, Directions::up},
        {Directions::up, Directions::right, Directions::forward},
        {Directions::down, Directions::right, Directions::back},
        {Directions::forward, Directions::left, Directions::up},
        {Directions::back, Directions::right, Directions::up},
    };
    Builder builder;
    for (const auto& [normal, across, up] : faces) {
        int corners[4];
        const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int k = 0; k < 4; ++k) {
            // The face's centre is half a unit out along the normal; the coordinates less 0.5 then
            // reach half a unit each way across it.
            const Vector3 position = normal * 0.5f + across * (uvs[k].x - 0.5f) + up * (uvs[k].y - 0.5f);
            corners[k] = builder.Add(position, normal, uvs[k]);
        }
        builder.Quad(corners[0], corners[1], corners[2], corners[3]);
    }
    return builder.Finish("Box");
}

std::unique_ptr<Mesh> MakeSphere() {
    std::vector<std::pair<float, float>> rows;
    for (int i = 0; i <= kRings; ++i) {
        rows.emplace_back(RingAngle(i), 0.0f);
    }
    return Revolve("Sphere", rows, 1.0f);
}

std::unique_ptr<Mesh> MakeCapsule() {
    // The upper half sphere raised by 0.5, then the lower one lowered by 0.5; the two equators make the
    // straight side between them.
    std::vector<std::pair<float, float>> rows;
    // The equator, ring kRings / 2, is in both loops on purpose: once at +0.5 and once at -0.5.
    // That makes 9 + 9 = 18 rows.
    for (int i = 0; i <= kRings / 2; ++i) {
        rows.emplace_back(RingAngle(i), 0.5f);
    }
    for (int i = kRings / 2; i <= kRings; ++i) {
        rows.emplace_back(RingAngle(i), -0.5f);
    }
    return Revolve("Capsule", rows, 2.0f);
}

std::unique_ptr<Mesh> MakeCylinder() {
    Builder builder;
    std::vector<int> bottom;
    std::vector<int> top;
    // The side has rims of its own with normals pointing outwards; the caps below add theirs again
    // with normals along y.
    for (int j = 0; j <= kSegments; ++j) {
        const float phi = 2.0f * Math::kPi * static_cast<float>(j) / kSegments;
        const Vector3 out(std::cos(phi), 0.0f, std::sin(phi));
        const float u = static_cast<float>(j) / kSegments;
        bottom.push_back(builder.Add(out * 0.5f + Vector3(0.0f, -1.0f, 0.0f), out, {u, 0.0f}));
        top.push_back(builder.Add(out * 0.5f + Vector3(0.0f, 1.0f, 0.0f), out, {u, 1.0f}));
    }
    for (std::size_t j = 0; j < static_cast<std::size_t>(kSegments); ++j) {
        builder.Quad(bottom[j], bottom[j + 1], top[j + 1], top[j]);
    }
    // Both caps list their rim in the same direction, which suits only one of them; Triangle turns
    // the other's triangles round by their normals.
    for (const float side : {-1.0f, 1.0f}) {
        const Vector3 normal(0.0f, side, 0.0f);
        const int centre = builder.Add({0.0f, side, 0.0f}, normal, {0.5f, 0.5f});
        std::vector<int> rim;
        for (int j = 0; j <= kSegments; ++j) {
            const float phi = 2.0f * Math::kPi * static_cast<float>(j) / kSegments;
            const Vector2 circle(std::cos(phi), std::sin(phi));
            rim.push_back(
                builder.Add({circle.x * 0.5f, side, circle.y * 0.5f}, normal, circle * 0.5f + Vector2(0.5f)));
        }
        for (std::size_t j = 0; j < static_cast<std::size_t>(kSegments); ++j) {
            builder.Triangle(centre, rim[j], rim[j + 1]);
        }
    }
    return builder.Finish("Cylinder");
}

void Register() {
    const std::pair<const char*, std::unique_ptr<Mesh> (*)()> makers[] = {
        {"Builtin/Plane", MakePlane},   {"Builtin/Quad", MakeQuad},         {"Builtin/Box", MakeBox},
        {"Builtin/Sphere", MakeSphere}, {"Builtin/Cylinder", MakeCylinder}, {"Builtin/Capsule", MakeCapsule},
    };
    for (const auto& maker : makers) {
        // The lambda keeps a copy of the function pointer, since the array is gone once Register
        // returns.
        const auto make = maker.second;
        Assets::RegisterBuiltin(maker.first, [make] { return std::unique_ptr<Asset>(make()); });
    }
}

} // namespace Engine::BuiltinMeshes
