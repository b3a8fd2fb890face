#pragma once

#include "framework/kernel/haptic/IHapticService.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/haptics/Haptics.h"

namespace OrvelCoreModules::OrvelCore::Module::Haptic {

// The haptic service over the device haptics: each feedback plays its kind once with the facility's
// default options while enabled; the device's "pattern stopped" notification clears playing.
class HapticService : public ::OrvelCore::Game::API::IHapticService {
public:
    static void
    Describe(Engine::ClassInfo<HapticService, Engine::NoBase, ::OrvelCore::Game::API::IHapticService>&) {}

    HapticService() = default;
    // Withdraws the stopped-pattern listener, so the device never calls into a gone service.
    ~HapticService() override;
    HapticService(const HapticService&) = delete;
    HapticService& operator=(const HapticService&) = delete;

    // Called by the container: listens to the device's stopped-pattern notification.
    void Construct();

    bool enabled() const override { return _enabled; }
    void SetEnabled(bool value) override { _enabled = value; }
    bool playing() const override { return _playing; }

    void Selection() override;
    void Success() override;
    void Warning() override;
    void Failure() override;
    void LightImpact() override;
    void MediumImpact() override;
    void HeavyImpact() override;
    void RigidImpact() override;
    void SoftImpact() override;

private:
    void Play(Haptics::HapticKind kind);

    bool _enabled = true;
    bool _playing = false;
    int _stoppedListener = 0;
};

} // namespace OrvelCoreModules::OrvelCore::Module::Haptic
