/*
 * Interface for reporting the start and the completion of a tutorial step identified by a string.
 */
#pragma once

#include <string>

namespace OrvelCore::Game::API::Analytics {

class ITutorialAnalytics {
public:
    virtual ~ITutorialAnalytics() = default;

    virtual void TutorialStepStarted(const std::string& tutorialStep) = 0;
    virtual void TutorialStepCompleted(const std::string& tutorialStep) = 0;
};

} // namespace OrvelCore::Game::API::Analytics
