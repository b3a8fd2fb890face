#pragma once

#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/ui/graphics/Graphic.h"

namespace UI {

// A whole texture (or the part of it its uv rect names) stretched over its rect and tinted by its
// colour: for images that are no sprite, such as a picture captured from a camera. Without a texture
// it is a plain quad of its colour. The renderer uploads the texture again whenever its revision
// moves (Texture2D::Apply), so a picture drawn into it later shows without touching the image.
class RawImage final : public Graphic {
public:
    // nullptr once the texture is destroyed.
    Engine::Texture2D* texture() const { return _texture.get(); }
    void SetTexture(Engine::Texture2D* texture);
    // The part of the texture shown, in uv units from its lower-left corner; (0, 0, 1, 1) is all of
    // it. Beyond 0..1 the edge pixels are stretched.
    const Rect& uvRect() const { return _uvRect; }
    void SetUvRect(const Rect& value);

    const Engine::Texture2D* mainTexture() const override { return _texture.get(); }

    static void Describe(Engine::ClassInfo<RawImage, Graphic>& c);

protected:
    void PopulateMesh(MeshBuilder& mesh, const Rect& rect) override;

private:
    Engine::AssetRef<Engine::Texture2D> _texture;
    Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace UI
