/*
 * Checks how a shoot box frames an object and turns the camera's target into a picture for a raw
 * image. SetObject takes the object in as a child, works out its bounds from the chosen source and
 * ends in a capture, which copies the target's pixels into one reused texture. Most tests have no
 * renderer, so they paint the target themselves and check the copying; the last one adds a window
 * and a renderer and checks real pixels. The active render texture is global, and both the
 * captures and the fixture have to restore it.
 */
#include "foundation/bounds/BoundsMB.h"
#include "framework/levels_economy/level_items/ShootBox.h"
#include "framework/levels_economy/levels/LevelTypes.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/camera/CameraTypes.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/BuiltinMeshes.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/rect/RectTransform.h"
#include "platform/ui/serialization/UiTypes.h"
#include "platform/window/GameWindow.h"
#include "platform/window/test_support/OffscreenWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::Bounds;
using Engine::Color;
using Engine::SceneObject;
using Engine::Vector3;
using OrvelCore::Game::Levels::ShootBox;
using Source = ShootBox::BoundsSource;

// The trace puts `what` on each failed component, since the reported lines are those of this
// helper.
void ExpectNear(const Vector3& expected, const Vector3& actual, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(expected.x, actual.x, 1e-4f);
    EXPECT_NEAR(expected.y, actual.y, 1e-4f);
    EXPECT_NEAR(expected.z, actual.z, 1e-4f);
}

// A box far from the origin at (100, 0, 0) with its camera (drawing into a 32 x 16 target) and a raw
// image, and two objects to show:
// - "Crate", a unit cube renderer with a 2-unit box collider and a sphere collider (radius 0.5) 3
//   units up, an active child "Mast" with a unit box collider 4 units down, an inactive child with a
//   huge collider, and a BoundsMB of size 4 one unit up;
// - "Raft", with no collider of its own, an inactive child with a huge collider and then an active
//   child "Deck" 2 units up with a 3 x 1 x 3 box collider.
class ShootBoxTest : public ::testing::Test {
protected:
    ShootBoxTest() {
        SceneObject* boxObject = SceneObject::Create("ShootBox");
        boxObject->transform()->SetPosition({100, 0, 0});
        box = boxObject->AddComponent<ShootBox>();
        SceneObject* cameraObject = SceneObject::Create("Camera");
        // Passing false keeps the local pose, so the camera starts at the box's own position and
        // not at the world origin.
        cameraObject->transform()->SetParent(boxObject->transform(), false);
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->clearFlags = Engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = Color::blue();
        camera->targetTexture = &target;
        box->_camera = camera;
        box->rawImage = SceneObject::Create("Picture")->AddComponent<::UI::RawImage>();

        crate = SceneObject::Create("Crate");
        // The odd position and the scale of 3 are there to be undone. Were the scale kept, the
        // 2-unit collider would measure 6 in the framed bounds.
        crate->transform()->SetPosition({5, 5, 5});
        crate->transform()->SetLocalScale(Vector3(3.0f));
        crate->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh.get());
        crate->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(&material);
        crate->AddComponent<Physics::BoxCollider>()->SetSize(Vector3(2.0f));
        // Spans 2.5 to 3.5 in height. Together with the box collider's -1 to 1 that gives -1 to
        // 3.5: size 4.5, centre 1.25.
        auto* top = crate->AddComponent<Physics::SphereCollider>();
        top->SetRadius(0.5f);
        top->SetCenter({0, 3, 0});
        // Spans -4.5 to -3.5, so the crate with its children reaches from -4.5 to 3.5: size 8,
        // centre -0.5. The offset sits in the collider's centre, not in the child's position.
        Child(*crate, "Mast", {0, 0, 0})->AddComponent<Physics::BoxCollider>()->SetCenter({0, -4, 0});
        Hidden(*crate);
        auto* marked = crate->AddComponent<OrvelCore::Game::Misc::BoundsMB>();
        marked->SetCenter({0, 1, 0});
        marked->SetSize(Vector3(4.0f));

