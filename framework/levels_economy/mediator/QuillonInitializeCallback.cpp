/*
 * Raises onInitialize at the first of three moments: in Awake if the SDK is already initialised,
 * at its onInitialized event, or when the delayed call runs out. All three meet in OnInitialized,
 * where the initialized flag turns later arrivals away.
 */
#include "framework/levels_economy/mediator/QuillonInitializeCallback.h"

#include "platform/engine/core/World.h"
#include "platform/log/Log.h"
#include "platform/sdk/Quillon.h"
#include "platform/tween/Runner.h"
#include "platform/tween/Tweens.h"

namespace OrvelSDK::Modules::QuillonMediator {

using QuillonSdk::Quillon;

void QuillonInitializeCallback::Awake() {
    Log::Info("QuillonInitializeCallback: Created");
    if (Quillon::Instance().IsInitialized()) {
        OnInitialized();
        return;
    }
    _initializedSubscription = Quillon::Events().onInitialized.Subscribe([this] { OnInitialized(); });
    Tween::Runner::of(*this)
        .DelayedCall(
            forcedAfter, [this] { OnForced(); }, true)
        .SetId(this)
        .SetLink(*this);
}

void QuillonInitializeCallback::OnDisable() {
    _initializedSubscription.Dispose();
}

void QuillonInitializeCallback::OnDestroy() {
    _initializedSubscription.Dispose();
    Tween::Kill(this);
}

void QuillonInitializeCallback::OnForced() {
    _initializedSubscription.Dispose();
    OnInitialized();
}

void QuillonInitializeCallback::OnInitialized() {
    Tween::Kill(this);
    if (initialized) {
        return;
    }
    Log::Info("QuillonInitializeCallback: Initialize");
    // Set before the dispatch, so a listener that leads back here cannot raise the signal a second
    // time.
    initialized = true;
    onInitialize.Dispatch();
    if (destroyAfterInitialize) {
        Engine::Destroy(this);
    }
}

} // namespace OrvelSDK::Modules::QuillonMediator
