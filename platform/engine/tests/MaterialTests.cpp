/*
 * Checks how materials store their values and how renderers share, copy and override them. Some
 * tests build materials in code, while others write authored files into the fixture's assets
 * folder and load them from there. A renderer starts out with shared materials, switches to its
 * own copies when asked for them, and can lay a property block over a single slot. The last test
 * follows a loaded material's lifetime through the renderer that uses it.
 */
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/RenderTypes.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/tests/AssetsFolderFixture.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using Engine::BlendMode;
using Engine::Color;
using Engine::Material;
using Engine::MaterialPropertyBlock;
using Engine::Renderer;
using Engine::SceneObject;

class Materials : public AssetsTest::AssetsFolderTest {
protected:
    // The base prepares the assets folder first. The render types are then registered before a
    // test body loads an authored "Material" by its type name.
    void SetUp() override {
        AssetsFolderTest::SetUp();
        Engine::RegisterRenderTypes();
    }

    // Fills the whole image with one colour, so a test may read back any pixel without caring
    // about row order.
    void WriteImage(const std::string& path, int width, int height, const Color& color) {
        Engine::Texture2D image(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                image.SetPixel(x, y, color);
            }
        }
        const std::vector<std::uint8_t> png = image.EncodeToPNG();
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // when the method returns. Binary mode keeps the bytes from being altered as text.
        std::ofstream(_root / path, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
};

TEST_F(Materials, QueueFollowsTheBlendUnlessSet) {
    Material material;
    EXPECT_EQ(material.shader(), Engine::Shader::Lit);
    EXPECT_EQ(material.renderQueue(), 2000);
    EXPECT_FALSE(material.isTransparent());
    material.SetBlend(BlendMode::Alpha);
    EXPECT_EQ(material.renderQueue(), 3000);
    material.SetBlend(BlendMode::Additive);
    EXPECT_TRUE(material.isTransparent());
    // An explicit queue wins over the one that follows from the blend.
    material.SetRenderQueue(2450);
    EXPECT_EQ(material.renderQueue(), 2450);
    // -1 drops the explicit queue. The blend is still additive, so the value goes back to 3000,
    // not 2000.
    material.SetRenderQueue(-1);
    EXPECT_EQ(material.renderQueue(), 3000);
}

TEST_F(Materials, NamedValuesCountTheirChanges) {
    Material material(Engine::Shader::Unlit);
    EXPECT_EQ(material.color(), Color::white());
    // White is a fallback here: reading the colour neither needs nor creates a "_Color" entry.
    EXPECT_FALSE(material.HasColor("_Color"));
    const auto before = material.revision();
    material.SetColor(Color::red());
    material.SetFloat("_Glossiness", 0.25f);
    material.SetColor("_Color", Color::blue());
    // Three sets make three changes, although the last overwrites the first: SetColor without a
    // name writes "_Color" too, so a single colour entry remains.
    EXPECT_EQ(material.revision(), before + 3);
    EXPECT_EQ(material.color(), Color::blue());
    EXPECT_EQ(material.colors().size(), 1u);
    EXPECT_EQ(material.GetFloat("_Glossiness"), 0.25f);
    EXPECT_EQ(material.GetFloat("_Missing", 7.0f), 7.0f);
    EXPECT_TRUE(material.HasProperty("_Glossiness"));

    // A texture made in code and then destroyed reads as none.
    auto texture = std::make_unique<Engine::Texture2D>(2, 2);
    material.SetMainTexture(texture.get());
    EXPECT_EQ(material.mainTexture(), texture.get());
    texture.reset();
    EXPECT_EQ(material.mainTexture(), nullptr);
    // The material does not own the texture. Its entry stays after the texture is gone, and just
    // the lookup gives null.
    EXPECT_TRUE(material.HasTexture("_MainTex"));
}

TEST_F(Materials, LoadFromAuthoredFilesWithTheirTextures) {
    WriteImage("stone.png", 2, 2, Color::green());
    WriteFile("Stone", R"({"type": "Material", "fields": {
        "_shader": "Unlit", "_blend": "Alpha", "_cull": "Off",
        "_colors": [{"name": "_Color", "value": [1, 0, 0, 0.5]}],
        "_floats": [{"name": "_Cutoff", "value": 0.3}],
        "_vectors": [{"name": "_SwayAxis", "value": [0, 1, 0, 0]}],
        "_textures": [{"name": "_MainTex", "value": "stone.png"}]}})");
    // Opened before the load so that errors logged while reading the file or its texture are
    // counted.
    Log::Capture log;
    const Engine::AssetRef<Material> material = Engine::Assets::Load<Material>("Stone");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);
    EXPECT_EQ(material->shader(), Engine::Shader::Unlit);
    EXPECT_EQ(material->cull(), Engine::CullMode::Off);
    // The file sets no queue, so 3000 follows from its Alpha blend.
    EXPECT_EQ(material->renderQueue(), 3000);
    EXPECT_EQ(material->color(), Color(1, 0, 0, 0.5f));
    EXPECT_FLOAT_EQ(material->GetFloat("_Cutoff"), 0.3f);
    EXPECT_EQ(material->GetVector("_SwayAxis"), Engine::Vector4(0, 1, 0, 0));
    ASSERT_NE(material->mainTexture(), nullptr);
    EXPECT_EQ(material->mainTexture()->GetPixel(1, 1), Color::green());
}