        raft = SceneObject::Create("Raft");
        // Added before the deck, so a search that took the first child without asking whether it
        // is active would pick the wrong collider.
        Hidden(*raft);
        Child(*raft, "Deck", {0, 2, 0})->AddComponent<Physics::BoxCollider>()->SetSize({3, 1, 3});
    }
    // Render textures that a test made active, and the fixture's own target, are about to go, so
    // the global pointer is cleared first.
    ~ShootBoxTest() override { Engine::RenderTexture::SetActive(nullptr); }

    static SceneObject* Child(SceneObject& parent, const char* name, const Vector3& localPosition) {
        SceneObject* child = SceneObject::Create(name);
        child->transform()->SetParent(parent.transform(), false);
        child->transform()->SetLocalPosition(localPosition);
        return child;
    }
    // The 50-unit collider would swamp the expected sizes, so a search that counts inactive
    // children shows up at once.
    static void Hidden(SceneObject& parent) {
        SceneObject* hidden = Child(parent, "Hidden", {0, 0, 0});
        hidden->AddComponent<Physics::BoxCollider>()->SetSize(Vector3(50.0f));
        hidden->SetActive(false);
    }
    // Fills the camera's target as if the renderer had drawn it in that colour.
    void PaintTarget(std::uint8_t red) {
        // Four bytes per pixel, red first and alpha last: 32 x 16 pixels make 2048 bytes.
        std::vector<std::uint8_t> pixels;
        for (int i = 0; i < target.width() * target.height(); ++i) {
            pixels.insert(pixels.end(), {red, 20, 30, 255});
        }
        target.SetPixels(std::move(pixels));
    }

    Engine::World world;
    Engine::RenderTexture target{32, 16};
    std::unique_ptr<Engine::Mesh> mesh = Engine::BuiltinMeshes::MakeBox();
    Engine::Material material{Engine::Shader::Unlit};
    ShootBox* box = nullptr;
    Engine::Camera* camera = nullptr;
    SceneObject* crate = nullptr;
    SceneObject* raft = nullptr;
};

// The crate is shown again after the raft, so showing another object must leave the earlier one
// alive. Collider boxes are expected around x = 100 because they are measured after the object has
// been moved into the box.
TEST_F(ShootBoxTest, TheFramedBoxComesFromTheSourceChosen) {
    struct Case {
        Source source;
        SceneObject* object;
        Vector3 center;
        Vector3 size;
    };
    // Renderer and BoundsMB boxes are in the object's own frame, collider boxes in the world's. The
    // colliders' boxes start from the first collider: the origin, far away, is not in them.
    const std::vector<Case> cases{
        {Source::Transform, crate, {0, 0, 0}, {1, 1, 1}},
        {Source::ColliderSelf, crate, {100, 0, 0}, {2, 2, 2}},
        {Source::CollidersSelf, crate, {100, 1.25f, 0}, {2, 4.5f, 2}},
        {Source::ColliderChildren, raft, {100, 2, 0}, {3, 1, 3}},
        {Source::CollidersChildren, crate, {100, -0.5f, 0}, {2, 8, 2}},
        {Source::BoundsMB, crate, {0, 1, 0}, {4, 4, 4}},
    };
    for (const Case& c : cases) {
        // The enum value is used as an index into the name table, which works as long as the table
        // lists the sources in the order of their values.
        const std::string name(Engine::EnumNames<Source>::values[static_cast<int>(c.source)].second);
        SCOPED_TRACE(name);
        Log::Capture log;
        box->SetObject(c.object, c.source);
        EXPECT_EQ(log.Count(Log::Level::Error), 0u);
        EXPECT_EQ(box->_object.get(), c.object);
        EXPECT_EQ(box->_boundsSource, c.source);
        ExpectNear(c.center, box->_bounds.center(), "centre");
        ExpectNear(c.size, box->_bounds.size(), "size");
        // Boxes in the object's own frame do contain the origin, so those two sources are left
        // out. A union begun from an empty box at the origin would stretch from x = 0 to 101 and
        // fail here.
        if (c.source != Source::Transform && c.source != Source::BoundsMB) {
            EXPECT_FALSE(box->_bounds.Contains(Vector3(0.0f)));
        }
        // Every validation ends in a capture.
        EXPECT_NE(box->image(), nullptr);
    }
}

