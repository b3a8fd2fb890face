#pragma once

#include "framework/ui/views/CoreView.h"
#include "platform/engine/assets/ClassInfo.h"

#include <memory>

namespace OrvelSDK::Modules::IdleArcade::Products {

class DropAllController;

// A trigger area that empties the player's hands when the player walks in; other characters are
// ignored.
class DropAllTrigger : public OrvelCore::Game::UI::CoreView {
public:
    static void Describe(Engine::ClassInfo<DropAllTrigger, OrvelCore::Game::UI::CoreView>& c);

    DropAllController* dropAllController = nullptr;

    // Follows the colliders entering its trigger until it is destroyed.
    void Construct() override;

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
