/*
 * Checks how a glTF model becomes a template with meshes and materials as named parts, and what
 * happens when its files are bad. The fixture writes a small model in two pieces, a JSON file and
 * a binary buffer, whose sizes and offsets have to agree. One test loads a good model and follows
 * it from asset to instance; the other breaks one thing per file and expects a logged reason and a
 * template that can still be instantiated.
 */
#include "platform/engine/app/AtomicFile.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/RenderTypes.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/tests/AssetsFolderFixture.h"
#include "platform/log/Log.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

namespace {

using Engine::AssetRef;
using Engine::SceneObject;
using Engine::Vector3;

class Models : public AssetsTest::AssetsFolderTest {
protected:
    void SetUp() override {
        AssetsFolderTest::SetUp();
        Engine::RegisterRenderTypes();
        std::filesystem::create_directories(_root / "Models");
    }

    // One triangle's positions (x to the right in glTF's space is -x here) and its three indices.
    void WriteTriangleBuffer(const std::string& name, std::uint16_t lastIndex) {
        const float positions[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
        // Only three indices are used; the fourth pads the buffer. 36 bytes of positions and 8 of
        // indices make the 44 that WriteModel declares, while its index view covers just 6.
        const std::uint16_t indices[4] = {0, 1, lastIndex, 0};
        std::vector<char> bytes(sizeof(positions) + sizeof(indices));
        std::memcpy(bytes.data(), positions, sizeof(positions));
        std::memcpy(bytes.data() + sizeof(positions), indices, sizeof(indices));
        std::ofstream(_root / "Models" / name, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    // The uri is pasted into the JSON as it is, so it must not hold characters that need escaping.
    // The byte offsets and lengths describe the layout made by WriteTriangleBuffer and change
    // along with it.
    void WriteModel(const std::string& name, const std::string& bufferUri) {
        std::ofstream(_root / "Models" / name) << R"({
          "asset": {"version": "2.0"},
          "scene": 0,
          "scenes": [{"nodes": [0]}],
          "nodes": [{"name": "Boat", "translation": [2, 0, 0], "children": [1]},
                    {"name": "Hull", "mesh": 0, "rotation": [0, 0.7071068, 0, 0.7071068]}],
          "meshes": [{"name": "Hull", "primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0}]}],
          "materials": [{"name": "Wood", "pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]},
                         "doubleSided": true}],
          "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3",
                         "min": [0, 0, 0], "max": [1, 1, 0]},
                        {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"}],
          "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 36},
                          {"buffer": 0, "byteOffset": 36, "byteLength": 6}],
          "buffers": [{"uri": ")" + bufferUri + R"(", "byteLength": 44}]})";
    }
};

TEST_F(Models, AModelIsATemplateOfItsNodesWithItsMeshesAndMaterialsAsParts) {
    WriteTriangleBuffer("boat.bin", 2);
    WriteModel("boat.gltf", "boat.bin");
    Log::Capture log;
    const AssetRef<Engine::Template> model = Engine::Assets::Load<Engine::Template>("Models/boat.gltf");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);

    const AssetRef<Engine::Mesh> hull = Engine::Assets::Load<Engine::Mesh>("Models/boat.gltf#Hull");
    ASSERT_NE(hull, nullptr);
    EXPECT_EQ(hull->Validate(), std::nullopt);
    ASSERT_EQ(hull->vertexCount(), 3);
    // Mirrored along x.
    EXPECT_EQ(hull->vertices()[1], Vector3(-1, 0, 0));
    // Its front still faces +z (glTF's front faces wind the other way round): Cross(b - a, c - a)
    // points out of the front, as for every mesh of the engine.
    const std::vector<int> corners = hull->triangles();
    ASSERT_EQ(corners.size(), 3u);
    const Vector3 a = hull->vertices()[static_cast<std::size_t>(corners[0])];
    const Vector3 b = hull->vertices()[static_cast<std::size_t>(corners[1])];
    const Vector3 c = hull->vertices()[static_cast<std::size_t>(corners[2])];
    // With the corners left in file order, the mirrored points (0, 0, 0), (-1, 0, 0) and (0, 1, 0)
    // would give a z of -1. The loader has to turn the winding round as well as mirror the points.
    EXPECT_GT(glm::cross(b - a, c - a).z, 0.0f);
    // A material of the same name as the mesh gets a name of its own.
    const AssetRef<Engine::Material> wood = Engine::Assets::Load<Engine::Material>("Models/boat.gltf#Wood");
    ASSERT_NE(wood, nullptr);
    // Red comes from the base colour factor [1, 0, 0, 1], and culling is off because the material
    // is double sided.
    EXPECT_EQ(wood->color(), Engine::Color::red());
    EXPECT_EQ(wood->cull(), Engine::CullMode::Off);

    SceneObject* boat = Engine::Instantiate(*model);
    ASSERT_NE(boat, nullptr);
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);
    // The instance's root is named after the file, and the model's own top node, Boat, hangs below
    // it.
    EXPECT_EQ(boat->name(), "boat");
    ASSERT_EQ(boat->transform()->childCount(), 1);
    const Engine::Transform* node = boat->transform()->GetChild(0);
    EXPECT_EQ(node->name(), "Boat");
    EXPECT_EQ(node->localPosition(), Vector3(-2, 0, 0));
    const auto* filter = node->GetChild(0)->GetComponent<Engine::MeshFilter>();
    ASSERT_NE(filter, nullptr);
    // Compares pointers: the instance has to use the very mesh that "#Hull" loads, not an equal
    // copy. The material below is held to the same.
    EXPECT_EQ(filter->sharedMesh(), hull.get());
    const auto* renderer = node->GetChild(0)->GetComponent<Engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->sharedMaterial(), wood.get());
    // A quarter turn about y stays a quarter turn the other way round once mirrored.
    const Vector3 forward = node->GetChild(0)->forward();
    // The file's turn of 90 degrees about y takes +z to +x. Mirrored, its y part changes sign and
    // it takes +z to -x.
    EXPECT_NEAR(forward.x, -1.0f, 1e-4f);
}

