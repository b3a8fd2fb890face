/*
 * Draws a sprite or plain colour as one quad, a cropped quad or a fan of clipped wedges, depending
 * on the type and fill settings. The setters store a value and mark the triangles dirty;
 * PopulateMesh later turns the fields into geometry. Texture coordinates come from a point's place
 * in the full rect, so a partial fill uncovers the picture and does not squeeze it.
 */
#include "platform/ui/graphics/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/engine/core/World.h"
#include "platform/log/Log.h"
#include "platform/ui/canvas/UiSystem.h"
#include "platform/ui/draw/Clipping.h"

namespace UI {

using Engine::Vector2;
using Engine::Vector4;

namespace {

constexpr float kPi = 3.14159265358979f;

// Maps a point of the rect to the sprite's part of the texture, where uv holds the lower corner in
// x, y and the upper in z, w. With uv (0.5, 0, 1, 0.5) the middle of the rect gives (0.75, 0.25).
// A rect without width or height uses the lower edge instead of dividing by zero.
Vector2 UvAt(const Rect& rect, const Vector4& uv, const Vector2& point) {
    const float u = rect.width != 0.0f ? (point.x - rect.x) / rect.width : 0.0f;
    const float v = rect.height != 0.0f ? (point.y - rect.y) / rect.height : 0.0f;
    return {uv.x + (uv.z - uv.x) * u, uv.y + (uv.w - uv.y) * v};
}

// totalDegrees is positive in either direction; PopulateRadial applies the sign.
struct Sweep {
    Vector2 centre;
    float startDegrees;
    float totalDegrees;
};

// Where a radial fill turns about, where it starts and how far a full fill turns (counter-clockwise
// angles in degrees, 0 pointing right); origin is 0 to 3.
Sweep RadialSweep(Image::FillMethod method, std::size_t origin, bool clockwise, const Rect& rect) {
    const Vector2 min = rect.min();
    const Vector2 max = rect.max();
    const Vector2 mid = rect.center();
    float low = 0.0f;
    float total = 360.0f;
    Vector2 centre = mid;
    if (method == Image::FillMethod::Radial90) {
        // The lowest angle of the quarter turn that faces into the rect from each corner. From the
        // top right corner (origin 2) the rect lies between 180, pointing left, and 270, pointing
        // down.
        static constexpr std::array<float, 4> lows{0.0f, 270.0f, 180.0f, 90.0f};
        const std::array<Vector2, 4> corners{min, Vector2(min.x, max.y), max, Vector2(max.x, min.y)};
        centre = corners[origin];
        low = lows[origin];
        total = 90.0f;
    } else if (method == Image::FillMethod::Radial180) {
        static constexpr std::array<float, 4> lows{0.0f, 270.0f, 180.0f, 90.0f};
        const std::array<Vector2, 4> edges{Vector2(mid.x, min.y), Vector2(min.x, mid.y),
                                           Vector2(mid.x, max.y), Vector2(max.x, mid.y)};
        centre = edges[origin];
        low = lows[origin];
        total = 180.0f;
    } else {
        // A full circle starts at the same angle in both directions, so clockwise is not needed
        // here.
        static constexpr std::array<float, 4> starts{270.0f, 0.0f, 90.0f, 180.0f};
        return {centre, starts[origin], 360.0f};
    }
    // Clockwise runs from the high end of the range down, counter-clockwise from the low end up.
    return {centre, clockwise ? low + total : low, total};
}

} // namespace

void Image::SetSprite(Engine::Sprite* sprite) {
    _sprite.sprite = sprite;
    _sprite.unloadedFile.clear();
    SetVerticesDirty();
}

void Image::ReportUnloadedSprite(const std::string& file, const std::string& field) {
    Log::Error(
        Log::Format("Image of '{0}': field '{1}': '{2}' did not load as an image", name(), field, file));
    _sprite.sprite = nullptr;
    // showsMissingSprite() tests for a non-empty name, so an empty file name is replaced to keep
    // the checks showing.
    _sprite.unloadedFile = file.empty() ? std::string("?") : file;
    SetVerticesDirty();
}

void Image::SetType(Type value) {
    _type = value;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod value) {
    _fillMethod = value;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int value) {
    _fillOrigin = std::clamp(value, 0, 3);
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool value) {
    _fillClockwise = value;
    SetVerticesDirty();
}

void Image::SetFillAmount(float value) {
    // Tested for finiteness first because std::clamp lets NaN through. Infinity therefore becomes
    // 0, not 1.
    _fillAmount = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
    SetVerticesDirty();
}

const Engine::Texture2D* Image::mainTexture() const {
    if (showsMissingSprite()) {
        return &Engine::World::of(*this).Service<UiSystem>().missingTexture();
    }
    Engine::Sprite* sprite = _sprite.sprite.get();
    return sprite != nullptr ? sprite->texture().get() : nullptr;
}

Vector4 Image::SpriteUv() const {
    if (showsMissingSprite()) {
        return {0.0f, 0.0f, 1.0f, 1.0f};
    }
    Engine::Sprite* sprite = _sprite.sprite.get();
    return sprite != nullptr ? sprite->uv() : Vector4(0.0f, 0.0f, 1.0f, 1.0f);
}

// Looks up the sprite pixel under the point as if the sprite were stretched over the whole rect;
// the fill amount plays no part. Without a threshold, sprite or texture the whole rect takes hits.
bool Image::IsRaycastLocationValid(const Vector2& localPoint) const {
    Engine::Sprite* sprite = _sprite.sprite.get();
    if (alphaHitTestMinimumThreshold <= 0.0f || sprite == nullptr || !sprite->texture()) {
        return true;
    }
    const Rect rect = rectTransform().rect();
    const Vector2 uv = UvAt(rect, sprite->uv(), localPoint);
    const Engine::Texture2D& texture = *sprite->texture();
    const int x = static_cast<int>(std::floor(uv.x * static_cast<float>(texture.width())));
    const int y = static_cast<int>(std::floor(uv.y * static_cast<float>(texture.height())));
    return texture.GetPixel(x, y).a >= alphaHitTestMinimumThreshold;
}

// Puts the fill fields in range before anything uses them: RadialSweep indexes arrays of four with
// the origin, so -1 or 4 would read outside them.
void Image::PopulateMesh(MeshBuilder& mesh, const Rect& rect) {
    // Authored files write the fields directly.
    _fillOrigin = std::clamp(_fillOrigin, 0, 3);
    _fillAmount = std::isfinite(_fillAmount) ? std::clamp(_fillAmount, 0.0f, 1.0f) : 0.0f;
    const Vector4 uv = SpriteUv();
    const Engine::Color& tint = color();
    // A full fill looks the same for every method, so it shares the plain quad and no wedges are
    // cut.
    if (_type == Type::Simple || _fillAmount >= 1.0f) {
        mesh.AddQuad(rect.min(), rect.max(), {uv.x, uv.y}, {uv.z, uv.w}, tint);
        return;
    }
    if (_fillAmount <= 0.0f) {
        return;
    }
    if (_fillMethod == FillMethod::Horizontal || _fillMethod == FillMethod::Vertical) {
        const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
        Vector2 min = rect.min();
        Vector2 max = rect.max();
        // With a width of 200 and an amount of 0.25, origin 0 keeps the left 50 units and any
        // other origin the right 50. The uvs are then taken at the cropped corners.
        const float length = (max[axis] - min[axis]) * _fillAmount;
        if (_fillOrigin == 0) {
            max[axis] = min[axis] + length;
        } else {
            min[axis] = max[axis] - length;
        }
        mesh.AddQuad(min, max, UvAt(rect, uv, min), UvAt(rect, uv, max), tint);
        return;
    }
    PopulateRadial(mesh, rect, uv);
}

// Splits the filled angle into wedges of at most about 30 degrees, clips each to the rect and adds
// what is left as triangles. Radial90 from the bottom left, clockwise at 0.5, starts at 90 and
// turns by -45, which makes two wedges of 22.5 degrees.
void Image::PopulateRadial(MeshBuilder& mesh, const Rect& rect, const Vector4& uv) const {
    const Sweep sweep = RadialSweep(_fillMethod, static_cast<std::size_t>(_fillOrigin), _fillClockwise, rect);
    const float turn = sweep.totalDegrees * _fillAmount * (_fillClockwise ? -1.0f : 1.0f);
    // Far enough that each thin wedge covers its part of the rect.
    const float reach = 4.0f * (rect.width + rect.height) + 1.0f;
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(turn) / 30.0f)));
    for (int i = 0; i < pieces; ++i) {
        const float a0 =
            (sweep.startDegrees + turn * static_cast<float>(i) / static_cast<float>(pieces)) * kPi / 180.0f;
        const float a1 =
            (sweep.startDegrees + turn * static_cast<float>(i + 1) / static_cast<float>(pieces)) * kPi /
            180.0f;
        std::vector<Vector2> wedge{sweep.centre, sweep.centre + reach * Vector2(std::cos(a0), std::sin(a0)),
                                   sweep.centre + reach * Vector2(std::cos(a1), std::sin(a1))};
        const std::vector<Vector2> inside = ClipPolygonToRect(wedge, rect);
        // Fewer than three points enclose no area, so this wedge adds nothing.
        if (inside.size() < 3) {
            continue;
        }
        // Earlier wedges have already added vertices, so this wedge's indices start from the
        // current count.
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const Vector2& point : inside) {
            mesh.AddVertex(point, UvAt(rect, uv, point), color());
        }
        // A triangle clipped to a rect stays convex, so a fan from its first point fills it: five
        // points give three triangles.
        for (std::size_t k = 1; k + 1 < inside.size(); ++k) {
            mesh.AddTriangle(first, first + static_cast<std::uint32_t>(k),
                             first + static_cast<std::uint32_t>(k + 1));
        }
    }
}

} // namespace UI
