/*
 * Pins down the camera's behaviour: its starting values, aspect ratio, conversions between world,
 * viewport and screen, frustum test, and loading from authored data. The fixture fixes the screen
 * at 1000 x 500, and the expected numbers are worked out from that size. Projection is checked
 * from several sides at once, since each row goes forward, back, through a ray and through the
 * matrix, and these have to agree. The screen size is shared state outside the world, so it is
 * reset after each test.
 */
#include "platform/engine/camera/Camera.h"

#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/camera/CameraTypes.h"

#include "platform/engine/app/Screen.h"
#include "platform/engine/assets/FieldTable.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/RenderTexture.h"

#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>

namespace {

using Engine::Camera;
using Engine::Vector3;

// Compares each component on its own with an absolute tolerance, so the allowance does not grow
// with large coordinates.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class EngineCamera : public ::testing::Test {
protected:
    void SetUp() override { Engine::Screen::SetSize(1000, 500); }
    void TearDown() override { Engine::Screen::Reset(); }

    Camera* MakeCamera() { return Engine::SceneObject::Create("Main Camera")->AddComponent<Camera>(); }

    Engine::World world;
};

TEST_F(EngineCamera, StartsAsAPerspectiveViewOfSixtyDegreesOverTheWholeScreen) {
    const Camera* camera = MakeCamera();
    EXPECT_EQ(camera->fieldOfView, 60.0f);
    EXPECT_FALSE(camera->orthographic);
    EXPECT_EQ(camera->orthographicSize, 5.0f);
    EXPECT_EQ(camera->nearClipPlane, 0.3f);
    EXPECT_EQ(camera->farClipPlane, 1000.0f);
    EXPECT_EQ(camera->clearFlags, Engine::CameraClearFlags::Skybox);
    // As a two's complement number, -1 has every bit of the mask set.
    EXPECT_EQ(camera->cullingMask, -1);
    EXPECT_EQ(camera->pixelRect(), (Engine::ScreenRect{0, 0, 1000, 500}));
}

TEST_F(EngineCamera, AspectFollowsTheViewportUntilSet) {
    Camera* camera = MakeCamera();
    Engine::Screen::SetSize(1080, 1920);
    // The size changed after the camera was made, so the aspect has to be worked out on request,
    // not stored at creation.
    EXPECT_FLOAT_EQ(camera->aspect(), 1080.0f / 1920.0f);
    camera->SetAspect(2.0f);
    // A set aspect outlasts a change of screen size; only the reset below makes it follow the
    // viewport again.
    Engine::Screen::SetSize(800, 600);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 800.0f / 600.0f);
    camera->rect = {0.0f, 0.0f, 0.5f, 1.0f};
    // The rect takes half of the 800 pixel width and the full height, which leaves 400 by 600.
    EXPECT_FLOAT_EQ(camera->aspect(), 400.0f / 600.0f);
    Engine::RenderTexture target(300, 100);
    camera->targetTexture = &target;
    // The target replaces the screen as the base, and the rect still applies: half of 300 is 150,
    // over a height of 100.
    EXPECT_FLOAT_EQ(camera->aspect(), 150.0f / 100.0f);
}

// One camera set-up and a world point with where it must land: on a 1000 x 500 screen, a 90 degree
// view sees as far sideways as ahead (and twice as far across).
struct ProjectionCase {
    const char* name;
    std::function<void(Camera&)> setUp;
    Vector3 world;
    // x and y run from 0 at the lower left to 1 at the upper right. In this and in the screen
    // point, z is the distance along the camera's forward axis, negative behind it.
    Vector3 viewport;
    Vector3 screen;
};

