#pragma once

#include "framework/kernel/controllers/InitializeInOrderController.h"
#include "framework/kernel/models/StepModel.h"
#include "framework/levels_economy/levels/ILevelStage.h"
#include "framework/levels_economy/levels/LevelRecords.h"
#include "framework/ui/views/CoreView.h"
#include "platform/di/Interfaces.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

#include <memory>
#include <string>

namespace OrvelCore::Game::Levels {

// The root of a level: its state flags, and every step of its life announced on the scene hub with
// the level as argument. It becomes ready at start-up order 100000.
class Level : public UI::CoreView, public Di::IInitializable {
public:
    // Authored.
    bool _storyLevel = true;
    std::string _levelName;

    Controllers::InitializeInOrderController* initializeInOrderController = nullptr;

    // Registers OnReady at start-up order 100000 (at once when the start-up has begun).
    void Construct() override;
    // Listens to revives: a revive reopens a failed level.
    void Initialize() override;

    // Once: started, and Ready dispatched.
    void OnReady();
    // Dispatches Play, every time.
    void Play();
    // Once: finished and won, and Finish dispatched.
    void Finish();
    // Once per revive, the first of the two: completed and won (or failed), and Win (or Fail).
    void Win();
    void Fail();
    // Dispatch Next, Restart and Skip, every time.
    void Next();
    void Restart();
    void Skip();
    // A stage of another id becomes current ("Set level stage: " + id) and SetStage is dispatched;
    // the current stage's id again is the error "Same stage's id.".
    void SetStage(ILevelStage* newStage);

    bool storyLevel() const { return _storyLevel; }
    const std::string& levelName() const { return _levelName; }
    bool started() const { return _started; }
    bool finished() const { return _finished; }
    bool completed() const { return _completed; }
    bool won() const { return _won; }
    bool failed() const { return _failed; }
    ILevelStage* currentStage() const { return _currentStage; }
    Models::StepModel& stepModel();
    // Found among the level's children (inactive ones included), on the level object itself; each is
    // kept once found.
    LevelVisualBounds* visualBounds();
    LevelSeasonInfo* seasonInfo();
    LevelBossInfo* bossInfo();

    // The authored fields "_storyLevel" and "_levelName".
    static void Describe(Engine::ClassInfo<Level, UI::CoreView, Di::IInitializable>& c);

private:
    template <typename S>
    void DispatchOnHub();

    std::unique_ptr<Models::StepModel> _stepModel;
    Engine::Ref<LevelVisualBounds> _visualBoundsCached;
    Engine::Ref<LevelSeasonInfo> _seasonInfoCached;
    Engine::Ref<LevelBossInfo> _bossInfoCached;
    ILevelStage* _currentStage = nullptr;
    bool _started = false;
    bool _finished = false;
    bool _completed = false;
    bool _won = false;
    bool _failed = false;
};

} // namespace OrvelCore::Game::Levels
