#include "framework/levels_economy/levels/SimpleStoryLevelsCollection.h"

namespace OrvelCore::Game::Levels {

void SimpleStoryLevelsCollection::DescribeFields(Engine::FieldTable<SimpleStoryLevelsCollection>& table) {
    table.Field("_levelsRef", &SimpleStoryLevelsCollection::_levelsRef);
}

} // namespace OrvelCore::Game::Levels
