#pragma once

#include "framework/kernel/config/ConfigForwardDeclarations.h"
#include "framework/kernel/models/CoreModel.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector.h"

#include <vector>

namespace OrvelCore::Game::Models {

// One bunch of pop-ups flying together, made and filled by the bunch-animation presenter.
class BunchPopUpsAnimationModel : public CoreModel {
public:
    // Change codes.
    static constexpr unsigned int Complete = 1;     // the whole bunch arrived
    static constexpr unsigned int ItemComplete = 2; // one item arrived

    // The area view that plays the bunch.
    Engine::Ref<UI::BunchPopUpsAnimationArea> area;
    int amount = 0;
    Engine::Vector3 start{};
    Engine::Vector3 end{};
    // The pop-ups in flight, in spawn order.
    std::vector<Engine::Ref<UI::PopUpView>> items;

    void DispatchComplete() { DispatchChange(Complete); }
    void DispatchItemComplete() { DispatchChange(ItemComplete); }
};

} // namespace OrvelCore::Game::Models
