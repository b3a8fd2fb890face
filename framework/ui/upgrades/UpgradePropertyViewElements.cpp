/*
 * Fills the parts of an upgrade's row from its model and turns clicks into purchases. Elements
 * reach the model and the dialog through their row; a missing piece ends in a skipped update or a
 * disabled button. Validate runs again on model and coin changes, so it works from the model's
 * current state, while originals are saved and clicks hooked up in InitInternal, before the first
 * Validate. Both buy buttons end in the model's TryUpgrade, one after spending coins, the other
 * after an earned video.
 */
#include "framework/ui/upgrades/UpgradePropertyViewElements.h"

#include <cmath>

#include "foundation/tools/Culture.h"
#include "foundation/tools/NumberText.h"
#include "foundation/tools/TextFormatter.h"
#include "foundation/tween_presets/PulseAnimations.h"
#include "framework/kernel/models/RVResultModel.h"
#include "framework/kernel/models/UpgradePropertyModel.h"
#include "framework/kernel/settings/GameCoreNewSettings.h"
#include "framework/kernel/settings/modules/AdFormatGCSModules.h"
#include "framework/levels_economy/ads/api/Analytics/IRvAnalytics.h"
#include "framework/levels_economy/ads/api/IAdsRVRunner.h"
#include "framework/levels_economy/currencies/PlayerCurrencyCollectModels.h"
#include "framework/ui/upgrades/UpgradePropertyView.h"
#include "framework/ui/upgrades/UpgradesUIDialog.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"

