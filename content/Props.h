#pragma once

#include "platform/engine/render/Mesh.h"

#include <memory>
#include <vector>

namespace Content {

class Random;

// The game's props, made in the engine's units (x right, y up, z forward; one unit a metre), low poly
// and flat-shaded in the palette's colours. Vertex alpha is the sway weight (0: still, 1: sways most).
namespace Props {

// A raft tile: 2 x 2 units, its top at y = 0: four planks on two cross beams.
std::unique_ptr<Engine::Mesh> Tile(Random& random);
// A floating log, 1.2 units along x about the origin.
std::unique_ptr<Engine::Mesh> Log(Random& random);
// A tree's parts about its foot at the origin: the stump, the trunk above it and three canopies.
std::unique_ptr<Engine::Mesh> Stump(Random& random);
std::unique_ptr<Engine::Mesh> Trunk(Random& random);
std::unique_ptr<Engine::Mesh> Canopy(int index, Random& random);
// The plate that marks where the next tile is bought: 1.8 x 1.8 units, its top just over y = 0.
std::unique_ptr<Engine::Mesh> BuyPlatform(Random& random);
// The sea: 64 x 64 cells over 120 x 120 units about the origin, at y = 0, nearly white: its material
// colours it.
std::unique_ptr<Engine::Mesh> Sea(Random& random);
// A cloud of puffs, about 4 units wide.
std::unique_ptr<Engine::Mesh> Cloud(Random& random);

constexpr int kSeaCells = 64;
constexpr float kSeaSize = 120.0f;

} // namespace Props

} // namespace Content
