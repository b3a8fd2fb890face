/*
 * Cuts convex polygons by axis-aligned rects, one half-plane at a time. ClipInside runs a polygon
 * through the four sides of a rect, each cut working on the result of the one before. ClipPolygon
 * applies a list of clips to a growing or shrinking set of pieces: a normal clip trims each piece,
 * an inverted one splits it into up to four around the hole. Pieces with fewer than three corners
 * are dropped on the way.
 */
#include "platform/ui/draw/Clipping.h"

namespace UI {

using Engine::Vector2;

namespace {

// Keeps the side of an axis line where sign * (coordinate - at) >= 0.
struct HalfPlane {
    int axis;
    float at;
    float sign;

    // Positive on the kept side: for a right side at 10 with sign -1, x = 7 gives 3 and x = 12
    // gives -2.
    float Distance(const Vector2& point) const { return sign * (point[axis] - at); }
};

Vector2 Position(const Vector2& point) {
    return point;
}
Vector2 Position(const ClipVertex& vertex) {
    return vertex.position;
}
Vector2 Between(const Vector2& a, const Vector2& b, float t) {
    return a + (b - a) * t;
}
// Position and Between are overloaded for bare points and full vertices, so one clipping template
// serves both.
ClipVertex Between(const ClipVertex& a, const ClipVertex& b, float t) {
    const Engine::Color& ca = a.color;
    const Engine::Color& cb = b.color;
    return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t,
            Engine::Color(ca.r + (cb.r - ca.r) * t, ca.g + (cb.g - ca.g) * t, ca.b + (cb.b - ca.b) * t,
                          ca.a + (cb.a - ca.a) * t)};
}

template <typename Vertex>
std::vector<Vertex> ClipToHalfPlane(const std::vector<Vertex>& polygon, const HalfPlane& plane) {
    std::vector<Vertex> result;
    const std::size_t count = polygon.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vertex& current = polygon[i];
        const Vertex& next = polygon[(i + 1) % count];
        const float dc = plane.Distance(Position(current));
        const float dn = plane.Distance(Position(next));
        if (dc >= 0.0f) {
            result.push_back(current);
        }
        // An edge whose ends lie on different sides adds its crossing point. The divisor cannot be
        // zero, as only one distance is negative: 3 and -1 give t = 3 / 4, three quarters of the
        // way to the next corner.
        if ((dc >= 0.0f) != (dn >= 0.0f)) {
            result.push_back(Between(current, next, dc / (dc - dn)));
        }
    }
    return result;
}

template <typename Vertex>
std::vector<Vertex> ClipInside(std::vector<Vertex> polygon, const Rect& rect) {
    const HalfPlane planes[] = {{0, rect.x, 1.0f},
                                {0, rect.x + rect.width, -1.0f},
                                {1, rect.y, 1.0f},
                                {1, rect.y + rect.height, -1.0f}};
    for (const HalfPlane& plane : planes) {
        if (polygon.size() < 3) {
            return {};
        }
        polygon = ClipToHalfPlane(polygon, plane);
    }
    return polygon.size() < 3 ? std::vector<Vertex>{} : polygon;
}

// Checking the corners is enough, because a rect is convex and so holds everything between them.
// Such a piece is moved on whole, without being rebuilt.
bool BoundsInside(const std::vector<ClipVertex>& polygon, const Rect& rect) {
    for (const ClipVertex& vertex : polygon) {
        if (!rect.Contains(vertex.position)) {
            return false;
        }
    }
    return true;
}

} // namespace

std::vector<Vector2> ClipPolygonToRect(const std::vector<Vector2>& polygon, const Rect& rect) {
    return ClipInside(polygon, rect);
}

std::vector<std::vector<ClipVertex>> ClipPolygon(std::vector<ClipVertex> polygon,
                                                 const std::vector<ClipRect>& clips) {
    std::vector<std::vector<ClipVertex>> pieces{std::move(polygon)};
    for (const ClipRect& clip : clips) {
        std::vector<std::vector<ClipVertex>> next;
        for (auto& piece : pieces) {
            if (!clip.inverted) {
                if (BoundsInside(piece, clip.rect)) {
                    next.push_back(std::move(piece));
                } else if (auto inside = ClipInside(piece, clip.rect); !inside.empty()) {
                    next.push_back(std::move(inside));
                }
                continue;
            }
            // Outside the rect: left of it, right of it, and below and above it between the two.
            const Rect& r = clip.rect;
            const float left = r.x;
            const float right = r.x + r.width;
            const float bottom = r.y;
            const float top = r.y + r.height;
            // The side regions take the full height and the other two only the width of the hole,
            // so the parts meet at edges without overlapping and a translucent graphic is not
            // blended twice. A hole from 2 to 4 on both axes in a square from 0 to 6 leaves strips
            // 0 to 2 and 4 to 6 in x, plus two blocks between them.
            const std::vector<std::vector<HalfPlane>> regions{
                {{0, left, -1.0f}},
                {{0, right, 1.0f}},
                {{0, left, 1.0f}, {0, right, -1.0f}, {1, bottom, -1.0f}},
                {{0, left, 1.0f}, {0, right, -1.0f}, {1, top, 1.0f}},
            };
            for (const auto& region : regions) {
                // Each region cuts its own copy, since the next one needs the whole piece again.
                std::vector<ClipVertex> part = piece;
                for (const HalfPlane& plane : region) {
                    if (part.size() < 3) {
                        break;
                    }
                    part = ClipToHalfPlane(part, plane);
                }
                if (part.size() >= 3) {
                    next.push_back(std::move(part));
                }
            }
        }
        // The next clip works on the survivors, so a piece must pass every clip; with no clips the
        // polygon comes back as it was.
        pieces = std::move(next);
    }
    return pieces;
}

} // namespace UI
