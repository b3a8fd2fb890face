/*
 * Listens to the level's signals on the scene hub, stamps the level's times, and turns an outcome
 * into saved progress and a reload of the current scene. The timing and leaving handlers are added
 * for any level; a story level gets a second set that writes to the LevelManager's save
 * properties. The two sets share _leaves: OnLeave counts the departures, and the story handlers
 * read the count to tell the first from later ones. Dispose takes off just what Construct put on.
 */
#include "framework/levels_economy/levels/LevelController.h"

#include "foundation/declarations/OVSgnl.h"
#include "framework/levels_economy/levels/Level.h"
#include "framework/levels_economy/levels/LevelManager.h"
#include "framework/levels_economy/levels/SceneLoader.h"
#include "platform/log/Log.h"

#include <cstdint>
#include <limits>

namespace OrvelCore::Game::Levels {

namespace LevelSignals = Misc::OVSgnl::LevelSignals;

void LevelController::Construct() {
    using Self = LevelController;
    hub->Get<LevelSignals::Ready>().On({this, &Self::OnReady});
    hub->Get<LevelSignals::Play>().On({this, &Self::OnPlay});
    hub->Get<LevelSignals::Finish>().On({this, &Self::OnFinish});
    hub->Get<LevelSignals::Win>().On({this, &Self::OnWin});
    hub->Get<LevelSignals::Fail>().On({this, &Self::OnFail});
    // OnLeave is added ahead of the story handlers below, which expect the departure to be counted
    // already: on the first Next, OnStoryLeave must find _leaves at 1, not 0.
    hub->Get<LevelSignals::Next>().On({this, &Self::OnLeave});
    hub->Get<LevelSignals::Restart>().On({this, &Self::OnLeave});
    hub->Get<LevelSignals::Skip>().On({this, &Self::OnLeave});
    Level* current = level.get();
    // Kept in a field so that Dispose can mirror the subscriptions without asking the level, which
    // may have gone by then. With no level, the story handlers are not added.
    _story = current != nullptr && current->storyLevel();
    if (_story) {
        hub->Get<LevelSignals::Win>().On({this, &Self::OnStoryWin});
        hub->Get<LevelSignals::Fail>().On({this, &Self::OnStoryOutcome});
        hub->Get<LevelSignals::Next>().On({this, &Self::OnStoryLeave});
        hub->Get<LevelSignals::Restart>().On({this, &Self::OnStoryLeave});
        hub->Get<LevelSignals::Skip>().On({this, &Self::OnStorySkip});
    }
}

void LevelController::Dispose() {
    if (disposed()) {
        return;
    }
    using Self = LevelController;
    hub->Get<LevelSignals::Ready>().Off({this, &Self::OnReady});
    hub->Get<LevelSignals::Play>().Off({this, &Self::OnPlay});
    hub->Get<LevelSignals::Finish>().Off({this, &Self::OnFinish});
    hub->Get<LevelSignals::Win>().Off({this, &Self::OnWin});
    hub->Get<LevelSignals::Fail>().Off({this, &Self::OnFail});
    hub->Get<LevelSignals::Next>().Off({this, &Self::OnLeave});
    hub->Get<LevelSignals::Restart>().Off({this, &Self::OnLeave});
    hub->Get<LevelSignals::Skip>().Off({this, &Self::OnLeave});
    if (_story) {
        hub->Get<LevelSignals::Win>().Off({this, &Self::OnStoryWin});
        hub->Get<LevelSignals::Fail>().Off({this, &Self::OnStoryOutcome});
        hub->Get<LevelSignals::Next>().Off({this, &Self::OnStoryLeave});
        hub->Get<LevelSignals::Restart>().Off({this, &Self::OnStoryLeave});
        hub->Get<LevelSignals::Skip>().Off({this, &Self::OnStorySkip});
    }
    InSceneController::Dispose();
}

void LevelController::OnReady(Level*) {
    // Shown 1-based, so saved number 0 is logged as 1. It is widened first because adding 1 to the
    // largest int would overflow.
    const std::int64_t shown = static_cast<std::int64_t>(levelManager->levelNum()) + 1;
    Log::Info(Log::Format("[Level] Starting level: <b>{0}</b>", shown));
    time.RecordToInitialize();
}

void LevelController::OnPlay(Level*) {
    time.RecordToPlay();
}

void LevelController::OnFinish(Level*) {
    time.RecordToFinish();
}

void LevelController::OnWin(Level*) {
    time.RecordToEnd();
    time.Log();
}

void LevelController::OnFail(Level*) {
    time.RecordToEnd();
}

void LevelController::OnLeave(Level*) {
    ++_leaves;
    if (_leaves > 1) {
        Log::Warning("[Level] The level is already being left: ignored.");
        return;
    }
    sceneLoader->Load(sceneLoader->currSceneName);
}

void LevelController::OnStoryWin(Level* from) {
    // Level::Win sets won before it dispatches, so this stores true. The number moves on here, and
    // a Next that follows only stores the result again and reloads.
    levelManager->levelPrevPlayedIndexWin->SetValue(from->won());
    AdvanceLevelNumber();
}

void LevelController::OnStoryOutcome(Level* from) {
    levelManager->levelPrevPlayedIndexWin->SetValue(from->won());
}

void LevelController::OnStoryLeave(Level* from) {
    // A second departure finds _leaves at 2 and leaves the stored result alone.
    if (_leaves == 1) {
        levelManager->levelPrevPlayedIndexWin->SetValue(from->won());
    }
}

void LevelController::OnStorySkip(Level*) {
    if (_leaves == 1) {
        // A skip is stored as a win whatever won() says, and moves the story on by one.
        levelManager->levelPrevPlayedIndexWin->SetValue(true);
        AdvanceLevelNumber();
    }
}

void LevelController::AdvanceLevelNumber() {
    // Starts from levelNum(), which reads a negative save as 0, so a saved -3 becomes 1. At the
    // largest int the number stays where it is.
    const int number = levelManager->levelNum();
    levelManager->levelNumSaveProperty->SetValue(number == std::numeric_limits<int>::max() ? number
                                                                                           : number + 1);
}

} // namespace OrvelCore::Game::Levels
