/*
 * Keeps the list that character models join through Register and leave through Unregister, and
 * finds a model by its view. The player's view and the player's model are looked up on request and
 * remembered separately, with the model they came from noted beside them, so that its leaving
 * clears both.
 */
#include "idle_arcade/characters/InteractorCharactersCollection.h"

#include "idle_arcade/characters/InteractorCharacterModel.h"
#include "idle_arcade/characters/MainCharacterView.h"

#include <algorithm>

namespace OrvelSDK::Modules::IdleArcade::Characters {

// The class of the view decides, not that of the model. A model whose view is null fails the cast
// and is passed over.
InteractorCharacterModel* InteractorCharactersCollection::FindMainCharacter() const {
    for (InteractorCharacterModel* model : _interactors) {
        if (dynamic_cast<MainCharacterView*>(model->view.get()) != nullptr) {
            return model;
        }
    }
    return nullptr;
}

MainCharacterView* InteractorCharactersCollection::mainCharacterView() {
    // A miss is not remembered: while no player's view is listed, each call scans the list again.
    if (_mainCharacterViewCached.get() == nullptr) {
        if (InteractorCharacterModel* model = FindMainCharacter()) {
            _mainCharacterViewCached = dynamic_cast<MainCharacterView*>(model->view.get());
            _mainCharacterOwner = model;
        }
    }
    return _mainCharacterViewCached.get();
}

MainCharacterModel* InteractorCharactersCollection::mainCharacterModel() {
    // The flag, not the pointer, tells that the search is done. A player's view may belong to a
    // model that is not a MainCharacterModel, and that null answer is then kept without another
    // scan.
    if (!_mainCharacterModelFound) {
        if (InteractorCharacterModel* model = FindMainCharacter()) {
            _mainCharacterModelCached = dynamic_cast<MainCharacterModel*>(model);
            _mainCharacterModelFound = true;
            _mainCharacterOwner = model;
        }
    }
    return _mainCharacterModelCached;
}

InteractorCharacterModel*
InteractorCharactersCollection::GetModel(const InteractorCharacterView* view) const {
    // Without this check a null view would match the first model that has no view set.
    if (view == nullptr) {
        return nullptr;
    }
    for (InteractorCharacterModel* model : _interactors) {
        if (model->view.get() == view) {
            return model;
        }
    }
    return nullptr;
}

std::weak_ptr<bool> InteractorCharactersCollection::Register(InteractorCharacterModel& model) {
    if (std::find(_interactors.begin(), _interactors.end(), &model) == _interactors.end()) {
        _interactors.push_back(&model);
    }
    return _alive;
}

void InteractorCharactersCollection::Unregister(InteractorCharacterModel& model) {
    const auto found = std::find(_interactors.begin(), _interactors.end(), &model);
    if (found == _interactors.end()) {
        return;
    }
    _interactors.erase(found);
    if (_mainCharacterOwner == &model) {
        _mainCharacterViewCached.Reset();
        _mainCharacterModelCached = nullptr;
        _mainCharacterModelFound = false;
        _mainCharacterOwner = nullptr;
    }
}

// The flag is set to false through the shared pointer because a weak pointer can still be locked
// between this call and the collection's destruction; only the value tells its holder then that
// the list has ended.
void InteractorCharactersCollection::Dispose() {
    *_alive = false;
    _interactors.clear();
    _mainCharacterViewCached.Reset();
    _mainCharacterModelCached = nullptr;
    _mainCharacterModelFound = false;
    _mainCharacterOwner = nullptr;
    CoreController::Dispose();
}

} // namespace OrvelSDK::Modules::IdleArcade::Characters
