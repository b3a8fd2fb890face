/*
 * Checks the made models through the engine's own loader, against what the generators hold in
 * memory or against fixed sizes. Most tests read the folder the build filled; the round trip of a
 * mesh writes a file of its own and points the content root at it. The loop test needs no file, as
 * it samples the generated clips directly. Where a file is loaded, the part after '#' in the path
 * picks one clip or mesh out of it.
 */
#include "content/Castaway.h"
#include "content/GltfFile.h"
#include "content/MeshBuilder.h"
#include "content/Props.h"
#include "content/Random.h"
#include "content/tests/ContentTestSupport.h"

#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"
#include "platform/log/Log.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace {

using Engine::AssetRef;
using Engine::Mesh;
using Engine::Vector3;

class ModelContent : public ContentTesting::MadeContentTest {};

// Compares clips track by track and key by key, in the same order. Key times must be equal
// exactly, values within 1e-6. A rotation read back with all its signs flipped would fail,
// although it turns the same way. A failed ASSERT leaves only this helper, so the caller goes on
// to the next clip.
void ExpectSameKeys(const Engine::AnimationClip& made, const Engine::AnimationClip& read) {
    EXPECT_FLOAT_EQ(read.length(), made.length());
    EXPECT_EQ(read.loop(), made.loop());
    ASSERT_EQ(read.tracks().size(), made.tracks().size());
    for (std::size_t t = 0; t < made.tracks().size(); ++t) {
        const Engine::AnimationTrack& a = made.tracks()[t];
        const Engine::AnimationTrack& b = read.tracks()[t];
        SCOPED_TRACE(a.path);
        EXPECT_EQ(b.path, a.path);
        EXPECT_EQ(b.property, a.property);
        EXPECT_EQ(b.interpolation, a.interpolation);
        EXPECT_EQ(b.times, a.times);
        // Equal counts come first, since the loop below indexes both lists by the made clip's
        // keys.
        ASSERT_EQ(b.values.size(), a.values.size());
        for (std::size_t k = 0; k < a.values.size(); ++k) {
            EXPECT_LT(glm::length(b.values[k] - a.values[k]), 1e-6f) << "key " << k;
        }
    }
}

TEST_F(ModelContent, CastawayClipsReadBackKeyForKeyFromTheMadeModel) {
    Log::Capture log;
    for (const auto& clip : Content::Castaway::Clips()) {
        SCOPED_TRACE(clip->name());
        const AssetRef<Engine::AnimationClip> read =
            Engine::Assets::Load<Engine::AnimationClip>("Content/Characters/Castaway.gltf#" + clip->name());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->assetPath(), "Content/Characters/Castaway.gltf#" + clip->name());
        ExpectSameKeys(*clip, *read);
    }
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);
    // Warnings count as well, so a clip that loads with the right keys but with a complaint still
    // fails.
    EXPECT_EQ(log.Count(Log::Level::Warning), 0u);
}

TEST_F(ModelContent, ClipsHaveTheirLengthsAndLoopWithoutASeam) {
    // Only these clips have a fixed length; any other clip is checked just for looping and for its
    // seam.
    const std::map<std::string, float> lengths = {{"Walk", 0.9f}, {"Run", 0.6f}, {"Swim", 1.0f}};
    for (const auto& clip : Content::Castaway::Clips()) {
        SCOPED_TRACE(clip->name());
        EXPECT_TRUE(clip->loop());
        // The look-up is guarded because `at` throws for a name that is not in the map.
        if (lengths.contains(clip->name())) {
            EXPECT_FLOAT_EQ(clip->length(), lengths.at(clip->name()));
        }
        // Where the loop wraps, each part is where it began.
        for (std::size_t t = 0; t < clip->tracks().size(); ++t) {
            const Engine::Vector4 start = clip->Sample(t, 0.0f);
            const Engine::Vector4 end = clip->Sample(t, clip->length());
            // A quaternion and its negative are the same rotation, so the smaller of the two
            // distances counts. If the end is exactly minus the start, the difference has length 2
            // but the sum has length 0, and the loop is seamless.
            const float apart = Engine::AnimationClip::IsRotation(clip->tracks()[t].property)
                                    ? std::min(glm::length(start - end), glm::length(start + end))
                                    : glm::length(start - end);
            EXPECT_LT(apart, 1e-5f) << clip->tracks()[t].path;
        }
    }
}

