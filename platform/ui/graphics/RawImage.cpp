/*
 * Draws one quad over the rect with the chosen uv range; changing the texture or range marks the
 * triangles dirty.
 */
#include "platform/ui/graphics/RawImage.h"

namespace UI {

void RawImage::SetTexture(Engine::Texture2D* texture) {
    _texture = texture;
    SetVerticesDirty();
}

void RawImage::SetUvRect(const Rect& value) {
    _uvRect = value;
    SetVerticesDirty();
}

void RawImage::PopulateMesh(MeshBuilder& mesh, const Rect& rect) {
    mesh.AddQuad(rect.min(), rect.max(), _uvRect.min(), _uvRect.max(), color());
}

} // namespace UI
