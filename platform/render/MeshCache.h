#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/math/Bounds.h"

namespace Engine {
class Mesh;
} // namespace Engine

namespace Render {

// A mesh's copy on the GPU: one vertex array (position, normal, uv, colour, and the instance
// attributes read from the shared instance buffer) and each sub-mesh's range of its index buffer.
struct GpuMesh {
    struct Range {
        int firstIndex = 0;
        int indexCount = 0;
    };
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    std::vector<Range> subMeshes;
    // The box around the vertices, in the mesh's frame.
    Engine::Bounds bounds;
};

// The GPU copies of the meshes drawn, made on first use and again when a mesh's revision moves. A
// mesh whose indices fall outside its vertices, or whose index count is not a multiple of three, is
// refused (never sent to the driver) with one error naming it per revision, as is one whose
// per-vertex data is given for another number of vertices. Copies not drawn for a
// while are freed. Needs the current context; after a context reset, Forget drops every copy
// without touching the old context's names.
class MeshCache {
public:
    // Vertex attribute locations of the instance data: the matrix's columns and the colour.
    static constexpr unsigned kInstanceMatrix = 4;
    static constexpr unsigned kInstanceColor = 8;
    // One instance: 16 floats of matrix, 4 of colour.
    static constexpr int kInstanceFloats = 20;

    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    // The copy of the mesh as it is now, or nullptr when it is refused.
    const GpuMesh* Get(const Engine::Mesh& mesh);
    // A unit box, drawn in magenta where a renderer has no mesh.
    const GpuMesh& Box();
    // The buffer the instance attributes of every vertex array read.
    unsigned instanceBuffer();

    // Frees the copies not drawn in the last frames; call once per frame.
    void EndFrame();
    void Forget();
    std::size_t size() const { return _meshes.size(); }

private:
    struct Entry {
        GpuMesh gpu;
        std::uint64_t revision = 0;
        bool refused = false;
        std::uint64_t lastUsed = 0;
    };
    void Upload(const Engine::Mesh& mesh, Entry& entry);
    void MakeVertexArray(GpuMesh& gpu, const std::vector<float>& vertices,
                         const std::vector<unsigned>& indices);
    static void Free(GpuMesh& gpu);

    std::unordered_map<int, Entry> _meshes;
    GpuMesh _box;
    unsigned _instanceBuffer = 0;
    std::uint64_t _frame = 1;
};

} // namespace Render
