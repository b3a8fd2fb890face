#pragma once

// The code-built scene the renderer was first shown with: every kind of surface, light, particle and
// UI element the renderer draws, made without any authored file. The render benchmark draws it as the
// peer of the game's own scenes.
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/BuiltinMeshes.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/Outlinable.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/RenderSettings.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/rect/RectTransform.h"
#include "platform/ui/text/Text.h"

#include <memory>
#include <vector>

namespace RenderTesting {

// The meshes, materials and textures the preview scene is made of; they must outlive its objects.
struct PreviewAssets {
    std::vector<std::unique_ptr<Engine::Asset>> owned;
};

namespace PreviewDetail {

using Engine::Color;
using Engine::Vector3;

template <typename T>
T& Own(PreviewAssets& assets, std::unique_ptr<T> asset) {
    T& raw = *asset;
    assets.owned.push_back(std::move(asset));
    return raw;
}

// A 2 x 2 checker of two colours, 8 pixels a square.
inline std::unique_ptr<Engine::Texture2D> MakeChecker(const Color& a, const Color& b) {
    auto texture = std::make_unique<Engine::Texture2D>(16, 16);
    texture->SetName("Preview checker");
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            texture->SetPixel(x, y, ((x / 8) + (y / 8)) % 2 == 0 ? a : b);
        }
    }
    texture->Apply();
    return texture;
}

inline Engine::Material& MakeMaterial(PreviewAssets& assets, Engine::Shader shader, const Color& color,
                                      Engine::BlendMode blend = Engine::BlendMode::Opaque) {
    auto material = std::make_unique<Engine::Material>(shader);
    material->SetColor(color);
    material->SetBlend(blend);
    return Own(assets, std::move(material));
}

inline Engine::MeshRenderer* Show(const char* name, Engine::Mesh* mesh, Engine::Material& material,
                                  const Vector3& position, const Vector3& scale = Vector3(1.0f),
                                  const Vector3& euler = Vector3(0.0f)) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name);
    object->transform()->SetPosition(position);
    object->transform()->SetLocalScale(scale);
    object->transform()->SetEulerAngles(euler);
    object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh);
    auto* renderer = object->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterial(&material);
    return renderer;
}

inline void BuildUi() {
    auto* canvasObject = Engine::SceneObject::Create("Preview UI");
    canvasObject->AddComponent<UI::Canvas>();

    auto* panelObject = Engine::SceneObject::Create("Panel", canvasObject->transform());
    UI::RectTransform& panel = UI::RectOf(*panelObject);
    panel.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    panel.SetSizeDelta({440, 120});
    panel.SetAnchoredPosition({0, -90});
    panelObject->AddComponent<UI::Image>()->SetColor(Color(0.05f, 0.1f, 0.2f, 0.75f));

    auto* labelObject = Engine::SceneObject::Create("Title", panelObject->transform());
    UI::RectTransform& label = UI::RectOf(*labelObject);
    label.SetSizeDelta({420, 100});
    auto* text = labelObject->AddComponent<UI::Text>();
    text->SetFontSize(44);
    text->SetColor(Color::white());
    text->SetText("Raft 木筏");
}

} // namespace PreviewDetail

