/*
 * Checks that a camera's view can be read back as a texture and saved as a PNG, and what a capture
 * does when nothing is there to draw it. The fixture builds a scene whose camera renders into a 48
 * by 32 target and gathers log messages in a list. One test sets up a window and a scene renderer
 * first, so that its captures hold real pixels; the other makes the same call without them.
 */
#include "foundation/tools/TextureSpriteUtils.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/BuiltinMeshes.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/render/Renderer.h"
#include "platform/log/Log.h"
#include "platform/render/SceneRenderer.h"
#include "platform/window/GameWindow.h"
#include "platform/window/test_support/OffscreenWindow.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace Textures = OrvelCore::Tools::TextureSpriteUtils;
using Engine::Color;

// A camera at the origin looking along +z, clearing to blue, with a red box in front of it and a
// render texture as its target.
class Capture : public ::testing::Test {
protected:
    Capture() {
        camera = Engine::SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
        camera->clearFlags = Engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = Color::blue();
        camera->targetTexture = &target;
        material.SetColor(Color::red());
        Engine::SceneObject* box = Engine::SceneObject::Create("Box");
        box->transform()->SetPosition({0, 0, 5});
        // The mesh stays owned by the fixture; the filter is handed a plain pointer to it.
        box->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh.get());
        box->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(&material);
    }
    ~Capture() override {
        Engine::Screen::Reset();
        Engine::Application::Reset();
    }

    // Declared first, so that it exists before the constructor body creates scene objects, which
    // are not told which world to join.
    Engine::World world;
    Engine::RenderTexture target{48, 32, 24};
    std::unique_ptr<Engine::Mesh> mesh = Engine::BuiltinMeshes::MakeBox();
    Engine::Material material{Engine::Shader::Unlit};
    Engine::Camera* camera = nullptr;
    std::vector<std::string> logged;
    // Declared after the list it appends to, so the list is built before the sink and outlives it.
    Log::ScopedSink sink{[this](const Log::Entry& entry) { logged.push_back(entry.message); }};
};

TEST_F(Capture, ACameraIsCapturedThroughATemporaryTargetAndDrawsIntoItsOwnAgain) {
    Window::GameWindow window(WindowTesting::Offscreen(64, 64));
    Render::SceneRenderer renderer(world);
    const std::unique_ptr<Engine::Texture2D> shot = Textures::RenderTextureToTexture2D(*camera, target);
    ASSERT_EQ(48, shot->width());
    ASSERT_EQ(32, shot->height());
    // The box lies on the camera's axis, so the middle pixel of the 48 by 32 picture is red, while
    // two opposite corners still show the clear colour.
    EXPECT_EQ(Color::red(), shot->GetPixel(24, 16));
    EXPECT_EQ(Color::blue(), shot->GetPixel(0, 0));
    EXPECT_EQ(Color::blue(), shot->GetPixel(47, 31));
    EXPECT_EQ(&target, camera->targetTexture.get());
    EXPECT_EQ(&target, Engine::RenderTexture::active());
    // Row 16, column 24, four bytes a pixel: (768 + 24) * 4 = 3168, the red byte of the middle
    // pixel. The blue background would leave 0 there.
    const std::size_t centre = (16u * 48u + 24u) * 4u;
    EXPECT_EQ(255, target.pixels()[centre]) << "the camera's own target is drawn again";

    const auto folder = std::filesystem::temp_directory_path() / ("capture-" + std::to_string(::getpid()));
    Engine::Application::SetDataPaths(folder, folder / "cache");
    ASSERT_TRUE(Textures::SavePngToPersistantDataPath(*camera, target, "shots/view.jpg"));
    const auto saved = Textures::LoadTexturePng(folder / "shots" / "view.png");
    // The picture is already in memory, so the folder can go before the checks that might end the
    // test early.
    std::filesystem::remove_all(folder);
    ASSERT_NE(nullptr, saved);
    EXPECT_EQ(48, saved->width());
    EXPECT_EQ(32, saved->height());
    EXPECT_EQ(Color::red(), saved->GetPixel(24, 16));
    EXPECT_TRUE(logged.empty());
}

TEST_F(Capture, WithoutARendererTheTargetIsLeftAndTheRequestIsLogged) {
    // A copy, so that the later comparison is not of the target with itself.
    const std::vector<std::uint8_t> before = target.pixels();
    const std::unique_ptr<Engine::Texture2D> shot = Textures::RenderTextureToTexture2D(*camera, target);
    EXPECT_EQ(before, target.pixels());
    // A texture comes back even so, transparent black instead of null.
    EXPECT_EQ(Color(0, 0, 0, 0), shot->GetPixel(24, 16));
    EXPECT_EQ(&target, camera->targetTexture.get());
    Textures::RenderTextureToTexture2D(*camera, target);
    ASSERT_EQ(1u, logged.size()) << "logged once, however often it is asked";
    EXPECT_NE(std::string::npos, logged[0].find("without a renderer"));
}

} // namespace
