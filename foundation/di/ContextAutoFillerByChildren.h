#pragma once

#include "platform/di/Context.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"

namespace OrvelCore::Game::Misc {

// When its object is created, appends to the installer list of the context on the same object every
// installer component found on the root (the authored container, or its own object) and its
// descendants, inactive ones included when so authored, in search order, after those already listed
// and without removing duplicates. It has effect only on a context that has not yet run.
class ContextAutoFillerByChildren : public Engine::Behaviour {
public:
    bool UseContainer() const { return _useContainer; }

    static void Describe(Engine::ClassInfo<ContextAutoFillerByChildren, Engine::Behaviour>& c);

protected:
    void Awake() override;

private:
    Di::Context* context();

    bool _useContainer = false;
    Engine::Ref<Engine::Transform> _container;
    bool _includeInactive = false;
    Di::Context* _contextCached = nullptr;
    bool _contextLookedUp = false;
};

} // namespace OrvelCore::Game::Misc
