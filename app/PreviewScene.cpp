/*
 * Builds a small demo scene from code alone, with one box mesh reused at many scales, a checker
 * texture, a few materials and a UI panel. Each asset made here passes through Own into one
 * PreviewAssets, while Show hands the scene objects only plain addresses of meshes and materials.
 * BuildPreviewScene therefore creates that store first, fills it as it places the objects, and
 * returns it to the caller, who decides how long the assets live.
 */
#include "app/PreviewScene.h"

#include <array>

#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/rect/RectTransform.h"
#include "platform/ui/text/Text.h"

namespace App {

namespace {

using Engine::Color;
using Engine::Vector3;

// The reference is taken before the move, which leaves asset null. It stays valid when the list
// grows, because growth moves the pointers and not the assets. Returning T keeps the concrete type
// that the list of base pointers loses.
template <typename T>
T& Own(PreviewAssets& assets, std::unique_ptr<T> asset) {
    T& raw = *asset;
    assets.owned.push_back(std::move(asset));
    return raw;
}

// A unit cube centred on its object, four vertices per face.
std::unique_ptr<Engine::Mesh> MakeBox() {
    static constexpr std::array<std::array<float, 3>, 6> normals{
        {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}}};
    std::vector<Vector3> vertices;
    std::vector<Vector3> faceNormals;
    std::vector<Engine::Vector2> uv;
    std::vector<int> triangles;
    for (const auto& n : normals) {
        const Vector3 normal(n[0], n[1], n[2]);
        // The first in-plane axis must not be parallel to the normal, or the cross product below
        // would be zero, so the top and bottom faces use x and the others y.
        const Vector3 u = std::abs(normal.y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
        const Vector3 v = glm::cross(normal, u);
        const int first = static_cast<int>(vertices.size());
        for (const auto& corner : std::array<std::array<float, 2>, 4>{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}}) {
            // For normal (0, 0, -1), u is (0, 1, 0) and v is (1, 0, 0), so corner (-1, -1) lands
            // at (-0.5, -0.5, -0.5) with texture coordinate (0, 0).
            vertices.push_back((normal + u * corner[0] + v * corner[1]) * 0.5f);
            faceNormals.push_back(normal);
            uv.emplace_back((corner[0] + 1) / 2, (corner[1] + 1) / 2);
        }
        // Two triangles share the diagonal from corner 0 to 2. Since u cross v equals the normal,
        // all six faces wind the same way seen from outside.
        for (int index : {0, 1, 2, 0, 2, 3}) {
            triangles.push_back(first + index);
        }
    }
    auto mesh = std::make_unique<Engine::Mesh>();
    mesh->SetName("Preview box");
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(faceNormals));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

// A 2 x 2 checker of two colours, 8 pixels a square.
std::unique_ptr<Engine::Texture2D> MakeChecker(const Color& a, const Color& b) {
    auto texture = std::make_unique<Engine::Texture2D>(16, 16);
    texture->SetName("Preview checker");
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Integer division gives the square's column and row: pixel (3, 3) sums to 0 and gets
            // a, (8, 3) to 1 and gets b, (8, 8) to 2 and gets a again.
            texture->SetPixel(x, y, ((x / 8) + (y / 8)) % 2 == 0 ? a : b);
        }
    }
    texture->Apply();
    return texture;
}

Engine::Material& MakeMaterial(PreviewAssets& assets, Engine::Shader shader, const Color& color,
                               Engine::BlendMode blend = Engine::BlendMode::Opaque) {
    auto material = std::make_unique<Engine::Material>(shader);
    material->SetColor(color);
    material->SetBlend(blend);
    return Own(assets, std::move(material));
}

