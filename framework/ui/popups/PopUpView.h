#pragma once

#include "foundation/signals/TheSignal.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Handle.h"
#include "platform/tween/Id.h"

#include <string>
#include <type_traits>
#include <vector>

namespace UI {
class CanvasGroup;
class RectTransform;
} // namespace UI

namespace OrvelCore::Game::UI {

class WorldSpaceToCanvasSpaceConverter;

// A small pooled UI element (a rising message, an icon over a character, a price tag). The pool hands
// it out and takes it back when it completes; its ready-made animations work on a tween sequence
// (the caller's, or a new one) keyed by the view (viewId()) and linked to its object.
class PopUpView : public Engine::Behaviour {
public:
    // The identity within the view's class, set by the pool when the settings entry enables ids.
    std::string id;
    OrvelSignals::TheSignal<> onComplete;
    // The pool's return handler of this view, made on its first spawn and armed once per spawn, so
    // that a spawn subscribes without making a new handler.
    OrvelSignals::TheSignal<>::CallbackPtr poolReturn;

    static constexpr float fadeInDuration = 0.15f;
    static constexpr float riseDuration = 0.75f;
    static constexpr float fadeOutDuration = 0.3f;

    // Fetched on first use.
    ::UI::RectTransform* rectTransform();
    WorldSpaceToCanvasSpaceConverter* worldSpace();
    ::UI::CanvasGroup* group();

    // The key of the view's tweens.
    Tween::Id viewId() const { return Tween::Id(static_cast<const Engine::Object*>(this)); }

    // Deactivates the object, dispatches onComplete (the pool takes the view back), then runs
    // CompleteInternal.
    void Complete();

    // Owners the view is linked to (by identity; duplicates allowed); links live across uses.
    template <typename T>
    void SetLink(const T* owner) {
        _links.push_back(IdentityOf(owner));
    }
    template <typename T>
    bool HasLink(const T* owner) const {
        const void* identity = IdentityOf(owner);
        for (const void* link : _links) {
            if (link == identity) {
                return true;
            }
        }
        return false;
    }
    void ClearLink() { _links.clear(); }

    // Canvas form: fade in over 0.15 s while rising by endValueRelative over 0.75 s from where it
    // stands, then fade out over 0.3 s; completes the view at the end (1.05 s in all).
    virtual Tween::Sequence FlyUpAnimation(float endValueRelative, Tween::Sequence seq = {});
    // World form: anchored over the world point every frame, rising through the converter's offset,
    // with fadeOutDelay before the fade out.
    virtual Tween::Sequence FlyUpAnimation(float endValueRelative, const Engine::Vector3& worldPosition,
                                           const Engine::Vector3& worldOffset, Tween::Sequence seq,
                                           float fadeOutDelay);
    // Activates the object, then scales it to 1 (the caller sets the start scale).
    virtual Tween::Sequence AppearAnimation(float duration, Tween::Ease ease, Tween::Sequence seq = {});
    // Scales to 0, then deactivates the object; the view stays handed out.
    virtual Tween::Sequence DisappearAnimation(float duration, Tween::Ease ease, Tween::Sequence seq = {});
    // From scale 0: appears over 0.5 s, stays durationOnScreen, disappears over 0.25 s.
    virtual Tween::Sequence AppearForAwhileWithScaleUp(float durationOnScreen);

    static void Describe(Engine::ClassInfo<PopUpView, Engine::Behaviour>& c) {
        c.Field("id", &PopUpView::id);
    }

protected:
    PopUpView() = default;
    // Runs last in Complete; empty here.
    virtual void CompleteInternal() {}

    // The sequence given, or a new one; keyed by the view and linked to its object.
    Tween::Sequence Keyed(Tween::Sequence seq);

private:
    template <typename T>
    static const void* IdentityOf(const T* owner) {
        if constexpr (std::is_polymorphic_v<T>) {
            return owner != nullptr ? dynamic_cast<const void*>(owner) : nullptr;
        } else {
            return owner;
        }
    }

    std::vector<const void*> _links;
    Engine::Ref<::UI::RectTransform> _rectTransform;
    Engine::Ref<WorldSpaceToCanvasSpaceConverter> _worldSpace;
    Engine::Ref<::UI::CanvasGroup> _group;
};

} // namespace OrvelCore::Game::UI