// Builds, in the active scene, a scene that shows what the renderer draws: a camera under a sky, a
// sun casting soft shadows, fog far out, the built-in meshes lit and textured, rows of instanced
// boxes (one with an override colour and an outline), an unlit beacon behind a half-transparent pane,
// a missing mesh's magenta box, a particle spray, a sprite and a screen-overlay UI with an image and
// text.
inline std::unique_ptr<PreviewAssets> BuildPreviewScene() {
    using namespace PreviewDetail;
    auto assets = std::make_unique<PreviewAssets>();
    Engine::Mesh& box = Own(*assets, Engine::BuiltinMeshes::MakeBox());
    Engine::Mesh& sphere = Own(*assets, Engine::BuiltinMeshes::MakeSphere());
    Engine::Mesh& cylinder = Own(*assets, Engine::BuiltinMeshes::MakeCylinder());
    Engine::Mesh& capsule = Own(*assets, Engine::BuiltinMeshes::MakeCapsule());
    Engine::Mesh& plane = Own(*assets, Engine::BuiltinMeshes::MakePlane());

    auto* cameraObject = Engine::SceneObject::Create("Main Camera");
    cameraObject->transform()->SetPosition({0.0f, 7.0f, -11.0f});
    cameraObject->transform()->SetEulerAngles({30.0f, 0.0f, 0.0f});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->clearFlags = Engine::CameraClearFlags::Skybox;

    // The sky, the sun with soft shadows, ambient light and a light haze far out.
    Engine::Material& sky = MakeMaterial(*assets, Engine::Shader::Sky, Color(0.25f, 0.55f, 0.9f));
    sky.SetColor("_HorizonColor", Color(0.8f, 0.9f, 0.97f));
    sky.SetColor("_GroundColor", Color(0.1f, 0.35f, 0.55f));
    Engine::RenderSettings::SetSkybox(&sky);
    Engine::RenderSettings::SetAmbientLight(Color(0.35f, 0.38f, 0.45f));
    Engine::RenderSettings::SetFog(true);
    Engine::RenderSettings::SetFogColor(Color(0.8f, 0.9f, 0.97f));
    Engine::RenderSettings::SetFogDistances(14.0f, 40.0f);
    auto* sunObject = Engine::SceneObject::Create("Sun");
    sunObject->transform()->SetEulerAngles({50.0f, -30.0f, 0.0f});
    auto* sun = sunObject->AddComponent<Engine::Light>();
    sun->color = Color(1.0f, 0.95f, 0.85f);
    sun->intensity = 0.9f;
    sun->shadows = Engine::LightShadows::Soft;
    sun->shadowStrength = 0.8f;

    // The sea and the raft on it.
    Show("Sea", &plane, MakeMaterial(*assets, Engine::Shader::Lit, Color(0.1f, 0.45f, 0.7f)), {0, -0.5f, 10},
         {6, 1, 6});
    Engine::Material& wood = MakeMaterial(*assets, Engine::Shader::Lit, Color::white());
    wood.SetMainTexture(&Own(*assets, MakeChecker(Color(0.85f, 0.65f, 0.4f), Color(0.7f, 0.5f, 0.3f))));
    Show("Raft", &box, wood, {0, -0.3f, 2}, {6, 0.4f, 6});

    // Crates: one instanced batch, one with an override colour and an outline.
    Engine::Material& crate = MakeMaterial(*assets, Engine::Shader::Lit, Color(0.85f, 0.7f, 0.45f));
    Engine::MeshRenderer* marked = nullptr;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column) {
            marked =
                Show("Crate", &box, crate,
                     {-1.8f + 1.2f * static_cast<float>(column), 0.3f, 0.8f + 1.4f * static_cast<float>(row)},
                     Vector3(0.7f), {0, 15.0f * static_cast<float>(row + column), 0});
        }
    }
    Engine::MaterialPropertyBlock gold;
    gold.SetColor(Engine::Material::kColor, Color(1.0f, 0.8f, 0.1f));
    marked->SetPropertyBlock(gold, 0);
    auto* outline = marked->sceneObject()->AddComponent<Engine::Outlinable>();
    outline->outlineColor = Color(1.0f, 1.0f, 1.0f);
    outline->outlineWidth = 3.0f;

    // A barrel, a buoy, a mast; an unlit red beacon behind a half-transparent pane; a renderer
    // without a mesh.
    Show("Barrel", &cylinder, MakeMaterial(*assets, Engine::Shader::Lit, Color(0.55f, 0.35f, 0.2f)),
         {2.0f, 0.4f, 3.8f}, {0.6f, 0.4f, 0.6f});
    Show("Buoy", &sphere, MakeMaterial(*assets, Engine::Shader::Lit, Color(0.95f, 0.3f, 0.2f)),
         {-4.5f, -0.2f, 6.0f});
    Show("Mast", &capsule, MakeMaterial(*assets, Engine::Shader::Lit, Color(0.6f, 0.45f, 0.3f)),
         {-2.2f, 1.2f, 4.2f}, {0.25f, 1.2f, 0.25f});
    Show("Beacon", &box, MakeMaterial(*assets, Engine::Shader::Unlit, Color::red()), {3.8f, 1.0f, 3.0f},
         {0.6f, 2.0f, 0.6f});
    Show("Pane", &box,
         MakeMaterial(*assets, Engine::Shader::Unlit, Color(1, 1, 1, 0.4f), Engine::BlendMode::Alpha),
         {3.0f, 1.0f, 1.5f}, {1.6f, 1.6f, 0.05f});
    Engine::MeshRenderer* lost = Show("Missing mesh", nullptr, crate, {-3.8f, 0.5f, 2.0f});
    lost->SetLocalBounds(Engine::Bounds({0, 0, 0}, {1, 1, 1}));

    // A spray of particles over the barrel and a sprite flag on the mast.
    auto* sprayObject = Engine::SceneObject::Create("Spray");
    sprayObject->transform()->SetPosition({2.0f, 1.2f, 3.8f});
    auto* spray = sprayObject->AddComponent<Engine::ParticleSystem>();
    spray->SetLoop(true);
    spray->SetStartLifetime(1.5f);
    spray->SetStartSize(0.25f);
    spray->SetStartColor(Color(0.9f, 0.97f, 1.0f, 0.8f));
    sprayObject->transform()->SetEulerAngles({-90.0f, 0.0f, 0.0f});
    Engine::ParticleEmission& jet = spray->emission();
    jet.rateOverTime = 40.0f;
    jet.shape = Engine::ParticleShape::Cone;
    jet.angle = 20.0f;
    jet.startSpeed = 3.0f;
    jet.gravityModifier = 0.5f;
    jet.sizeOverLifetime = Engine::ParticleSizeCurve::Between(1.0f, 0.3f);
    jet.colorOverLifetime = Engine::ParticleColorCurve::Between(Color::white(), Color(1, 1, 1, 0));
    sprayObject->AddComponent<Engine::ParticleSystemRenderer>();
    spray->Play();

    Engine::Texture2D& flagImage =
        Own(*assets, MakeChecker(Color(1.0f, 0.85f, 0.2f), Color(0.9f, 0.2f, 0.2f)));
    Engine::Sprite& flag =
        Own(*assets, std::make_unique<Engine::Sprite>(Engine::AssetRef<Engine::Texture2D>(&flagImage),
                                                      Engine::Sprite::PixelRect{0, 0, 16, 16},
                                                      Engine::Vector2(0.0f, 0.5f), 16.0f));
    auto* flagObject = Engine::SceneObject::Create("Flag");
    flagObject->transform()->SetPosition({-2.15f, 2.6f, 4.2f});
    auto* flagRenderer = flagObject->AddComponent<Engine::SpriteRenderer>();
    flagRenderer->SetSprite(&flag);

    BuildUi();
    return assets;
}

} // namespace RenderTesting
