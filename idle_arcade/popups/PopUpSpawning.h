#pragma once

#include "framework/kernel/controllers/PopUpsController.h"
#include "platform/engine/core/TypeId.h"

#include <string>
#include <string_view>
#include <typeindex>

namespace Engine {
class Transform;
}

namespace OrvelSDK::Modules::IdleArcade::PopUps {

// A pooled pop-up of the class and id, under the menus or under parent when one is given. Without a
// pool, or when the pool has no entry for it, it logs an error naming the asker, the class and the
// id, and gives null: the caller goes on without showing it.
OrvelCore::Game::UI::PopUpView* SpawnOrLog(OrvelCore::Game::Controllers::PopUpsController* popUpsController,
                                           std::type_index popUpType, std::string_view className,
                                           std::string_view asker, const std::string& id,
                                           Engine::Transform* parent = nullptr);

template <typename T>
T* SpawnOrLog(OrvelCore::Game::Controllers::PopUpsController* popUpsController, std::string_view asker,
              const std::string& id, Engine::Transform* parent = nullptr) {
    return dynamic_cast<T*>(
        SpawnOrLog(popUpsController, typeid(T), Engine::TypeName<T>(), asker, id, parent));
}

} // namespace OrvelSDK::Modules::IdleArcade::PopUps
