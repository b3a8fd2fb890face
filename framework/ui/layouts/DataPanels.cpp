/*
 * Hands an icon and a label text on to the widgets of two small panels and registers those widget
 * references with the class info, each setter checking its reference first, so a panel with an
 * empty slot ignores the call.
 */
#include "framework/ui/layouts/DataPanels.h"

#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"

namespace OrvelCore::Game::UI {

void IconLabelDataPanel::Describe(Engine::ClassInfo<IconLabelDataPanel, Engine::Behaviour>& c) {
    c.Name("IconLabelDataPanel")
        .Field("_icon", &IconLabelDataPanel::_icon)
        .Field("_txtLabel", &IconLabelDataPanel::_txtLabel);
}

void LabelDataPanel::Describe(Engine::ClassInfo<LabelDataPanel, Engine::Behaviour>& c) {
    c.Name("LabelDataPanel").Field("_txtLabel", &LabelDataPanel::_txtLabel);
}

void IconLabelDataPanel::SetIcon(Engine::Sprite* sprite) {
    // Only a missing image is guarded against; a null sprite is still handed on.
    if (_icon != nullptr) {
        _icon->SetSprite(sprite);
    }
}

void IconLabelDataPanel::SetLabel(const std::string& text) {
    if (_txtLabel != nullptr) {
        _txtLabel->SetText(text);
    }
}

void LabelDataPanel::SetLabel(const std::string& text) {
    if (_txtLabel != nullptr) {
        _txtLabel->SetText(text);
    }
}

} // namespace OrvelCore::Game::UI
