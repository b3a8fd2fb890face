/*
 * Paints eight icons into one atlas of 4 x 2 cells. Paint walks the list from Atlas, looks up the
 * function for each name and hands it the cell's corner; the functions draw in cell coordinates,
 * with y up, and pass that corner on as Fill's offset. WithOutline lays down the main shapes over
 * their dark rim, and plain Fill calls add details on top, so the order of calls within an icon
 * matters.
 */
#include "content/Icons.h"

#include "content/Palette.h"

#include <functional>
#include <map>

namespace Content::Icons {

using Engine::Color;
using Engine::Vector2;
using namespace Shapes;

namespace {

// Fill clips to the canvas and not to the cell, so a shape needs this much room, in pixels, inside
// its cell or its rim spills into the neighbour.
constexpr float kOutline = 5.0f;

// Paints the shapes in turn over one dark outline around them all.
void WithOutline(IconPainter& painter, Vector2 cell, const std::vector<std::pair<Shape, Color>>& layers) {
    // Needs at least one layer. Growing the union rather than each layer keeps dark lines from
    // appearing between layers of one call; parts that should be set apart by a line go in
    // separate calls.
    Shape all = layers.front().first;
    for (std::size_t i = 1; i < layers.size(); ++i) {
        all = all.Union(layers[i].first);
    }
    painter.Fill(all.Grown(kOutline), Palette::Outline, cell);
    for (const auto& [shape, color] : layers) {
        painter.Fill(shape, color, cell);
    }
}

void Wood(IconPainter& painter, Vector2 cell) {
    const Shape back = RoundedRect({64, 78}, {50, 16}, 15, -18);
    const Shape front = RoundedRect({64, 50}, {50, 16}, 15, 14);
    // Two calls, so that the front log's rim is painted across the back log.
    WithOutline(painter, cell, {{back, Palette::Shade(Palette::Plank, 0.85f)}});
    WithOutline(painter, cell, {{front, Palette::Plank}});
    // The cut end of the front log and its rings, and the bark's grain.
    const Vector2 end(64.0f + 44.0f * 0.97f, 50.0f + 44.0f * 0.24f);
    // The end sits 44 pixels along the front log's axis: 0.97 and 0.24 are the cosine and sine of
    // its 14 degrees, giving about (106.7, 60.6). A change to that angle or centre must be made
    // here too. With radius 14 and the rim it reaches x = 125.7, just inside the cell.
    WithOutline(painter, cell, {{Circle(end, 14), Palette::Heartwood}});
    painter.Fill(Circle(end, 8).Minus(Circle(end, 5)), Palette::Shade(Palette::Plank, 0.8f), cell);
    painter.Fill(Capsule({26, 46}, {70, 57}, 2.5f), Palette::Shade(Palette::Plank, 0.75f), cell);
    painter.Fill(Capsule({30, 80}, {78, 70}, 2.5f), Palette::Shade(Palette::Plank, 0.65f), cell);
}

void Carrot(IconPainter& painter, Vector2 cell) {
    const Color leaf = Palette::Leaves;
    WithOutline(painter, cell,
                {{Capsule({62, 90}, {42, 108}, 7), leaf},
                 {Capsule({64, 90}, {64, 112}, 7), Palette::Shade(leaf, 1.1f)},
                 {Capsule({66, 90}, {86, 106}, 7), leaf}});
    // Growing the triangle rounds its corners. The tip at y = 16 comes down to 10, and to 5 with
    // the outline.
    const Shape body = Polygon({{40, 92}, {88, 92}, {58, 16}}).Grown(6);
    WithOutline(painter, cell, {{body, Palette::Carrot}});
    for (const auto& [a, b] :
         {std::pair{Vector2(52, 72), Vector2(64, 70)}, std::pair{Vector2(62, 52), Vector2(72, 56)},
          std::pair{Vector2(54, 38), Vector2(62, 36)}}) {
        painter.Fill(Capsule(a, b, 2.2f), Palette::Shade(Palette::Carrot, 0.78f), cell);
    }
}

void Fish(IconPainter& painter, Vector2 cell) {
    const Color scales = Hex(0x5AA9E6);
    // The tail comes first so that the body covers its point, which reaches in to x = 88 while the
    // body ends at 102.
    WithOutline(painter, cell,
                {{Polygon({{88, 64}, {118, 92}, {118, 36}}), Palette::Shade(scales, 0.85f)},
                 {Ellipse({58, 64}, {44, 26}), scales}});
    painter.Fill(Ellipse({56, 54}, {32, 10}), Hex(0xCFE9F7), cell);
    painter.Fill(Circle({32, 70}, 7), Color::white(), cell);
    painter.Fill(Circle({31, 70}, 3.5f), Palette::Outline, cell);
}

void Meat(IconPainter& painter, Vector2 cell) {
    const Color bone = Hex(0xF4EBDD);
    WithOutline(painter, cell,
                {{Capsule({70, 54}, {98, 26}, 8), bone},
                 {Circle({104, 30}, 10), bone},
                 {Circle({94, 20}, 10), bone},
                 {Ellipse({52, 72}, {40, 34}), Hex(0xC8553D)}});
    painter.Fill(Ellipse({44, 82}, {20, 12}), Hex(0xE07A5F), cell);
}

void Coin(IconPainter& painter, Vector2 cell) {
    WithOutline(painter, cell, {{Circle({64, 64}, 52), Palette::Shade(Palette::Coin, 0.85f)}});
    // The bright face is smaller and 4 pixels higher than the dark disc, which leaves a rim 10
    // pixels deep below and 2 above.
    painter.Fill(Circle({64, 68}, 46), Palette::Coin, cell);
    painter.Fill(Circle({64, 68}, 34).Minus(Circle({64, 68}, 28)), Palette::Shade(Palette::Coin, 0.82f),
                 cell);
    painter.Fill(Capsule({64, 56}, {64, 80}, 6), Palette::Shade(Palette::Coin, 0.82f), cell);
    painter.Fill(Capsule({40, 90}, {50, 100}, 4), Color(1, 1, 1, 0.7f), cell);
}

void Lock(IconPainter& painter, Vector2 cell) {
    // The rectangle's top is at y = 78, the ring's centre, so the upper half of the ring is left.
    // The legs, 12 wide like the ring, carry it down behind the body, whose top is at 76.
    const Shape shackle =
        Circle({64, 78}, 30).Minus(Circle({64, 78}, 18)).Minus(RoundedRect({64, 50}, {40, 28}, 0));
    const Shape legs = RoundedRect({40, 70}, {6, 12}, 2).Union(RoundedRect({88, 70}, {6, 12}, 2));
    const Shape body = RoundedRect({64, 44}, {42, 32}, 9);
    WithOutline(painter, cell, {{shackle.Union(legs), Palette::Steel}, {body, Palette::Coin}});
    painter.Fill(Circle({64, 50}, 8), Palette::Outline, cell);
    painter.Fill(Polygon({{60, 48}, {68, 48}, {71, 28}, {57, 28}}), Palette::Outline, cell);
}

void Gem(IconPainter& painter, Vector2 cell) {
    // A cut stone seen from the side: the crown's table over the pavilion's point.
    const Shape stone = Polygon({{64, 14}, {114, 78}, {92, 104}, {36, 104}, {14, 78}});
    WithOutline(painter, cell, {{stone, Palette::Gem}});
    // The facets stay within the stone's outline, so they need no rim of their own.
    painter.Fill(Polygon({{64, 14}, {114, 78}, {64, 78}}), Palette::Shade(Palette::Gem, 0.8f), cell);
    painter.Fill(Polygon({{36, 104}, {92, 104}, {80, 78}, {48, 78}}), Palette::Shade(Palette::Gem, 1.25f),
                 cell);
}

void Arrow(IconPainter& painter, Vector2 cell) {
    const Shape arrow = Polygon({{64, 116}, {110, 68}, {82, 68}, {82, 14}, {46, 14}, {46, 68}, {18, 68}});
    WithOutline(painter, cell, {{arrow, Color::white()}});
    // The right half in the shade.
    painter.Fill(Polygon({{64, 116}, {110, 68}, {82, 68}, {82, 14}, {64, 14}}), Hex(0xD6E4EA), cell);
}

} // namespace

// Built once, on the first call. Since y runs up, the cells at y = kCell form the upper row.
const std::vector<Placed>& Atlas() {
    static const std::vector<Placed> atlas = {
        {"Wood", 0, kCell}, {"Carrot", kCell, kCell}, {"Fish", 2 * kCell, kCell}, {"Meat", 3 * kCell, kCell},
        {"Coin", 0, 0},     {"Lock", kCell, 0},       {"Arrow", 2 * kCell, 0},    {"Gem", 3 * kCell, 0}};
    return atlas;
}

IconPainter Paint() {
    static const std::map<std::string, std::function<void(IconPainter&, Vector2)>> painters = {
        {"Wood", Wood}, {"Carrot", Carrot}, {"Fish", Fish},   {"Meat", Meat},
        {"Coin", Coin}, {"Lock", Lock},     {"Arrow", Arrow}, {"Gem", Gem}};
    IconPainter painter(4 * kCell, 2 * kCell);
    for (const Placed& icon : Atlas()) {
        // A name in Atlas without an entry in painters makes at() throw, so a new icon must be
        // added to both lists.
        painters.at(icon.name)(painter, Vector2(static_cast<float>(icon.x), static_cast<float>(icon.y)));
    }
    return painter;
}

} // namespace Content::Icons
