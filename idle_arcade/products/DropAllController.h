#pragma once

#include "foundation/signals/TheSignal.h"
#include "framework/kernel/controllers/ControllerInternal.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/assets/ClassInfo.h"

#include <memory>

namespace OrvelSDK::Modules::IdleArcade::Characters {
class InteractorCharactersCollection;
}
namespace OrvelSDK::Modules::IdleArcade::Visitors {
class VisitorsStackingsCollection;
}

namespace OrvelSDK::Modules::IdleArcade::Products {

class ButtonDropAll;
class InteractorCharacterProductCarriersController;
class ProductDataConfig;

// Empties the player's hands and back into the storages, from the on-screen button (shown while the
// player carries products or visitors) or from a trigger area.
class DropAllController : public OrvelCore::Game::Controllers::ControllerInternal, public Di::IInitializable {
public:
    static void
    Describe(Engine::ClassInfo<DropAllController, OrvelCore::Game::Controllers::ControllerInternal,
                               Di::IInitializable>& c);

    ButtonDropAll* buttonDropAll = nullptr;
    Characters::InteractorCharactersCollection* interactorCharactersCollection = nullptr;
    // While false the button stays hidden.
    bool allowedToShowButton = true;

    bool isButtonShown() const { return _isButtonShown; }

    // Follows the player's load; without a player an error, and the controller stays idle.
    void Initialize() override;
    void Dispose() override;
    void OnChange();
    void DropAll();
    void DropAllOf(const ProductDataConfig& config);

private:
    InteractorCharacterProductCarriersController* _productCarriersController = nullptr;
    Visitors::VisitorsStackingsCollection* _visitorsStackingsCollection = nullptr;
    bool _isButtonShown = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
