/*
 * Keeps GPU copies of engine meshes, keyed by instance id, and uploads one again when its revision
 * changes. Get finds or makes an entry and calls Upload, which flattens the mesh into interleaved
 * vertices and one index list for MakeVertexArray; Box feeds the same function with a built-in
 * cube. The vertex arrays all read per-instance data from one shared buffer. EndFrame advances the
 * frame counter and frees entries long unused. Apart from Forget, these methods may call OpenGL
 * and so need its context current.
 */
#include "platform/render/MeshCache.h"

#include <epoxy/gl.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "platform/engine/math/Vector.h"
#include "platform/engine/render/Mesh.h"
#include "platform/log/Log.h"

namespace Render {

namespace {

// Position 3, normal 3, uv 2 and color 4. Upload, Box and the attribute table in MakeVertexArray
// must all agree with this layout.
constexpr int kVertexFloats = 12;
// Meshes not drawn for this many frames are freed.
constexpr std::uint64_t kUnusedFrames = 300;

// Smooth normals from the triangles, for meshes that have none.
std::vector<Engine::Vector3> MadeNormals(const Engine::Mesh& mesh, const std::vector<int>& triangles) {
    const auto& vertices = mesh.vertices();
    std::vector<Engine::Vector3> normals(vertices.size(), Engine::Vector3(0.0f));
    // The i + 2 bound leaves out an incomplete triangle at the end of the list.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const auto a = static_cast<std::size_t>(triangles[i]);
        const auto b = static_cast<std::size_t>(triangles[i + 1]);
        const auto c = static_cast<std::size_t>(triangles[i + 2]);
        // Clockwise front faces in a left-handed frame: (b - a) x (c - a) points out.
        const Engine::Vector3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        // The cross product is left unnormalised: its length is twice the triangle's area, so
        // larger faces weigh more in the shared normal.
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (auto& normal : normals) {
        const float length = glm::length(normal);
        // A vertex used by no triangle, or only by degenerate ones, sums to zero; it gets the up
        // vector instead of a division by zero.
        normal = length > 0.0f ? normal / length : Engine::Vector3(0.0f, 1.0f, 0.0f);
    }
    return normals;
}

} // namespace

MeshCache::~MeshCache() {
    for (auto& [id, entry] : _meshes) {
        Free(entry.gpu);
    }
    Free(_box);
    if (_instanceBuffer != 0) {
        glDeleteBuffers(1, &_instanceBuffer);
    }
}

// Null means the mesh was refused. The pointer leads into the cache's own entry, so it must not be
// kept past an EndFrame that may free it or a Forget.
const GpuMesh* MeshCache::Get(const Engine::Mesh& mesh) {
    Entry& entry = _meshes[mesh.instanceId()];
    entry.lastUsed = _frame;
    if (entry.revision != mesh.revision()) {
        // Recorded before the upload, so a refused mesh is not validated and logged again until
        // its revision changes.
        entry.revision = mesh.revision();
        Upload(mesh, entry);
    }
    return entry.refused ? nullptr : &entry.gpu;
}

void MeshCache::Upload(const Engine::Mesh& mesh, Entry& entry) {
    // Also empties the sub-mesh list, which the loop below only appends to.
    Free(entry.gpu);
    const std::optional<std::string> problem = mesh.Validate();
    entry.refused = problem.has_value();
    if (entry.refused) {
        Log::Error(*problem + "; it is not drawn");
        return;
    }
    std::vector<unsigned> indices;
    std::vector<int> all;
    for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) {
        const std::vector<int>& triangles = mesh.GetTriangles(subMesh);
        // Sub-meshes share one index buffer and are told apart by start and count: with 6 and then
        // 3 indices, the pairs are 0, 6 and 6, 3.
        entry.gpu.subMeshes.push_back({static_cast<int>(indices.size()), static_cast<int>(triangles.size())});
        for (int index : triangles) {
            indices.push_back(static_cast<unsigned>(index));
            all.push_back(index);
        }
    }
    const auto& positions = mesh.vertices();
    // An attribute counts only when it has one element per vertex. Otherwise normals are made, uv
    // is zero and color is white.
    const bool hasNormals = mesh.normals().size() == positions.size();
    const std::vector<Engine::Vector3> normals = hasNormals ? mesh.normals() : MadeNormals(mesh, all);
    const bool hasUv = mesh.uv().size() == positions.size();
    const bool hasColors = mesh.colors().size() == positions.size();
    std::vector<float> vertices;
    vertices.reserve(positions.size() * kVertexFloats);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Engine::Vector2 uv = hasUv ? mesh.uv()[i] : Engine::Vector2(0.0f);
        const Engine::Color color = hasColors ? mesh.colors()[i] : Engine::Color::white();
        const std::array<float, kVertexFloats> vertex{
            positions[i].x, positions[i].y, positions[i].z, normals[i].x, normals[i].y, normals[i].z,
            uv.x,           uv.y,           color.r,        color.g,      color.b,      color.a};
        vertices.insert(vertices.end(), vertex.begin(), vertex.end());
    }
    MakeVertexArray(entry.gpu, vertices, indices);
    entry.gpu.bounds = mesh.bounds();
}

