/*
 * Builds the dialog's rows from a group of upgrade configs and keeps them in step with the
 * player's coins. The controller supplies the model for a config, a template supplies the row, and
 * the row's Init joins the two. Coin changes are handled here once for all rows, while each row
 * follows its own model.
 */
#include "framework/ui/upgrades/UpgradesUIDialog.h"

#include "framework/kernel/models/UpgradePropertyModel.h"
#include "framework/levels_economy/ads/api/Analytics/IRvAnalytics.h"
#include "framework/levels_economy/ads/api/IAdsRVRunner.h"
#include "framework/levels_economy/currencies/PlayerCurrencyCollectModels.h"
#include "framework/levels_economy/upgrades/UpgradesController.h"
#include "framework/ui/upgrades/UpgradePropertyView.h"

namespace OrvelCore::Game::UI {

// Both ad services are optional; the video button checks them for nullptr, so the dialog also
// works without them.
void UpgradesUIDialog::Describe(Engine::ClassInfo<UpgradesUIDialog, UIDialogWindow>& c) {
    c.Name("UpgradesUIDialog")
        .Field("_upgradesContainer", &UpgradesUIDialog::_upgradesContainer)
        .Field("_viewTemplate", &UpgradesUIDialog::_viewTemplate)
        .Inject("upgradesController", &UpgradesUIDialog::upgradesController)
        .Inject("playerSoftCurrencyCollectModel", &UpgradesUIDialog::playerSoftCurrencyCollectModel)
        .InjectOptional("adsRvRunner", &UpgradesUIDialog::adsRvRunner)
        .InjectOptional("rvAnalytics", &UpgradesUIDialog::rvAnalytics);
}

void UpgradesUIDialog::CreateUpgradeViews(
    const Configs::DataConfigs::Groups::UpgradesGroupDataConfig& upgradesGroup) {
    _propertyViews.clear();
    if (upgradesController == nullptr) {
        return;
    }
    for (const auto& item : upgradesGroup.items) {
        const Configs::DataConfigs::UpgradePropertyDataConfig* config = item.get();
        if (config == nullptr) {
            continue;
        }
        Models::UpgradePropertyModel* model = upgradesController->GetModel(*config);
        // Only Hidden leaves an upgrade out. A Locked one still gets its row, whose elements show
        // the lock and refuse the purchase.
        if (model == nullptr || model->reveal == Models::UpgradePropertyModel::Reveal::Hidden) {
            continue;
        }
        // A config with its own view overrides the dialog's shared template.
        const Configs::TemplateRef<UpgradePropertyView>& source =
            config->IsOwnView() ? config->viewTemplate : _viewTemplate;
        UpgradePropertyView* row = source.Instantiate(_upgradesContainer.get());
        if (row == nullptr) {
            continue;
        }
        row->Init(this, model);
        _propertyViews.emplace_back(row);
    }
    // Subscribed once, however often the views are created: the callback reads _propertyViews when
    // it runs, so it covers later rows as well.
    if (playerSoftCurrencyCollectModel != nullptr && _coinsSubscription == nullptr) {
        _coinsSubscription = playerSoftCurrencyCollectModel->onChange().On([this](unsigned int) {
            for (const auto& row : _propertyViews) {
                // A row may have been destroyed while its reference stays in the list.
                if (row != nullptr) {
                    row->Validate(true);
                }
            }
        });
    }
}

void UpgradesUIDialog::OnDestroy() {
    // The callback captures this, so it is removed before the base class tears the dialog down.
    if (_coinsSubscription != nullptr && playerSoftCurrencyCollectModel != nullptr) {
        playerSoftCurrencyCollectModel->onChange().Off(_coinsSubscription);
        _coinsSubscription = nullptr;
    }
    UIDialogWindow::OnDestroy();
}

} // namespace OrvelCore::Game::UI
