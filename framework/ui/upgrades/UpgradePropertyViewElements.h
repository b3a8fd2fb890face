/*
 * Building blocks for an upgrade's row, each a component that shows or does one thing, so that a
 * template can combine them as it likes. The row calls Init on its elements, then Validate to show
 * the current state; on a model change it calls Validate again, followed by OnUpgrade. Elements
 * keep no model of their own but ask the row each time. Authored fields are bound by the strings
 * in each Describe, so those strings must keep matching the authored data.
 */
#pragma once

#include <string>

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Material.h"
#include "platform/ui/text/Text.h"

namespace OrvelCore::Game::Models {
class UpgradePropertyModel;
}

namespace OrvelCore::Game::UI {

class UpgradePropertyView;

// One aspect of an upgrade's row: shown from, or acting on, the row's model.
class UpgradePropertyViewElement : public Engine::Behaviour {
public:
    // Registers nothing: Validate is pure, so this class is never created by itself, and the
    // derived classes give their own names and fields.
    static void Describe(Engine::ClassInfo<UpgradePropertyViewElement, Engine::Behaviour>&) {}

    UpgradePropertyView* view() const { return _view; }
    // Read through the row on each call; nullptr before Init or when the row has no model, so
    // callers check it.
    Models::UpgradePropertyModel* model() const;

