#pragma once

#include <string>

#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/assets/FieldCodec.h"
#include "platform/engine/render/Sprite.h"

namespace UI {

// A sprite an image shows, as authored files name it (a ".png" file, or a sprite file naming a rect
// of one). One that does not load or is not an image is an error naming the file, the object and the
// field; the field then keeps the file it named and the image draws magenta-and-white checks.
struct SpriteField {
    Engine::AssetRef<Engine::Sprite> sprite;
    // The file authored for the sprite when it did not load; empty otherwise.
    std::string unloadedFile;
};

} // namespace UI

namespace Engine {

template <>
struct FieldCodec<UI::SpriteField> {
    static constexpr bool holdsAssets = true;
    static bool Read(const Json& json, UI::SpriteField& value, ReadContext& context) {
        Sprite* sprite = nullptr;
        if (FieldCodecDetail::ReadReference(json, sprite, context)) {
            const Texture2D* image = sprite != nullptr ? sprite->texture().get() : nullptr;
            if (sprite == nullptr || (image != nullptr && !image->isMissing())) {
                value.sprite = sprite;
                value.unloadedFile.clear();
                return true;
            }
            // The image loader stood in for a file it could not read, or the sprite has no image.
            const std::string file = json.isString() ? json.get<std::string>() : sprite->assetPath();
            context.Error("\"" + file + "\" did not load as an image");
            value.sprite = nullptr;
            value.unloadedFile = file.empty() ? std::string("?") : file;
            return true;
        }
        if (!json.isString()) {
            return false;
        }
        // Logged by the reference read; kept so that the image shows what is missing.
        value.sprite = nullptr;
        value.unloadedFile = json.get<std::string>();
        return true;
    }
    static Json Write(const UI::SpriteField& value, WriteContext& context) {
        if (value.sprite == nullptr && !value.unloadedFile.empty()) {
            return value.unloadedFile;
        }
        return FieldCodecDetail::WriteReference(value.sprite.get(), context);
    }
};

} // namespace Engine
