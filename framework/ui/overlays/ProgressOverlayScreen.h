#pragma once

#include "framework/ui/overlays/OverlayScreen.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

#include <string>

namespace UI {
class Image;
class Text;
} // namespace UI

namespace OrvelCore::Game::UI {

// An overlay screen showing the progress of a load, as a fraction from 0 to 1.
class ProgressOverlayScreen : public OverlayScreen {
public:
    virtual void SetProgress(float value) = 0;
};

// Shows nothing of the progress.
class SimpleProgressOverlayScreen : public ProgressOverlayScreen {
public:
    static void Describe(Engine::ClassInfo<SimpleProgressOverlayScreen, ProgressOverlayScreen>& c) {
        c.Name("SimpleProgressOverlayScreen");
    }
    void SetProgress(float) override {}
};

// Fills a disc image by the progress.
class DiscTimerOverlayScreen : public ProgressOverlayScreen {
public:
    Engine::Ref<::UI::Image> _disc;

    void SetProgress(float value) override;

    static void Describe(Engine::ClassInfo<DiscTimerOverlayScreen, ProgressOverlayScreen>& c);
};

// Fills the disc and writes the percentage ("{0}%", rounded half to even).
class DiscTextTimerOverlayScreen : public DiscTimerOverlayScreen {
public:
    Engine::Ref<::UI::Text> _txtPercent;

    void SetProgress(float value) override;
    // The text for a progress: 0.125 gives "12%", 0.375 gives "38%".
    static std::string PercentText(float value);

    static void Describe(Engine::ClassInfo<DiscTextTimerOverlayScreen, DiscTimerOverlayScreen>& c);
};

// A progress screen that also shows a label.
class LabelProgressOverlayScreen : public ProgressOverlayScreen {
public:
    virtual void SetLabel(std::string value) = 0;
};

class DiscLabelTimerOverlayScreen : public LabelProgressOverlayScreen {
public:
    Engine::Ref<::UI::Image> _disc;
    Engine::Ref<::UI::Text> _txtLabel;

    void SetProgress(float value) override;
    void SetLabel(std::string value) override;

    static void Describe(Engine::ClassInfo<DiscLabelTimerOverlayScreen, LabelProgressOverlayScreen>& c);
};

// A screen without progress, with a label.
class InfiniteOverlayScreen : public OverlayScreen {
public:
    Engine::Ref<::UI::Text> _txtLabel;

    void SetLabel(std::string value);

    static void Describe(Engine::ClassInfo<InfiniteOverlayScreen, OverlayScreen>& c);
};

// The screen around an ad break, with content that is shown only during part of it.
class InterstitialOverlayScreen : public OverlayScreen {
public:
    Engine::Ref<Engine::SceneObject> _content;

    // Sets the content active or inactive; nothing without content.
    void ShowContent(bool value);

    static void Describe(Engine::ClassInfo<InterstitialOverlayScreen, OverlayScreen>& c);
};

} // namespace OrvelCore::Game::UI
