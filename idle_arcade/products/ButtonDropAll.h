#pragma once

#include "framework/ui/views/SingleButtonView.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

namespace UI {
class CanvasGroup;
}

namespace OrvelSDK::Modules::IdleArcade::Products {

// The on-screen button that empties the player's hands: it fades in and out through its group.
class ButtonDropAll : public OrvelCore::Game::UI::SingleButtonView {
public:
    static void Describe(Engine::ClassInfo<ButtonDropAll, OrvelCore::Game::UI::SingleButtonView>& c);

    void SetGroup(::UI::CanvasGroup* group);
    ::UI::CanvasGroup* group() const { return _group.get(); }

    // The button's construction, then the group's alpha at 0.
    void Construct() override;
    // Alpha 1, then scaled in.
    void Show() override;
    // Fades out in 0.25 s, then scale 0 and inactive.
    void Hide() override;

private:
    Engine::Ref<::UI::CanvasGroup> _group;
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
