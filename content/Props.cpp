/*
 * Builds the game's low-poly props as meshes, each from a few primitive shapes with sizes and
 * positions in metres. A function fills a MeshBuilder, colours the faces from the palette and
 * hands the finished mesh to the caller under a name. Small variations in size and shade come from
 * the Random passed in, which every draw advances, so adding or reordering draws or calls changes
 * the props made later from the same generator. Stump, Trunk and Canopy also overwrite vertex
 * alpha with sway weights, and their heights are chosen to overlap so that the tree holds
 * together.
 */
#include "content/Props.h"

#include "content/MeshBuilder.h"
#include "content/Palette.h"
#include "content/Random.h"

#include "platform/engine/math/Matrix.h"
#include "platform/engine/math/Quaternion.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace Content::Props {

using Engine::Color;
using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// A regular polygon of n corners in the x-z plane.
std::vector<Vector2> Ring(int corners, float radius, float turn = 0.0f) {
    // Corner 0 lies at angle turn and the rest follow in equal steps. The first corner is not
    // repeated at the end, so a caller closing the outline must wrap its index.
    std::vector<Vector2> points;
    for (int i = 0; i < corners; ++i) {
        const float angle =
            turn + 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(corners);
        points.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return points;
}

} // namespace

std::unique_ptr<Engine::Mesh> Tile(Random& random) {
    MeshBuilder builder;
    constexpr float plank = 0.5f;
    constexpr float gap = 0.03f;
    for (int i = 0; i < 4; ++i) {
        // The centres fall at -0.75, -0.25, 0.25 and 0.75. With planks 0.47 wide the outer edges
        // stop at 0.985, so two tiles set 2 units apart show the same 0.03 gap as two planks.
        const float x = -1.0f + plank * (static_cast<float>(i) + 0.5f);
        const float shade = 1.0f + random.Jitter(0.06f);
        // The drop can only lower a plank, so nothing rises above the walking level at y = 0.
        const float drop = random.Range(0.0f, 0.015f);
        builder.Box(Vector3(x, -0.06f - drop, 0.0f), Vector3(plank - gap, 0.12f, 2.0f - gap),
                    Palette::Shade(Palette::Plank, shade * 0.82f), Palette::Shade(Palette::Plank, shade));
    }
    // The beams' tops are at y = -0.12, just where an undropped plank ends. A dropped plank sinks
    // into them by up to 0.015, so no gap opens.
    for (const float z : {-0.6f, 0.6f}) {
        builder.Box(Vector3(0.0f, -0.17f, z), Vector3(1.9f, 0.1f, 0.22f), Palette::Shade(Palette::Bark, 0.9f),
                    Palette::Bark);
    }
    return builder.Build("Tile");
}

std::unique_ptr<Engine::Mesh> Log(Random& random) {
    MeshBuilder builder;
    constexpr int sides = 7;
    std::vector<std::vector<Vector3>> rings;
    for (int i = 0; i < 4; ++i) {
        const float x = -0.6f + 0.4f * static_cast<float>(i);
        std::vector<Vector3> ring;
        // The radius is drawn once for the whole ring, between 0.138 and 0.162, so each ring stays
        // regular and the log varies along its length. The shared turn of 0.3 keeps the corners of
        // all rings in line.
        for (const Vector2& point : Ring(sides, 0.15f + random.Jitter(0.012f), 0.3f)) {
            ring.emplace_back(x, point.x, point.y);
        }
        rings.push_back(std::move(ring));
    }
    builder.Loft(rings, {Palette::Bark, Palette::Shade(Palette::Bark, 1.08f), Palette::Bark});
    // The cut ends show the wood inside.
    for (const float x : {-0.6f, 0.6f}) {
        // The disc's radius of 0.11 is below the smallest ring's, which leaves a rim of bark, and
        // it stands 0.005 outside the end so that it does not share the ring's plane.
        std::vector<Vector3> end;
        for (const Vector2& point : Ring(sides, 0.11f, 0.3f)) {
            end.emplace_back(x + (x < 0.0f ? -0.005f : 0.005f), point.x, point.y);
        }
        // A fan about the centre; the modulo closes it, the last triangle joining corners 6 and 0.
        for (int j = 0; j < sides; ++j) {
            builder.Triangle(Vector3(x + (x < 0.0f ? -0.005f : 0.005f), 0.0f, 0.0f),
                             end[static_cast<std::size_t>(j)], end[static_cast<std::size_t>((j + 1) % sides)],
                             Vector3(0.0f), Palette::Heartwood);
        }
    }
    return builder.Build("Log");
}

