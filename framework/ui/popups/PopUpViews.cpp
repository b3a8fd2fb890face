/*
 * Fills pop-ups with an image, a text or a set of letters that fade in a loop. TextPopUpView
 * records its label's look in Awake and writes it back in CompleteInternal, which Complete runs at
 * the end of a use. ZzzPopUpView builds its own endless sequence under the view's id, so that Play
 * and OnDisable can kill it by that id.
 */
#include "framework/ui/popups/PopUpViews.h"

#include "foundation/tools/RectTransformExtensions.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/rect/RectTransform.h"
#include "platform/ui/text/Text.h"
#include "platform/ui/tweens/UiTweens.h"

#include <cmath>

namespace OrvelCore::Game::UI {

void ImagePopUpView::Describe(Engine::ClassInfo<ImagePopUpView, PopUpView>& c) {
    c.Name("ImagePopUpView");
    c.Field("_image", &ImagePopUpView::_image);
}

void ImagePopUpView::SetSprite(Engine::Sprite* sprite) {
    if (_image != nullptr) {
        _image->SetSprite(sprite);
    }
}

void ImagePopUpView::SetSize(float width, float height) {
    if (::UI::RectTransform* rect = rectTransform()) {
        OrvelCore::Tools::RectTransformExtensions::SetSize(*rect, width, height);
    }
}

void TextPopUpView::Describe(Engine::ClassInfo<TextPopUpView, PopUpView>& c) {
    c.Name("TextPopUpView");
    c.Field("_text", &TextPopUpView::_text);
}

void TextPopUpView::Awake() {
    if (_text != nullptr && !_recorded) {
        _originFontSize = static_cast<float>(_text->fontSize());
        _originColor = _text->color();
        _recorded = true;
    }
}

void TextPopUpView::CompleteInternal() {
    // Without the flag, a view completed before Awake would get the field defaults, font size 0
    // and white.
    if (_text != nullptr && _recorded) {
        _text->SetFontSize(static_cast<int>(std::lround(_originFontSize)));
        _text->SetColor(_originColor);
    }
}

void TextPopUpView::SetText(std::string value) {
    if (_text != nullptr) {
        _text->SetText(std::move(value));
    }
}

void TextPopUpView::SetText(int value, int max) {
    SetText(std::to_string(value) + "/" + std::to_string(max));
}

void ZzzPopUpView::Describe(Engine::ClassInfo<ZzzPopUpView, PopUpView>& c) {
    c.Name("ZzzPopUpView");
    c.Field("_zzzs", &ZzzPopUpView::_zzzs);
}

void ZzzPopUpView::Start() {
    MakeTransparent();
}

void ZzzPopUpView::OnDisable() {
    // The loop never ends by itself. Nothing here restarts it, so Play has to be called again once
    // the object is enabled.
    Tween::Runner::of(*this).Kill(viewId());
}

void ZzzPopUpView::MakeTransparent() {
    for (const Engine::Ref<::UI::Graphic>& z : _zzzs) {
        if (z != nullptr) {
            // Changes the alpha alone, so each letter keeps its own colour.
            Engine::Color color = z->color();
            color.a = 0.0f;
            z->SetColor(color);
        }
    }
}

void ZzzPopUpView::Play() {
    Tween::Runner::of(*this).Kill(viewId());
    // A killed loop can leave letters partly visible, and the fades in have to start from 0.
    MakeTransparent();
    Tween::Sequence seq = Tween::Runner::of(*this).NewSequence();
    seq.SetLink(*this).SetId(viewId()).SetLoops(-1);
    const float count = static_cast<float>(_zzzs.size());
    // With three letters the fades in start at 0.25, 0.65 and 1.05 s. The last ends at 1.55 s, all
    // letters stay until 1.7 s, and the loop ends at 2 s with every letter transparent again,
    // ready for the next round.
    for (std::size_t index = 0; index < _zzzs.size(); ++index) {
        ::UI::Graphic* z = _zzzs[index].get();
        if (z == nullptr) {
            // A missing letter keeps its place in the timing, since the index and the count
            // include it.
            continue;
        }
        seq.Insert(0.4f * static_cast<float>(index) + 0.25f,
                   ::UI::Tweens::Fade(*z, 1.0f, 0.5f).SetId(viewId()));
        seq.Insert(0.4f * count + 0.5f, ::UI::Tweens::Fade(*z, 0.0f, 0.3f).SetId(viewId()));
    }
}

} // namespace OrvelCore::Game::UI