TEST_F(Materials, RendererCopiesAreItsOwnAndLeaveTheSharedMaterialAlone) {
    Material stone;
    stone.SetName("Stone");
    stone.SetColor(Color::gray());
    Material trim;
    auto* first = SceneObject::Create("A")->AddComponent<Renderer>();
    auto* second = SceneObject::Create("B")->AddComponent<Renderer>();
    first->SetSharedMaterials({&stone, nullptr, &trim});
    second->SetSharedMaterial(&stone);

    // Asking for the materials is what creates the copies, one for each filled slot. The null slot
    // stays null and keeps its place.
    const std::vector<Material*> copies = first->materials();
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_NE(copies[0], &stone);
    EXPECT_EQ(copies[0]->name(), "Stone (Instance)");
    EXPECT_EQ(copies[0]->color(), Color::gray());
    EXPECT_EQ(copies[1], nullptr);
    copies[0]->SetColor(Color::red());
    EXPECT_EQ(stone.color(), Color::gray());
    EXPECT_EQ(second->sharedMaterial(), &stone);
    // Drawing uses the copies from now on, and asking again makes no new ones.
    EXPECT_EQ(first->sharedMaterial(), copies[0]);
    EXPECT_EQ(first->materials(), copies);
    EXPECT_EQ(first->material(), copies[0]);
    // A new shared material replaces the copy.
    first->SetSharedMaterial(&trim);
    EXPECT_EQ(first->sharedMaterial(), &trim);
    // The earlier copy is not reused: asking again makes a new one, this time from trim.
    EXPECT_NE(first->material(), &trim);
}

TEST_F(Materials, ACopyOfALiveRendererGetsCopiesOfItsCopiesAndKeepsSharedSlotsShared) {
    Material stone;
    stone.SetName("Stone");
    Material trim;
    auto* original = SceneObject::Create("Shark")->AddComponent<Renderer>();
    original->SetSharedMaterials({&stone, &trim});
    // Copies the first slot alone; the second goes on pointing at the shared trim.
    Material* flashed = original->material();
    flashed->SetColor(Color::red());

    // The new renderer gets its own copy of the red material, while a slot that was still shared
    // stays shared.
    auto* copy = Engine::Instantiate(*original);
    ASSERT_NE(copy, nullptr);
    Material* copied = copy->sharedMaterial();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, flashed) << "the copy flashes apart from the original";
    EXPECT_EQ(copied->color(), Color::red()) << "with the values shown when it was made";
    // The suffix is not added a second time when a copy is copied.
    EXPECT_EQ(copied->name(), "Stone (Instance)");
    EXPECT_EQ(copy->material(), copied) << "already its own";
    EXPECT_EQ(copy->sharedMaterials()[1], &trim);

    copied->SetColor(Color::blue());
    EXPECT_EQ(flashed->color(), Color::red());
    // Takes the original renderer away, so flashed must not be used after this line.
    Engine::DestroyImmediate(original->sceneObject());
    ASSERT_NE(copy->sharedMaterial(), nullptr) << "kept when the original goes";
    EXPECT_EQ(copy->sharedMaterial()->color(), Color::blue());
    EXPECT_EQ(stone.color(), Color::white());
}

TEST_F(Materials, OverrideBlocksBelongToOneSlot) {
    Material stone;
    auto* renderer = SceneObject::Create("A")->AddComponent<Renderer>();
    // The same material fills both slots, so an override showing up in one of them must be stored
    // by slot and not by material.
    renderer->SetSharedMaterials({&stone, &stone});
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color::red());
    renderer->SetPropertyBlock(block, 1);
    EXPECT_FALSE(renderer->HasPropertyBlock(0));
    ASSERT_TRUE(renderer->HasPropertyBlock(1));
    EXPECT_EQ(renderer->propertyBlock(1)->GetColor("_Color"), Color::red());
    // The renderer keeps its own copy of the values.
    block.SetColor("_Color", Color::blue());
    MaterialPropertyBlock read;
    renderer->GetPropertyBlock(read, 1);
    EXPECT_EQ(read.GetColor("_Color"), Color::red());
    // The block still holds red from the previous read, so this also proves that reading a slot
    // without overrides clears the target.
    renderer->GetPropertyBlock(read, 0);
    EXPECT_TRUE(read.isEmpty());
    EXPECT_EQ(stone.color(), Color::white());
    // An empty block removes the overrides; a slot the renderer does not have is refused.
    renderer->SetPropertyBlock(MaterialPropertyBlock(), 1);
    EXPECT_FALSE(renderer->HasPropertyBlock(1));
    Log::Capture log;
    // Two materials give slots 0 and 1, so 2 is the first index out of range. The call logs an
    // error and stores nothing.
    renderer->SetPropertyBlock(block, 2);
    EXPECT_FALSE(renderer->HasPropertyBlock(2));
    EXPECT_TRUE(log.Contains(Log::Level::Error, "no material slot 2"));
}

TEST_F(Materials, ARendererKeepsItsLoadedMaterialLoaded) {
    WriteFile("Stone", R"({"type": "Material", "fields": {"_shader": "Lit"}})");
    auto* renderer = SceneObject::Create("A")->AddComponent<Renderer>();
    // Watches the material without keeping it loaded, unlike the AssetRef below.
    Engine::Ref<Material> watched;
    {
        // This reference ends with the block, leaving the renderer as the one user that keeps the
        // material through UnloadAll.
        Engine::AssetRef<Material> loaded = Engine::Assets::Load<Material>("Stone");
        watched = loaded.get();
        renderer->SetSharedMaterial(loaded.get());
    }
    Engine::Assets::UnloadAll();
    EXPECT_NE(watched, nullptr);
    // Releases the last use, and the material goes at once, without another call to UnloadAll.
    Engine::DestroyImmediate(renderer);
    EXPECT_EQ(watched, nullptr);
}

} // namespace
