#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/kernel/models/BunchPopUpsAnimationModel.h"
#include "framework/ui/presenters/Presenter.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector.h"

namespace OrvelCore::Game::Controllers {
class PopUpsController;
}

namespace OrvelCore::Game::UI {

class BunchPopUpsAnimationArea;

// Plays bunches of pooled pop-ups in named areas: Spawn puts the items at the start and hands back
// the bunch's model, whose notifications (each arrival, then the end) all come later, from tweens.
class BunchPopUpsMoveAnimationPresenter : public Presenter {
public:
    static void Describe(Engine::ClassInfo<BunchPopUpsMoveAnimationPresenter, Presenter>& c) {
        c.Inject("popUpsController", &BunchPopUpsMoveAnimationPresenter::popUpsController);
    }

    Controllers::PopUpsController* popUpsController = nullptr;

    // Registering the area again changes nothing; another area under a registered id is refused
    // with an error (a bunch of the first may still be flying).
    void AddArea(BunchPopUpsAnimationArea& area);
    // Removes the area when it is the one registered under its id.
    void RemoveArea(BunchPopUpsAnimationArea& area);
    BunchPopUpsAnimationArea* GetArea(const std::string& id) const;

    // start and end are world positions of UI points. Null (with an error) for an unknown area. A
    // bunch of 0 items reports its end on the next frame, with a warning.
    std::shared_ptr<Models::BunchPopUpsAnimationModel>
    Spawn(const std::string& areaId, int amount, const Engine::Vector3& start, const Engine::Vector3& end);

private:
    std::map<std::string, Engine::Ref<BunchPopUpsAnimationArea>> _views;
};

} // namespace OrvelCore::Game::UI
