/*
 * Moves a bunch of pop-ups in two tween phases. Play bursts the items out to random points, and
 * the end of item 0's burst starts Fly, which sends them to the model's end point. Item 0 is the
 * clock of both phases: it gets the upper bound of each duration range. The callbacks hold the
 * model by shared pointer, so it lives on even if the caller of Spawn drops it.
 */
#include "framework/ui/presenters/BunchPopUpsMoveAnimation.h"

#include <cmath>
#include <numbers>

#include "framework/ui/popups/PopUpView.h"
#include "framework/ui/presenters/BunchPopUpsMoveAnimationPresenter.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/random/Random.h"
#include "platform/tween/Runner.h"
#include "platform/tween/TransformTweens.h"

namespace OrvelCore::Game::UI {

namespace {

using Model = Models::BunchPopUpsAnimationModel;

void Fly(const std::shared_ptr<Model>& model, const Engine::Vector2& durationMinMax) {
    const int count = static_cast<int>(model->items.size());
    for (int index = count - 1; index >= 0; --index) {
        PopUpView* item = model->items[static_cast<std::size_t>(index)].get();
        if (item == nullptr) {
            continue;
        }
        // With the default range of 0.5 to 0.8 s, item 0 arrives 0.25 + 0.8 = 1.05 s after the
        // flight phase starts.
        const float duration =
            index == 0 ? durationMinMax.y : Engine::Random::Range(durationMinMax.x, durationMinMax.y);
        Tween::MoveLocal(*item->transform(), model->end, duration)
            .SetDelay(0.25f)
            .SetId(item->viewId())
            .SetLink(*item)
            .OnComplete([model, index] {
                model->DispatchItemComplete();
                // The item is looked up again on arrival, so one that reads null by then is passed
                // over while its arrival still counts.
                if (PopUpView* done = model->items[static_cast<std::size_t>(index)].get()) {
                    done->Complete();
                }
                if (index == 0) {
                    model->DispatchComplete();
                }
            });
    }
}

} // namespace

void CircleBunchPopUpsMoveAnimation::Play(const std::shared_ptr<Model>& model) {
    const int count = static_cast<int>(model->items.size());
    // Copied so that the callback captures the values and not this.
    const Engine::Vector2 durations = _durationMinMax;
    for (int index = count - 1; index >= 0; --index) {
        PopUpView* item = model->items[static_cast<std::size_t>(index)].get();
        if (item == nullptr) {
            continue;
        }
        const float radius = Engine::Random::Range(_radiusMinMax.x, _radiusMinMax.y);
        const float angle = Engine::Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
        // Item 0 takes the full 0.5 s, so the other bursts are due by the time it starts Fly.
        const float duration = index == 0 ? 0.5f : Engine::Random::Range(0.25f, 0.5f);
        Tween::Tweener burst =
            Tween::MoveLocal(*item->transform(),
                             Engine::Vector3(radius * std::cos(angle), radius * std::sin(angle), 0.0f),
                             duration)
                .SetRelative()
                .SetId(item->viewId())
                .SetLink(*item);
        if (index == 0) {
            burst.OnComplete([model, durations] { Fly(model, durations); });
        }
    }
}

void BunchPopUpsAnimationArea::Construct() {
    InjCoreBehaviour::Construct();
    if (presenter != nullptr) {
        presenter->AddArea(*this);
    }
}

void BunchPopUpsAnimationArea::OnDestroy() {
    InjCoreBehaviour::OnDestroy();
    if (presenter != nullptr) {
        presenter->RemoveArea(*this);
    }
}

} // namespace OrvelCore::Game::UI
