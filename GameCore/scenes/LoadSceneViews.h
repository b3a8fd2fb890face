#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace UI {
class CanvasGroup;
class Image;
} // namespace UI

namespace Audio {
class AudioSource;
}

namespace GameCore {

// The load scene's progress bar: an image whose fill shows the load, in a canvas group that fades
// the bar out at the end.
class LoadProgressView : public Engine::Behaviour {
public:
    static constexpr float progressDuration = 0.15f; // seconds

    Engine::Ref<UI::Image> progress;

    static void Describe(Engine::ClassInfo<LoadProgressView, Engine::Behaviour>& c);

    // Tweens the fill to the value in 0.15 s, linearly.
    void SetProgress(float value);
    // The canvas group on the same object, found on first use and kept.
    UI::CanvasGroup* group();

protected:
    void Awake() override;

private:
    Engine::Ref<UI::CanvasGroup> _group;
    bool _groupFetched = false;
};

// The loading music.
class LoadMusic : public Engine::Behaviour {
public:
    Engine::Ref<Audio::AudioSource> audio;

    static void Describe(Engine::ClassInfo<LoadMusic, Engine::Behaviour>& c);

    void Mute();
};

// Pins the frame rate at 60 when it starts.
class FPSManager : public Engine::Behaviour {
public:
    static constexpr int targetFrameRate = 60;

    static void Describe(Engine::ClassInfo<FPSManager, Engine::Behaviour>& c) { c.Name("FPSManager"); }

protected:
    void Start() override;
};

} // namespace GameCore
