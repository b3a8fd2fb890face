#pragma once

#include <string>

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace Engine {
class Sprite;
}

namespace UI {
class Image;
class Text;
} // namespace UI

namespace OrvelCore::Game::UI {

// An icon with a label (a price tag's price and its currency).
class IconLabelDataPanel : public Engine::Behaviour {
public:
    static void Describe(Engine::ClassInfo<IconLabelDataPanel, Engine::Behaviour>& c);

    ::UI::Image* icon() const { return _icon.get(); }
    ::UI::Text* txtLabel() const { return _txtLabel.get(); }

    void SetIcon(Engine::Sprite* sprite);
    void SetLabel(const std::string& text);

    Engine::Ref<::UI::Image> _icon;
    Engine::Ref<::UI::Text> _txtLabel;
};

// A label alone (the energy counter's refill timer).
class LabelDataPanel : public Engine::Behaviour {
public:
    static void Describe(Engine::ClassInfo<LabelDataPanel, Engine::Behaviour>& c);

    ::UI::Text* txtLabel() const { return _txtLabel.get(); }
    void SetLabel(const std::string& text);

    Engine::Ref<::UI::Text> _txtLabel;
};

} // namespace OrvelCore::Game::UI
