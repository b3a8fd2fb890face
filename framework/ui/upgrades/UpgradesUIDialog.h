#pragma once

#include <vector>

#include "foundation/signals/TheValueSignals.h"
#include "framework/kernel/config/TemplateRef.h"
#include "framework/kernel/config/UpgradesGroupDataConfig.h"
#include "framework/ui/windows/UIDialogWindow.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"

namespace OrvelCore::Game::Currencies {
class PlayerSoftCurrencyCollectModel;
}

namespace OrvelCore::Game::API {
class IAdsRVRunner;
namespace Analytics {
class IRvAnalytics;
}
} // namespace OrvelCore::Game::API

namespace OrvelCore::Game::Upgrades {
class UpgradesController;
}

namespace OrvelCore::Game::UI {

class UpgradePropertyView;

// Lists the upgrades of one group, a row each (hidden ones left out), bought with coins or a video.
// Every row is validated again on every change of the coins.
class UpgradesUIDialog : public UIDialogWindow {
public:
    static void Describe(Engine::ClassInfo<UpgradesUIDialog, UIDialogWindow>& c);

    Engine::Ref<Engine::Transform> _upgradesContainer;
    Configs::TemplateRef<UpgradePropertyView> _viewTemplate;
    Upgrades::UpgradesController* upgradesController = nullptr;
    Currencies::PlayerSoftCurrencyCollectModel* playerSoftCurrencyCollectModel = nullptr;
    API::IAdsRVRunner* adsRvRunner = nullptr;
    API::Analytics::IRvAnalytics* rvAnalytics = nullptr;

    const std::vector<Engine::Ref<UpgradePropertyView>>& propertyViews() const { return _propertyViews; }

    void CreateUpgradeViews(const Configs::DataConfigs::Groups::UpgradesGroupDataConfig& upgradesGroup);

protected:
    void OnDestroy() override;

private:
    std::vector<Engine::Ref<UpgradePropertyView>> _propertyViews;
    OrvelSignals::TheSignalUint::CallbackPtr _coinsSubscription;
};

} // namespace OrvelCore::Game::UI
