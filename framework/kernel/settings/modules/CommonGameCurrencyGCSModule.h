#pragma once

#include "framework/kernel/config/AssetRef.h"
#include "framework/kernel/config/ConfigForwardDeclarations.h"
#include "framework/kernel/settings/GameCoreSettingsModule.h"
#include "framework/kernel/settings/modules/CanvasShaderChannels.h"
#include "platform/engine/assets/ClassInfo.h"

#include <string_view>
#include <vector>

namespace OrvelCore::Game::GameSettings {

// What all currencies share: how a counter is brought to the front and the named fly animations.
class CommonGameCurrencyGCSModule : public GameCoreSettingsModule {
public:
    using FlyAnimationRef = Configs::AssetRef<UI::GameCurrencyPopUpFlyAnimation>;

    int displayOnTopSortingOrder = 2000;
    CanvasShaderChannels displayOnTopShaderChannels = CanvasShaderChannels::None;
    std::vector<FlyAnimationRef> flyAnimations;

    std::string label() const override { return "CommonGameCurrency"; }
    std::string description() const override { return "Common game currency settings"; }

    // The first fly animation whose id() equals id (exact comparison), or nullptr. Animation is the fly
    // animation class, complete where this is called.
    template <typename Animation = UI::GameCurrencyPopUpFlyAnimation>
    Animation* GetFlyAnimationBy(std::string_view id) const {
        for (const FlyAnimationRef& entry : flyAnimations) {
            Animation* animation = dynamic_cast<Animation*>(entry.asset());
            if (animation != nullptr && animation->id() == id) {
                return animation;
            }
        }
        return nullptr;
    }

    static void Describe(Engine::ClassInfo<CommonGameCurrencyGCSModule, GameCoreSettingsModule>& c);
};

} // namespace OrvelCore::Game::GameSettings
