/*
 * Starts a window: its five signals are linked to the hub, then Init runs, then creation is
 * announced.
 */
#include "framework/ui/windows/UIWindow.h"

#include "foundation/declarations/OVSgnl.h"
#include "foundation/signals/SignalHub.h"

namespace OrvelCore::Game::UI {

namespace {

template <typename HubSignal>
void Forward(OrvelSignals::TheSignal<IUIWindow*>& signal, OrvelSignals::SignalHub* hub) {
    // Without a hub the signals stay local to the window.
    if (hub == nullptr) {
        return;
    }
    HubSignal& target = hub->Get<HubSignal>();
    signal.On([&target](IUIWindow* window) { target.Dispatch(window); });
}

} // namespace

void UIWindow::Construct() {
    namespace Signals = Misc::OVSgnl::IUIWindowSignals;
    Forward<Signals::Created>(_onCreate, hub);
    Forward<Signals::ShowStart>(_onShowStart, hub);
    Forward<Signals::ShowComplete>(_onShowComplete, hub);
    Forward<Signals::HideStart>(_onHideStart, hub);
    Forward<Signals::HideComplete>(_onHideComplete, hub);
    // Comes after the forwarding, so a signal dispatched during Init already reaches the hub.
    Init();
    _onCreate.Dispatch(this);
}

} // namespace OrvelCore::Game::UI
