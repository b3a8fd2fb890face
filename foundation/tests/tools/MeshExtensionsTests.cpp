#include "foundation/tools/MeshExtensions.h"

#include <gtest/gtest.h>

namespace {

using namespace OrvelCore::Tools;

TEST(MeshExtensionsClone, CopiesTheDataIntoANewMeshNamedClone) {
    Engine::Mesh source;
    source.SetName("Raft");
    source.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}});
    source.SetTriangles({0, 2, 1, 1, 2, 3});

    for (const bool withSubMeshes : {true, false}) {
        const std::unique_ptr<Engine::Mesh> clone = MeshExtensions::Clone(source, withSubMeshes);
        ASSERT_NE(clone.get(), &source);
        EXPECT_EQ(clone->name(), "Clone");
        EXPECT_EQ(clone->vertices(), source.vertices());
        EXPECT_EQ(clone->triangles(), source.triangles());
    }

    const std::unique_ptr<Engine::Mesh> clone = MeshExtensions::Clone(source);
    clone->SetVertices({});
    EXPECT_EQ(source.vertexCount(), 4);
    EXPECT_EQ(source.name(), "Raft");
}

} // namespace
