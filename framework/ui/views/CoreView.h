#pragma once

#include "foundation/behaviours/InjCoreBehaviourWithValidate.h"
#include "foundation/signals/SignalHub.h"
#include "foundation/ui/IUIWindow.h"
#include "platform/di/Container.h"
#include "platform/engine/assets/ClassInfo.h"

namespace OrvelCore::Game::UI {

// Base of the injected views: scene objects and views that talk on the signal hub of the context
// that injects them.
class CoreView : public Core::InjCoreBehaviourWithValidate, public IView {
public:
    OrvelSignals::SignalHub* hub = nullptr;

    static void Describe(Engine::ClassInfo<CoreView, Core::InjCoreBehaviourWithValidate>& c) {
        c.Inject("hub", &CoreView::hub);
    }
};

} // namespace OrvelCore::Game::UI
