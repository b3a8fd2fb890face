/*
 * Checks the data that drawing relies on, without drawing a frame. Meshes are tested for shape,
 * winding, validation and change counting, and renderers for the bounds they derive from a mesh or
 * sprite, a transform and a pivot. A scene written as JSON is loaded as a template and
 * instantiated to show that its look reaches the static render settings and its components. The
 * last test shows that those static settings follow the current world.
 */
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/BuiltinMeshes.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/Outlinable.h"
#include "platform/engine/render/PostProcessVolume.h"
#include "platform/engine/render/RenderSettings.h"
#include "platform/engine/render/RenderTypes.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/SkinnedMeshRenderer.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/test_support/VectorExpectations.h"
#include "platform/engine/tests/AssetsFolderFixture.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Engine::AssetRef;
using Engine::Bounds;
using Engine::Mesh;
using Engine::SceneObject;
using Engine::Vector3;

using EngineTesting::ExpectNear;

class DrawingData : public AssetsTest::AssetsFolderTest {
protected:
    void SetUp() override {
        AssetsFolderTest::SetUp();
        Engine::RegisterRenderTypes();
    }
};

TEST_F(DrawingData, BuiltInMeshesAreWholeAndFaceOutwards) {
    struct Case {
        const char* path;
        Vector3 size;
        // Whether every normal points away from the centre (closed shapes), else the one direction.
        bool closed;
        // Read only for open shapes; closed rows leave it empty.
        Vector3 facing;
    };
    const Case cases[] = {
        {"Builtin/Plane", {10, 0, 10}, false, {0, 1, 0}},
        {"Builtin/Quad", {1, 1, 0}, false, {0, 0, -1}},
        {"Builtin/Box", {1, 1, 1}, true, {}},
        {"Builtin/Sphere", {1, 1, 1}, true, {}},
        {"Builtin/Cylinder", {1, 2, 1}, true, {}},
        {"Builtin/Capsule", {1, 2, 1}, true, {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.path);
        const AssetRef<Mesh> mesh = Engine::Assets::Load<Mesh>(row.path);
        ASSERT_NE(mesh, nullptr);
        // Loading the path again while the first reference is held must give the same mesh object,
        // not a copy.
        EXPECT_EQ(Engine::Assets::Load<Mesh>(row.path).get(), mesh.get());
        EXPECT_EQ(mesh->Validate(), std::nullopt);
        ExpectNear(mesh->bounds().center(), {0, 0, 0});
        ExpectNear(mesh->bounds().size(), row.size);
        ASSERT_EQ(mesh->normals().size(), mesh->vertices().size());
        ASSERT_EQ(mesh->uv().size(), mesh->vertices().size());
        for (std::size_t i = 0; i < mesh->vertices().size(); ++i) {
            const Vector3& normal = mesh->normals()[i];
            EXPECT_NEAR(Engine::Magnitude(normal), 1.0f, 1e-4f);
            // The bounds are centred on the origin, so a vertex position doubles as the direction
            // out from the centre. A box corner at (0.5, 0.5, 0.5) with the normal (1, 0, 0) gives
            // 0.5, which is positive.
            if (row.closed) {
                EXPECT_GT(Engine::Dot(normal, mesh->vertices()[i]), 0.0f) << "vertex " << i;
            } else {
                ExpectNear(normal, row.facing);
            }
            EXPECT_GE(mesh->uv()[i].x, 0.0f);
            EXPECT_LE(mesh->uv()[i].y, 1.0f);
        }
        // Clockwise seen from the front: the winding's normal is the surface's.
        const std::vector<int> triangles = mesh->triangles();
        ASSERT_FALSE(triangles.empty());
        // Counted over the whole mesh so that a wrong winding gives one failure with the number of
        // bad triangles instead of one failure per triangle.
        int facingAway = 0;
        for (std::size_t t = 0; t < triangles.size(); t += 3) {
            const Vector3& a = mesh->vertices()[static_cast<std::size_t>(triangles[t])];
            const Vector3& b = mesh->vertices()[static_cast<std::size_t>(triangles[t + 1])];
            const Vector3& c = mesh->vertices()[static_cast<std::size_t>(triangles[t + 2])];
            const Vector3 normal = mesh->normals()[static_cast<std::size_t>(triangles[t])];
            // With a = (0, 0, 0), b = (0, 1, 0) and c = (1, 0, 0) the cross product is (0, 0, -1),
            // which agrees with a normal facing -z. A triangle without area gives zero and is
            // counted as bad too.
            if (Engine::Dot(Engine::Cross(b - a, c - a), normal) <= 0.0f) {
                ++facingAway;
            }
        }
        EXPECT_EQ(facingAway, 0);
    }
}

TEST_F(DrawingData, MeshesThatCannotBeDrawnAreNamedWithTheReason) {
    struct Case {
        const char* name;
        std::vector<std::vector<int>> subMeshes;
        // Kept apart from the vertex count, which is four in every row, so that a row can make the
        // two disagree.
        std::size_t normals;
        const char* reason;
    };
    // Four vertices allow the indices 0 to 3, so 4 is the first one outside. Sub-meshes are
    // numbered from zero in the messages, which is why the bad second list is reported as sub-mesh
    // 1.
    const Case cases[] = {
        {"whole", {{0, 1, 2}, {2, 1, 3}}, 4, nullptr},
        {"short", {{0, 1, 2, 3}}, 4, "sub-mesh 0 has 4 indices, not a multiple of three"},
        {"outside", {{0, 1, 2}, {2, 1, 4}}, 4, "sub-mesh 1 has the index 4, outside its 4 vertices"},
        {"negative", {{0, -1, 2}}, 4, "the index -1"},
        {"odd normals", {{0, 1, 2}}, 3, "has 3 normals for its 4 vertices"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Mesh mesh;
        mesh.SetName(row.name);
        mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
        mesh.SetNormals(std::vector<Vector3>(row.normals, Vector3(0, 0, -1)));
        mesh.SetSubMeshes(row.subMeshes);
        const std::optional<std::string> problem = mesh.Validate();
        // A row without a reason is the valid mesh, which must report no problem at all.
        if (row.reason == nullptr) {
            EXPECT_EQ(problem, std::nullopt);
            continue;
        }
        ASSERT_TRUE(problem.has_value());
        // The mesh name and the reason are looked for separately, so the wording between them is
        // free to change.
        EXPECT_NE(problem->find(std::string("Mesh \"") + row.name + "\""), std::string::npos) << *problem;
        EXPECT_NE(problem->find(row.reason), std::string::npos) << *problem;
    }
}

TEST_F(DrawingData, MeshChangesCount) {
    Mesh mesh;
    const auto before = mesh.revision();
    mesh.SetVertices({{0, 0, 0}});
    mesh.SetTriangles({});
    // Each setter call adds one, even the one that passes an empty triangle list: the revision
    // counts calls, not differences in content.
    EXPECT_EQ(mesh.revision(), before + 2);
}

TEST_F(DrawingData, SkinnedMeshesArePlacedByTheirRootBone) {
    auto* body = SceneObject::Create("Shark");
    auto* root = SceneObject::Create("Hips", body->transform());
    root->transform()->SetLocalPosition({5, 0, 0});
    auto* skinned = body->AddComponent<Engine::SkinnedMeshRenderer>();
    // The reference is held in a local for the whole test, as the renderer is handed only the raw
    // pointer.
    const AssetRef<Mesh> box = Engine::Assets::Load<Mesh>("Builtin/Box");
    skinned->SetSharedMesh(box.get());
    skinned->SetBones({root->transform(), body->transform()});
    // Without a root bone it sits at its own object, sized by its mesh.
    ExpectNear(skinned->bounds().center(), {0, 0, 0});
    ExpectNear(skinned->bounds().size(), {1, 1, 1});
    skinned->SetRootBone(root->transform());
    // The root bone is a child of the body at the origin, so its local position (5, 0, 0) is also
    // its world position and moves the bounds there.
    ExpectNear(skinned->bounds().center(), {5, 0, 0});
    skinned->SetLocalBounds(Bounds({0, 1, 0}, {2, 2, 2}));
    // Local bounds replace those of the mesh and are placed relative to the root bone: (5, 0, 0) +
    // (0, 1, 0) = (5, 1, 0).
    ExpectNear(skinned->bounds().center(), {5, 1, 0});
    ExpectNear(skinned->bounds().size(), {2, 2, 2});
    Engine::DestroyImmediate(root);
    // The slot of a destroyed bone stays in the list and reads as null, so the other bones keep
    // their indices.
    EXPECT_EQ(skinned->bones()[0], nullptr);
    EXPECT_EQ(skinned->rootBone(), nullptr);
}

TEST_F(DrawingData, SpriteRenderersCoverTheirSpriteAboutItsPivot) {
    auto texture = std::make_shared<Engine::Texture2D>(200, 100);
    // 200 x 100 pixels at 100 pixels per unit make 2 x 1 units, and the pivot (0, 0) puts the
    // lower left corner at the object's origin.
    Engine::Sprite sprite(texture, {0, 0, 200, 100}, {0, 0}, 100.0f);
    auto* renderer = SceneObject::Create("Sign")->AddComponent<Engine::SpriteRenderer>();
    EXPECT_EQ(renderer->localBounds(), Bounds());
    renderer->SetSprite(&sprite);
    ExpectNear(renderer->localBounds().min(), {0, 0, 0});
    ExpectNear(renderer->localBounds().max(), {2, 1, 0});
    renderer->SetFlipX(true);
    // Flipping mirrors about the pivot and not about the middle of the sprite, so the x range 0 to
    // 2 becomes -2 to 0.
    ExpectNear(renderer->localBounds().min(), {-2, 0, 0});
    renderer->transform()->SetLocalScale({2, 2, 2});
    // Unlike the local bounds, these include the transform: the left edge at -2 times the scale 2
    // gives -4.
    ExpectNear(renderer->bounds().min(), {-4, 0, 0});
}

TEST_F(DrawingData, ScenesCarryTheirLookLightOutlinesAndPostProcessingSwitch) {
    WriteFile("Look", R"({"object": {"name": "World", "components": [
        {"type": "SceneRenderSettings", "fields": {"_settings": {"skybox": "Sky", "ambientLight": [0.1, 0.2, 0.3, 1],
            "fog": true, "fogColor": [1, 1, 1, 1], "fogStartDistance": 10, "fogEndDistance": 40}}},
        {"type": "Light", "fields": {"color": [1, 0.9, 0.8, 1], "intensity": 1.5, "shadows": "Soft"}},
        {"type": "PostProcessVolume", "enabled": false}],
      "children": [{"name": "Shark", "components": [{"type": "Outlinable", "enabled": false,
            "fields": {"outlineColor": [1, 0, 0, 1]}}, {"type": "MeshRenderer"}],
          "children": [{"name": "Fin", "components": [{"type": "MeshRenderer"}]},
                       {"name": "Hidden", "active": false, "components": [{"type": "MeshRenderer"}]}]}]}})");
    // Written before the scene is loaded, because the scene names this material by path as its
    // skybox.
    WriteFile("Sky", R"({"type": "Material", "fields": {"_shader": "Sky"}})");
    Log::Capture log;
    const AssetRef<Engine::Template> look = Engine::Assets::Load<Engine::Template>("Look");
    ASSERT_NE(look, nullptr);
    SceneObject* world = Engine::Instantiate(*look);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);

    EXPECT_TRUE(Engine::RenderSettings::fog());
    EXPECT_EQ(Engine::RenderSettings::ambientLight(), Engine::Color(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_EQ(Engine::RenderSettings::fogEndDistance(), 40.0f);
    ASSERT_NE(Engine::RenderSettings::skybox(), nullptr);
    EXPECT_EQ(Engine::RenderSettings::skybox()->shader(), Engine::Shader::Sky);

    const auto* light = world->GetComponent<Engine::Light>();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->shadows, Engine::LightShadows::Soft);
    EXPECT_EQ(light->intensity, 1.5f);
    EXPECT_FALSE(world->GetComponent<Engine::PostProcessVolume>()->enabled());

    // The lookup starts at the root object and finds the component on the child although that
    // component is disabled.
    auto* outline = world->GetComponentInChildren<Engine::Outlinable>();
    ASSERT_NE(outline, nullptr);
    EXPECT_FALSE(outline->enabled());
    EXPECT_EQ(outline->outlineColor, Engine::Color::red());
    // Three mesh renderers sit at or below the outlined object. Those of Shark and Fin count,
    // while the one on the inactive Hidden child does not.
    EXPECT_EQ(outline->renderers().size(), 2u);
    outline->SetEnabled(true);
    EXPECT_TRUE(outline->enabled());
}

TEST_F(DrawingData, RenderSettingsBelongToTheirWorld) {
    Engine::RenderSettings::SetFog(true);
    Engine::RenderSettings::SetFogDistances(5, 25);
    EXPECT_EQ(Engine::RenderSettings::fogStartDistance(), 5.0f);
    {
        // Constructing a world makes it the current one, so the static accessors now read its
        // fresh settings, with fog off.
        Engine::World other;
        EXPECT_FALSE(Engine::RenderSettings::fog());
    }
    // Once the inner world is gone, the earlier world is current again with its own settings
    // untouched.
    EXPECT_TRUE(Engine::RenderSettings::fog());
}

} // namespace