TEST_F(ShootBoxTest, TheObjectIsPutInsideTheBoxFacingItsDirection) {
    struct Case {
        const char* what;
        Vector3 direction;
        Vector3 forward;
    };
    const std::vector<Case> cases{
        {"towards the camera", {0, 0, -1}, {0, 0, -1}},
        {"any length", {2, 0, 0}, {1, 0, 0}},
        {"zero: unturned", {0, 0, 0}, {0, 0, 1}},
        {"too short to have a direction: unturned", {0, 1e-6f, 0}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Takes the crate out and spoils its position and scale, so each row proves that they are
        // set anew. The rotation is left alone: the zero row follows one that turned the crate to
        // +x, and so also shows that an old turn is removed.
        crate->transform()->SetParent(nullptr);
        crate->transform()->SetPosition({5, 5, 5});
        crate->transform()->SetLocalScale(Vector3(3.0f));
        // Set before SetObject, which reads it while placing the object. The length does not
        // matter, (2, 0, 0) gives the forward (1, 0, 0), but a vector as short as 1e-6 counts as
        // no direction.
        box->_objectDirection = c.direction;
        box->SetObject(crate, Source::Transform);
        EXPECT_EQ(crate->transform()->parent(), box->transform());
        ExpectNear({100, 0, 0}, crate->transform()->position(), "position");
        ExpectNear(Vector3(1.0f), crate->transform()->localScale(), "scale");
        ExpectNear(c.forward, crate->transform()->forward(), "forward");
    }
}

TEST_F(ShootBoxTest, ASourceThatFindsNothingIsAnErrorAndChangesNothing) {
    SceneObject* bare = SceneObject::Create("Bare");
    // Recognisable bounds that no source would produce for the bare object, so an overwrite by a
    // failed search is noticed.
    box->_bounds = Bounds({1, 2, 3}, {4, 5, 6});
    for (const Source source : {Source::ColliderSelf, Source::CollidersSelf, Source::ColliderChildren,
                                Source::CollidersChildren, Source::BoundsMB}) {
        const std::string name(Engine::EnumNames<Source>::values[static_cast<int>(source)].second);
        SCOPED_TRACE(name);
        Log::Capture log;
        box->SetObject(bare, source);
        // The message carries both the object's name and the source's name, which is what leads an
        // author to the wrong field.
        EXPECT_TRUE(log.Contains(Log::Level::Error, "'Bare' has nothing to frame by " + name));
        EXPECT_EQ(box->_bounds, Bounds({1, 2, 3}, {4, 5, 6}));
        EXPECT_EQ(box->image(), nullptr) << "nothing captured";
    }
    Log::Capture log;
    // A null object ends in a logged error of its own, before any source is tried.
    box->SetObject(nullptr, Source::Transform);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "no object to show"));
}

