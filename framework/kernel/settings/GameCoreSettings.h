/*
 * Declares the older settings asset as a group of nested structs, one per feature, stored by value
 * and publicly readable. Code gets the asset from def() and reads the sections directly, with no
 * getters or presence tests as in GameCoreNewSettings. Defaults are written beside the members, so
 * a freshly constructed object is already usable and has its optional features switched off. Some
 * values are plain and others are wrapped in platform-decoupled configs, so check the member's
 * type before reading it.
 */
#pragma once

#include "framework/kernel/config/AssetRef.h"
#include "framework/kernel/config/ConfigForwardDeclarations.h"
#include "framework/kernel/config/OVTheme.h"
#include "framework/kernel/config/PlatformDecoupledConfigs.h"
#include "framework/kernel/config/TemplateRef.h"
#include "framework/kernel/config/TransitionOverlayDataConfig.h"
#include "framework/kernel/settings/InteractToPlay.h"
#include "framework/kernel/settings/Settings.h"
#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/assets/ClassInfo.h"

#include <string>
#include <vector>

namespace OrvelCore::Game::GameSettings {

// The framework's older central settings asset, made of plain sections.
class GameCoreSettings : public Settings<GameCoreSettings> {
public:
    struct TransitionOverlaySettings {
        // Instantiated by the project installer.
        Configs::TemplateRef<UI::TransitionOverlayManager> manager;
        Configs::TemplateRef<UI::TransitionOverlay> overlayTemplate;
        // An engine asset reference, while the two members above are template references; the
        // kinds are different types and cannot be swapped.
        Engine::AssetRef<Configs::DataConfigs::TransitionOverlayDataConfig> overlayConfig;

        static void Describe(Engine::ClassInfo<TransitionOverlaySettings>& c);
    };

    struct Controls {
        InteractToPlay interactToPlay = InteractToPlay::Down;
        // A plain bool, unlike the enable switches of the connection check, revive, bonus levels
        // and upgrades, which are platform-decoupled configs.
        bool enableJoystick = false;
        // Bind the joystick in the scene context rather than the character's.
        bool bindJoystickInSceneContext = false;
        bool enableSlideControl = false;

        bool IsEnableJoystick() const { return enableJoystick; }

        static void Describe(Engine::ClassInfo<Controls>& c);
    };

    struct InternetConnectionCheck {
        Configs::BoolPlatformDecoupledConfig enable{false};
        // A switch separate from enable, and nothing in this struct ties the two together.
        Configs::BoolPlatformDecoupledConfig blockGameWhenNoConnection{false};
        // Seconds: the check period and the request time-out.
        Configs::IntPlatformDecoupledConfig interval{10};

        static void Describe(Engine::ClassInfo<InternetConnectionCheck>& c);
    };

    struct Themes {
        bool useThemes = false;
        // Levels per theme.
        Configs::IntPlatformDecoupledConfig levelThemesStep{3};
        // Starts empty and is not checked against useThemes here, so code that picks a theme has
        // to allow for an empty list.
        std::vector<Engine::AssetRef<Configs::DataConfigs::OVTheme>> themes;

        static void Describe(Engine::ClassInfo<Themes>& c);
    };

    struct Revive {
        Configs::BoolPlatformDecoupledConfig enable{false};
        // Seconds.
        Configs::FloatPlatformDecoupledConfig countdownSec{5.0f};
        Configs::IntPlatformDecoupledConfig startFromLevel{2};

        static void Describe(Engine::ClassInfo<Revive>& c);
    };

    struct BonusLevels {
        Configs::BoolPlatformDecoupledConfig enable{false};
        // The level number from which bonus levels begin, and the levels between them.
        Configs::IntPlatformDecoupledConfig startFrom{10};
        Configs::IntPlatformDecoupledConfig interval{10};
        // Configs::AssetRef is a different template from the Engine::AssetRef used for
        // overlayConfig and themes. Keep the qualifier, since it decides which of the two is
        // meant.
        Configs::AssetRef<Levels::SimpleStoryLevelsCollection> collection;
        Configs::BoolPlatformDecoupledConfig playThroughRV{false};

        static void Describe(Engine::ClassInfo<BonusLevels>& c);
    };

    struct Upgrades {
        Configs::BoolPlatformDecoupledConfig enable{false};
        // Starts empty, and nothing here requires it to be filled when enable is on.
        std::string upgradesWindowId;

        static void Describe(Engine::ClassInfo<Upgrades>& c);
    };

    // The sections live inside the asset object, so a pointer or reference to one is good only
    // while the asset is alive. ResetDef() drops the reference the current world holds, so fetch
    // through def() again instead of keeping a section across it.
    TransitionOverlaySettings transitionOverlay;
    Controls controls;
    InternetConnectionCheck internetConnectionCheck;
    Themes themes;
    Revive revive;
    BonusLevels bonusLevels;
    Upgrades upgrades;

    static void Describe(Engine::ClassInfo<GameCoreSettings, Settings<GameCoreSettings>>& c);
};

} // namespace OrvelCore::Game::GameSettings
