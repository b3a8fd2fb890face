#pragma once

#include "framework/kernel/controllers/ControllerInternal.h"
#include "framework/levels_economy/ads/api/Analytics/IDesignAnalytics.h"
#include "framework/levels_economy/ads/api/Analytics/IGameResourceAnalytics.h"
#include "framework/levels_economy/ads/api/Analytics/ILevelAnalytics.h"
#include "framework/levels_economy/ads/api/Analytics/IRvAnalytics.h"
#include "framework/levels_economy/ads/api/Analytics/ITutorialAnalytics.h"
#include "framework/levels_economy/mediator/QLSceneOptions.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/assets/ClassInfo.h"

#include <optional>
#include <string>

namespace OrvelSDK::Modules::QuillonMediator::Mediators {

// The scene's analytics through the publisher SDK; every call sends nothing while the SDK is not
// initialised.
class QLSceneMediator : public OrvelCore::Game::Controllers::ControllerInternal,
                        public OrvelCore::Game::API::Analytics::ILevelAnalytics,
                        public OrvelCore::Game::API::Analytics::ITutorialAnalytics,
                        public OrvelCore::Game::API::Analytics::IRvAnalytics,
                        public OrvelCore::Game::API::Analytics::IDesignAnalytics,
                        public OrvelCore::Game::API::Analytics::IGameResourceAnalytics {
public:
    static void Describe(Engine::ClassInfo<QLSceneMediator, OrvelCore::Game::Controllers::ControllerInternal,
                                           OrvelCore::Game::API::Analytics::ILevelAnalytics,
                                           OrvelCore::Game::API::Analytics::ITutorialAnalytics,
                                           OrvelCore::Game::API::Analytics::IRvAnalytics,
                                           OrvelCore::Game::API::Analytics::IDesignAnalytics,
                                           OrvelCore::Game::API::Analytics::IGameResourceAnalytics>& c) {
        c.Inject("options", &QLSceneMediator::options);
    }

    QLSceneOptions options;

    // Listens to the level's stage changes on the scene hub.
    void Construct() override;
    void Dispose() override;

    void LevelStarted(const std::string& id) override;
    void LevelCompleted(const std::string& id) override;
    void LevelFailed(const std::string& id) override;
    void TutorialStepStarted(const std::string& tutorialStep) override;
    void TutorialStepCompleted(const std::string& tutorialStep) override;
    void RvSuggested(const std::string& placementName) override;
    void NewDesignEvent(const std::string& eventName) override;
    void NewDesignEvent(const std::string& eventName, float eventValue) override;
    void TrackGameResourceEventEarn(const std::string& currency, float amount,
                                    const std::string& resourceType, const std::string& resourceId) override;
    void TrackGameResourceEventSpend(const std::string& currency, float amount,
                                     const std::string& resourceType, const std::string& resourceId) override;

    // A stage change of the level: the level number (from 1) and the new stage's id, when it has
    // one. Sends level progression: a completion of the previous id when it differs, then a start.
    void ReportStage(int levelNumber, const std::optional<std::string>& stageId);
    const std::string& currStageId() const { return _currStageId; }

private:
    void OnSetStage(OrvelCore::Game::Levels::Level* staged);

    std::string _currStageId;
};

} // namespace OrvelSDK::Modules::QuillonMediator::Mediators
