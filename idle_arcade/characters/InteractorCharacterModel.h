#pragma once

#include "foundation/tools/ActionPermissionAuditor.h"
#include "framework/kernel/models/CoreModel.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

#include <memory>

namespace OrvelCore::Game::Joystick {
class JoystickEnablePermissionController;
}

namespace OrvelSDK::Modules::IdleArcade {

namespace Products {
class InteractorCharacterProductCarriersController;
class CollectingProductsFromStoragesController;
} // namespace Products

namespace Visitors {
class VisitorsStackingsCollection;
}

namespace Characters {

class InteractorCharacterView;
class InteractorCharactersCollection;

// The model of a character that interacts, one per character context. It joins the scene's
// collection when it is made and leaves it when its context ends.
class InteractorCharacterModel : public OrvelCore::Game::Models::CoreModel, public Di::IDisposable {
public:
    using Blocker = OrvelCore::Game::Misc::ActionPermissionAuditor::Blocker;

    static void Describe(Engine::ClassInfo<InteractorCharacterModel, Engine::NoBase, Di::IDisposable>& c);

    Engine::Ref<InteractorCharacterView> view;
    // Filled once the carriers and the collecting from storages are bound in a character's context.
    Products::InteractorCharacterProductCarriersController* productCarriersController = nullptr;
    Products::CollectingProductsFromStoragesController* collectingProductsFromStoragesController = nullptr;
    Visitors::VisitorsStackingsCollection* visitorsStackingsCollection = nullptr;
    InteractorCharactersCollection* interactorCharactersCollection = nullptr;

    // Joins the collection.
    virtual void Construct();
    // Leaves the collection.
    void Dispose() override;

    // True while nothing blocks the character's interactions.
    bool allowInteractions() const { return !_interactionPermissionAuditor.hasBlockers(); }
    // Blockers are a set: blocking twice with one id needs one unblock.
    void BlockInteractions(const Blocker& id);
    void UnblockInteractions(const Blocker& id);

private:
    OrvelCore::Game::Misc::ActionPermissionAuditor _interactionPermissionAuditor;
    // Set while the model is in the collection; reads as gone once the collection has ended.
    std::weak_ptr<bool> _collectionAlive;
};

// The player's model: holding it still also holds the joystick off, when the joystick is there.
class MainCharacterModel : public InteractorCharacterModel {
public:
    static void Describe(Engine::ClassInfo<MainCharacterModel, InteractorCharacterModel>& c);

    // Optional: with the joystick off, DisableMovement blocks the interactions only.
    OrvelCore::Game::Joystick::JoystickEnablePermissionController* joystickEnablePermissionController =
        nullptr;

    void DisableMovement(const Blocker& id);
    void EnableMovement(const Blocker& id);
};

} // namespace Characters
} // namespace OrvelSDK::Modules::IdleArcade
