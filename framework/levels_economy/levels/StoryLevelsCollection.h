#pragma once

#include "framework/kernel/config/AssetReference.h"
#include "framework/kernel/settings/SettingsAsset.h"

#include <vector>

namespace OrvelCore::Game::Levels {

// An authored list of level templates.
class LevelsCollection : public GameSettings::SettingsAsset {
public:
    virtual const std::vector<Configs::AssetReference>& levelsRef() const = 0;
};

// The story list of levels (levelsRef) and the list levels are drawn from once it is exhausted.
class StoryLevelsCollection : public LevelsCollection {
public:
    virtual const std::vector<Configs::AssetReference>& GetLoopableLevelsRef() const = 0;
    // Throw std::logic_error "Override this method in inherit class." unless a collection with
    // seasons overrides them.
    virtual int GetSeasonIndex(int levelIndex) const;
    virtual int GetLevelIndexInSeason(int levelIndex) const;
};

} // namespace OrvelCore::Game::Levels
