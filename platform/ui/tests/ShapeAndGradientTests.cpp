/*
 * Tests shapes and gradients first as plain calculations, then as components drawing on a canvas.
 * ShapeCoverage is checked point by point against hand-worked distances, and a procedural image
 * must then pass the same parameters to its draw command and use coverage to decide hits. Gradient
 * evaluation is likewise checked alone before an effect recolours the vertices of an image's mesh.
 * The drawn shape needs a frame before the draw list is read, while the gradient test asks the
 * image for its mesh directly.
 */
#include "platform/ui/draw/Shape.h"
#include "platform/ui/effects/UiGradient.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/ProceduralImage.h"
#include "platform/ui/tests/UiFixture.h"

#include <gtest/gtest.h>

namespace {

using Engine::Color;
using Engine::Vector2;
using UI::Shape;
using namespace UiTests;

TEST(UiShape, CoverageFillsStrokesAndFadesOverTheFalloff) {
    // The fields are kind, half size, corner radius, stroke width and falloff, so this card spans
    // (-50, -25) to (50, 25). Points are measured from the centre.
    const Shape card{Shape::Kind::RoundedRect, {50, 25}, 10, 0, 0};
    Shape softCard = card;
    softCard.falloff = 10;
    Shape capsule = card;
    capsule.radius = 100; // at most half the shorter side: the ends become half circles
    const Shape disc{Shape::Kind::Circle, {50, 50}, 20, 0, 0};
    Shape softDisc = disc;
    softDisc.falloff = 10;
    Shape ring = disc;
    // The stroke grows inwards from the radius, so the band runs from 15 to 20 and the middle is
    // empty.
    ring.stroke = 5;
    struct Case {
        const char* what;
        Shape shape;
        Vector2 point;
        float coverage;
    };
    // The card's upper-right rounding is centred on (40, 15). The point (49, 24) is 12.7 from
    // there, beyond the radius of 10, while (45, 20) is 7.1 away and inside. With a falloff of 10,
    // coverage drops linearly outside the edge: 5 past gives 0.5, and the corner at (50, 25) is
    // 14.14 - 10 = 4.14 past, giving about 0.59. The capsule's radius is held at 25, so (50, 20),
    // about 32 from the end's centre (25, 0), is outside.
    const Case cases[] = {
        {"card centre", card, {0, 0}, 1.0f},
        {"card just inside its edge", card, {49.5f, 0}, 1.0f},
        {"card on its edge", card, {50, 0}, 1.0f},
        {"card just outside, hard edge", card, {50.5f, 0}, 0.0f},
        {"card cut-away corner", card, {49, 24}, 0.0f},
        {"card inside the rounding", card, {45, 20}, 1.0f},
        {"soft card half-way through the falloff", softCard, {55, 0}, 0.5f},
        {"soft card past the falloff", softCard, {61, 0}, 0.0f},
        {"soft card corner, 4.14 past the rounding",
         softCard,
         {50, 25},
         1.0f - (std::sqrt(200.0f) - 10) / 10},
        {"capsule end on its axis", capsule, {50, 0}, 1.0f},
        {"capsule corner", capsule, {50, 20}, 0.0f},
        {"disc centre", disc, {0, 0}, 1.0f},
        {"disc on its radius", disc, {0, -20}, 1.0f},
        {"disc outside", disc, {21, 0}, 0.0f},
        {"soft disc half-way", softDisc, {25, 0}, 0.5f},
        {"ring hole", ring, {0, 0}, 0.0f},
        {"ring band", ring, {17, 0}, 1.0f},
        {"ring band at its inner edge", ring, {15, 0}, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(UI::ShapeCoverage(c.shape, c.point), c.coverage, 1e-4f) << c.what;
    }
}

TEST(UiGradient, KeysBlendBetweenNeighboursInAnyOrder) {
    UI::Gradient gradient;
    // A gradient without keys is white, which leaves a tinted colour unchanged.
    EXPECT_EQ(gradient.Evaluate(0.3f), Color::white());
    gradient.keys = {{Color::blue(), 0.75f}, {Color::red(), 0.25f}, {Color::green(), 0.5f}};
    // 0.375 is half-way between red at 0.25 and green at 0.5, hence half of each. Times before the
    // first key or after the last take that key's colour, even beyond 1.
    const std::pair<float, Color> cases[] = {
        {0.0f, Color::red()},   {0.25f, Color::red()}, {0.375f, Color(0.5f, 0.5f, 0)},
        {0.5f, Color::green()}, {1.0f, Color::blue()}, {7.0f, Color::blue()},
    };
    for (const auto& [t, expected] : cases) {
        const Color got = gradient.Evaluate(t);
        EXPECT_NEAR(got.r, expected.r, 1e-5f) << t;
        EXPECT_NEAR(got.g, expected.g, 1e-5f) << t;
        EXPECT_NEAR(got.b, expected.b, 1e-5f) << t;
    }
    // The times come back in ascending order although the keys were given out of order.
    EXPECT_EQ(gradient.InnerTimes(), (std::vector<float>{0.25f, 0.5f, 0.75f}));
}

class UiProcedural : public UiFixture {};

TEST_F(UiProcedural, ShapesDrawAsDistanceShapesWithTheirParametersAndTakeHitsWhereTheyCover) {
    UI::Canvas& canvas = MakeCanvas();
    auto& ringRect = MakeRect("Ring", *canvas.sceneObject(), {200, 100}, {100, 0});
    auto* ring = ringRect.sceneObject()->AddComponent<UI::ProceduralImage>();
    ring->SetShape(UI::Shape::Kind::Circle);
    ring->SetRadius(30);
    ring->SetStrokeWidth(6);
    ring->SetFalloff(2);
    // The earlier radius of 30 must survive, which the shape comparison below confirms.
    ring->SetRadius(NAN); // refused
    // A second graphic of another kind, to show that the shape gets a command of its own and does
    // not change its neighbour's mode.
    MakeRect("Plain", *canvas.sceneObject()).sceneObject()->AddComponent<UI::Image>();
    Frame();

    const UI::DrawList& list = ui().drawList();
    ASSERT_EQ(list.commands.size(), 2u);
    const UI::DrawCommand& shape = list.commands[0];
    EXPECT_EQ(shape.mode, UI::DrawMode::Shape);
    EXPECT_EQ(shape.texture, nullptr);
    EXPECT_EQ(shape.shape, (Shape{Shape::Kind::Circle, {100, 50}, 30, 6, 2}));
    EXPECT_EQ(list.commands[1].mode, UI::DrawMode::Textured);
    // One quad covering the circle and its falloff about the rect's centre (screen 500, 300), its uvs
    // the offsets from the centre.
    ASSERT_EQ(shape.indexCount, 6u);
    // The bounds start inside out, so the first vertex replaces both ends.
    Vector2 min(1e9f), max(-1e9f), uvMin(1e9f), uvMax(-1e9f);
    // The vertex and index arrays are shared by both commands, so only this command's index range
    // is walked.
    for (std::uint32_t i = shape.firstIndex; i < shape.firstIndex + shape.indexCount; ++i) {
        const UI::UiVertex& vertex = list.vertices[list.indices[i]];
        min = glm::min(min, Vector2(vertex.position));
        max = glm::max(max, Vector2(vertex.position));
        uvMin = glm::min(uvMin, vertex.uv);
        uvMax = glm::max(uvMax, vertex.uv);
    }
    // The quad reaches radius plus falloff, 30 + 2 = 32, from the centre: 500 - 32 = 468 and 300 -
    // 32 = 268. It is smaller than the 200 x 100 rect.
    EXPECT_EQ(min, Vector2(468, 268));
    EXPECT_EQ(max, Vector2(532, 332));
    EXPECT_EQ(uvMin, Vector2(-32));
    EXPECT_EQ(uvMax, Vector2(32));

    EXPECT_FLOAT_EQ(ring->CoverageAt({27, 0}), 1.0f);
    // One past the radius with a falloff of 2 is half covered. The solid band runs from 24 to 30.
    EXPECT_FLOAT_EQ(ring->CoverageAt({31, 0}), 0.5f);
    EXPECT_TRUE(ring->IsRaycastLocationValid({0, -28}));
    EXPECT_FALSE(ring->IsRaycastLocationValid({0, 0}));   // the hole
    EXPECT_FALSE(ring->IsRaycastLocationValid({90, 40})); // in the rect, outside the circle
}

TEST_F(UiProcedural, AGradientColoursVerticesAlongTheRectAndCutAtItsInnerKeys) {
    UI::Canvas& canvas = MakeCanvas();
    auto& rect = MakeRect("Bar", *canvas.sceneObject(), {100, 20});
    auto* bar = rect.sceneObject()->AddComponent<UI::Image>();
    // Half transparent, so the checks can tell that gradient colours multiply the image's own
    // colour and keep its alpha.
    bar->SetColor(Color(1, 1, 1, 0.5f));
    auto* effect = rect.sceneObject()->AddComponent<UI::UiGradient>();
    UI::Gradient gradient;
    gradient.keys = {{Color::red(), 0}, {Color::blue(), 1}};
    effect->SetGradient(gradient);

    auto colourAt = [&](float x) {
        for (const auto& vertex : bar->mesh().vertices) {
            // Exact comparison works because the vertices looked for lie on -50, 0 and 50, which
            // floats hold exactly.
            if (vertex.position.x == x) {
                return vertex.color;
            }
        }
        ADD_FAILURE() << "no vertex at x " << x;
        return Color::clear();
    };
    // Keys at 0 and 1 lie on the rect's edges, so nothing is cut and the plain quad keeps its four
    // vertices.
    EXPECT_EQ(bar->mesh().vertices.size(), 4u);
    EXPECT_EQ(colourAt(-50), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(colourAt(50), Color(0, 0, 1, 0.5f));

    // A middle key: the quad is cut there, so green shows instead of the ends' blend.
    gradient.keys.push_back({Color::green(), 0.5f});
    effect->SetGradient(gradient);
    EXPECT_EQ(colourAt(0), Color(0, 1, 0, 0.5f));
    // Two triangles each become 1 + 2 triangles, and 6 triangles take 18 indices.
    EXPECT_EQ(bar->mesh().indices.size(), 18u); // each triangle cut into a triangle and a quad
    // Vertical, the same keys run from bottom to top.
    effect->SetDirection(UI::UiGradient::Direction::Vertical);
    // The cut has moved to y = 0, so vertices below, on and above it carry the three key colours.
    for (const auto& vertex : bar->mesh().vertices) {
        const Color expected = vertex.position.y < 0    ? Color(1, 0, 0, 0.5f)
                               : vertex.position.y == 0 ? Color(0, 1, 0, 0.5f)
                                                        : Color(0, 0, 1, 0.5f);
        EXPECT_EQ(vertex.color, expected) << vertex.position.y;
    }
    // Switched off, the image has its own colour again.
    effect->SetEnabled(false);
    EXPECT_EQ(bar->mesh().vertices[0].color, Color(1, 1, 1, 0.5f));
}

} // namespace
