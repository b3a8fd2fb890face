/*
 * Passes one upgrade model's changes on to the elements of its row. Init stores the dialog and
 * model first, because the elements read them through the row while being set up, and only then
 * shows the state. Later model changes refresh the elements and let them react, until OnDestroy
 * ends the subscription.
 */
#include "framework/ui/upgrades/UpgradePropertyView.h"

#include "framework/kernel/models/UpgradePropertyModel.h"
#include "framework/ui/upgrades/UpgradePropertyViewElements.h"
#include "framework/ui/upgrades/UpgradesUIDialog.h"

namespace OrvelCore::Game::UI {

const std::vector<UpgradePropertyViewElement*>& UpgradePropertyView::items() {
    // A flag, not an empty vector, marks the search as done, so a row without elements is searched
    // only once too.
    if (!_itemsFound) {
        _itemsFound = true;
        _itemsCached = GetComponentsInChildren<UpgradePropertyViewElement>(true);
    }
    return _itemsCached;
}

void UpgradePropertyView::Init(UpgradesUIDialog* upgradesDialog, Models::UpgradePropertyModel* upgradeModel) {
    _dialog = upgradesDialog;
    _model = upgradeModel;
    if (_model != nullptr) {
        _subscription = _model->onChange().On([this](unsigned int) { OnModelChange(); });
    }
    for (UpgradePropertyViewElement* element : items()) {
        element->Init(this);
    }
    Validate(false);
}

void UpgradePropertyView::Validate(bool animate) {
    for (UpgradePropertyViewElement* element : items()) {
        element->Validate(animate);
    }
}

void UpgradePropertyView::OnModelChange() {
    // Refresh first, so that OnUpgrade acts on a row already showing the new state.
    Validate(true);
    for (UpgradePropertyViewElement* element : items()) {
        element->OnUpgrade();
    }
}

void UpgradePropertyView::OnDestroy() {
    if (_model != nullptr && _subscription != nullptr) {
        // The callback holds a plain this, so it has to be removed before the row goes away.
        _model->onChange().Off(_subscription);
        _subscription = nullptr;
    }
}

} // namespace OrvelCore::Game::UI
