#pragma once

#include "framework/levels_economy/levels/StoryLevelsCollection.h"

#include <string>
#include <vector>

namespace OrvelCore::Game::Levels {

// A story list grouped into seasons; a game that uses seasons supplies the concrete collection.
class StoryLevelsCollectionWithSeasons : public StoryLevelsCollection {
public:
    virtual std::vector<Configs::AssetReference> GetLevelRefsBySeason(const std::string& season) const = 0;
    virtual std::string GetSeasonForLevelIndex(int levelIndex) const = 0;
};

} // namespace OrvelCore::Game::Levels
