/*
 * Passes progress, labels and content visibility on to the widgets of several overlay screens.
 * Each Describe registers the widget references by field name, and the setters write to those
 * widgets, skipping a reference that is null. Progress is neither clamped nor stored here.
 */
#include "framework/ui/overlays/ProgressOverlayScreen.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"

#include <cmath>

namespace OrvelCore::Game::UI {

void DiscTimerOverlayScreen::Describe(Engine::ClassInfo<DiscTimerOverlayScreen, ProgressOverlayScreen>& c) {
    c.Name("DiscTimerOverlayScreen");
    c.Field("_disc", &DiscTimerOverlayScreen::_disc);
}

void DiscTextTimerOverlayScreen::Describe(
    Engine::ClassInfo<DiscTextTimerOverlayScreen, DiscTimerOverlayScreen>& c) {
    c.Name("DiscTextTimerOverlayScreen");
    c.Field("_txtPercent", &DiscTextTimerOverlayScreen::_txtPercent);
}

void DiscLabelTimerOverlayScreen::Describe(
    Engine::ClassInfo<DiscLabelTimerOverlayScreen, LabelProgressOverlayScreen>& c) {
    c.Name("DiscLabelTimerOverlayScreen");
    c.Field("_disc", &DiscLabelTimerOverlayScreen::_disc)
        .Field("_txtLabel", &DiscLabelTimerOverlayScreen::_txtLabel);
}

void InfiniteOverlayScreen::Describe(Engine::ClassInfo<InfiniteOverlayScreen, OverlayScreen>& c) {
    c.Name("InfiniteOverlayScreen");
    c.Field("_txtLabel", &InfiniteOverlayScreen::_txtLabel);
}

void InterstitialOverlayScreen::Describe(Engine::ClassInfo<InterstitialOverlayScreen, OverlayScreen>& c) {
    c.Name("InterstitialOverlayScreen");
    c.Field("_content", &InterstitialOverlayScreen::_content);
}

void DiscTimerOverlayScreen::SetProgress(float value) {
    if (_disc != nullptr) {
        _disc->SetFillAmount(value);
    }
}

std::string DiscTextTimerOverlayScreen::PercentText(float value) {
    // nearbyint rounds ties to even in the default rounding mode.
    const double percent = std::nearbyint(static_cast<double>(value) * 100.0);
    // The text can read 100% shortly before the end: 0.996 gives 99.6, which rounds to 100. The
    // cast to an integer keeps std::to_string from printing decimals, as in "38.000000%".
    return std::to_string(static_cast<long long>(percent)) + "%";
}

// The base call fills the disc. Each reference is checked on its own, so the text is still written
// when there is no disc.
void DiscTextTimerOverlayScreen::SetProgress(float value) {
    DiscTimerOverlayScreen::SetProgress(value);
    if (_txtPercent != nullptr) {
        _txtPercent->SetText(PercentText(value));
    }
}

// Fills the disc itself, because this class derives from the label screens and not from
// DiscTimerOverlayScreen.
void DiscLabelTimerOverlayScreen::SetProgress(float value) {
    if (_disc != nullptr) {
        _disc->SetFillAmount(value);
    }
}

void DiscLabelTimerOverlayScreen::SetLabel(std::string value) {
    if (_txtLabel != nullptr) {
        _txtLabel->SetText(std::move(value));
    }
}

void InfiniteOverlayScreen::SetLabel(std::string value) {
    if (_txtLabel != nullptr) {
        _txtLabel->SetText(std::move(value));
    }
}

void InterstitialOverlayScreen::ShowContent(bool value) {
    if (_content != nullptr) {
        _content->SetActive(value);
    }
}

} // namespace OrvelCore::Game::UI
