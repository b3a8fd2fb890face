#pragma once

#include "platform/di/Interfaces.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/assets/ClassInfo.h"

namespace OrvelCore::Game::Controllers {

// Base of every controller: a plain object that the container of one context creates, injects,
// constructs (Construct), starts and, when the context ends, disposes (Dispose, when bound under the
// disposable contract, as every standard binding is).
class CoreController : public Di::IDisposable {
public:
    static void Describe(Engine::ClassInfo<CoreController, Engine::NoBase, Di::IDisposable>&) {}

    ~CoreController() override = default;

    // Called by the container once, right after it has set the injected members. Empty here.
    virtual void Construct() {}

    // Sets disposed. Overrides release their subscriptions and call this.
    void Dispose() override;

    // True once Dispose has run.
    bool disposed() const { return _disposed; }

private:
    bool _disposed = false;
};

} // namespace OrvelCore::Game::Controllers
