#pragma once

#include "framework/kernel/models/CoreModel.h"
#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/core/Ref.h"

namespace OrvelSDK::Modules::IdleArcade::MiniGames {
class OrderPopUp;
}

namespace OrvelSDK::Modules::IdleArcade::Products {

class ProductDataConfig;

// One placed order: the ordered kind and the pop-up showing its icon.
class ProductOrderModel : public OrvelCore::Game::Models::CoreModel {
public:
    Engine::AssetRef<ProductDataConfig> dataConfig;
    Engine::Ref<MiniGames::OrderPopUp> popUp;
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
