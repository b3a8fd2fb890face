/*
 * Turns calls on a level into signals on the scene hub and keeps the flags that say how far the
 * level got. The guarded steps set their flags before they dispatch, so a listener that asks the
 * level for won() or completed() already sees the new state. Win and Fail share _completed, so
 * whichever comes first shuts out the other until a revive clears it. The component getters search
 * on demand and keep what they find.
 */
#include "framework/levels_economy/levels/Level.h"

#include "foundation/declarations/OVSgnl.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/log/Log.h"

namespace OrvelCore::Game::Levels {

namespace LevelSignals = Misc::OVSgnl::LevelSignals;

void Level::Describe(Engine::ClassInfo<Level, UI::CoreView, Di::IInitializable>& c) {
    c.Name("Level");
    c.Field("_storyLevel", &Level::_storyLevel).Field("_levelName", &Level::_levelName);
    c.Inject("initializeInOrderController", &Level::initializeInOrderController);
}

void Level::Construct() {
    UI::CoreView::Construct();
    initializeInOrderController->Add(
        [self = Engine::Ref<Level>(this)] {
            if (Level* level = self.get()) {
                level->OnReady();
            }
        },
        100000, true);
}

void Level::Initialize() {
    // The handler holds a Ref instead of this, so a revive that arrives after the level has gone
    // does nothing. _finished and _won stay as they were, so a second Finish after a revive is
    // still ignored.
    hub->Get<Misc::OVSgnl::ReviveSignals::Apply>().On([self = Engine::Ref<Level>(this)] {
        if (Level* level = self.get()) {
            level->_completed = false;
            level->_failed = false;
        }
    });
}

template <typename S>
void Level::DispatchOnHub() {
    hub->Get<S>().Dispatch(this);
}

void Level::OnReady() {
    if (_started) {
        return;
    }
    _started = true;
    DispatchOnHub<LevelSignals::Ready>();
}

void Level::Play() {
    DispatchOnHub<LevelSignals::Play>();
}

void Level::Finish() {
    if (_finished) {
        return;
    }
    _finished = true;
    _won = true;
    DispatchOnHub<LevelSignals::Finish>();
}

void Level::Win() {
    if (_completed) {
        return;
    }
    _completed = true;
    _won = true;
    DispatchOnHub<LevelSignals::Win>();
}

void Level::Fail() {
    if (_completed) {
        return;
    }
    _completed = true;
    _failed = true;
    DispatchOnHub<LevelSignals::Fail>();
}

void Level::Next() {
    DispatchOnHub<LevelSignals::Next>();
}

void Level::Restart() {
    DispatchOnHub<LevelSignals::Restart>();
}

void Level::Skip() {
    DispatchOnHub<LevelSignals::Skip>();
}

void Level::SetStage(ILevelStage* newStage) {
    if (newStage == nullptr) {
        return;
    }
    // Stages are compared by id, not by address, so another object with the same id is refused
    // too. The pointer is kept without ownership, and the next call reads its id, so a stage must
    // live for as long as it is current.
    if (_currentStage != nullptr && _currentStage->id() == newStage->id()) {
        Log::Error("Same stage's id.");
        return;
    }
    Log::Info("Set level stage: " + newStage->id());
    _currentStage = newStage;
    DispatchOnHub<LevelSignals::SetStage>();
}

Models::StepModel& Level::stepModel() {
    if (_stepModel == nullptr) {
        _stepModel = std::make_unique<Models::StepModel>();
    }
    return *_stepModel;
}

LevelVisualBounds* Level::visualBounds() {
    // A Ref whose target has gone reads as null, so the search runs again then, and also on each
    // call while nothing is found.
    if (_visualBoundsCached.get() == nullptr) {
        _visualBoundsCached =
            Engine::Ref<LevelVisualBounds>(sceneObject()->GetComponentInChildren<LevelVisualBounds>(true));
    }
    return _visualBoundsCached.get();
}

LevelSeasonInfo* Level::seasonInfo() {
    if (_seasonInfoCached.get() == nullptr) {
        _seasonInfoCached = Engine::Ref<LevelSeasonInfo>(sceneObject()->GetComponent<LevelSeasonInfo>());
    }
    return _seasonInfoCached.get();
}

LevelBossInfo* Level::bossInfo() {
    if (_bossInfoCached.get() == nullptr) {
        _bossInfoCached = Engine::Ref<LevelBossInfo>(sceneObject()->GetComponent<LevelBossInfo>());
    }
    return _bossInfoCached.get();
}

} // namespace OrvelCore::Game::Levels
