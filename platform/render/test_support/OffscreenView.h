#pragma once

#include "platform/engine/app/Screen.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/render/SceneRenderer.h"
#include "platform/window/test_support/OffscreenWindow.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ios>
#include <memory>
#include <string>
#include <vector>

namespace RenderTesting {

// A world drawn without a display: an off-screen window of the given size, the scene renderer over the
// world, and a camera at the origin looking along +z that clears to a solid colour. With OV_UI_PICTURES
// set to a folder, each frame drawn under a name is also written there as "<name>.png".
class OffscreenView {
public:
    OffscreenView(Engine::World& world, int width, int height, const Engine::Color& background)
        : window(WindowTesting::Offscreen(width, height))
        , renderer(std::make_unique<Render::SceneRenderer>(world))
        , _world(world) {
        cameraObject = Engine::SceneObject::Create("Camera");
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->clearFlags = Engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = background;
    }
    ~OffscreenView() {
        renderer.reset();
        Engine::Screen::Reset();
    }
    OffscreenView(const OffscreenView&) = delete;
    OffscreenView& operator=(const OffscreenView&) = delete;

    // Runs one frame (its Render phase draws) and reads the screen's pixels.
    std::unique_ptr<Engine::Texture2D> Draw(const std::string& name = {}) {
        _world.Step(1.0f / 60.0f);
        std::unique_ptr<Engine::Texture2D> picture = renderer->ReadScreenPixels();
        const char* folder = std::getenv("OV_UI_PICTURES");
        if (folder != nullptr && !name.empty()) {
            const std::vector<std::uint8_t> png = picture->EncodeToPNG();
            std::ofstream(std::filesystem::path(folder) / (name + ".png"), std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
        return picture;
    }

    // The screen's pixel as drawn so far (x and y from the bottom left).
    Engine::Color Pixel(int x, int y) const { return renderer->ReadScreenPixels()->GetPixel(x, y); }

    Window::GameWindow window;
    std::unique_ptr<Render::SceneRenderer> renderer;
    Engine::SceneObject* cameraObject = nullptr;
    Engine::Camera* camera = nullptr;

private:
    Engine::World& _world;
};

} // namespace RenderTesting