    // The row is stored before InitInternal because overrides already use model() and the dialog
    // there. A derived class extends InitInternal, not this method.
    void Init(UpgradePropertyView* view) {
        _view = view;
        InitInternal();
    }
    // The place to save original looks and add listeners: the row finishes Init on all its
    // elements before it validates any of them.
    virtual void InitInternal() {}
    // Called again and again, so an override must give the same result when nothing has changed.
    // The row passes false at Init and true for changes; the elements here ignore the flag and
    // switch at once.
    virtual void Validate(bool animate) = 0;
    // Follows Validate on a model change. Coin changes do not lead here, so one-off effects belong
    // in it rather than in Validate.
    virtual void OnUpgrade() {}
    virtual void OnLevelUp() {}

private:
    // Not owned, and null until Init; the row finds its elements among its own children.
    UpgradePropertyView* _view = nullptr;
};

// The upgrade's caption from its config, with the suffix joined on directly: "Speed" and ":" give
// "Speed:".
class CaptionElementUpv : public UpgradePropertyViewElement {
public:
    static void Describe(Engine::ClassInfo<CaptionElementUpv, UpgradePropertyViewElement>& c) {
        c.Name("CaptionElementUpv")
            .Field("_text", &CaptionElementUpv::_text)
            .Field("_suffix", &CaptionElementUpv::_suffix);
    }
    Engine::Ref<::UI::Text> _text;
    std::string _suffix;
    void Validate(bool animate) override;
};

// The description exactly as the config holds it; without a model or a text component the old
// content stays.
class DescriptionElementUpv : public UpgradePropertyViewElement {
public:
    static void Describe(Engine::ClassInfo<DescriptionElementUpv, UpgradePropertyViewElement>& c) {
        c.Name("DescriptionElementUpv").Field("_text", &DescriptionElementUpv::_text);
    }
    Engine::Ref<::UI::Text> _text;
    void Validate(bool animate) override;
};

// The icon from the upgrade's config. It is set again at each Validate, though it depends on the
// config and not on the level.
class IconElementUpv : public UpgradePropertyViewElement {
public:
    static void Describe(Engine::ClassInfo<IconElementUpv, UpgradePropertyViewElement>& c) {
        c.Name("IconElementUpv").Field("_image", &IconElementUpv::_image);
    }
    Engine::Ref<::UI::Image> _image;
    void Validate(bool animate) override;
};

// The value in its shortest text that reads back the same (1.5, 2, 0.1).
class ValueElementUpv : public UpgradePropertyViewElement {
public:
    static void Describe(Engine::ClassInfo<ValueElementUpv, UpgradePropertyViewElement>& c) {
        c.Name("ValueElementUpv")
            .Field("_prefix", &ValueElementUpv::_prefix)
            .Field("_text", &ValueElementUpv::_text);
    }
    // Put straight before the number without a space, so any gap has to be part of the prefix: "x"
    // and 2 give "x2".
    std::string _prefix;
    Engine::Ref<::UI::Text> _text;
    void Validate(bool animate) override;
};

// The unit in a text of its own, apart from the number, so that the whole text object can be
// switched off for upgrades without a unit.
class ValueMeasuringUnitElementUpv : public UpgradePropertyViewElement {
public:
    static void Describe(Engine::ClassInfo<ValueMeasuringUnitElementUpv, UpgradePropertyViewElement>& c) {
        c.Name("ValueMeasuringUnitElementUpv")
            .Field("_prefix", &ValueMeasuringUnitElementUpv::_prefix)
            .Field("_text", &ValueMeasuringUnitElementUpv::_text);
    }
    std::string _prefix;
    Engine::Ref<::UI::Text> _text;
    void Validate(bool animate) override;
};

// The next level's change of the value; hidden when there is none.
class ValueChangeAmountElementUpv : public UpgradePropertyViewElement {
public:
    static void Describe(Engine::ClassInfo<ValueChangeAmountElementUpv, UpgradePropertyViewElement>& c) {
        c.Name("ValueChangeAmountElementUpv")
            .Field("_prefix", &ValueChangeAmountElementUpv::_prefix)
            .Field("_setPlusSignIfPositive", &ValueChangeAmountElementUpv::_setPlusSignIfPositive)
            .Field("_text", &ValueChangeAmountElementUpv::_text);
    }
    std::string _prefix;
    // Affects rises only: a delta of 3 reads "+3" when set and "3" when not.
    bool _setPlusSignIfPositive = false;
    Engine::Ref<::UI::Text> _text;
    void Validate(bool animate) override;
};

// A label by the sign of the next change: a rise reads the "negative" label and a fall the
// "positive" one (for values where less is better, such as times).
class ValueChangeLabelElementUpv : public UpgradePropertyViewElement {
public:
    static void Describe(Engine::ClassInfo<ValueChangeLabelElementUpv, UpgradePropertyViewElement>& c) {
        c.Name("ValueChangeLabelElementUpv")
            .Field("_labelNegative", &ValueChangeLabelElementUpv::_labelNegative)
            .Field("_labelPositive", &ValueChangeLabelElementUpv::_labelPositive)
            .Field("_labelNoChange", &ValueChangeLabelElementUpv::_labelNoChange)
            .Field("_text", &ValueChangeLabelElementUpv::_text);
    }
    std::string _labelNegative;
    std::string _labelPositive;
    // Used when the next change is exactly 0, where ValueChangeAmountElementUpv hides its text
    // instead.
    std::string _labelNoChange;
    Engine::Ref<::UI::Text> _text;
    void Validate(bool animate) override;
};

// The level as a number, or a fixed label at the maximum. The two flags are independent; hiding is
// decided first, and a hidden element leaves its text untouched.
class LevelElementUpv : public UpgradePropertyViewElement {
public:
    static void Describe(Engine::ClassInfo<LevelElementUpv, UpgradePropertyViewElement>& c) {
        c.Name("LevelElementUpv")
            .Field("_prefix", &LevelElementUpv::_prefix)
            .Field("_text", &LevelElementUpv::_text)
            .Field("_dontShowWhenOnlyOneLevel", &LevelElementUpv::_dontShowWhenOnlyOneLevel)
            .Field("_applyLabelWhenMax", &LevelElementUpv::_applyLabelWhenMax)
            .Field("_labelWhenMax", &LevelElementUpv::_labelWhenMax);
    }
    std::string _prefix;
    Engine::Ref<::UI::Text> _text;
    // When false, Validate never touches the object's active state, so it stays as authored.
    bool _dontShowWhenOnlyOneLevel = false;
    bool _applyLabelWhenMax = false;
    // Takes effect only with _applyLabelWhenMax; otherwise the maximum level is shown as a number.
    std::string _labelWhenMax = "MAX";
    void Validate(bool animate) override;
};

// Shared base of the elements that change their look with the lock. It shows nothing itself: its
// Validate is empty, and derived classes override it and ask locked().
class LockedElementUpv : public UpgradePropertyViewElement {
public:
    static void Describe(Engine::ClassInfo<LockedElementUpv, UpgradePropertyViewElement>& c) {
        c.Name("LockedElementUpv");
    }
    void Validate(bool) override {}

protected:
    bool locked() const;
};

// The locked material is named (the renderer looks materials up by name); the original is the
// image's own.
class LockedMaterialSwitchElementUpv : public LockedElementUpv {
public:
    static void Describe(Engine::ClassInfo<LockedMaterialSwitchElementUpv, LockedElementUpv>& c) {
        // The authored key "_lockedMat" is bound to the string _lockedMatName, not to the private
        // Material of the same name, which is filled from that string in InitInternal.
        c.Name("LockedMaterialSwitchElementUpv")
            .Field("_image", &LockedMaterialSwitchElementUpv::_image)
            .Field("_lockedMat", &LockedMaterialSwitchElementUpv::_lockedMatName);
    }
    Engine::Ref<::UI::Image> _image;
    std::string _lockedMatName;
    void InitInternal() override;
    void Validate(bool animate) override;

private:
    ::UI::Material _lockedMat;
    // Borrowed from the image, not owned. It may be nullptr, and unlocking then puts nullptr back.
    const ::UI::Material* _originalMat = nullptr;
};

// Swaps the text's colour while the upgrade is locked and restores the saved one afterwards, so
// the authored colour needs no second copy in the fields.
class LockedTextColorSwitchElementUpv : public LockedElementUpv {
public:
    static void Describe(Engine::ClassInfo<LockedTextColorSwitchElementUpv, LockedElementUpv>& c) {
        c.Name("LockedTextColorSwitchElementUpv")
            .Field("_text", &LockedTextColorSwitchElementUpv::_text)
            .Field("_lockedColor", &LockedTextColorSwitchElementUpv::_lockedColor);
    }
    Engine::Ref<::UI::Text> _text;
    // Half of each colour channel at full alpha: a mid grey unless authored otherwise.
    Engine::Color _lockedColor{0.5f, 0.5f, 0.5f, 1.0f};
    void InitInternal() override;
    void Validate(bool animate) override;

private:
    // White is only a placeholder; InitInternal replaces it with the text's own colour when there
    // is a text.
    Engine::Color _originalColor{1.0f, 1.0f, 1.0f, 1.0f};
};

// Draws attention to a change of the upgrade. Validate is empty because there is no state to show,
// only a one-off effect in OnUpgrade.
class PulseScaleOnUpgradeElementUpv : public UpgradePropertyViewElement {
public:
    static void Describe(Engine::ClassInfo<PulseScaleOnUpgradeElementUpv, UpgradePropertyViewElement>& c) {
        c.Name("PulseScaleOnUpgradeElementUpv")
            .Field("_fromScale", &PulseScaleOnUpgradeElementUpv::_fromScale)
            .Field("_toScale", &PulseScaleOnUpgradeElementUpv::_toScale)
            .Field("_duration", &PulseScaleOnUpgradeElementUpv::_duration);
    }
    float _fromScale = 1.0f;
    // Relative to the default _fromScale of 1, a pulse to 1.2 grows the element by a fifth.
    float _toScale = 1.2f;
    float _duration = 0.5f;
    void Validate(bool) override {}
    void OnUpgrade() override;
};

// Buys the next step with coins; interactable only when affordable, below the maximum and not
// locked, and the click checks all three again (a stale click spends nothing).
class BuyButtonElementUpv : public UpgradePropertyViewElement {
public:
    static void Describe(Engine::ClassInfo<BuyButtonElementUpv, UpgradePropertyViewElement>& c) {
        c.Name("BuyButtonElementUpv")
            .Field("_txtPrice", &BuyButtonElementUpv::_txtPrice)
            .Field("_button", &BuyButtonElementUpv::_button);
    }
    Engine::Ref<::UI::Text> _txtPrice;
    Engine::Ref<::UI::Button> _button;
    void InitInternal() override;
    void Validate(bool animate) override;
    // Does nothing unless CanBuy holds at that moment, whatever the button last showed.
    void Buy();

private:
    // Shared by Validate and Buy, so the button's state and the click follow the same rule; a new
    // condition belongs here.
    bool CanBuy() const;
};

// Buys the next step with a rewarded video.
class RvBuyButtonElementUpv : public UpgradePropertyViewElement {
public:
    static void Describe(Engine::ClassInfo<RvBuyButtonElementUpv, UpgradePropertyViewElement>& c) {
        c.Name("RvBuyButtonElementUpv").Field("_button", &RvBuyButtonElementUpv::_button);
    }
    Engine::Ref<::UI::Button> _button;
    void InitInternal() override;
    void Validate(bool animate) override;
    // Starts the video and returns; the upgrade itself comes later, when the video closes with the
    // reward earned. No coins are spent.
    void Buy();
};

} // namespace OrvelCore::Game::UI
