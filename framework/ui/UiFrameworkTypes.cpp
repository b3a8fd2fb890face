/*
 * Hands one list of component classes to the engine's type registry, so that authored data can
 * refer to them. The list carries the classes alone: a class such as CurrencyVisualPanel supplies
 * its registered name and its fields through its own Describe function. A new component of this
 * layer therefore needs its header included here and its class added to the call.
 */
#include "framework/ui/UiFrameworkTypes.h"

#include "framework/ui/containers/BlockOverlay.h"
#include "framework/ui/containers/Containers.h"
#include "framework/ui/currencies/CurrencyVisualPanel.h"
#include "framework/ui/currencies/GameCurrencyDisplays.h"
#include "framework/ui/currencies/GameCurrencyDonateButtonPopUpView.h"
#include "framework/ui/currencies/GameCurrencyFlyingPopUpViews.h"
#include "framework/ui/currencies/GameCurrencyPopUpFlyAnimation.h"
#include "framework/ui/currencies/SoftCurrencyLevelCompletePanel.h"
#include "framework/ui/joystick/FixedJoystickView.h"
#include "framework/ui/joystick/JoystickView.h"
#include "framework/ui/layouts/AdjustLayoutPreferredHeight.h"
#include "framework/ui/layouts/DataPanels.h"
#include "framework/ui/layouts/PivotStackLayout.h"
#include "framework/ui/layouts/PivotStackLayoutControl.h"
#include "framework/ui/offers/RVOfferMultiplierBar.h"
#include "framework/ui/offers/RVOfferWithMultiplierPanel.h"
#include "framework/ui/overlays/ProgressOverlayScreen.h"
#include "framework/ui/panels/DownloadingContentOverlapPanel.h"
#include "framework/ui/popups/PopUpViews.h"
#include "framework/ui/presenters/BunchPopUpsMoveAnimation.h"
#include "framework/ui/transition/CutoutMaskTO.h"
#include "framework/ui/transition/SimpleBlackoutTO.h"
#include "framework/ui/upgrades/UpgradePropertyView.h"
#include "framework/ui/upgrades/UpgradePropertyViewElements.h"
#include "framework/ui/upgrades/UpgradesUIDialog.h"
#include "framework/ui/views/LevelTimer.h"
#include "framework/ui/views/SightGenerator.h"
#include "framework/ui/views/SmallViews.h"
#include "framework/ui/views/WorldSpaceToCanvasSpaceConverter.h"
#include "framework/ui/windows/MenuWindows.h"
#include "framework/ui/windows/UIDialogWindow.h"
#include "platform/engine/assets/TypeRegistry.h"

namespace OrvelCore::Game::UI {

// Has to run before a scene or template that places one of these components is loaded. The levels'
// test set-up calls it after UI::RegisterUiTypes, together with the registrations of the other
// layers.
void RegisterUiFrameworkTypes() {
    using Engine::ComponentRegistry;
    // Shared bases stay off the list and their concrete classes go on it. UIContainer,
    // PopUpContainer and BlockOverlay set no name of their own, while WindowContainer,
    // PopUpContainerOverMenu and MenuBlockOverlay do and are listed. GameCurrencyDisplay could not
    // be created at all, since settings() and DispatchNotEnough() are pure virtual, so displays
    // such as SoftCurrencyDisplay are listed instead. When a class is split into a base and
    // variants, list the variants that scenes place.
    Engine::Register<
        UIDialogWindow, SimpleProgressOverlayScreen, DiscTimerOverlayScreen, DiscTextTimerOverlayScreen,
        DiscLabelTimerOverlayScreen, InfiniteOverlayScreen, InterstitialOverlayScreen, WindowContainer,
        PopUpContainerUnderMenu, PopUpContainerOverMenu, PopUpContainerOverWindow, FakeAdsWindowContainer,
        MenuBlockOverlay, WindowBlockOverlay, GameplayUIMenuWindow, LevelStartUIMenuWindow,
        WorldSpaceToCanvasSpaceConverter, ImagePopUpView, TextPopUpView, NotEnoughCurrencyPopUpView,
        SmallBubbleMessagePopUpView, TopMessagePopUpView, ZzzPopUpView, LevelTimer, EnableFromLevel,
        CrossPromoView, DeactivateHintViewOnState, DeactivateHintViewOnStateWithDrag, SightGenerator,
        JoystickView, FixedJoystickView, PivotStackLayout, PivotStackLayoutControl,
        AdjustLayoutPreferredHeight, IconLabelDataPanel, LabelDataPanel, CurrencyVisualPanel,
        RVOfferMultiplierBar, RVOfferPanel, RVOfferWithMultiplierPanel, GameCurrencyFlyingPopUpView,
        EnergyCurrencyFlyingPopUpView, SoftCurrencyFlyingPopUpView, HardCurrencyFlyingPopUpView,
        XPCurrencyFlyingPopUpView, TicketCurrencyFlyingPopUpView, GameCurrencyDonateButtonPopUpView,
        XPDonateButtonPopUpView, DefaultGameCurrencyPopUpFlyAnimation, BunchPopUpsAnimationArea,
        CircleBunchPopUpsMoveAnimation, SoftCurrencyLevelCompletePanel, EnergyCurrencyDisplay,
        SoftCurrencyDisplay, HardCurrencyDisplay, XPCurrencyDisplay, TicketCurrencyDisplay, UpgradesUIDialog,
        UpgradePropertyView, CaptionElementUpv, DescriptionElementUpv, IconElementUpv, ValueElementUpv,
        ValueMeasuringUnitElementUpv, ValueChangeAmountElementUpv, ValueChangeLabelElementUpv,
        LevelElementUpv, LockedElementUpv, LockedMaterialSwitchElementUpv, LockedTextColorSwitchElementUpv,
        PulseScaleOnUpgradeElementUpv, BuyButtonElementUpv, RvBuyButtonElementUpv, SimpleBlackoutTO,
        CutoutMaskTO, DownloadingContentOverlapPanel>();
}

} // namespace OrvelCore::Game::UI
