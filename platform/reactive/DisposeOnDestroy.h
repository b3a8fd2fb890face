#pragma once

#include "platform/engine/core/Component.h"
#include "platform/reactive/Subscription.h"

namespace Reactive {

// Added to a scene object by Subscription::AddTo: disposes the object's subscriptions when the
// engine destroys it.
class DisposeOnDestroy final : public Engine::Component {
public:
    Disposables& disposables() { return _disposables; }

protected:
    void OnDestroy() override { _disposables.Dispose(); }

private:
    Disposables _disposables;
};

} // namespace Reactive