TEST_F(EngineCamera, ProjectsWorldPointsToViewportAndScreenAndBack) {
    Engine::RenderTexture target(200, 100);
    // At depth 10 the view reaches 10 up and 20 sideways, so {20, 10, 10} is the upper right
    // corner. Behind the camera the division by a negative depth flips the signs: {5, 2.5, -5}
    // gives -0.5 on both axes, which is 0.25 in the viewport. The orthographic row relies on the
    // default size of 5, so its view reaches 5 up and 10 sideways at any depth.
    const ProjectionCase cases[] = {
        {"centre ahead", [](Camera&) {}, {0, 0, 10}, {0.5f, 0.5f, 10}, {500, 250, 10}},
        {"upper right corner", [](Camera&) {}, {20, 10, 10}, {1, 1, 10}, {1000, 500, 10}},
        {"lower left quarter", [](Camera&) {}, {-5, -2.5f, 5}, {0.25f, 0.25f, 5}, {250, 125, 5}},
        {"behind is mirrored with negative z",
         [](Camera&) {},
         {5, 2.5f, -5},
         {0.25f, 0.25f, -5},
         {250, 125, -5}},
        {"orthographic keeps size with distance",
         [](Camera& c) { c.orthographic = true; },
         {10, 5, 3},
         {1, 1, 3},
         {1000, 500, 3}},
        {"moved and turned to look along +x",
         [](Camera& c) {
             c.transform()->SetPosition({0, 0, -10});
             // Looking along +x, the camera's right is -z. The point is then 10 ahead and 10 to
             // the right of a half width of 20, hence 0.75 across.
             c.transform()->SetEulerAngles({0, 90, 0});
         },
         {10, 0, -20},
         {0.75f, 0.5f, 10},
         {750, 250, 10}},
        {"right half of the screen",
         [](Camera& c) {
             // The viewport is now 500 x 500, so the half width at depth 10 is only 10 and x = 5
             // falls at 0.75. On screen that is 500 + 0.75 * 500 = 875.
             c.rect = {0.5f, 0.0f, 0.5f, 1.0f};
         },
         {5, 0, 10},
         {0.75f, 0.5f, 10},
         {875, 250, 10}},
        {"into a target texture",
         [&target](Camera& c) { c.targetTexture = &target; },
         {0, 0, 10},
         {0.5f, 0.5f, 10},
         {100, 50, 10}},
    };
    for (const ProjectionCase& row : cases) {
        SCOPED_TRACE(row.name);
        Camera* camera = MakeCamera();
        // Set before the row's own set-up, so that a row could still override it.
        camera->fieldOfView = 90.0f;
        row.setUp(*camera);

        ExpectNear(camera->WorldToViewportPoint(row.world), row.viewport);
        ExpectNear(camera->WorldToScreenPoint(row.world), row.screen);
        ExpectNear(camera->ViewportToScreenPoint(row.viewport), row.screen);
        ExpectNear(camera->ScreenToViewportPoint(row.screen), row.viewport);
        // Points behind the camera are left out, because a ray runs only forwards and could not
        // reach them.
        if (row.viewport.z > 0.0f) {
            ExpectNear(camera->ScreenToWorldPoint(row.screen), row.world);
            ExpectNear(camera->ViewportToWorldPoint(row.viewport), row.world);
            // The ray starts on the near plane and passes through the point.
            const Engine::Ray ray = camera->ScreenPointToRay(row.screen);
            // The dot product measures depth along the forward axis, not length along the ray, so
            // it equals the near distance for slanted rays too.
            EXPECT_NEAR(
                glm::dot(ray.origin - camera->transform()->position(), camera->transform()->forward()),
                camera->nearClipPlane, 1e-3f);
            const Vector3 toPoint = row.world - ray.origin;
            // With a unit direction this is how far along the ray the point lies. Going that far
            // meets the point again only if it is really on the ray.
            const float along = glm::dot(toPoint, ray.direction);
            EXPECT_GT(along, 0.0f);
            ExpectNear(ray.GetPoint(along), row.world);
            // The matrices agree: clip space x and y are the viewport's, depth within -1..1.
            const Engine::Vector4 clip = camera->viewProjectionMatrix() * Engine::Vector4(row.world, 1.0f);
            ExpectNear({clip.x / clip.w, clip.y / clip.w, 0.0f},
                       {row.viewport.x * 2.0f - 1.0f, row.viewport.y * 2.0f - 1.0f, 0.0f});
            EXPECT_GT(clip.z / clip.w, -1.0f);
            EXPECT_LT(clip.z / clip.w, 1.0f);
        }
        // Removes the row's camera, so that the next row starts with a fresh one and none is left
        // pointing at the texture.
        Engine::DestroyImmediate(camera->sceneObject());
    }
}

TEST_F(EngineCamera, ARayOfAPointOnTheCameraAxisLooksAlongTheCamera) {
    Camera* camera = MakeCamera();
    camera->transform()->SetPosition({1, 2, 3});
    camera->transform()->SetEulerAngles({30, 0, 0});
    // The middle of the 1000 x 500 screen, so the ray must follow the camera's axis despite its
    // tilt and offset.
    const Engine::Ray ray = camera->ScreenPointToRay({500, 250, 0});
    ExpectNear(ray.direction, camera->transform()->forward());
    camera->orthographic = true;
    // Orthographic rays are parallel: even at a corner the direction stays forward and only the
    // origin moves.
    const Engine::Ray corner = camera->ViewportPointToRay({0, 0, 0});
    ExpectNear(corner.direction, camera->transform()->forward());
    ExpectNear(corner.origin, camera->ViewportToWorldPoint({0, 0, camera->nearClipPlane}));
}

