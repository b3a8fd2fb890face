/*
 * Implements the load scene's bar, music and frame rate components. The load controller's routine
 * drives the first two, while FPSManager acts by itself on Start. A missing image or audio source
 * turns the matching call into a no-op, so the load still goes on.
 */
#include "GameCore/scenes/LoadSceneViews.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"
#include "platform/tween/Ease.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/tweens/UiTweens.h"

namespace GameCore {

void LoadProgressView::Describe(Engine::ClassInfo<LoadProgressView, Engine::Behaviour>& c) {
    c.Name("LoadProgressView").Field("progress", &LoadProgressView::progress);
}

void LoadMusic::Describe(Engine::ClassInfo<LoadMusic, Engine::Behaviour>& c) {
    c.Name("LoadMusic").Field("audio", &LoadMusic::audio);
}

void LoadProgressView::Awake() {
    // Empties the bar at once, without a tween, so a fill set in the scene does not show as
    // progress.
    if (UI::Image* image = progress.get()) {
        image->SetFillAmount(0.0f);
    }
}

void LoadProgressView::SetProgress(float value) {
    if (UI::Image* image = progress.get()) {
        // The load routine calls this every frame while it loads, so a new short tween starts
        // towards each reported value.
        UI::Tweens::FillAmount(*image, value, progressDuration).SetEase(Tween::Ease::Linear);
    }
}

UI::CanvasGroup* LoadProgressView::group() {
    // The flag, not the pointer, records the search, so an object without a group is searched once
    // only. A group added after the first call is therefore not found.
    if (!_groupFetched) {
        _group = Engine::Ref<UI::CanvasGroup>(sceneObject()->GetComponent<UI::CanvasGroup>());
        _groupFetched = true;
    }
    return _group.get();
}

void LoadMusic::Mute() {
    if (Audio::AudioSource* source = audio.get()) {
        source->SetMute(true);
    }
}

void FPSManager::Start() {
    Engine::Time::SetTargetFrameRate(targetFrameRate);
}

} // namespace GameCore
