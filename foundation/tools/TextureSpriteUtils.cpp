/*
 * Moves images between textures, sprites, camera renders and PNG files. Saving a camera view first
 * renders it to a texture and then follows the same path as saving a texture; loading a sprite
 * goes through loading a texture. Failures are reported by a false or null result, and loaders
 * pass a null on to the sprite step. The variants for the persistent data folder prepend that
 * folder and call the plain ones.
 */
#include "foundation/tools/TextureSpriteUtils.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "platform/engine/app/Application.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/CameraRendering.h"
#include "platform/log/Log.h"

namespace OrvelCore::Tools::TextureSpriteUtils {

// Null in gives null out, which lets the sprite loaders pass a failed load straight through.
std::unique_ptr<Engine::Sprite> Texture2DToSprite(std::shared_ptr<Engine::Texture2D> texture) {
    if (!texture) {
        return nullptr;
    }
    return Engine::Sprite::WholeTexture(std::move(texture));
}

bool SavePng(const Engine::Texture2D& texture, const std::filesystem::path& path) {
    std::filesystem::path target = path;
    // An existing extension is replaced, not extended: shot.jpg and shot both become shot.png, and
    // a name such as level.1 becomes level.png.
    target.replace_extension(".png");
    std::error_code error;
    // A bare file name has no folder to make. A folder that already exists is no error, and the
    // error code form reports failures without throwing.
    if (target.has_parent_path()) {
        std::filesystem::create_directories(target.parent_path(), error);
        if (error) {
            Log::Error(Log::Format("SavePng: folder '{0}' could not be made: {1}",
                                   target.parent_path().string(), error.message()));
            return false;
        }
    }
    // Encoding comes before the file is opened, because opening truncates it; a failed encoding
    // leaves an earlier file intact.
    const std::vector<std::uint8_t> encoded = texture.EncodeToPNG();
    if (encoded.empty()) {
        Log::Error(Log::Format("SavePng: '{0}' could not be encoded", target.string()));
        return false;
    }
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(encoded.data()), static_cast<std::streamsize>(encoded.size()));
    // A stream that failed to open also fails the write, so this one test covers both cases.
    if (!out) {
        Log::Error(Log::Format("SavePng: '{0}' could not be written", target.string()));
        return false;
    }
    return true;
}

bool SavePngToPersistantDataPath(const Engine::Texture2D& texture,
                                 const std::filesystem::path& relativePath) {
    // The path must be relative, since joining an absolute one would discard the data folder.
    return SavePng(texture, Engine::Application::persistentDataPath() / relativePath);
}

// Renders the camera twice: once into a temporary target whose pixels are copied, then into
// renderTarget so that it holds the current view as well. Afterwards the camera targets
// renderTarget and that target is active, whatever was set before.
std::unique_ptr<Engine::Texture2D> RenderTextureToTexture2D(Engine::Camera& camera,
                                                            Engine::RenderTexture& renderTarget) {
    const int width = renderTarget.width();
    const int height = renderTarget.height();
    Engine::RenderTexture* temporary =
        Engine::RenderTexture::GetTemporary(width, height, renderTarget.depth(),
                                            Engine::RenderTextureFormat::RGBA32, renderTarget.antiAliasing());
    auto texture = std::make_unique<Engine::Texture2D>(width, height);
    Engine::CameraRendering& rendering = Engine::World::current().Service<Engine::CameraRendering>();
    camera.targetTexture = temporary;
    rendering.Render(camera);
    // ReadPixels copies from the active render target, so the temporary one must be made active
    // after rendering and before the read.
    Engine::RenderTexture::SetActive(temporary);
    texture->ReadPixels(Engine::ScreenRect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)},
                        0, 0);
    texture->Apply();
    camera.targetTexture = &renderTarget;
    rendering.Render(camera);
    Engine::RenderTexture::SetActive(&renderTarget);
    // The release comes last, once neither the camera nor the active target refers to the
    // temporary.
    Engine::RenderTexture::ReleaseTemporary(temporary);
    return texture;
}

bool SavePng(Engine::Camera& camera, Engine::RenderTexture& renderTarget, const std::filesystem::path& path) {
    const std::unique_ptr<Engine::Texture2D> texture = RenderTextureToTexture2D(camera, renderTarget);
    return SavePng(*texture, path);
}

bool SavePngToPersistantDataPath(Engine::Camera& camera, Engine::RenderTexture& renderTarget,
                                 const std::filesystem::path& relativePath) {
    return SavePng(camera, renderTarget, Engine::Application::persistentDataPath() / relativePath);
}

std::shared_ptr<Engine::Texture2D> LoadTexturePng(const std::filesystem::path& filePath) {
    std::error_code error;
    // A missing file or a folder returns null without a log entry; a file that cannot be decoded
    // is logged.
    if (!std::filesystem::is_regular_file(filePath, error)) {
        return nullptr;
    }
    std::ifstream in(filePath, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    auto texture = std::make_shared<Engine::Texture2D>();
    std::string reason;
    if (!texture->LoadImage(bytes, &reason)) {
        Log::Error(Log::Format("LoadTexturePng: '{0}' is not a PNG image: {1}", filePath.string(), reason));
        return nullptr;
    }
    return texture;
}

std::shared_ptr<Engine::Texture2D>
LoadTexturePngFromPersistantDataPath(const std::filesystem::path& relativePath) {
    return LoadTexturePng(Engine::Application::persistentDataPath() / relativePath);
}

std::unique_ptr<Engine::Sprite> LoadSpritePNG(const std::filesystem::path& filePath) {
    return Texture2DToSprite(LoadTexturePng(filePath));
}

std::unique_ptr<Engine::Sprite>
LoadSpritePngFromPersistantDataPath(const std::filesystem::path& relativePath) {
    return LoadSpritePNG(Engine::Application::persistentDataPath() / relativePath);
}

} // namespace OrvelCore::Tools::TextureSpriteUtils