std::unique_ptr<Engine::Mesh> Stump(Random& random) {
    MeshBuilder builder;
    // The top ends between 0.26 and 0.3, above the trunk's foot at 0.25, so trunk and stump
    // overlap for every draw.
    const float top = 0.28f + random.Jitter(0.02f);
    builder.Lathe({{0.26f, 0.0f}, {0.2f, 0.08f}, {0.17f, top}}, 7,
                  {Palette::Shade(Palette::Bark, 0.85f), Palette::Bark});
    // The cut face in the light wood.
    builder.Lathe({{0.15f, top}, {0.0f, top + 0.01f}}, 7, {Palette::Heartwood});
    // Palette colours have alpha 1, which would mean full sway; the stump must stand still.
    builder.WeightAlpha(0, [](const Vector3&) { return 0.0f; });
    return builder.Build("Stump");
}

std::unique_ptr<Engine::Mesh> Trunk(Random& random) {
    MeshBuilder builder;
    // One factor scales all three radii and leaves the heights alone, so the trunk still meets the
    // stump and the canopies. The sway weight set below runs from 0 at y = 0.25, matching the
    // stump, to 0.2 at y = 1.7.
    const float thick = 1.0f + random.Jitter(0.08f);
    builder.Lathe({{0.16f * thick, 0.25f}, {0.13f * thick, 1.0f}, {0.1f * thick, 1.7f}}, 6,
                  {Palette::Bark, Palette::Shade(Palette::Bark, 1.1f)});
    // The top of the trunk bends a little with the canopies.
    builder.WeightAlpha(0, [](const Vector3& p) { return std::max(0.0f, (p.y - 0.25f) / 1.45f) * 0.2f; });
    return builder.Build("Trunk");
}

std::unique_ptr<Engine::Mesh> Canopy(int index, Random& random) {
    MeshBuilder builder;
    // Three puffs of leaves up the trunk, the lowest widest.
    const Vector3 centres[3] = {{0.0f, 1.55f, 0.0f}, {0.18f, 2.05f, -0.1f}, {-0.1f, 2.45f, 0.08f}};
    const float radii[3] = {0.75f, 0.6f, 0.42f};
    // An index outside 0 to 2 gives the nearest canopy, and the mesh takes that canopy's name:
    // index 7 yields "Canopy3".
    const auto which = static_cast<std::size_t>(std::clamp(index, 0, 2));
    // Higher puffs are lighter: 0.92, 0.98 and 1.04 before the jitter.
    const float shade = 0.92f + 0.06f * static_cast<float>(which) + random.Jitter(0.03f);
    builder.Icosphere(centres[which], radii[which], 1, 0.14f, random, Palette::Shade(Palette::Leaves, shade));
    const float low = centres[which].y - radii[which];
    const float span = 2.0f * radii[which];
    // The weight grows from 0.4 at the sphere's bottom to 1 at its top. For the lowest canopy, low
    // is 0.8 and span 1.5, so its centre at 1.55 gets 0.7.
    builder.WeightAlpha(0, [low, span](const Vector3& p) { return 0.4f + 0.6f * (p.y - low) / span; });
    return builder.Build("Canopy" + std::to_string(which + 1));
}

