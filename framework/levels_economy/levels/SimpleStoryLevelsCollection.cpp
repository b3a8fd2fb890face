/*
 * Describes the one authored list; both list getters return this same vector, so editing it
 * changes story and loop together.
 */
#include "framework/levels_economy/levels/SimpleStoryLevelsCollection.h"

namespace OrvelCore::Game::Levels {

void SimpleStoryLevelsCollection::Describe(
    Engine::ClassInfo<SimpleStoryLevelsCollection, StoryLevelsCollection>& c) {
    c.Name("SimpleStoryLevelsCollection");
    c.Field("_levelsRef", &SimpleStoryLevelsCollection::_levelsRef);
}

} // namespace OrvelCore::Game::Levels
