#pragma once

#include "foundation/signals/TheSignal.h"
#include "framework/kernel/controllers/ControllerInternal.h"
#include "platform/engine/assets/ClassInfo.h"

#include <vector>

namespace OrvelSDK::Modules::IdleArcade::Visitors {

class VisitorCharacterModel;
class VisitorsStackingController;

// Every way an interacting character carries visitors, seen as one: their count, their changes and
// putting them all down. A character that carries none has an empty list.
class VisitorsStackingsCollection : public OrvelCore::Game::Controllers::ControllerInternal {
public:
    static void Describe(
        Engine::ClassInfo<VisitorsStackingsCollection, OrvelCore::Game::Controllers::ControllerInternal>& c) {
        c.Inject("stackingControllers", &VisitorsStackingsCollection::stackingControllers);
    }

    std::vector<VisitorsStackingController*> stackingControllers;

    // Re-raised for every change of any stacking controller.
    OrvelSignals::TheSignal<>& onChange() { return _onChange; }

    // Follows the controllers' changes until the context ends.
    void Construct() override;
    void Dispose() override;

    // The visitors of all controllers.
    int visitorsCount() const;
    void DropAll();
    // The last visitor of the first controller; null without controllers or visitors.
    VisitorCharacterModel* GetLast() const;

private:
    void OnControllerChange() { _onChange.Dispatch(); }

    OrvelSignals::TheSignal<> _onChange;
    std::vector<OrvelSignals::TheSignal<>::CallbackPtr> _subscriptions;
};

} // namespace OrvelSDK::Modules::IdleArcade::Visitors
