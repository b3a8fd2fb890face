#pragma once

#include "framework/ui/popups/PopUpView.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"

#include <string>
#include <vector>

namespace Engine {
class Sprite;
} // namespace Engine

namespace UI {
class Graphic;
class Image;
class Text;
} // namespace UI

namespace OrvelCore::Game::UI {

// A pop-up showing an image.
class ImagePopUpView : public PopUpView {
public:
    Engine::Ref<::UI::Image> _image;

    void SetSprite(Engine::Sprite* sprite);
    // The size of the view's own UI rectangle, keeping its pivot.
    void SetSize(float width, float height);

    static void Describe(Engine::ClassInfo<ImagePopUpView, PopUpView>& c);
};

// A pop-up showing a text. A caller may restyle it for one use: its label's font size and colour,
// recorded when the object is created, come back when it completes.
class TextPopUpView : public PopUpView {
public:
    Engine::Ref<::UI::Text> _text;
    float _originFontSize = 0.0f;
    Engine::Color _originColor = Engine::Color::white();

    void SetText(std::string value);
    // "value/max".
    void SetText(int value, int max);
    ::UI::Text* text() const { return _text.get(); }

    static void Describe(Engine::ClassInfo<TextPopUpView, PopUpView>& c);

protected:
    void Awake() override;
    void CompleteInternal() override;

private:
    bool _recorded = false;
};

// The not-enough-currency message of the currency displays.
class NotEnoughCurrencyPopUpView : public TextPopUpView {
public:
    static void Describe(Engine::ClassInfo<NotEnoughCurrencyPopUpView, TextPopUpView>& c) {
        c.Name("NotEnoughCurrencyPopUpView");
    }
};
class SmallBubbleMessagePopUpView : public TextPopUpView {
public:
    static void Describe(Engine::ClassInfo<SmallBubbleMessagePopUpView, TextPopUpView>& c) {
        c.Name("SmallBubbleMessagePopUpView");
    }
};
class TopMessagePopUpView : public TextPopUpView {
public:
    static void Describe(Engine::ClassInfo<TopMessagePopUpView, TextPopUpView>& c) {
        c.Name("TopMessagePopUpView");
    }
};

// The sleep indicator: its z letters appear one after another and fade out together, endlessly.
class ZzzPopUpView : public PopUpView {
public:
    std::vector<Engine::Ref<::UI::Graphic>> _zzzs;

    // With n letters: letter i fades in over 0.5 s from 0.4 i + 0.25 s, all fade out over 0.3 s from
    // 0.4 n + 0.5 s; a loop lasts until the last fade ends.
    void Play();

    static void Describe(Engine::ClassInfo<ZzzPopUpView, PopUpView>& c);

protected:
    void Start() override;
    void OnDisable() override;

private:
    void MakeTransparent();
};

} // namespace OrvelCore::Game::UI
