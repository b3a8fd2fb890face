/*
 * Forwards the game's analytics calls to the publisher SDK and derives level progression from the
 * scene's stage changes. Construct listens for SetStage on the hub, OnSetStage turns the staged
 * level into a number and an optional stage id, and ReportStage builds the progression id and
 * compares it with the last one it sent. Calls made before the SDK is ready are dropped, not kept
 * for later.
 */
#include "framework/levels_economy/mediator/QLSceneMediator.h"

#include "foundation/declarations/OVSgnl.h"
#include "framework/levels_economy/levels/Level.h"
#include "framework/levels_economy/levels/LevelManager.h"
#include "platform/log/Log.h"
#include "platform/sdk/Quillon.h"

namespace OrvelSDK::Modules::QuillonMediator::Mediators {

using QuillonSdk::Quillon;

namespace {
bool Ready() {
    return Quillon::Instance().IsInitialized();
}
} // namespace

void QLSceneMediator::Construct() {
    // With no previous id, the first report sends a start without a completion before it.
    _currStageId.clear();
    if (hub != nullptr) {
        hub->Get<OrvelCore::Game::Misc::OVSgnl::LevelSignals::SetStage>().On(
            {this, &QLSceneMediator::OnSetStage});
    }
}

void QLSceneMediator::Dispose() {
    if (hub != nullptr) {
        hub->Get<OrvelCore::Game::Misc::OVSgnl::LevelSignals::SetStage>().Off(
            {this, &QLSceneMediator::OnSetStage});
    }
    ControllerInternal::Dispose();
}

// A levelNum() of 0 is reported as level 1. A missing level or stage leaves the id unset, and the
// change is still reported.
void QLSceneMediator::OnSetStage(OrvelCore::Game::Levels::Level* staged) {
    std::optional<std::string> stageId;
    if (staged != nullptr && staged->currentStage() != nullptr) {
        stageId = staged->currentStage()->id();
    }
    ReportStage(OrvelCore::Game::Levels::LevelManager::instance().levelNum() + 1, stageId);
}

// With the level number included, level 3 and stage "a" give "3:a", and no stage gives "3:". Going
// from "3:a" to "3:b" sends a completion and then a start; reporting "3:a" again sends only
// another start.
void QLSceneMediator::ReportStage(int levelNumber, const std::optional<std::string>& stageId) {
    // Returning here leaves _currStageId as it was, so it holds only ids whose start was passed to
    // the SDK.
    if (!Ready()) {
        return;
    }
    const std::string id = options.includeLevelNumInProgressionId
                               ? Log::Format("{0}:{1}", levelNumber, stageId.value_or(""))
                               : stageId.value_or("");
    if (!_currStageId.empty() && _currStageId != id) {
        Quillon::DefaultAnalytics().LevelCompleted();
    }
    _currStageId = id;
    Quillon::DefaultAnalytics().LevelStarted(id);
}

// Does not touch _currStageId, so the next ReportStage still compares with the id it last sent
// itself.
void QLSceneMediator::LevelStarted(const std::string& id) {
    if (Ready()) {
        Quillon::DefaultAnalytics().LevelStarted(id);
    }
}

// The SDK call takes no id, so the argument is dropped; the same holds for LevelFailed and
// TutorialStepCompleted.
void QLSceneMediator::LevelCompleted(const std::string&) {
    if (Ready()) {
        Quillon::DefaultAnalytics().LevelCompleted();
    }
}

void QLSceneMediator::LevelFailed(const std::string&) {
    if (Ready()) {
        Quillon::DefaultAnalytics().LevelFailed();
    }
}

void QLSceneMediator::TutorialStepStarted(const std::string& tutorialStep) {
    if (Ready()) {
        Quillon::DefaultAnalytics().TutorialStepStarted(tutorialStep);
    }
}

void QLSceneMediator::TutorialStepCompleted(const std::string&) {
    if (Ready()) {
        Quillon::DefaultAnalytics().TutorialStepCompleted();
    }
}

void QLSceneMediator::RvSuggested(const std::string& placementName) {
    if (Ready()) {
        Quillon::DefaultAnalytics().SuggestedRewardedAd(placementName, QuillonSdk::PlacementType::Default);
    }
}

// An event without a value is sent with 0, just as if the caller had passed 0 to the other
// overload.
void QLSceneMediator::NewDesignEvent(const std::string& eventName) {
    if (Ready()) {
        Quillon::Instance().TrackDesignEvent(eventName, 0.0f);
    }
}

void QLSceneMediator::NewDesignEvent(const std::string& eventName, float eventValue) {
    if (Ready()) {
        Quillon::Instance().TrackDesignEvent(eventName, eventValue);
    }
}

// The flow type alone tells earning from spending; the amount is passed on with its sign unchanged
// in both methods.
void QLSceneMediator::TrackGameResourceEventEarn(const std::string& currency, float amount,
                                                 const std::string& resourceType,
                                                 const std::string& resourceId) {
    if (Ready()) {
        Quillon::Instance().TrackResourceEvent(QuillonSdk::FlowType::Source, currency, amount, resourceType,
                                               resourceId);
    }
}

void QLSceneMediator::TrackGameResourceEventSpend(const std::string& currency, float amount,
                                                  const std::string& resourceType,
                                                  const std::string& resourceId) {
    if (Ready()) {
        Quillon::Instance().TrackResourceEvent(QuillonSdk::FlowType::Sink, currency, amount, resourceType,
                                               resourceId);
    }
}

} // namespace OrvelSDK::Modules::QuillonMediator::Mediators
