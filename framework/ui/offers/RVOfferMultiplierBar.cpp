/*
 * Swings an arrow along a sine wave and reports the multiplier of the sector it points at. While
 * playing, each Update advances the phase, places the arrow and calls Validate, which recolours
 * the labels and dispatches onChange when the selection moves to another sector. Stopping freezes
 * both phase and selection, so x() keeps the last result and Play resumes from the same spot.
 */
#include "framework/ui/offers/RVOfferMultiplierBar.h"

#include <algorithm>
#include <cmath>

#include "foundation/tools/Culture.h"
#include "foundation/tools/NumberText.h"
#include "foundation/tools/RectTransformExtensions.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/tween/Runner.h"
#include "platform/tween/TransformTweens.h"

namespace OrvelCore::Game::UI {

namespace {

float Remap(float value, float fromMin, float fromMax, float toMin, float toMax) {
    const float span = fromMax - fromMin;
    // An empty source range yields toMin instead of dividing by zero.
    const float t = span != 0.0f ? (value - fromMin) / span : 0.0f;
    return toMin + (toMax - toMin) * t;
}

} // namespace

void RVOfferMultiplierBar::Start() {
    if (_rtArrow != nullptr) {
        const float mapped = Remap(_rtArrow->anchoredPosition().x, _arrowRange.x, _arrowRange.y, -1.0f, 1.0f);
        // Recovers the phase from the arrow's placed position, so the swing starts there without a
        // jump. For a range of -200 to 200 and an arrow at 100, mapped is 0.5 and the phase about
        // 0.524, whose sine is 0.5 again. The clamp matters because asin gives NaN outside -1 to
        // 1.
        _time = std::asin(std::clamp(mapped, -1.0f, 1.0f));
    }
    for (const Sector& sector : _sectors) {
        if (sector.text != nullptr) {
            sector.text->SetText("x" + Tools::NumberText::General(sector.x, Tools::Culture::Current()));
        }
    }
}

void RVOfferMultiplierBar::Update() {
    if (!_playing) {
        return;
    }
    _time += Engine::World::of(*this).clock().deltaTime * _speed;
    if (_rtArrow != nullptr) {
        _rtArrow->SetAnchoredPositionX(Remap(std::sin(_time), -1.0f, 1.0f, _arrowRange.x, _arrowRange.y));
    }
    Validate();
}

void RVOfferMultiplierBar::Validate() {
    if (_rtArrow == nullptr) {
        return;
    }
    const float arrowX = _rtArrow->anchoredPosition().x;
    for (const Sector& sector : _sectors) {
        if (sector.rectTransform == nullptr) {
            continue;
        }
        // Borrows the sector's own y, so only the horizontal position decides whether the arrow is
        // inside.
        const Engine::Vector2 point{arrowX, sector.rectTransform->anchoredPosition().y};
        const bool inside = Tools::RectTransformExtensions::Contains(*sector.rectTransform, point);
        if (sector.text != nullptr) {
            sector.text->SetColor(inside ? Engine::Color(1.0f, 1.0f, 1.0f, 1.0f)
                                         : Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
        }
        if (inside) {
            const bool changed = _selected != &sector;
            // Points into _sectors, so that vector must not be resized once a sector is selected.
            // It is set before the dispatch, so a listener reading x() gets the new value. Over a
            // gap between sectors the former selection stays.
            _selected = &sector;
            if (changed) {
                onChange.Dispatch(sector.x);
            }
        }
    }
}

Tween::Sequence RVOfferMultiplierBar::PlaySelectAnimation(Tween::Sequence seq) {
    if (!seq.IsActive()) {
        seq = Tween::Runner::of(*this).NewSequence();
    }
    const Sector* selected = _selected;
    if (selected == nullptr || selected->text == nullptr) {
        return seq;
    }
    Engine::Transform& label = *selected->text->transform();
    // The move onto the bar happens when the sequence reaches this step; the references are
    // checked then, as either object may be gone.
    seq.AppendCallback([labelRef = Engine::Ref<Engine::Transform>(&label),
                        bar = Engine::Ref<Engine::Transform>(transform())] {
        if (labelRef != nullptr && bar != nullptr) {
            labelRef->SetParent(bar.get());
        }
    });
    seq.Append(Tween::ScaleLocal(label, 3.0f, 0.5f).SetEase(Tween::Ease::OutBack));
    seq.AppendInterval(0.25f);
    seq.Append(Tween::ScaleLocal(label, 1.0f, 0.5f).SetEase(Tween::Ease::Linear));
    return seq;
}

} // namespace OrvelCore::Game::UI