// Takes a Random like the other props but draws nothing from it, so it does not shift the props
// made after it.
std::unique_ptr<Engine::Mesh> BuyPlatform(Random&) {
    MeshBuilder builder;
    // A flat plate with a raised rim, corners cut.
    const std::vector<Vector2> outer = {{-0.8f, -0.9f}, {0.8f, -0.9f}, {0.9f, -0.8f}, {0.9f, 0.8f},
                                        {0.8f, 0.9f},   {-0.8f, 0.9f}, {-0.9f, 0.8f}, {-0.9f, -0.8f}};
    builder.Extrude(outer, -0.04f, 0.02f, Palette::Shade(Palette::Sand, 0.8f), Palette::Sand);
    const float rim = 0.1f;
    // The bars stand on the plate's top at 0.02 and reach 0.06. Their outer sides meet the plate's
    // edge at 0.9, and their length of 1.6 ends where the cut corners begin.
    for (const auto& [centre, size] : {std::pair{Vector3(0.0f, 0.04f, 0.85f), Vector3(1.6f, 0.04f, rim)},
                                       std::pair{Vector3(0.0f, 0.04f, -0.85f), Vector3(1.6f, 0.04f, rim)},
                                       std::pair{Vector3(0.85f, 0.04f, 0.0f), Vector3(rim, 0.04f, 1.6f)},
                                       std::pair{Vector3(-0.85f, 0.04f, 0.0f), Vector3(rim, 0.04f, 1.6f)}}) {
        builder.Box(centre, size, Palette::Shade(Palette::Sand, 0.9f), Color::white());
    }
    return builder.Build("BuyPlatform");
}

std::unique_ptr<Engine::Mesh> Sea(Random& random) {
    MeshBuilder builder;
    constexpr float cell = kSeaSize / static_cast<float>(kSeaCells);
    constexpr float half = kSeaSize * 0.5f;
    // Added to a corner, this gives each triangle a point on its underside, so that the faces look
    // up.
    const Vector3 below(0.0f, -1.0f, 0.0f);
    for (int z = 0; z < kSeaCells; ++z) {
        for (int x = 0; x < kSeaCells; ++x) {
            const float x0 = -half + cell * static_cast<float>(x);
            const float z0 = -half + cell * static_cast<float>(z);
            const Vector3 a(x0, 0.0f, z0);
            const Vector3 b(x0 + cell, 0.0f, z0);
            const Vector3 c(x0 + cell, 0.0f, z0 + cell);
            const Vector3 d(x0, 0.0f, z0 + cell);
            // A faint shimmer from face to face over the water's colours (troughs to crests), which the
            // water's material gives.
            builder.Triangle(a, b, c, a + below, Palette::Shade(Color::white(), random.Range(0.94f, 1.0f)));
            builder.Triangle(a, c, d, a + below, Palette::Shade(Color::white(), random.Range(0.94f, 1.0f)));
        }
    }
    return builder.Build("Sea");
}

std::unique_ptr<Engine::Mesh> Cloud(Random& random) {
    MeshBuilder builder;
    const int puffs = 4;
    for (int i = 0; i < puffs; ++i) {
        const float x = -1.5f + static_cast<float>(i) + random.Jitter(0.2f);
        const float radius = (i == 1 || i == 2 ? 0.9f : 0.65f) + random.Jitter(0.1f);
        const Vector3 centre(x, random.Jitter(0.15f) + (i == 1 || i == 2 ? 0.25f : 0.0f),
                             random.Jitter(0.3f));
        builder.Icosphere(centre, radius, 1, 0.12f, random, Palette::Cloud);
    }
    // The undersides in the shade.
    MeshBuilder shaded;
    for (const MeshBuilder::Face& face : builder.faces()) {
        // One corner below -0.35 is enough to shade the whole face.
        const float low = std::min({face.corners[0].y, face.corners[1].y, face.corners[2].y});
        const Color color = low < -0.35f ? Palette::CloudShade : Palette::Cloud;
        // The fourth argument is a point behind the face, found from its own winding, so each face
        // keeps the side it had. The origin would not do, since the puffs are centred away from
        // it.
        shaded.Triangle(face.corners[0], face.corners[1], face.corners[2],
                        face.corners[0] -
                            glm::cross(face.corners[1] - face.corners[0], face.corners[2] - face.corners[0]),
                        color);
    }
    return shaded.Build("Cloud");
}

} // namespace Content::Props