// A bad model still loads as a template, unlike a bad animation clip, which loads as null. Callers
// get something to instantiate, and the log says what went wrong.
TEST_F(Models, BadModelsAreNamedAndStoodInFor) {
    WriteTriangleBuffer("bad.bin", 7);
    WriteModel("bad.gltf", "bad.bin");
    WriteModel("outside.gltf", "../secret.bin");
    // The file really exists, so the expected error is about where it lies and not about a missing
    // buffer.
    std::ofstream(_root / "secret.bin") << "not for models";
    std::ofstream(_root / "Models" / "broken.gltf") << R"({"asset": {"version": "2.0"}, "nodes": [)";
    // Sparse: nothing is really written.
    WriteModel("huge.gltf", "huge.bin");
    // resize_file needs a file to work on, so one byte is written first. One byte over the limit
    // is the smallest size that has to be refused.
    std::ofstream(_root / "Models" / "huge.bin") << "x";
    std::filesystem::resize_file(_root / "Models" / "huge.bin", Engine::maxAuthoredFileSize + 1);
    std::ofstream(_root / "Models" / "hugeModel.gltf") << "{}";
    std::filesystem::resize_file(_root / "Models" / "hugeModel.gltf", Engine::maxAuthoredFileSize + 1);
    struct Case {
        const char* path;
        const char* reason;
    };
    // The limit is spelled out in these messages, so a change to maxAuthoredFileSize has to be
    // made here too.
    const Case cases[] = {
        {"Models/bad.gltf", "the mesh \"Hull\" is left out: the index 7 is outside its 3 vertices"},
        {"Models/outside.gltf", "outside the model's folder"},
        {"Models/broken.gltf", "cannot be loaded"},
        {"Models/huge.gltf", "huge.bin\" is larger than 16777216 bytes"},
        {"Models/hugeModel.gltf", "hugeModel.gltf\" is larger than 16777216 bytes"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.path);
        Log::Capture log;
        const AssetRef<Engine::Template> model = Engine::Assets::Load<Engine::Template>(row.path);
        ASSERT_NE(model, nullptr);
        EXPECT_TRUE(log.Contains(Log::Level::Error, row.reason));
        // The model's own path has to be logged even when the fault lies in its buffer, as with
        // huge.bin.
        EXPECT_TRUE(log.Contains(Log::Level::Error, (_root / row.path).string()));
        SceneObject* instance = Engine::Instantiate(*model);
        EXPECT_NE(instance, nullptr);
    }
}

} // namespace