// Mesh may be null, which gives a renderer with nothing to draw from. With the unit box, scale is
// the object's size in world units.
Engine::MeshRenderer* Show(const char* name, Engine::Mesh* mesh, Engine::Material& material,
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

void BuildUi() {
    auto* canvasObject = Engine::SceneObject::Create("Preview UI");
    canvasObject->AddComponent<UI::Canvas>();

    auto* panelObject = Engine::SceneObject::Create("Panel", canvasObject->transform());
    UI::RectTransform& panel = UI::RectOf(*panelObject);
    // Both anchors are the same point, so the panel keeps its own size instead of stretching with
    // the canvas.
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

} // namespace

std::unique_ptr<PreviewAssets> BuildPreviewScene() {
    auto assets = std::make_unique<PreviewAssets>();
    Engine::Mesh& box = Own(*assets, MakeBox());

    auto* cameraObject = Engine::SceneObject::Create("Main Camera");
    cameraObject->transform()->SetPosition({0.0f, 7.0f, -11.0f});
    cameraObject->transform()->SetEulerAngles({30.0f, 0.0f, 0.0f});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->clearFlags = Engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.35f, 0.65f, 0.9f, 1.0f);

    // The sea and the raft on it.
    Show("Sea", &box, MakeMaterial(*assets, Engine::Shader::Lit, Color(0.1f, 0.45f, 0.7f)), {0, -0.6f, 4},
         {40, 0.2f, 40});
    Engine::Material& wood = MakeMaterial(*assets, Engine::Shader::Lit, Color::white());
    wood.SetMainTexture(&Own(*assets, MakeChecker(Color(0.75f, 0.55f, 0.3f), Color(0.6f, 0.4f, 0.2f))));
    // The raft spans y -0.5 to -0.1, so its underside meets the sea's top at -0.6 + 0.1 = -0.5.
    Show("Raft", &box, wood, {0, -0.3f, 2}, {6, 0.4f, 6});

    // Crates: one instanced batch, one with an override colour.
    Engine::Material& crate = MakeMaterial(*assets, Engine::Shader::Lit, Color(0.85f, 0.7f, 0.45f));
    Engine::MeshRenderer* marked = nullptr;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Crates stand 1.2 apart, more than the 1.13 diagonal of a 0.8 square, so neighbours
            // never touch however they are turned. After the loops marked holds the last one, row
            // 2 and column 3, at (1.8, 0.4, 2.6).
            marked =
                Show("Crate", &box, crate,
                     {-1.8f + 1.2f * static_cast<float>(column), 0.4f, 0.2f + 1.2f * static_cast<float>(row)},
                     Vector3(0.8f), {0, 15.0f * static_cast<float>(row + column), 0});
        }
    }
    Engine::MaterialPropertyBlock gold;
    gold.SetColor(Engine::Material::kColor, Color(1.0f, 0.8f, 0.1f));
    // The colour is overridden on this one renderer; changing the crate material instead would
    // recolour every crate.
    marked->SetPropertyBlock(gold, 0);

    // An unlit red beacon, a half-transparent pane in front of it and a renderer without a mesh.
    Show("Beacon", &box, MakeMaterial(*assets, Engine::Shader::Unlit, Color::red()), {3.8f, 1.0f, 3.0f},
         {0.6f, 2.0f, 0.6f});
    // Seen from the camera at (0, 7, -11), the line to the beacon's centre crosses z 1.5 near
    // (3.4, 1.6), inside the pane's x 2.2 to 3.8 and y 0.2 to 1.8. Moving either object or the
    // camera can lose the overlap.
    Show("Pane", &box,
         MakeMaterial(*assets, Engine::Shader::Unlit, Color(1, 1, 1, 0.4f), Engine::BlendMode::Alpha),
         {3.0f, 1.0f, 1.5f}, {1.6f, 1.6f, 0.05f});
    Engine::MeshRenderer* lost = Show("Missing mesh", nullptr, crate, {-3.8f, 0.5f, 3.0f});
    // No mesh means no bounds to derive, so they are set by hand.
    lost->SetLocalBounds(Engine::Bounds({0, 0, 0}, {1, 1, 1}));

    BuildUi();
    return assets;
}

} // namespace App
