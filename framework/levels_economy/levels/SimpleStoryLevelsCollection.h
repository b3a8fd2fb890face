#pragma once

#include "framework/levels_economy/levels/StoryLevelsCollection.h"
#include "platform/engine/assets/ClassInfo.h"

#include <vector>

namespace OrvelCore::Game::Levels {

// One authored list that is both the story and the loopable list: every level loops.
class SimpleStoryLevelsCollection : public StoryLevelsCollection {
public:
    std::vector<Configs::AssetReference> _levelsRef;

    const std::vector<Configs::AssetReference>& levelsRef() const override { return _levelsRef; }
    const std::vector<Configs::AssetReference>& GetLoopableLevelsRef() const override { return _levelsRef; }

    // The authored field "_levelsRef".
    static void Describe(Engine::ClassInfo<SimpleStoryLevelsCollection, StoryLevelsCollection>& c);
};

} // namespace OrvelCore::Game::Levels
