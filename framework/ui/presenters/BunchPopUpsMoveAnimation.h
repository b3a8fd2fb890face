#pragma once

#include <memory>
#include <string>

#include "foundation/behaviours/InjCoreBehaviour.h"
#include "framework/kernel/config/ComponentTypeRef.h"
#include "framework/kernel/models/BunchPopUpsAnimationModel.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector.h"

namespace OrvelCore::Game::Controllers {
class PopUpsController;
}

namespace OrvelCore::Game::UI {

class BunchPopUpsMoveAnimationPresenter;

// How a bunch of pop-ups moves from its start to its end. It reports every arrival and then the
// end on the model (ItemComplete, then Complete) and completes each item as it arrives.
class BunchPopUpsMoveAnimation : public Engine::Behaviour, public Di::IInjectable {
public:
    static void Describe(Engine::ClassInfo<BunchPopUpsMoveAnimation, Engine::Behaviour, Di::IInjectable>& c) {
        c.InjectOptional("popUpsController", &BunchPopUpsMoveAnimation::popUpsController);
    }

    Controllers::PopUpsController* popUpsController = nullptr;

    virtual void Play(const std::shared_ptr<Models::BunchPopUpsAnimationModel>& model) = 0;
};

// The items burst out together to random points around the start, then all fly to the end.
class CircleBunchPopUpsMoveAnimation : public BunchPopUpsMoveAnimation {
public:
    static void Describe(Engine::ClassInfo<CircleBunchPopUpsMoveAnimation, BunchPopUpsMoveAnimation>& c) {
        c.Name("CircleBunchPopUpsMoveAnimation")
            .Field("_radiusMinMax", &CircleBunchPopUpsMoveAnimation::_radiusMinMax)
            .Field("_durationMinMax", &CircleBunchPopUpsMoveAnimation::_durationMinMax);
    }

    // Canvas units: the burst's radius range.
    Engine::Vector2 _radiusMinMax{50.0f, 100.0f};
    // Seconds: the flight's duration range; the first item takes the longest.
    Engine::Vector2 _durationMinMax{0.5f, 0.8f};

    void Play(const std::shared_ptr<Models::BunchPopUpsAnimationModel>& model) override;
};

// A UI object hosting bunches: the animation it plays and the pop-up class it spawns. Built by the
// container, it registers itself with the presenter for its life; areas inside pooled pop-ups have no
// presenter and are registered by their owner around each use.
class BunchPopUpsAnimationArea : public Core::InjCoreBehaviour {
public:
    static void Describe(Engine::ClassInfo<BunchPopUpsAnimationArea, Core::InjCoreBehaviour>& c) {
        c.Name("BunchPopUpsAnimationArea")
            .Field("_id", &BunchPopUpsAnimationArea::_id)
            .Field("_animation", &BunchPopUpsAnimationArea::_animation)
            .Field("_popUpTypeRef", &BunchPopUpsAnimationArea::_popUpTypeRef)
            .Field("_enablePopUpId", &BunchPopUpsAnimationArea::_enablePopUpId)
            .Field("_popUpId", &BunchPopUpsAnimationArea::_popUpId)
            .InjectOptional("presenter", &BunchPopUpsAnimationArea::presenter);
    }

    std::string _id;
    Engine::Ref<BunchPopUpsMoveAnimation> _animation;
    Configs::ComponentTypeRef _popUpTypeRef;
    bool _enablePopUpId = false;
    std::string _popUpId;
    BunchPopUpsMoveAnimationPresenter* presenter = nullptr;

    const std::string& id() const { return _id; }
    BunchPopUpsMoveAnimation* animation() const { return _animation.get(); }
    // Empty unless ids are enabled.
    std::string popUpId() const { return _enablePopUpId ? _popUpId : std::string(); }

    void Construct() override;

protected:
    void OnDestroy() override;
};

} // namespace OrvelCore::Game::UI
