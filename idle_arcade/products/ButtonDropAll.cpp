/*
 * Shows and hides a button through the alpha of an optional canvas group, on top of the base
 * view's own construction and showing. Hiding ends with the object scaled to zero and inactive,
 * after a fade if there is a group and at once if not.
 */
#include "idle_arcade/products/ButtonDropAll.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/tween/Runner.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/tweens/UiTweens.h"

namespace OrvelSDK::Modules::IdleArcade::Products {

void ButtonDropAll::Describe(Engine::ClassInfo<ButtonDropAll, OrvelCore::Game::UI::SingleButtonView>& c) {
    c.Name("ButtonDropAll").Field("_group", &ButtonDropAll::_group);
}

void ButtonDropAll::SetGroup(::UI::CanvasGroup* group) {
    _group = group;
}

void ButtonDropAll::Construct() {
    SingleButtonView::Construct();
    if (::UI::CanvasGroup* faded = _group.get()) {
        faded->alpha = 0.0f;
    }
}

void ButtonDropAll::Show() {
    if (::UI::CanvasGroup* faded = _group.get()) {
        faded->alpha = 1.0f;
    }
    SingleButtonView::Show();
}

void ButtonDropAll::Hide() {
    // The id is built from the CoreView base pointer, and the fade below carries the same id, so a
    // second Hide kills the first fade instead of running beside it.
    const Tween::Id id(static_cast<const OrvelCore::Game::UI::CoreView*>(this));
    Tween::Runner::of(*this).Kill(id);
    // The fade can outlive the button, so the callback holds a Ref and does nothing once the
    // button is gone.
    Engine::Ref<ButtonDropAll> self(this);
    auto hidden = [self] {
        if (ButtonDropAll* button = self.get()) {
            button->transform()->SetLocalScale(Engine::Vector3(0.0f));
            button->sceneObject()->SetActive(false);
        }
    };
    ::UI::CanvasGroup* faded = _group.get();
    if (faded == nullptr) {
        hidden();
        return;
    }
    ::UI::Tweens::Fade(*faded, 0.0f, 0.25f).SetId(id).OnComplete(hidden);
}

} // namespace OrvelSDK::Modules::IdleArcade::Products
