/*
 * Draws the running game off-screen and judges it by single pixels. World positions are projected
 * through the game's own camera to find where to look in the picture. Colours are compared as
 * differences between channels or against loose limits, so that moderate changes of light do not
 * fail the test. One picture is taken in Start and one after a tap, and the same button pixel is
 * read in both.
 */
#include "GameCore/startup/GameStartUp.h"
#include "GameCore/test_support/GameRun.h"
#include "idle_arcade/characters/MainCharacterView.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/render/test_support/OffscreenView.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::Color;
using Engine::Vector3;
using GameTesting::GameRun;

int MagentaPixels(const Engine::Texture2D& picture) {
    int count = 0;
    for (const Color& c : picture.GetPixels()) {
        // Only nearly pure magenta counts, with red and blue above 0.95 and green below 0.05, so
        // pinks and purples of the scene do not.
        count += c.r > 0.95f && c.g < 0.05f && c.b > 0.95f ? 1 : 0;
    }
    return count;
}

// Depth first, the object before its children, so of several with the same name the first in that
// order is returned; null when there is none.
Engine::SceneObject* FindIn(Engine::SceneObject& object, const std::string& name) {
    if (object.name() == name) {
        return &object;
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        if (Engine::SceneObject* found = FindIn(*object.GetChildObject(i), name)) {
            return found;
        }
    }
    return nullptr;
}

Engine::SceneObject* Find(Engine::Scene& scene, const std::string& name) {
    for (Engine::SceneObject* root : scene.rootObjects()) {
        if (Engine::SceneObject* found = FindIn(*root, name)) {
            return found;
        }
    }
    return nullptr;
}

// Drawn off-screen at 540 x 960 by the game's camera (with OV_UI_PICTURES set to a folder, written
// there as "GameStart.png" and "GamePlay.png"): at "Start" the planks of tile 0 at its projected centre,
// the sea below it, the shirt at the castaway's centre and nothing magenta; at "Play" the restart button.
TEST(GamePictures, TheStartShowsTheCastawayInTheSeaBesideTileZeroAndPlayShowsTheHud) {
    GameRun run;
    RenderTesting::OffscreenView offscreen(run.world(), 540, 960, Color(0.0f, 0.0f, 0.0f, 1.0f));
    // The view brings a camera object of its own; it is switched off so that the picture comes
    // from the game's camera.
    offscreen.cameraObject->SetActive(false);
    ASSERT_TRUE(run.started());
    // The level can start while the load scene is still fading, so its removal is awaited too, or
    // it could cover the picture.
    ASSERT_TRUE(run.RunUntil(
        [&] { return run.levelStarted() && run.scene(GameCore::loadSceneName) == nullptr; }, 900));
    Engine::Scene* game = run.scene("GameScene");
    ASSERT_NE(game, nullptr);
    Engine::Camera* camera = nullptr;
    // The last camera found is kept, which is the one that drew the picture as long as the scene
    // has a single active camera.
    for (Engine::Camera* found : game->FindObjectsOfType<Engine::Camera>()) {
        camera = found;
    }
    ASSERT_NE(camera, nullptr);
    const auto at = [&](const Engine::Texture2D& picture, const Vector3& world) {
        const Vector3 point = camera->WorldToScreenPoint(world);
        return picture.GetPixel(static_cast<int>(point.x), static_cast<int>(point.y));
    };

    const auto start = offscreen.Draw("GameStart");
    EXPECT_EQ(MagentaPixels(*start), 0);
    const Color plank = at(*start, Vector3(0.5f, 0.0f, 0.5f));
    EXPECT_GT(plank.r, plank.b + 0.2f) << "planks: " << plank.r << " " << plank.g << " " << plank.b;
    // The sample lies at y = -0.15, the height of the sea's surface, as the planks are sampled at
    // 0, the top of the tile.
    const Color sea = at(*start, Vector3(2.5f, -0.15f, -3.5f));
    EXPECT_GT(sea.b, sea.r + 0.2f) << "sea: " << sea.r << " " << sea.g << " " << sea.b;
    const Vector3 castaway = run.castaway()->transform()->position();
    // The body is one unit tall from its position up, so 0.55 is just above its middle.
    const Color shirt = at(*start, castaway + Vector3(0.0f, 0.55f, 0.0f));
    EXPECT_GT(shirt.r, shirt.g + 0.25f) << "shirt: " << shirt.r << " " << shirt.g << " " << shirt.b;
    EXPECT_GT(shirt.r, shirt.b + 0.25f);

    Engine::SceneObject* restart = Find(*game, "BtnRestart");
    ASSERT_NE(restart, nullptr);
    // The button's middle: its pivot is its top-right corner, 144 reference pixels wide at half scale.
    const Vector3 corner = restart->transform()->position();
    // 144 at half scale is 72 pixels, so the middle is 36 left of the corner and 36 below it: a
    // corner at (500, 900) gives (464, 864).
    const int bx = static_cast<int>(corner.x) - 36;
    const int by = static_cast<int>(corner.y) - 36;
    const auto bright = [](const Color& c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; };
    // Dark in Start and bright in Play at the same pixel, so the check below cannot pass on a
    // bright background alone.
    EXPECT_FALSE(bright(start->GetPixel(bx, by)));

    run.Tap(Engine::Vector2(270.0f, 700.0f));
    // Never true, so 60 frames pass for the state to switch and the button to appear.
    run.RunUntil([] { return false; }, 60);
    const auto play = offscreen.Draw("GamePlay");
    EXPECT_EQ(MagentaPixels(*play), 0);
    EXPECT_TRUE(bright(play->GetPixel(bx, by)));
}

} // namespace
