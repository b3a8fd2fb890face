#pragma once

#include <vector>

#include "foundation/signals/TheValueSignals.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace OrvelCore::Game::Models {
class UpgradePropertyModel;
}

namespace OrvelCore::Game::UI {

class UpgradesUIDialog;
class UpgradePropertyViewElement;

// One upgrade's row of the upgrades dialog: a container of elements (found among its children,
// inactive ones included), each showing or acting on one aspect of the upgrade.
class UpgradePropertyView : public Engine::Behaviour {
public:
    static void Describe(Engine::ClassInfo<UpgradePropertyView, Engine::Behaviour>& c) {
        c.Name("UpgradePropertyView");
    }

    UpgradesUIDialog* dialog() const { return _dialog.get(); }
    Models::UpgradePropertyModel* model() const { return _model; }

    // Keeps both, follows the model's changes, hands every element the row, then validates.
    void Init(UpgradesUIDialog* upgradesDialog, Models::UpgradePropertyModel* upgradeModel);
    void Validate(bool animate);
    const std::vector<UpgradePropertyViewElement*>& items();

protected:
    void OnDestroy() override;

private:
    void OnModelChange();

    Engine::Ref<UpgradesUIDialog> _dialog;
    Models::UpgradePropertyModel* _model = nullptr;
    std::vector<UpgradePropertyViewElement*> _itemsCached;
    bool _itemsFound = false;
    OrvelSignals::TheSignalUint::CallbackPtr _subscription;
};

} // namespace OrvelCore::Game::UI
