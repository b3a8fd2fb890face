/*
 * Gives the season lookups throwing defaults rather than pure virtuals, so a collection without
 * seasons can still be instantiated.
 */
#include "framework/levels_economy/levels/StoryLevelsCollection.h"

#include <stdexcept>

namespace OrvelCore::Game::Levels {

int StoryLevelsCollection::GetSeasonIndex(int) const {
    throw std::logic_error("Override this method in inherit class.");
}

int StoryLevelsCollection::GetLevelIndexInSeason(int) const {
    throw std::logic_error("Override this method in inherit class.");
}

} // namespace OrvelCore::Game::Levels