TEST_F(ShootBoxTest, CapturesReadTheTargetIntoOnePictureAndGiveBackTheActiveRenderTexture) {
    // Stands for a render texture that some other code had active when the capture began; the
    // capture has to hand it back.
    Engine::RenderTexture other(8, 8);
    Engine::RenderTexture::SetActive(&other);
    PaintTarget(10);
    // Stays open over the three captures below, so the single warning expected at the end is
    // counted across them together.
    Log::Capture log;
    box->SetObject(crate, Source::Transform);

    Engine::Texture2D* picture = box->image();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 32);
    EXPECT_EQ(picture->height(), 16);
    EXPECT_EQ(picture->pixels(), target.pixels()) << "the whole target read back";
    EXPECT_EQ(box->rawImage->texture(), picture);
    EXPECT_EQ(Engine::RenderTexture::active(), &other);
    // Kept to compare after the next capture. The picture's address does not change, so a higher
    // revision is the sign that its pixels did.
    const std::uint64_t firstRevision = picture->revision();

    // A second capture draws into the same picture, and the renderer learns that it changed.
    PaintTarget(200);
    box->Capture();
    EXPECT_EQ(box->image(), picture);
    // The last pixel of the 32 x 16 picture, so a copy that stopped short would show. The painted
    // byte 200 reads back as 200 / 255.
    EXPECT_EQ(picture->GetPixel(31, 15), Color(200 / 255.0f, 20 / 255.0f, 30 / 255.0f, 1.0f));
    EXPECT_GT(picture->revision(), firstRevision);
    EXPECT_EQ(box->rawImage->texture(), picture);
    EXPECT_EQ(Engine::RenderTexture::active(), &other);

    // The screen active before stays active.
    Engine::RenderTexture::SetActive(nullptr);
    box->Capture();
    EXPECT_EQ(Engine::RenderTexture::active(), nullptr);
    EXPECT_EQ(box->image(), picture);

    // Headless, nothing draws: the target keeps its pixels and the engine says so once.
    EXPECT_EQ(picture->pixels(), target.pixels());
    EXPECT_EQ(log.Count(Log::Level::Warning), 1u);
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);
}

TEST_F(ShootBoxTest, ACaptureWithoutACameraOrItsTargetIsAnError) {
    camera->targetTexture = nullptr;
    {
        // The inner block ends this log capture before the next one starts, so each error is
        // looked for in its own log.
        Log::Capture log;
        box->Capture();
        EXPECT_TRUE(log.Contains(Log::Level::Error, "the camera has no target texture"));
    }
    box->_camera = nullptr;
    Log::Capture log;
    box->Capture();
    EXPECT_TRUE(log.Contains(Log::Level::Error, "there is no camera to capture"));
    // Neither failed capture may leave a picture behind, in the box or in the raw image.
    EXPECT_EQ(box->image(), nullptr);
    EXPECT_EQ(box->rawImage->texture(), nullptr);
}

TEST_F(ShootBoxTest, ClearDestroysTheObjectAndTheBoxTakesItsPictureAlong) {
    box->SetObject(crate, Source::Transform);
    // A reference that reads as null once its object is destroyed, so the test can ask about the
    // crate without touching freed memory.
    const Engine::Ref<SceneObject> shown(crate);
    box->Clear();
    EXPECT_EQ(box->_object.get(), nullptr);
    // Clearing an empty box has to be harmless.
    box->Clear();
    // A frame passes before the check, so the test does not demand that the object is gone the
    // moment Clear returns.
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(shown.get(), nullptr);

    // The raw image outlives the box; it no longer shows the freed picture.
    ::UI::RawImage* shownIn = box->rawImage.get();
    // Clear removes the object but leaves the last picture on show. It is the destruction of the
    // box that takes the picture out of the raw image.
    ASSERT_NE(shownIn->texture(), nullptr);
    Engine::DestroyImmediate(box->sceneObject());
    EXPECT_EQ(shownIn->texture(), nullptr);
}

