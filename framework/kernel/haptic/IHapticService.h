#pragma once

namespace OrvelCore::Game::API {

// Short vibration feedbacks of nine kinds, switched off as a whole by the user's haptic setting.
// Consumers inject it as optional: where it is not bound there is no vibration.
class IHapticService {
public:
    virtual ~IHapticService() = default;

    virtual bool enabled() const = 0;
    virtual void SetEnabled(bool value) = 0;
    // True from the first played feedback until the device reports a stopped pattern.
    virtual bool playing() const = 0;

    virtual void Selection() = 0;
    virtual void Success() = 0;
    virtual void Warning() = 0;
    virtual void Failure() = 0;
    virtual void LightImpact() = 0;
    virtual void MediumImpact() = 0;
    virtual void HeavyImpact() = 0;
    virtual void RigidImpact() = 0;
    virtual void SoftImpact() = 0;
};

} // namespace OrvelCore::Game::API
