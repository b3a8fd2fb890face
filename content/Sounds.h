#pragma once

#include "content/Synth.h"

#include <string>
#include <vector>

namespace Content {

// The game's sounds and music, synthesised: short effects and two seamless music loops.
namespace Sounds {

constexpr int kRate = 44100;
// The loudest sample of every sound and loop: below full scale, with room for mixing.
constexpr float kPeak = 0.8f;

struct Named {
    std::string name;
    Sound sound;
};

// Pop, Spot, Stall, Purchase, Coins, Axe, Spear, Dive and Click.
std::vector<Named> Effects();

// The loading screen's music (8 s) and the game's (32 s), as scores.
Synth::Score LoadingScore();
Synth::Score GameScore();

} // namespace Sounds

} // namespace Content
