#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include <string>

#include "platform/engine/render/Sprite.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/graphics/SpriteField.h"

namespace UI {

// A sprite (or plain colour without one) drawn over its rect, whole or filled in part.
class Image final : public Graphic {
public:
    static void Describe(Engine::ClassInfo<Image, Graphic>& c);

    enum class Type { Simple = 0, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // The fill origins by method: Horizontal Left 0 / Right 1; Vertical Bottom 0 / Top 1; Radial90
    // the corner BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3; Radial180 the edge Bottom 0,
    // Left 1, Top 2, Right 3; Radial360 the starting direction Bottom 0, Right 1, Top 2, Left 3.

    Engine::Sprite* sprite() const { return _sprite.sprite.get(); }
    void SetSprite(Engine::Sprite* sprite);
    // Reports that the sprite authored for the image (file) did not load or is not an image: an
    // error naming the file, the object and the field; the image then draws magenta-and-white checks.
    void ReportUnloadedSprite(const std::string& file, const std::string& field = "sprite");
    bool showsMissingSprite() const { return !_sprite.unloadedFile.empty(); }

    Type type() const { return _type; }
    void SetType(Type value);
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod value);
    int fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int value);
    bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool value);
    // 0..1; other values are clamped.
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float value);

    // Pixels of the sprite whose alpha is below this do not take pointer hits (0: the whole rect).
    float alphaHitTestMinimumThreshold = 0.0f;

    const Engine::Texture2D* mainTexture() const override;
    bool IsRaycastLocationValid(const Engine::Vector2& localPoint) const override;

protected:
    void PopulateMesh(MeshBuilder& mesh, const Rect& rect) override;

private:
    Engine::Vector4 SpriteUv() const;
    void PopulateRadial(MeshBuilder& mesh, const Rect& rect, const Engine::Vector4& uv) const;

    SpriteField _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    float _fillAmount = 1.0f;
};

} // namespace UI
