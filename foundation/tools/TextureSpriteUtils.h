#pragma once

#include <filesystem>
#include <memory>

#include "platform/engine/camera/Camera.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/Texture2D.h"

namespace OrvelCore::Tools::TextureSpriteUtils {

// What the camera sees, drawn now into a temporary target of renderTarget's size, depth and
// anti-aliasing and read into a new RGBA texture; then the camera draws into renderTarget again,
// which becomes the active target. Without a renderer (headless) the texture stays transparent black.
std::unique_ptr<Engine::Texture2D> RenderTextureToTexture2D(Engine::Camera& camera,
                                                            Engine::RenderTexture& renderTarget);
// A sprite over the whole texture, pivot at its centre, 100 pixels per unit.
std::unique_ptr<Engine::Sprite> Texture2DToSprite(std::shared_ptr<Engine::Texture2D> texture);
// Writes the texture as PNG to the path with its extension replaced by ".png" (the folder made when
// missing, an old file replaced). Returns whether it was written; a failure is logged.
bool SavePng(const Engine::Texture2D& texture, const std::filesystem::path& path);
bool SavePngToPersistantDataPath(const Engine::Texture2D& texture, const std::filesystem::path& relativePath);
// The camera's view through RenderTextureToTexture2D, written as above.
bool SavePng(Engine::Camera& camera, Engine::RenderTexture& renderTarget, const std::filesystem::path& path);
bool SavePngToPersistantDataPath(Engine::Camera& camera, Engine::RenderTexture& renderTarget,
                                 const std::filesystem::path& relativePath);
// The texture of a PNG file; nullptr when the file does not exist, and (with an error naming it)
// when it is not an image.
std::shared_ptr<Engine::Texture2D> LoadTexturePng(const std::filesystem::path& filePath);
std::shared_ptr<Engine::Texture2D>
LoadTexturePngFromPersistantDataPath(const std::filesystem::path& relativePath);
std::unique_ptr<Engine::Sprite> LoadSpritePNG(const std::filesystem::path& filePath);
std::unique_ptr<Engine::Sprite>
LoadSpritePngFromPersistantDataPath(const std::filesystem::path& relativePath);

} // namespace OrvelCore::Tools::TextureSpriteUtils
