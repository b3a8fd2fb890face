#pragma once

#include "framework/kernel/config/AssetReference.h"
#include "framework/kernel/models/CoreModel.h"

namespace OrvelCore::Game::Models {

// Whether the current level is a bonus level, and the bonus level chosen to be played next. Bound
// once in the pre-project context; the bonus-levels controller writes it, the level-end windows read it.
class BonusLevelsModel : public CoreModel {
public:
    bool isCurrLevelBonus = false;
    // Empty: no bonus level is chosen.
    Configs::AssetReference levelRefToPlay;

    bool IsLevelGoingToBeBonus() const { return !levelRefToPlay.empty(); }
};

} // namespace OrvelCore::Game::Models
