/*
 * Defines the settings modules for banner, interstitial, rewarded and in-play ads, which
 * GameCoreNewSettings references one by one. All four derive from AdGCSModule, instantiated with a
 * different set of placement names, so their bases are distinct types. The banner and in-play
 * modules add no fields of their own, while the interstitial and rewarded ones add timing and
 * display values. The two enums come first, with their name tables at global scope, ahead of the
 * classes that use them.
 */
#pragma once

#include "framework/kernel/config/ConfigForwardDeclarations.h"
#include "framework/kernel/config/PlatformDecoupledConfigs.h"
#include "framework/kernel/config/TemplateRef.h"
#include "framework/kernel/settings/AdGCSModule.h"
#include "framework/kernel/settings/modules/AdPlacementNames.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/assets/FieldCodec.h"

#include <string>
#include <string_view>
#include <utility>

namespace OrvelCore::Game::GameSettings {

// When an interstitial may follow a level end.
enum class InterstitialLevelEndAppearance { Off = 0, AtLevelSwitch = 10, BeforeEndScreen = 20 };
// When the mid-level interstitial timeout starts counting.
enum class MidLevelStartPhase { AtLevelStart = 0, AtLevelPlay = 1 };
using InterstitialMidLevelStartPhase = MidLevelStartPhase;

} // namespace OrvelCore::Game::GameSettings

// Closing and reopening the game namespace around these tables is required, since an Engine
// template cannot be specialized from inside it.
template <>
struct Engine::EnumNames<OrvelCore::Game::GameSettings::InterstitialLevelEndAppearance> {
    using Appearance = OrvelCore::Game::GameSettings::InterstitialLevelEndAppearance;
    // The table is written by hand, so a new enumerator needs a row here too. The enum's numbers
    // are 0, 10 and 20, so a row's position is not its value.
    static constexpr std::pair<Appearance, std::string_view> values[] = {
        {Appearance::Off, "Off"},
        {Appearance::AtLevelSwitch, "AtLevelSwitch"},
        {Appearance::BeforeEndScreen, "BeforeEndScreen"},
    };
};

template <>
struct Engine::EnumNames<OrvelCore::Game::GameSettings::MidLevelStartPhase> {
    using StartPhase = OrvelCore::Game::GameSettings::MidLevelStartPhase;
    static constexpr std::pair<StartPhase, std::string_view> values[] = {
        {StartPhase::AtLevelStart, "AtLevelStart"},
        {StartPhase::AtLevelPlay, "AtLevelPlay"},
    };
};

// The four ad format modules.
namespace OrvelCore::Game::GameSettings {

class BannerAdGCSModule : public AdGCSModule<BannerAdPlacementNames> {
public:
    static void Describe(Engine::ClassInfo<BannerAdGCSModule, AdGCSModule<BannerAdPlacementNames>>& c) {
        // The class name and the label below are two separate strings, "BannerAdGCSModule" and
        // "BannerAdSettings"; changing one does not change the other.
        c.Name("BannerAdGCSModule");
    }
    std::string label() const override { return "BannerAdSettings"; }
};

// Interstitials.
class IsAdGCSModule : public AdGCSModule<IsAdPlacementNames> {
public:
    using LevelEndAppearance = InterstitialLevelEndAppearance;

    // Interstitials during a level.
    struct MidLevel {
        using StartPhase = MidLevelStartPhase;

        // Seconds; -1: off.
        Configs::IntPlatformDecoupledConfig timeout{-1};
        // Has no effect while timeout keeps its default of -1, which turns the mid-level
        // interstitial off.
        Configs::PlatformDecoupledConfig<StartPhase> startPhase{StartPhase::AtLevelStart};

        static void Describe(Engine::ClassInfo<MidLevel>& c);
    };

    // Off by default, so adding the module alone brings no interstitial at level end.
    Configs::PlatformDecoupledConfig<LevelEndAppearance> levelEndAppearance{LevelEndAppearance::Off};
    // Seconds between interstitials, and after a rewarded video.
    Configs::IntPlatformDecoupledConfig cooldown{120};
    // Kept apart from cooldown so that the wait after a rewarded video can be tuned alone; both
    // start at 120 seconds.
    Configs::IntPlatformDecoupledConfig cooldownAfterRv{120};
    MidLevel midLevel;
    // Seconds without a touch before an interstitial; zero or less: off.
    Configs::IntPlatformDecoupledConfig noTouchTimeout{-1};
    Configs::TemplateRef<UI::InterstitialOverlayScreen> breakOverlayScreen;
    // Seconds the overlay holds before the ad and stays after it.
    float breakOverlayScreenHoldDuration = 2.0f;
    // With the defaults the overlay adds 2 + 1 = 3 seconds around an ad. Both durations are plain
    // floats, unlike the platform-decoupled cooldowns above.
    float breakOverlayScreenRestoreDuration = 1.0f;

    std::string label() const override { return "IsAdSettings"; }

    static void Describe(Engine::ClassInfo<IsAdGCSModule, AdGCSModule<IsAdPlacementNames>>& c);
};

// Rewarded videos.
class RvAdGCSModule : public AdGCSModule<RvAdPlacementNames> {
public:
    // Seconds before the button that declines the offer is shown.
    Configs::FloatPlatformDecoupledConfig delayForNoThanksButtonAppear{3.0f};
    std::string iconTextCode;

    std::string label() const override { return "RvAdSettings"; }

    // The space is added without looking at the code, so an empty iconTextCode gives a single
    // space, not an empty string.
    std::string iconTextCodeWithSpace() const { return iconTextCode + " "; }

    static void Describe(Engine::ClassInfo<RvAdGCSModule, AdGCSModule<RvAdPlacementNames>>& c) {
        c.Name("RvAdGCSModule");
        // Both members that this class adds are listed here; a new one must be added to the chain
        // as well.
        c.Field("delayForNoThanksButtonAppear", &RvAdGCSModule::delayForNoThanksButtonAppear)
            .Field("iconTextCode", &RvAdGCSModule::iconTextCode);
    }
};

// Differs from the banner module only in its placement names, class name and label.
class InPlayAdGCSModule : public AdGCSModule<InPlayAdPlacementNames> {
public:
    static void Describe(Engine::ClassInfo<InPlayAdGCSModule, AdGCSModule<InPlayAdPlacementNames>>& c) {
        c.Name("InPlayAdGCSModule");
    }
    std::string label() const override { return "InPlayAdSettings"; }
};

} // namespace OrvelCore::Game::GameSettings
