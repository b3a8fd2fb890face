#include "foundation/tools/TextureSpriteUtils.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_ONLY_PNG
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#pragma GCC diagnostic ignored "-Wcast-qual"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#endif
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include "platform/engine/app/Application.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/CameraRendering.h"
#include "platform/log/Log.h"

namespace OrvelCore::Tools::TextureSpriteUtils {

namespace {

void WriteToVector(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    const auto* bytes = static_cast<const unsigned char*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

} // namespace

std::unique_ptr<Engine::Sprite> Texture2DToSprite(std::shared_ptr<Engine::Texture2D> texture) {
    if (!texture) {
        return nullptr;
    }
    return Engine::Sprite::WholeTexture(std::move(texture));
}

bool SavePng(const Engine::Texture2D& texture, const std::filesystem::path& path) {
    std::filesystem::path target = path;
    target.replace_extension(".png");
    std::error_code error;
    if (target.has_parent_path()) {
        std::filesystem::create_directories(target.parent_path(), error);
        if (error) {
            Log::Error(Log::Format("SavePng: folder '{0}' could not be made: {1}",
                                   target.parent_path().string(), error.message()));
            return false;
        }
    }
    const int width = texture.width();
    const int height = texture.height();
    // PNG rows run top down; the texture's row 0 is at the bottom.
    std::vector<unsigned char> flipped(texture.pixels().size());
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        std::memcpy(flipped.data() + static_cast<std::size_t>(height - 1 - y) * row,
                    texture.pixels().data() + static_cast<std::size_t>(y) * row, row);
    }
    std::vector<unsigned char> encoded;
    if (width == 0 || height == 0 ||
        stbi_write_png_to_func(WriteToVector, &encoded, width, height, 4, flipped.data(),
                               static_cast<int>(row)) == 0) {
        Log::Error(Log::Format("SavePng: '{0}' could not be encoded", target.string()));
        return false;
    }
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(encoded.data()), static_cast<std::streamsize>(encoded.size()));
    if (!out) {
        Log::Error(Log::Format("SavePng: '{0}' could not be written", target.string()));
        return false;
    }
    return true;
}

bool SavePngToPersistantDataPath(const Engine::Texture2D& texture,
                                 const std::filesystem::path& relativePath) {
    return SavePng(texture, Engine::Application::persistentDataPath() / relativePath);
}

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
    Engine::RenderTexture::SetActive(temporary);
    texture->ReadPixels(Engine::ScreenRect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)},
                        0, 0);
    texture->Apply();
    camera.targetTexture = &renderTarget;
    rendering.Render(camera);
    Engine::RenderTexture::SetActive(&renderTarget);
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
    if (!std::filesystem::is_regular_file(filePath, error)) {
        return nullptr;
    }
    std::ifstream in(filePath, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* decoded = bytes.empty()
                                 ? nullptr
                                 : stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width,
                                                         &height, &channels, 4);
    if (decoded == nullptr) {
        Log::Error(Log::Format("LoadTexturePng: '{0}' is not a PNG image", filePath.string()));
        return nullptr;
    }
    auto texture = std::make_shared<Engine::Texture2D>(width, height);
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        std::memcpy(texture->mutablePixels().data() + static_cast<std::size_t>(height - 1 - y) * row,
                    decoded + static_cast<std::size_t>(y) * row, row);
    }
    stbi_image_free(decoded);
    texture->Apply();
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
