#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"

namespace OrvelCore::Game::Misc {

// A decaying scale pulse for counters: each play adds the current ratio to the scale and halves the
// ratio; every frame the scale shrinks back by 0.5 per unscaled second (never above 1.25) while the
// ratio recovers by 0.25 per second (between 0.05 and 0.5). At scale 1 the target is left alone.
class CooldownPulseAnimation : public Engine::Behaviour {
public:
    static void Describe(Engine::ClassInfo<CooldownPulseAnimation, Engine::Behaviour>& c) {
        c.Name("CooldownPulseAnimation")
            .Field("_useOwnTransformAsTarget", &CooldownPulseAnimation::_useOwnTransformAsTarget)
            .Field("_target", &CooldownPulseAnimation::_target)
            .Field("_scale", &CooldownPulseAnimation::_scale)
            .Field("_scaleRatio", &CooldownPulseAnimation::_scaleRatio);
    }

    void PlayAdvanced();
    void PlaySimple();
    bool IsUseOwnTransformAsTarget() const { return _useOwnTransformAsTarget; }
    Engine::Transform* target();
    float scale() const { return _scale; }
    float scaleRatio() const { return _scaleRatio; }

    bool _useOwnTransformAsTarget = true;
    Engine::Ref<Engine::Transform> _target;
    float _scale = 1.0f;
    float _scaleRatio = 0.5f;

protected:
    void Update() override;
};

} // namespace OrvelCore::Game::Misc
