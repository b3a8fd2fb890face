#pragma once

#include "framework/kernel/config/AssetRef.h"
#include "framework/kernel/config/ComponentTypeRef.h"
#include "framework/kernel/config/ConfigForwardDeclarations.h"
#include "framework/kernel/config/DataConfig.h"
#include "platform/engine/assets/ClassInfo.h"

#include <optional>
#include <string>

namespace OrvelCore::Game::Configs::DataConfigs {

// A world-anchored donate button of a currency: the pop-up view it spawns and how currency flies into it.
class DonateButtonDataConfig : public DataConfig {
public:
    std::string id = "Default";
    ComponentTypeRef popUpTypeRef;
    bool enablePopUpId = false;
    AssetRef<UI::GameCurrencyPopUpFlyAnimation> flyAnimation;
    int maxFlyAmount = 10;

    // The pop-up id when enablePopUpId is set, else nothing (the pop-up is spawned without an id).
    std::optional<std::string> popUpId() const;
    bool IsEnableDonateButtonPopUpId() const { return enablePopUpId; }

    static void Describe(Engine::ClassInfo<DonateButtonDataConfig, DataConfig>& c);

private:
    std::string _popUpId;
};

} // namespace OrvelCore::Game::Configs::DataConfigs