// A mesh written and read back by the engine's loader is the mesh made: the mirror into glTF's space
// and the swapped winding are undone exactly.
TEST_F(ModelContent, MeshesReadBackValueForValue) {
    Content::Random random(7);
    Content::MeshBuilder builder;
    // The numbers differ from axis to axis and x and z are off zero, so a swapped axis or a missed
    // mirror would change the vertices.
    builder.Box(Vector3(0.5f, 0.25f, -1.0f), Vector3(1.0f, 0.5f, 2.0f), Engine::Color::red(),
                Engine::Color::green());
    // An alpha of 0.5 shows that the fourth colour channel survives the trip too.
    builder.Icosphere(Vector3(-1.0f, 1.0f, 0.0f), 0.5f, 1, 0.2f, random,
                      Engine::Color(0.2f, 0.4f, 0.6f, 0.5f));
    const std::unique_ptr<Mesh> made = builder.Build("Piece");
    Content::GltfFile file;
    // Built from the inside out: the mesh needs its material and the node needs its mesh.
    file.AddNode({.name = "Piece",
                  .mesh = file.AddMesh(*made, file.AddMaterial("VertexLit", Engine::Color::white()))});
    const std::filesystem::path written = std::filesystem::temp_directory_path() / "ov-content-piece.gltf";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the loader opens it.
    std::ofstream(written, std::ios::binary) << file.Write();
    // Replaces the root set by the fixture: "Content/" now stands for the temporary folder.
    // TearDown clears the root again.
    Engine::Assets::SetContentRoot(written.parent_path());
    const AssetRef<Mesh> read = Engine::Assets::Load<Mesh>("Content/ov-content-piece.gltf#Piece");
    // Removed before the checks, because a failing ASSERT_NE returns at once and would leave the
    // file behind.
    std::filesystem::remove(written);
    ASSERT_NE(read, nullptr);
    // Exact equality on purpose, with no tolerance for positions, normals or colours.
    EXPECT_EQ(read->vertices(), made->vertices());
    EXPECT_EQ(read->normals(), made->normals());
    EXPECT_EQ(read->colors(), made->colors());
    EXPECT_EQ(read->triangles(), made->triangles());
}

// Every face of a made mesh faces the way its normal says: Cross(b - a, c - a) points out.
TEST_F(ModelContent, MadeMeshesAreSizedAsTheGameExpectsAndFaceOut) {
    // The corners of the expected bounding box, each coordinate allowed to be off by the
    // tolerance: the tile's lowest y may lie from -0.24 to -0.20.
    struct Case {
        const char* path;
        Vector3 low;
        Vector3 high;
        float tolerance;
    };
    const Case cases[] = {
        {"Content/Meshes/Tile.gltf#Tile", {-1.0f, -0.22f, -1.0f}, {1.0f, 0.0f, 1.0f}, 0.02f},
        {"Content/Meshes/BuyPlatform.gltf#BuyPlatform", {-0.9f, -0.04f, -0.9f}, {0.9f, 0.06f, 0.9f}, 0.01f},
        {"Content/Meshes/Sea.gltf#Sea", {-60.0f, 0.0f, -60.0f}, {60.0f, 0.0f, 60.0f}, 0.001f},
        {"Content/Meshes/Log.gltf#Log", {-0.6f, -0.16f, -0.16f}, {0.6f, 0.16f, 0.16f}, 0.02f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const AssetRef<Mesh> mesh = Engine::Assets::Load<Mesh>(c.path);
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->Validate(), std::nullopt);
        const Engine::Bounds bounds = mesh->bounds();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(bounds.min()[axis], c.low[axis], c.tolerance) << "axis " << axis;
            EXPECT_NEAR(bounds.max()[axis], c.high[axis], c.tolerance) << "axis " << axis;
        }
        const std::vector<int> triangles = mesh->triangles();
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            const Vector3 a = mesh->vertices()[static_cast<std::size_t>(triangles[i])];
            const Vector3 b = mesh->vertices()[static_cast<std::size_t>(triangles[i + 1])];
            // Named `cc` because `c` is already the case of the outer loop.
            const Vector3 cc = mesh->vertices()[static_cast<std::size_t>(triangles[i + 2])];
            // Takes the normal of the triangle's first corner as its outward direction. A triangle
            // wound the wrong way gives a negative product, and one without area gives 0, so both
            // fail.
            ASSERT_GT(
                glm::dot(glm::cross(b - a, cc - a), mesh->normals()[static_cast<std::size_t>(triangles[i])]),
                0.0f)
                << "triangle " << i / 3;
        }
    }
    const AssetRef<Mesh> sea = Engine::Assets::Load<Mesh>("Content/Meshes/Sea.gltf#Sea");
    ASSERT_NE(sea, nullptr);
    // The grid has kSeaCells squared cells of two triangles with three indices each; 10 cells a
    // side would make 600 indices.
    EXPECT_EQ(sea->triangles().size(),
              static_cast<std::size_t>(Content::Props::kSeaCells * Content::Props::kSeaCells * 2 * 3));
    // Sea faces look up at the sky.
    EXPECT_GT(sea->normals().front().y, 0.99f);
}

TEST_F(ModelContent, TreeSwaysOnlyInItsCanopiesAndTheTrunksTop) {
    // The range of vertex alpha expected in each part, which serves as its sway weight. The stump
    // has 0 throughout, the trunk rises from 0 to 0.2, and the canopies tested begin at 0.4, above
    // the trunk's highest.
    const struct {
        const char* part;
        float lowest;
        float highest;
    } cases[] = {
        {"Stump", 0.0f, 0.0f}, {"Trunk", 0.0f, 0.2f}, {"Canopy1", 0.4f, 1.0f}, {"Canopy3", 0.4f, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        const AssetRef<Mesh> mesh =
            Engine::Assets::Load<Mesh>(std::string("Content/Meshes/Tree.gltf#") + c.part);
        ASSERT_NE(mesh, nullptr);
        // Both start at the far end of the range, so the first colour replaces them. A mesh
        // without colours would keep a lowest of 1 and fail each of the cases.
        float lowest = 1.0f;
        float highest = 0.0f;
        for (const Engine::Color& color : mesh->colors()) {
            lowest = std::min(lowest, color.a);
            highest = std::max(highest, color.a);
        }
        EXPECT_NEAR(lowest, c.lowest, 0.05f);
        EXPECT_NEAR(highest, c.highest, 0.05f);
    }
}

} // namespace