TEST_F(EngineCamera, FrustumTestKeepsBoxesPartlyInViewAndDropsTheOthers) {
    struct Case {
        const char* name;
        Engine::Bounds box;
        bool visible;
    };
    // The second vector is the full size of the box. "Straddling" covers x 19 to 21 at depths 9 to
    // 11, where the half width goes from 18 to 22, so it is partly inside. "Off to the right"
    // starts at x 24, beyond even the 22 at its far side.
    const Case cases[] = {
        {"ahead", Engine::Bounds({0, 0, 10}, {1, 1, 1}), true},
        {"around the camera", Engine::Bounds({0, 0, 0}, {4, 4, 4}), true},
        {"straddling the right edge", Engine::Bounds({20, 0, 10}, {2, 2, 2}), true},
        {"behind", Engine::Bounds({0, 0, -10}, {1, 1, 1}), false},
        {"nearer than the near plane", Engine::Bounds({0, 0, 0.1f}, {0.1f, 0.1f, 0.1f}), false},
        {"beyond the far plane", Engine::Bounds({0, 0, 150}, {1, 1, 1}), false},
        {"off to the right", Engine::Bounds({25, 0, 10}, {2, 2, 2}), false},
        {"above", Engine::Bounds({0, 14, 10}, {2, 2, 2}), false},
    };
    Camera* camera = MakeCamera();
    camera->fieldOfView = 90.0f;
    // Brought in from the default 1000, under which the box at 150 would be in view.
    camera->farClipPlane = 100.0f;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(camera->FrustumIntersects(row.box), row.visible);
    }
    // Turned round, what was behind is ahead.
    camera->transform()->SetEulerAngles({0, 180, 0});
    EXPECT_TRUE(camera->FrustumIntersects(Engine::Bounds({0, 0, -10}, {1, 1, 1})));
    EXPECT_FALSE(camera->FrustumIntersects(Engine::Bounds({0, 0, 10}, {1, 1, 1})));
}

TEST_F(EngineCamera, ReadsItsAuthoredFields) {
    Camera* camera = MakeCamera();
    // The name only labels the context; the JSON is parsed from the text below.
    Engine::ReadContext context("Camera.json");
    Engine::FieldsOf<Camera>().Read(Engine::Json::Parse(R"({
        "fieldOfView": 40, "orthographic": true, "orthographicSize": 12.5, "nearClipPlane": 1,
        "farClipPlane": 50, "clearFlags": "SolidColor", "backgroundColor": [1, 0, 0, 1],
        "cullingMask": 5, "depth": 2, "rect": {"x": 0.5, "y": 0, "width": 0.5, "height": 1}})"),
                                    *camera, context);
    EXPECT_EQ(context.errorCount(), 0);
    // The values differ from the starting ones where the first test checks those, so a field that
    // was not read shows up.
    EXPECT_EQ(camera->fieldOfView, 40.0f);
    EXPECT_TRUE(camera->orthographic);
    EXPECT_EQ(camera->orthographicSize, 12.5f);
    EXPECT_EQ(camera->nearClipPlane, 1.0f);
    EXPECT_EQ(camera->farClipPlane, 50.0f);
    EXPECT_EQ(camera->clearFlags, Engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(camera->backgroundColor, Engine::Color::red());
    EXPECT_EQ(camera->cullingMask, 5);
    EXPECT_EQ(camera->depth, 2.0f);
    EXPECT_EQ(camera->rect, (Engine::ViewportRect{0.5f, 0.0f, 0.5f, 1.0f}));
}

TEST_F(EngineCamera, IsKnownToAuthoredFilesByName) {
    Engine::RegisterCameraTypes();
    // Repeated on purpose: registering the same types again must do no harm.
    Engine::RegisterCameraTypes();
    const auto* entry = Engine::ComponentRegistry::Find("Camera");
    ASSERT_NE(entry, nullptr);
    // The created object is a temporary that lives to the end of this statement, so the cast has
    // to be checked within it.
    EXPECT_NE(dynamic_cast<Camera*>(entry->create().get()), nullptr);
}

} // namespace
