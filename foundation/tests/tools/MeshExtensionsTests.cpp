/*
 * Checks copying a mesh, with its sub-meshes kept or merged, and painting all its vertices one
 * colour. A shared helper fills a small mesh with every kind of vertex data and two sub-meshes,
 * and the tests compare the copy with that source.
 */
#include "foundation/tools/MeshExtensions.h"

#include <gtest/gtest.h>

namespace {

using namespace OrvelCore::Tools;

void FillTwoPartQuad(Engine::Mesh& mesh) {
    mesh.SetName("Raft");
    // Four corners serve both triangles below, which share the edge between vertices 1 and 2.
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}});
    mesh.SetNormals(std::vector<Engine::Vector3>(4, Engine::Vector3(0, 1, 0)));
    mesh.SetUV({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    mesh.SetColors(std::vector<Engine::Color>(4, Engine::Color(1, 0, 0, 1)));
    mesh.SetTangents(std::vector<Engine::Vector4>(4, Engine::Vector4(1, 0, 0, -1)));
    mesh.SetSubMeshes({{0, 2, 1}, {1, 2, 3}});
}

TEST(MeshExtensionsClone, CopiesTheVertexDataIntoANewMeshNamedClone) {
    Engine::Mesh source;
    FillTwoPartQuad(source);
    for (const bool withSubMeshes : {true, false}) {
        const std::unique_ptr<Engine::Mesh> clone = MeshExtensions::Clone(source, withSubMeshes);
        ASSERT_NE(clone.get(), &source);
        EXPECT_EQ(clone->name(), "Clone");
        EXPECT_EQ(clone->vertices(), source.vertices());
        EXPECT_EQ(clone->normals(), source.normals());
        EXPECT_EQ(clone->uv(), source.uv());
        EXPECT_EQ(clone->colors(), source.colors());
        EXPECT_EQ(clone->tangents(), source.tangents());
        // triangles() is expected to match in both modes: merging changes how the indices are
        // grouped, not their order.
        EXPECT_EQ(clone->triangles(), source.triangles());
    }

    const std::unique_ptr<Engine::Mesh> clone = MeshExtensions::Clone(source);
    // Emptying the copy must leave the source's four vertices alone, so the two cannot share
    // storage.
    clone->SetVertices({});
    EXPECT_EQ(source.vertexCount(), 4);
    EXPECT_EQ(source.name(), "Raft");
}

TEST(MeshExtensionsClone, KeepsTheSubMeshesOrMergesThemIntoOne) {
    Engine::Mesh source;
    FillTwoPartQuad(source);

    const std::unique_ptr<Engine::Mesh> withSubMeshes = MeshExtensions::Clone(source, true);
    ASSERT_EQ(withSubMeshes->subMeshCount(), 2);
    EXPECT_EQ(withSubMeshes->GetTriangles(0), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(withSubMeshes->GetTriangles(1), (std::vector<int>{1, 2, 3}));

    const std::unique_ptr<Engine::Mesh> merged = MeshExtensions::Clone(source, false);
    ASSERT_EQ(merged->subMeshCount(), 1);
    // The indices of the first sub-mesh come first, followed by those of the second.
    EXPECT_EQ(merged->GetTriangles(0), (std::vector<int>{0, 2, 1, 1, 2, 3}));
    EXPECT_THROW((void)merged->GetTriangles(1), std::out_of_range);
}

TEST(MeshExtensionsSetVertexColor, GivesEveryVertexTheColour) {
    Engine::Mesh mesh;
    FillTwoPartQuad(mesh);
    // With the colours cleared, the new ones must be sized by the vertex count, not by an existing
    // colour list.
    mesh.SetColors({});
    const Engine::Color blue(0, 0, 1, 0.5f);
    MeshExtensions::SetVertexColor(mesh, blue);
    EXPECT_EQ(mesh.colors(), std::vector<Engine::Color>(4, blue));
}

} // namespace
