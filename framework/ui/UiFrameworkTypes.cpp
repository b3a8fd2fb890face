#include "framework/ui/UiFrameworkTypes.h"

#include "framework/ui/containers/BlockOverlay.h"
#include "framework/ui/containers/Containers.h"
#include "framework/ui/overlays/ProgressOverlayScreen.h"
#include "framework/ui/windows/UIDialogWindow.h"
#include "platform/engine/assets/TypeRegistry.h"

namespace OrvelCore::Game::UI {

void RegisterUiFrameworkTypes() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<UIDialogWindow>("UIDialogWindow");
    ComponentRegistry::Register<SimpleProgressOverlayScreen>("SimpleProgressOverlayScreen");
    ComponentRegistry::Register<DiscTimerOverlayScreen>("DiscTimerOverlayScreen");
    ComponentRegistry::Register<DiscTextTimerOverlayScreen>("DiscTextTimerOverlayScreen");
    ComponentRegistry::Register<DiscLabelTimerOverlayScreen>("DiscLabelTimerOverlayScreen");
    ComponentRegistry::Register<InfiniteOverlayScreen>("InfiniteOverlayScreen");
    ComponentRegistry::Register<InterstitialOverlayScreen>("InterstitialOverlayScreen");
    ComponentRegistry::Register<WindowContainer>("WindowContainer");
    ComponentRegistry::Register<PopUpContainerUnderMenu>("PopUpContainerUnderMenu");
    ComponentRegistry::Register<PopUpContainerOverMenu>("PopUpContainerOverMenu");
    ComponentRegistry::Register<PopUpContainerOverWindow>("PopUpContainerOverWindow");
    ComponentRegistry::Register<FakeAdsWindowContainer>("FakeAdsWindowContainer");
    ComponentRegistry::Register<MenuBlockOverlay>("MenuBlockOverlay");
    ComponentRegistry::Register<WindowBlockOverlay>("WindowBlockOverlay");
}

} // namespace OrvelCore::Game::UI