TEST_F(ShootBoxTest, AnAuthoredBoxReadsItsFields) {
    // The component types have to be registered before the template is built, since the JSON
    // refers to them by name.
    Engine::RegisterCameraTypes();
    ::UI::RegisterUiTypes();
    OrvelCore::Game::Levels::RegisterLevelTypes();
    // Each "ref" number points to the "id" of a child in the same template. The checks below
    // compare addresses, so a reference has to lead to the object built in this instance and to
    // the right component on it.
    const Engine::Template authored(Engine::Json::Parse(R"({"name": "Box", "components": [
        {"type": "ShootBox", "fields": {"_camera": {"ref": 2}, "_marginPercentage": 1.5,
          "_object": {"ref": 3}, "_boundsSource": "CollidersChildren", "_objectDirection": [1, 0, 0],
          "_bounds": {"center": [0, 1, 0], "size": [2, 2, 2]}, "rawImage": {"ref": 4}}}],
      "children": [
        {"name": "Camera", "id": 2, "components": [{"type": "Camera"}]},
        {"name": "Shown", "id": 3},
        {"name": "Picture", "id": 4, "components": [{"type": "RawImage"}]}]})"),
                                    "Templates/Box.json");
    Log::Capture log;
    SceneObject* built = Engine::Instantiate(authored);
    ASSERT_NE(built, nullptr);
    // An unknown field or a reference that cannot be resolved would be expected to show up as an
    // error here.
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);
    auto* authoredBox = built->GetComponent<ShootBox>();
    ASSERT_NE(authoredBox, nullptr);
    EXPECT_EQ(authoredBox->_camera.get(), built->transform()->Find("Camera")->GetComponent<Engine::Camera>());
    EXPECT_EQ(authoredBox->_marginPercentage, 1.5f);
    EXPECT_EQ(authoredBox->_object.get(), built->transform()->Find("Shown")->sceneObject());
    EXPECT_EQ(authoredBox->_boundsSource, Source::CollidersChildren);
    EXPECT_EQ(authoredBox->_objectDirection, Vector3(1, 0, 0));
    EXPECT_EQ(authoredBox->_bounds, Bounds({0, 1, 0}, {2, 2, 2}));
    EXPECT_EQ(authoredBox->rawImage.get(),
              built->transform()->Find("Picture")->GetComponent<::UI::RawImage>());
}

TEST_F(ShootBoxTest, AnOffScreenCaptureShowsTheFramedObjectInTheRawImage) {
    // The window is created before the renderer and lives longer, as locals are destroyed in
    // reverse order. With a renderer present the capture really draws, where the other tests paint
    // the target by hand.
    Window::GameWindow window(WindowTesting::Offscreen(64, 64));
    Render::SceneRenderer renderer(world);
    material.SetColor(Color::red());
    // The picture over the whole screen, which no camera draws.
    SceneObject* canvas = SceneObject::Create("Canvas");
    // The picture is 64 x 64 units, the size of the window, so it covers the whole of it. The 32 x
    // 16 image is stretched to fit, which keeps its centre at the centre.
    canvas->AddComponent<::UI::Canvas>();
    box->rawImage->transform()->SetParent(canvas->transform(), false);
    ::UI::RectOf(*box->rawImage->sceneObject()).SetSizeDelta({64, 64});
    // Far enough back that the cube fills about a third of the view.
    box->_marginPercentage = 3.0f;

    Log::Capture log;
    // The material and the margin are set before this call because it captures straight away.
    box->SetObject(crate, Source::Transform);
    Engine::Texture2D* picture = box->image();
    ASSERT_NE(picture, nullptr);
    // Pixel (16, 8) is the middle of the 32 x 16 target. The two opposite corners keep the
    // camera's blue background, which shows that the cube is framed with room around it.
    EXPECT_EQ(picture->GetPixel(16, 8), Color::red()) << "the cube at the centre";
    EXPECT_EQ(picture->GetPixel(0, 0), Color::blue());
    EXPECT_EQ(picture->GetPixel(31, 15), Color::blue());
    // No warning this time, unlike the headless captures, which log one because nothing draws.
    EXPECT_EQ(log.Count(Log::Level::Warning), 0u);

    // A frame runs with the new picture in place before the screen is read. Red at (32, 32) and
    // blue near two corners then show that the picture itself reached the screen.
    world.Step(1.0f / 60.0f);
    const std::unique_ptr<Engine::Texture2D> screen = renderer.ReadScreenPixels();
    EXPECT_EQ(screen->GetPixel(32, 32), Color::red());
    EXPECT_EQ(screen->GetPixel(1, 1), Color::blue());
    EXPECT_EQ(screen->GetPixel(62, 62), Color::blue());
}

} // namespace
