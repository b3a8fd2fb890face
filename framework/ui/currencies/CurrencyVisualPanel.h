/*
 * Gives a currency display access to its icon and label through two authored references, either of
 * which may be unset. GameCurrencyDisplay checks both: without a label the amount is kept but not
 * drawn, and without an icon flights use the display's own position.
 */
#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"

namespace OrvelCore::Game::UI {

// The icon and the amount label of a currency counter.
class CurrencyVisualPanel : public Engine::Behaviour {
public:
    static void Describe(Engine::ClassInfo<CurrencyVisualPanel, Engine::Behaviour>& c) {
        c.Name("CurrencyVisualPanel")
            .Field("_icon", &CurrencyVisualPanel::_icon)
            .Field("_txtAmount", &CurrencyVisualPanel::_txtAmount);
    }

    ::UI::Image* icon() const { return _icon.get(); }
    ::UI::Text* txtAmount() const { return _txtAmount.get(); }

    Engine::Ref<::UI::Image> _icon;
    Engine::Ref<::UI::Text> _txtAmount;
};

} // namespace OrvelCore::Game::UI
