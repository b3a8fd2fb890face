/*
 * Shows a download as a slider, a size text and a hint on a panel that fades in and out. Init
 * comes first: it sets the starting alpha and records the hint colour that is restored when the
 * pulse stops. SetSize stores the total, which SetProgress multiplies by its fraction to write the
 * text. Show and Hide both go through Fade, whose task ends when the fade completes or is killed.
 */
#include "framework/ui/panels/DownloadingContentOverlapPanel.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/Runner.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/text/Text.h"
#include "platform/ui/tweens/UiTweens.h"

#include <cmath>
#include <cstdio>

namespace OrvelCore::Game::UI {

namespace {

constexpr float progressDuration = 0.2f;
constexpr float pulseHalfCycle = 0.5f;
constexpr float fadeDuration = 0.3f;

// A number with two decimals and its whole part grouped by threes with ",".
std::string WithTwoDecimals(float value) {
    // The largest float prints 39 whole digits; with a sign, the point and two decimals that is 43
    // characters, so the buffer is large enough.
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.2f", static_cast<double>(value));
    std::string text(digits);
    const bool negative = !text.empty() && text.front() == '-';
    const std::size_t wholeStart = negative ? 1 : 0;
    const std::size_t point = text.find('.');
    // Walks left from the point in steps of three. For "1234567.00" the point is at 7, so commas
    // go in at 4 and then at 1, giving "1,234,567.00". A whole part of three digits or fewer gets
    // none, and the sign is not counted as a digit.
    for (std::size_t at = point; at > wholeStart + 3; at -= 3) {
        text.insert(at - 3, ",");
    }
    return text;
}

} // namespace

void DownloadingContentOverlapPanel::Describe(
    Engine::ClassInfo<DownloadingContentOverlapPanel, Engine::Behaviour>& c) {
    c.Name("DownloadingContentOverlapPanel");
    using Self = DownloadingContentOverlapPanel;
    c.Field("_sliderProgress", &Self::_sliderProgress)
        .Field("_txtSize", &Self::_txtSize)
        .Field("_txtMessage", &Self::_txtMessage)
        .Field("_noInternetMessageColor", &Self::_noInternetMessageColor);
}

::UI::CanvasGroup* DownloadingContentOverlapPanel::canvasGroup() {
    if (_canvasGroupCached == nullptr) {
        _canvasGroupCached = sceneObject()->GetOrAddComponent<::UI::CanvasGroup>();
    }
    return _canvasGroupCached.get();
}

void DownloadingContentOverlapPanel::Init() {
    canvasGroup()->alpha = 0.0f;
    // With no size set yet, the text reads "0.00/0.00Mb".
    SetProgress(0.0f, false);
    if (_txtMessage != nullptr) {
        // Has to be read while no pulse is running, because StopMessageColorNoInternet writes this
        // colour back to the hint.
        _defaultMessageColor = _txtMessage->color();
    }
    SetMessageMakeSureConnection();
}

void DownloadingContentOverlapPanel::SetSize(std::int64_t bytes) {
    // Only stores the total, 52428800 bytes being 50 Mb. The text changes at the next SetProgress,
    // so set the size before the progress.
    _sizeMb = static_cast<float>(bytes) / 1024.0f / 1024.0f;
}

void DownloadingContentOverlapPanel::SetProgress(float value, bool animate) {
    Tween::Runner::of(*this).Kill(Tween::Id(this));
    if (::UI::Slider* slider = _sliderProgress.get()) {
        if (animate) {
            ::UI::Tweens::Value(*slider, value, progressDuration)
                .SetUpdate(true)
                .SetId(Tween::Id(this))
                .SetLink(*this);
        } else {
            slider->SetValue(value);
        }
    }
    if (_txtSize != nullptr) {
        // The text jumps to the new value at once, even while the bar is still moving. A total of
        // 50 and a value of 0.25 give "12.50/50.00Mb".
        _txtSize->SetText(SizeText(_sizeMb * value, _sizeMb));
    }
}

void DownloadingContentOverlapPanel::SetMessageMakeSureConnection() {
    StopMessageColorNoInternet();
    if (_txtMessage != nullptr) {
        _txtMessage->SetText(MakeSureConnectionMessage);
    }
}

void DownloadingContentOverlapPanel::PlayMessageColorNoInternet() {
    if (_isPlayingMessageColor || _txtMessage == nullptr) {
        return;
    }
    _isPlayingMessageColor = true;
    ::UI::Text& label = *_txtMessage;
    // The pulse is keyed by the label and not by the panel, so the kills that SetProgress, Show
    // and Hide make under the panel's id leave it running.
    Tween::Runner::of(*this).Kill(Tween::Id(&label));
    ::UI::Tweens::Color(label, _noInternetMessageColor, pulseHalfCycle)
        .SetLoops(-1, Tween::LoopType::Yoyo)
        .SetUpdate(true)
        .SetId(Tween::Id(&label))
        .SetLink(*this);
}

void DownloadingContentOverlapPanel::StopMessageColorNoInternet() {
    if (!_isPlayingMessageColor) {
        return;
    }
    _isPlayingMessageColor = false;
    if (::UI::Text* label = _txtMessage.get()) {
        Tween::Runner::of(*this).Kill(Tween::Id(label));
        // The endless pulse can be stopped at any shade between the two colours, so the recorded
        // one is written back.
        label->SetColor(_defaultMessageColor);
    }
}

Engine::Task<> DownloadingContentOverlapPanel::Show() {
    // Cuts short a Hide still in progress. Its task ends, but the panel stays active, because only
    // a completed fade deactivates it.
    Tween::Runner::of(*this).Kill(Tween::Id(this));
    sceneObject()->SetActive(true);
    return Fade(1.0f, false);
}

Engine::Task<> DownloadingContentOverlapPanel::Hide() {
    Tween::Runner::of(*this).Kill(Tween::Id(this));
    return Fade(0.0f, true);
}

Engine::Task<> DownloadingContentOverlapPanel::Fade(float alpha, bool deactivateAtEnd) {
    Engine::TaskCompletionSource<void> done;
    const Engine::Ref<DownloadingContentOverlapPanel> self(this);
    ::UI::Tweens::Fade(*canvasGroup(), alpha, fadeDuration)
        .SetUpdate(true)
        .SetId(Tween::Id(this))
        .SetLink(*this)
        .OnComplete([self, done, deactivateAtEnd]() mutable {
            // Deactivates before the result is set, so whoever awaits Hide continues with the
            // panel already inactive.
            if (deactivateAtEnd && self != nullptr) {
                self->sceneObject()->SetActive(false);
            }
            done.SetResult();
        })
        // A fade cut short (a newer one, or the panel destroyed) still ends its awaiter.
        .OnKill([done]() mutable { done.SetResult(); });
    return done.task();
}

std::string DownloadingContentOverlapPanel::SizeText(float doneMb, float totalMb) {
    return WithTwoDecimals(doneMb) + "/" + WithTwoDecimals(totalMb) + "Mb";
}

} // namespace OrvelCore::Game::UI
