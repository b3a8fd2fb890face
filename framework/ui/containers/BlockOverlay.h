#pragma once

#include "foundation/tools/ActionPermissionAuditor.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"

namespace OrvelCore::Game::UI {

// A full-screen input blocker, active exactly while at least one activator holds it.
class BlockOverlay : public Engine::Behaviour {
public:
    using Activator = Misc::ActionPermissionAuditor::Blocker;

    // Adds the activator (an id counts once); single changes nothing.
    void Activate(const Activator& activatorId, bool single = false);
    // Removes the activator; one that is not held changes nothing.
    void Deactivate(const Activator& activatorId);
    int activatorCount() const { return _activateAuditor.count(); }

protected:
    BlockOverlay() = default;
    void Awake() override { Validate(); }

private:
    void Validate();

    Misc::ActionPermissionAuditor _activateAuditor;
};

// Blocks the menus (a cut-scene, a donation in flight).
class MenuBlockOverlay : public BlockOverlay {
public:
    static void Describe(Engine::ClassInfo<MenuBlockOverlay, BlockOverlay>& c) { c.Name("MenuBlockOverlay"); }
};
// Blocks the windows (a window template loading, tickets in flight).
class WindowBlockOverlay : public BlockOverlay {
public:
    static void Describe(Engine::ClassInfo<WindowBlockOverlay, BlockOverlay>& c) {
        c.Name("WindowBlockOverlay");
    }
};

} // namespace OrvelCore::Game::UI
