#include "framework/ui/UiFrameworkTypes.h"

#include "framework/ui/containers/BlockOverlay.h"
#include "framework/ui/containers/Containers.h"
#include "framework/ui/overlays/ProgressOverlayScreen.h"
#include "framework/ui/popups/PopUpViews.h"
#include "framework/ui/views/LevelTimer.h"
#include "framework/ui/views/SightGenerator.h"
#include "framework/ui/views/SmallViews.h"
#include "framework/ui/views/WorldSpaceToCanvasSpaceConverter.h"
#include "framework/ui/windows/MenuWindows.h"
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
    ComponentRegistry::Register<GameplayUIMenuWindow>("GameplayUIMenuWindow");
    ComponentRegistry::Register<LevelStartUIMenuWindow>("LevelStartUIMenuWindow");
    ComponentRegistry::Register<WorldSpaceToCanvasSpaceConverter>("WorldSpaceToCanvasSpaceConverter");
    ComponentRegistry::Register<ImagePopUpView>("ImagePopUpView");
    ComponentRegistry::Register<TextPopUpView>("TextPopUpView");
    ComponentRegistry::Register<NotEnoughCurrencyPopUpView>("NotEnoughCurrencyPopUpView");
    ComponentRegistry::Register<SmallBubbleMessagePopUpView>("SmallBubbleMessagePopUpView");
    ComponentRegistry::Register<TopMessagePopUpView>("TopMessagePopUpView");
    ComponentRegistry::Register<ZzzPopUpView>("ZzzPopUpView");
    ComponentRegistry::Register<LevelTimer>("LevelTimer");
    ComponentRegistry::Register<EnableFromLevel>("EnableFromLevel");
    ComponentRegistry::Register<CrossPromoView>("CrossPromoView");
    ComponentRegistry::Register<DeactivateHintViewOnState>("DeactivateHintViewOnState");
    ComponentRegistry::Register<DeactivateHintViewOnStateWithDrag>("DeactivateHintViewOnStateWithDrag");
    ComponentRegistry::Register<SightGenerator>("SightGenerator");
}

} // namespace OrvelCore::Game::UI
