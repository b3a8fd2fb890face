#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/tasks/Task.h"

#include <cstdint>
#include <string>

namespace UI {
class CanvasGroup;
class Slider;
class Text;
} // namespace UI

namespace OrvelCore::Game::UI {

// The panel that covers the screen while remote content downloads: a progress bar, the downloaded and
// total megabytes and a hint that pulses its no-internet colour. Every animation runs on unscaled
// time, since the game is paused meanwhile.
class DownloadingContentOverlapPanel : public Engine::Behaviour {
public:
    // Authored.
    Engine::Ref<::UI::Slider> _sliderProgress;
    Engine::Ref<::UI::Text> _txtSize;
    Engine::Ref<::UI::Text> _txtMessage;
    Engine::Color _noInternetMessageColor{1.0f, 0.3f, 0.3f, 1.0f};

    static constexpr const char* MakeSureConnectionMessage = "Make sure you have internet connection.";

    // The fade group of the panel's object, added when missing.
    ::UI::CanvasGroup* canvasGroup();
    float sizeMb() const { return _sizeMb; }
    bool isPlayingMessageColor() const { return _isPlayingMessageColor; }

    // Alpha 0, progress 0 at once, remembers the hint's colour and sets the connection hint.
    void Init();
    // The total size, in megabytes.
    void SetSize(std::int64_t bytes);
    // Moves the bar to value (0 to 1), over 0.2 s when animated, and shows "{done}/{total}Mb" with two
    // decimals in the invariant culture.
    void SetProgress(float value, bool animate);
    // Stops the pulse and sets the hint to "Make sure you have internet connection.".
    void SetMessageMakeSureConnection();
    // Pulses the hint to the no-internet colour and back, 0.5 s each way, until stopped; asking again
    // while it pulses changes nothing.
    void PlayMessageColorNoInternet();
    // Stops the pulse and gives the hint back its colour.
    void StopMessageColorNoInternet();
    // Activates the panel and fades it in over 0.3 s; completes when the fade ends.
    Engine::Task<> Show();
    // Fades the panel out over 0.3 s, then deactivates it; completes then.
    Engine::Task<> Hide();

    // "{0:N2}/{1:N2}Mb" of the two sizes, in the invariant culture.
    static std::string SizeText(float doneMb, float totalMb);

    static void Describe(Engine::ClassInfo<DownloadingContentOverlapPanel, Engine::Behaviour>& c);

private:
    Engine::Task<> Fade(float alpha, bool deactivateAtEnd);

    Engine::Ref<::UI::CanvasGroup> _canvasGroupCached;
    float _sizeMb = 0.0f;
    Engine::Color _defaultMessageColor = Engine::Color::white();
    bool _isPlayingMessageColor = false;
};

} // namespace OrvelCore::Game::UI
