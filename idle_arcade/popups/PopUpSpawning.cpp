/*
 * Asks the pool for a pop-up and turns the expected failures into one logged error and a null
 * result. The reason is gathered in a string first, so the message is built in a single place
 * whether the controller is null, the spawn throws or it finds nothing.
 */
#include "idle_arcade/popups/PopUpSpawning.h"

#include "platform/engine/core/Transform.h"
#include "platform/log/Log.h"

#include <stdexcept>

namespace OrvelSDK::Modules::IdleArcade::PopUps {

OrvelCore::Game::UI::PopUpView* SpawnOrLog(OrvelCore::Game::Controllers::PopUpsController* popUpsController,
                                           std::type_index popUpType, std::string_view className,
                                           std::string_view asker, const std::string& id,
                                           Engine::Transform* parent) {
    OrvelCore::Game::UI::PopUpView* view = nullptr;
    std::string missing;
    if (popUpsController == nullptr) {
        missing = "no pop-ups controller";
    } else {
        // Only std::logic_error and its subclasses are caught; other exceptions go on to the
        // caller.
        try {
            view = parent != nullptr
                       ? popUpsController->Spawn(popUpType, parent, id)
                       : popUpsController->Spawn(popUpType,
                                                 OrvelCore::Game::Enums::PopUpContainerType::UnderMenu, id);
        } catch (const std::logic_error& error) {
            missing = error.what();
        }
        // The check on missing keeps the text of a caught exception from being overwritten.
        if (view == nullptr && missing.empty()) {
            missing = "the pop-ups settings have no entry for it";
        }
    }
    if (view == nullptr) {
        const std::size_t scope = className.rfind("::");
        if (scope != std::string_view::npos) {
            // "UI::ImagePopUpView" has its last "::" at 2, so the name from 4 on,
            // "ImagePopUpView", is logged.
            className = className.substr(scope + 2);
        }
        const std::string which = id.empty() ? std::string(" without id") : " \"" + id + "\"";
        Log::Error(Log::Format("{0} cannot show the {1} pop-up{2}: {3}.", std::string(asker),
                               std::string(className), which, missing));
    }
    return view;
}

} // namespace OrvelSDK::Modules::IdleArcade::PopUps