namespace OrvelCore::Game::UI {

namespace {

using Reveal = Models::UpgradePropertyModel::Reveal;

// A double's shortest text that reads back the same.
std::string DefaultText(double value) {
    // Values follow the current culture, unlike the price on the buy button, which is fixed to the
    // invariant one.
    return Tools::NumberText::General(value, Tools::Culture::Current());
}

void SetText(const Engine::Ref<::UI::Text>& text, const std::string& value) {
    if (text != nullptr) {
        text->SetText(value);
    }
}

UpgradesUIDialog* DialogOf(const UpgradePropertyViewElement& element) {
    return element.view() != nullptr ? element.view()->dialog() : nullptr;
}

} // namespace

Models::UpgradePropertyModel* UpgradePropertyViewElement::model() const {
    return _view != nullptr ? _view->model() : nullptr;
}

void CaptionElementUpv::Validate(bool) {
    if (Models::UpgradePropertyModel* upgrade = model()) {
        SetText(_text, upgrade->dataConfig().caption + _suffix);
    }
}

void DescriptionElementUpv::Validate(bool) {
    if (Models::UpgradePropertyModel* upgrade = model()) {
        SetText(_text, upgrade->dataConfig().description);
    }
}

void IconElementUpv::Validate(bool) {
    if (Models::UpgradePropertyModel* upgrade = model(); upgrade != nullptr && _image != nullptr) {
        _image->SetSprite(upgrade->dataConfig().icon.get());
    }
}

void ValueElementUpv::Validate(bool) {
    if (Models::UpgradePropertyModel* upgrade = model()) {
        SetText(_text, _prefix + DefaultText(upgrade->value()));
    }
}

void ValueMeasuringUnitElementUpv::Validate(bool) {
    Models::UpgradePropertyModel* upgrade = model();
    if (upgrade == nullptr || _text == nullptr) {
        return;
    }
    const std::optional<std::string> unit = upgrade->valueMeasuringUnit();
    // An absent unit and an empty one are treated alike. The object is switched on again below
    // when a later Validate finds a unit.
    if (!unit.has_value() || unit->empty()) {
        _text->sceneObject()->SetActive(false);
        return;
    }
    _text->sceneObject()->SetActive(true);
    _text->SetText(_prefix + *unit);
}

void ValueChangeAmountElementUpv::Validate(bool) {
    Models::UpgradePropertyModel* upgrade = model();
    if (upgrade == nullptr || _text == nullptr) {
        return;
    }
    const double delta = upgrade->nextValueDelta();
    // The plus sign goes between prefix and number: with the prefix "(" and the flag set, a delta
    // of 3 gives "(+3".
    _text->SetText(_prefix + (delta > 0.0 && _setPlusSignIfPositive ? "+" : "") + DefaultText(delta));
    _text->sceneObject()->SetActive(delta != 0.0);
}

void ValueChangeLabelElementUpv::Validate(bool) {
    Models::UpgradePropertyModel* upgrade = model();
    if (upgrade == nullptr) {
        return;
    }
    const double delta = upgrade->nextValueDelta();
    // Zero is tested first, so the sign test sees only real changes: 2 picks _labelNegative, -2
    // picks _labelPositive.
    SetText(_text, delta == 0.0 ? _labelNoChange : (delta > 0.0 ? _labelNegative : _labelPositive));
}

void LevelElementUpv::Validate(bool) {
    Models::UpgradePropertyModel* upgrade = model();
    if (upgrade == nullptr) {
        return;
    }
    if (_dontShowWhenOnlyOneLevel) {
        // A maxLevel() of 2 is the case counted as one level; with 3 the object is switched on.
        // This toggles the element's own object, not the text's.
        const bool onlyOne = upgrade->maxLevel() == 2;
        sceneObject()->SetActive(!onlyOne);
        if (onlyOne) {
            return;
        }
    }
    // With the prefix "Lv ", level 3 reads "Lv 3"; at the maximum the label replaces prefix and
    // number together, if the flag asks for it.
    if (_applyLabelWhenMax && upgrade->isMaxLevel()) {
        SetText(_text, _labelWhenMax);
    } else {
        SetText(_text, _prefix + std::to_string(upgrade->level()));
    }
}

bool LockedElementUpv::locked() const {
    const Models::UpgradePropertyModel* upgrade = model();
    // Without a model the answer is false, so the switches below keep the original look.
    return upgrade != nullptr && upgrade->reveal == Reveal::Locked;
}

void LockedMaterialSwitchElementUpv::InitInternal() {
    _lockedMat.name = _lockedMatName;
    // Has to be read before the first Validate, which may put the locked material in its place.
    _originalMat = _image != nullptr ? _image->material : nullptr;
}

void LockedMaterialSwitchElementUpv::Validate(bool) {
    if (_image != nullptr) {
        // The image receives a pointer into this element, so _lockedMat must stay alive for as
        // long as the image uses it.
        _image->material = locked() ? &_lockedMat : _originalMat;
    }
}

void LockedTextColorSwitchElementUpv::InitInternal() {
    if (_text != nullptr) {
        // Taken at Init, since after a locked Validate the text would already report the locked
        // colour.
        _originalColor = _text->color();
    }
}

void LockedTextColorSwitchElementUpv::Validate(bool) {
    if (_text != nullptr) {
        _text->SetColor(locked() ? _lockedColor : _originalColor);
    }
}

void PulseScaleOnUpgradeElementUpv::OnUpgrade() {
    // Scales the element's own transform, on a model change but not at Init or on a coin change,
    // which only call Validate.
    Tools::PulseAnimations::PulseScaleDefault(*transform(), _fromScale, _toScale, _duration).SetUpdate(true);
}

void BuyButtonElementUpv::InitInternal() {
    if (_button != nullptr) {
        // Each Init adds a listener, so Init must run once per element; with two, one click would
        // call Buy twice.
        _button->onClick.AddListener([this] { Buy(); });
    }
}

bool BuyButtonElementUpv::CanBuy() const {
    Models::UpgradePropertyModel* upgrade = model();
    UpgradesUIDialog* dialog = DialogOf(*this);
    if (upgrade == nullptr || dialog == nullptr || dialog->playerSoftCurrencyCollectModel == nullptr) {
        return false;
    }
    // A price equal to the coins is enough: 10 against 10 passes, 10.5 against 10 does not.
    return upgrade->price() <= dialog->playerSoftCurrencyCollectModel->earned() && !upgrade->isMaxLevel() &&
           upgrade->reveal != Reveal::Locked;
}

void BuyButtonElementUpv::Validate(bool) {
    Models::UpgradePropertyModel* upgrade = model();
    if (upgrade == nullptr) {
        return;
    }
    SetText(_txtPrice, upgrade->isMaxLevel() ? std::string("-")
                                             : Tools::TextFormatter::ToIdleFormat(
                                                   upgrade->price(), 2, 1, Tools::Culture::Invariant()));
    if (_button != nullptr) {
        // A missing dialog makes CanBuy false, so the price is still shown but the button is
        // disabled.
        _button->SetInteractable(CanBuy());
    }
}

void BuyButtonElementUpv::Buy() {
    if (!CanBuy()) {
        return;
    }
    Models::UpgradePropertyModel* upgrade = model();
    // CanBuy has already established that model, dialog and currency exist. Only the whole part is
    // spent: a price of 12.7 needs at least 12.7 coins but takes 12. The price is read before
    // TryUpgrade, which may move the model on to another price.
    DialogOf(*this)->playerSoftCurrencyCollectModel->Use(std::trunc(upgrade->price()), "Upgarde",
                                                         upgrade->id(), true);
    upgrade->TryUpgrade();
}

void RvBuyButtonElementUpv::InitInternal() {
    if (_button != nullptr) {
        _button->onClick.AddListener([this] { Buy(); });
    }
    UpgradesUIDialog* dialog = DialogOf(*this);
    // The offer is reported at Init, not at each Validate, so refreshes do not count as new
    // offers. An id of "speed" is sent as "Upgrade speed".
    if (dialog != nullptr && dialog->rvAnalytics != nullptr && model() != nullptr) {
        dialog->rvAnalytics->RvSuggested("Upgrade " + model()->id());
    }
}

void RvBuyButtonElementUpv::Validate(bool) {
    Models::UpgradePropertyModel* upgrade = model();
    UpgradesUIDialog* dialog = DialogOf(*this);
    if (upgrade == nullptr || _button == nullptr) {
        return;
    }
    // Availability is sampled here, so the button follows it at the next model or coin change. The
    // price plays no part.
    _button->SetInteractable(dialog != nullptr && dialog->adsRvRunner != nullptr &&
                             dialog->adsRvRunner->IsAvailable() && !upgrade->isMaxLevel() &&
                             upgrade->reveal != Reveal::Locked);
}

void RvBuyButtonElementUpv::Buy() {
    UpgradesUIDialog* dialog = DialogOf(*this);
    if (dialog == nullptr || dialog->adsRvRunner == nullptr || model() == nullptr) {
        return;
    }
    const GameSettings::GameCoreNewSettings* central = GameSettings::GameCoreNewSettings::def();
    const GameSettings::RvAdGCSModule* rv = central != nullptr ? central->rvAd() : nullptr;
    Models::RVResultModel* result =
        dialog->adsRvRunner->TryRun(rv != nullptr ? rv->placementNames.upgrades : "");
    // No result means there is no closing to wait for, so nothing is granted.
    if (result == nullptr) {
        return;
    }
    // The callback can run long after this method returns, so it holds a Ref and tests it in case
    // the row is gone by then.
    const Engine::Ref<RvBuyButtonElementUpv> self(this);
    result->onClose.Once([self, result] {
        // isEarn is read at closing, not at the start; a video closed without earning leaves the
        // level as it is.
        if (self != nullptr && result->isEarn && self->model() != nullptr) {
            self->model()->TryUpgrade();
        }
    });
}

} // namespace OrvelCore::Game::UI
