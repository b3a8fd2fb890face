#pragma once

#include "framework/kernel/controllers/CoreController.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

#include <memory>
#include <vector>

namespace OrvelSDK::Modules::IdleArcade::Characters {

class InteractorCharacterModel;
class InteractorCharacterView;
class MainCharacterModel;
class MainCharacterView;

// The scene's register of interacting characters, in the order they joined. A model leaves it when
// its character's context ends.
class InteractorCharactersCollection : public OrvelCore::Game::Controllers::CoreController {
public:
    static void Describe(
        Engine::ClassInfo<InteractorCharactersCollection, OrvelCore::Game::Controllers::CoreController>&) {}

    const std::vector<InteractorCharacterModel*>& interactors() const { return _interactors; }

    // The view of the first model whose view is the player's; null while there is none, kept once
    // found (until that model leaves).
    MainCharacterView* mainCharacterView();
    // That same model as the player's model (null when it is not one), kept the same way.
    MainCharacterModel* mainCharacterModel();
    // The first model whose view is that view, or null.
    InteractorCharacterModel* GetModel(const InteractorCharacterView* view) const;

    // Appends the model once; the result reads false once the collection has ended.
    std::weak_ptr<bool> Register(InteractorCharacterModel& model);
    // Takes the model out, keeping the others' order; a remembered player that leaves is forgotten.
    void Unregister(InteractorCharacterModel& model);

    void Dispose() override;

private:
    InteractorCharacterModel* FindMainCharacter() const;

    std::vector<InteractorCharacterModel*> _interactors;
    Engine::Ref<MainCharacterView> _mainCharacterViewCached;
    InteractorCharacterModel* _mainCharacterOwner = nullptr;
    MainCharacterModel* _mainCharacterModelCached = nullptr;
    bool _mainCharacterModelFound = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace OrvelSDK::Modules::IdleArcade::Characters
