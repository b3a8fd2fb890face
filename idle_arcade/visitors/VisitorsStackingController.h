#pragma once

#include "foundation/signals/TheSignal.h"
#include "framework/kernel/controllers/ControllerInternal.h"
#include "idle_arcade/declarations/IAForwardDeclarations.h"
#include "platform/engine/assets/ClassInfo.h"

#include <vector>

namespace OrvelSDK::Modules::IdleArcade::Visitors {

// Carries visitors for one interacting character; the ways of carrying derive from it.
class VisitorsStackingController : public OrvelCore::Game::Controllers::ControllerInternal {
public:
    static void Describe(
        Engine::ClassInfo<VisitorsStackingController, OrvelCore::Game::Controllers::ControllerInternal>& c) {
        c.Inject("interactor", &VisitorsStackingController::interactor);
    }

    Characters::InteractorCharacterModel* interactor = nullptr;

    const std::vector<VisitorCharacterModel*>& visitors() const { return _visitors; }
    OrvelSignals::TheSignal<>& onChange() { return _onChange; }

    virtual bool CanStack(VisitorCharacterModel& /*visitor*/) { return true; }

    // Puts every carried visitor down: nothing when none is carried; else the way of carrying lets
    // them go and the list empties.
    void DropAll();

protected:
    virtual void StackInternal(VisitorCharacterModel& visitor) = 0;
    virtual void RemoveInternal(VisitorCharacterModel& visitor) = 0;
    virtual void DropAllInternal() = 0;

    std::vector<VisitorCharacterModel*> _visitors;
    OrvelSignals::TheSignal<> _onChange;
};

} // namespace OrvelSDK::Modules::IdleArcade::Visitors