void MeshCache::MakeVertexArray(GpuMesh& gpu, const std::vector<float>& vertices,
                                const std::vector<unsigned>& indices) {
    glGenVertexArrays(1, &gpu.vertexArray);
    glBindVertexArray(gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    constexpr GLsizei stride = kVertexFloats * sizeof(float);
    // Component count and offset in floats for locations 0 to 3. The color, for example, is 4
    // floats starting at float 8, which is byte 32.
    const std::array<std::pair<int, int>, 4> attributes{{{3, 0}, {3, 3}, {2, 6}, {4, 8}}};
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        glEnableVertexAttribArray(static_cast<GLuint>(i));
        glVertexAttribPointer(
            static_cast<GLuint>(i), attributes[i].first, GL_FLOAT, GL_FALSE, stride,
            reinterpret_cast<const void*>(static_cast<std::size_t>(attributes[i].second) * sizeof(float)));
    }
    glGenBuffers(1, &gpu.indexBuffer);
    // The vertex array records this binding, so it must be bound at this point.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned)),
                 indices.data(), GL_STATIC_DRAW);
    // glVertexAttribPointer captures the buffer bound at the time of the call, so the shared
    // buffer has to be bound before the loop.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer());
    constexpr GLsizei instanceStride = kInstanceFloats * sizeof(float);
    // Five attributes of four floats cover 20 floats, at byte offsets 0, 16, 32, 48 and 64.
    for (unsigned column = 0; column < 5; ++column) {
        const GLuint location = kInstanceMatrix + column;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(
            location, 4, GL_FLOAT, GL_FALSE, instanceStride,
            reinterpret_cast<const void*>(static_cast<std::size_t>(column) * 4 * sizeof(float)));
        // Advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    }
    glBindVertexArray(0);
}

// Built on first use and then kept: EndFrame does not expire it. The cube has side 1 and is
// centred on the origin.
const GpuMesh& MeshCache::Box() {
    if (_box.vertexArray != 0) {
        return _box;
    }
    // Four vertices per face, so that each face has its own normal.
    static constexpr std::array<std::array<float, 3>, 6> normals{
        {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}}};
    std::vector<float> vertices;
    std::vector<unsigned> indices;
    for (const auto& n : normals) {
        const Engine::Vector3 normal(n[0], n[1], n[2]);
        // Any axis not parallel to the normal will do. With v as normal x u, u x v is the normal
        // again, so triangle 0, 1, 2 winds the same way as MadeNormals expects.
        const Engine::Vector3 u =
            std::abs(normal.y) > 0.5f ? Engine::Vector3(1, 0, 0) : Engine::Vector3(0, 1, 0);
        const Engine::Vector3 v = glm::cross(normal, u);
        const auto first = static_cast<unsigned>(vertices.size() / kVertexFloats);
        for (const auto& corner : std::array<std::array<float, 2>, 4>{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}}) {
            // For normal (0, 0, -1), u is (0, 1, 0) and v is (1, 0, 0), so corner (-1, -1) lands
            // at (-0.5, -0.5, -0.5).
            const Engine::Vector3 p = (normal + u * corner[0] + v * corner[1]) * 0.5f;
            const std::array<float, kVertexFloats> vertex{
                p.x, p.y, p.z, normal.x, normal.y, normal.z, (corner[0] + 1) / 2, (corner[1] + 1) / 2,
                1,   1,   1,   1};
            vertices.insert(vertices.end(), vertex.begin(), vertex.end());
        }
        for (unsigned index : {0u, 1u, 2u, 0u, 2u, 3u}) {
            indices.push_back(first + index);
        }
    }
    MakeVertexArray(_box, vertices, indices);
    _box.subMeshes = {{0, static_cast<int>(indices.size())}};
    _box.bounds = Engine::Bounds(Engine::Vector3(0.0f), Engine::Vector3(1.0f));
    return _box;
}

// Vertex arrays store this buffer's name, so it has to stay the same for as long as they live.
unsigned MeshCache::instanceBuffer() {
    if (_instanceBuffer == 0) {
        glGenBuffers(1, &_instanceBuffer);
    }
    return _instanceBuffer;
}

void MeshCache::EndFrame() {
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        // A mesh last fetched in frame 10 is kept through frame 310 and freed at the end of frame
        // 311, when the difference is 301.
        if (_frame - it->second.lastUsed > kUnusedFrames) {
            Free(it->second.gpu);
            it = _meshes.erase(it);
        } else {
            ++it;
        }
    }
    ++_frame;
}

// Drops the names without any OpenGL call, so no context is needed, but objects that still exist
// are not released. Later calls build everything anew.
void MeshCache::Forget() {
    _meshes.clear();
    _box = GpuMesh{};
    _instanceBuffer = 0;
}

// A zero vertex array marks a mesh with nothing uploaded, and the reset at the end makes a second
// call harmless. The shared instance buffer is left alone because other vertex arrays still use
// it.
void MeshCache::Free(GpuMesh& gpu) {
    if (gpu.vertexArray != 0) {
        glDeleteVertexArrays(1, &gpu.vertexArray);
        glDeleteBuffers(1, &gpu.vertexBuffer);
        glDeleteBuffers(1, &gpu.indexBuffer);
    }
    gpu = GpuMesh{};
}

} // namespace Render
