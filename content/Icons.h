#pragma once

#include "content/IconPainter.h"

#include <string>
#include <vector>

namespace Content {

// The game's icons, each painted in a 128-pixel cell of one atlas with a dark outline.
namespace Icons {

constexpr int kCell = 128;

struct Placed {
    std::string name;
    // The cell's lower-left corner in the atlas, in pixels from its lower left.
    int x;
    int y;
};

// Wood, Carrot, Fish, Meat, Coin, Lock and Arrow, where they sit in the atlas.
const std::vector<Placed>& Atlas();
// The atlas, 4 x 2 cells.
IconPainter Paint();

} // namespace Icons

} // namespace Content
