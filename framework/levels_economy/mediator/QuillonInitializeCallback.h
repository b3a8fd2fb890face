#pragma once

#include "framework/levels_economy/ads/api/ISdkInitializer.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/reactive/Subscription.h"

namespace OrvelSDK::Modules::QuillonMediator {

// Reports to the load scene when the publisher SDK is ready, or after 8 s of unscaled time at the
// latest, whether it is ready or not.
class QuillonInitializeCallback : public Engine::Behaviour, public OrvelCore::Game::API::ISdkInitializer {
public:
    static constexpr float forcedAfter = 8.0f;

    // Removes this component (the object stays) once initialised.
    bool destroyAfterInitialize = true;

    static void Describe(Engine::ClassInfo<QuillonInitializeCallback, Engine::Behaviour,
                                           OrvelCore::Game::API::ISdkInitializer>& c) {
        c.Name("QuillonInitializeCallback");
        c.Field("destroyAfterInitialize", &QuillonInitializeCallback::destroyAfterInitialize);
    }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnInitialized();
    void OnForced();

    Reactive::Subscription _initializedSubscription;
};

} // namespace OrvelSDK::Modules::QuillonMediator
