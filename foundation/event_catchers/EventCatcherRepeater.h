#pragma once

#include <functional>

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector.h"
#include "platform/tween/Handle.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/rect/RectTransform.h"

namespace OrvelCore::Game::Tools::EventCatcherService {

// A small on-screen hand that acts out a touch: it shows and hides, moves between anchored
// positions and presses with a spreading circle. Driven from authored scene logic. Each operation
// returns the tween or sequence it started, or an empty handle when it started none.
class EventCatcherRepeater : public Engine::Behaviour {
public:
    // Anchored position the moves start from or return to.
    Engine::Vector2 _defaultFromPosition{0.0f};
    Engine::Ref<UI::Image> _imgCircle;
    Engine::Ref<UI::Image> _imgHand;
    // Kept by Init; nothing reads it.
    Engine::Ref<Engine::Camera> _camera;

    static constexpr float kFadeTime = 0.15f;

    void Init(Engine::Camera* camera);
    Tween::Tweener Show(bool animate);
    Tween::Tweener Hide(bool animate);
    Tween::Tweener MoveTo(Engine::Vector2 from, Engine::Vector2 to, float duration = 1.0f);
    Tween::Tweener MoveToFromDefault(Engine::Vector2 to, float duration = 1.0f);
    Tween::Tweener MoveToDefault(float duration = 1.0f);
    Tween::Sequence Touch(std::function<void()> onTouch);

    // The canvas group and rect transform of the object, looked up on first use.
    UI::CanvasGroup* canvasGroup();
    UI::RectTransform* rectTransform();

    static void Describe(Engine::ClassInfo<EventCatcherRepeater, Engine::Behaviour>& c);

private:
    void SetCircleAlpha(float alpha);

    Engine::Ref<UI::CanvasGroup> _canvasGroup;
    Engine::Ref<UI::RectTransform> _rectTransform;
    Tween::Tweener _fade;
};

} // namespace OrvelCore::Game::Tools::EventCatcherService
