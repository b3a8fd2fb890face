/*
 * Presents a list of stacking controllers as one: it adds up their counts, passes a drop to each,
 * and re-raises their change signals through its own. `Construct` subscribes to the controllers in
 * the list and `Dispose` undoes that, so the list has to be filled before `Construct` runs.
 */
#include "idle_arcade/visitors/VisitorsStackingsCollection.h"

#include "idle_arcade/visitors/VisitorsStackingController.h"

namespace OrvelSDK::Modules::IdleArcade::Visitors {

void VisitorsStackingsCollection::Construct() {
    ControllerInternal::Construct();
    for (VisitorsStackingController* controller : stackingControllers) {
        _subscriptions.push_back(
            controller->onChange().On({this, &VisitorsStackingsCollection::OnControllerChange}));
    }
}

void VisitorsStackingsCollection::Dispose() {
    // Subscription and controller are paired by index, so the list must keep its order between
    // `Construct` and `Dispose`.
    for (std::size_t index = 0; index < _subscriptions.size() && index < stackingControllers.size();
         ++index) {
        stackingControllers[index]->onChange().Off(_subscriptions[index]);
    }
    _subscriptions.clear();
    ControllerInternal::Dispose();
}

int VisitorsStackingsCollection::visitorsCount() const {
    int count = 0;
    for (const VisitorsStackingController* controller : stackingControllers) {
        count += static_cast<int>(controller->visitors().size());
    }
    return count;
}

void VisitorsStackingsCollection::DropAll() {
    for (VisitorsStackingController* controller : stackingControllers) {
        controller->DropAll();
    }
}

// Later controllers are not looked at: with 0 visitors in the first and 3 in the second, this
// gives null while `visitorsCount()` gives 3.
VisitorCharacterModel* VisitorsStackingsCollection::GetLast() const {
    if (stackingControllers.empty() || stackingControllers.front()->visitors().empty()) {
        return nullptr;
    }
    return stackingControllers.front()->visitors().back();
}

} // namespace OrvelSDK::Modules::IdleArcade::Visitors
