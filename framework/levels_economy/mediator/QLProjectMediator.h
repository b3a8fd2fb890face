#pragma once

#include "framework/kernel/controllers/CoreController.h"
#include "framework/levels_economy/ads/api/IAdsStarter.h"
#include "platform/engine/assets/ClassInfo.h"

#include <string_view>

namespace OrvelSDK::Modules::QuillonMediator::Mediators {

// The project's side of the publisher SDK: the runners log through it.
class QLProjectMediator : public OrvelCore::Game::Controllers::CoreController,
                          public OrvelCore::Game::API::IAdsStarter {
public:
    static void Describe(Engine::ClassInfo<QLProjectMediator, OrvelCore::Game::Controllers::CoreController,
                                           OrvelCore::Game::API::IAdsStarter>&) {}

    // The longest a show may go without its close before the runner closes it itself (real seconds).
    static constexpr float defaultShowTimeout = 120.0f;

    explicit QLProjectMediator(float showTimeout = defaultShowTimeout)
        : _showTimeout(showTimeout) {}

    // Logs "Start".
    void Start() override;
    // "[QLM] " followed by the message.
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    float showTimeout() const { return _showTimeout; }

private:
    float _showTimeout;
};

} // namespace OrvelSDK::Modules::QuillonMediator::Mediators
