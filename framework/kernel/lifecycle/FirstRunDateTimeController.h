#pragma once

#include "framework/kernel/controllers/CoreController.h"
#include "framework/kernel/save/properties/FrameworkSaveProperties.h"
#include "platform/engine/assets/ClassInfo.h"

namespace OrvelCore::Game::Controllers {

// Remembers when the game first ran: the first construction on a device stores the moment.
class FirstRunDateTimeController : public CoreController {
public:
    SaveProperties::FirstRunDateTimeSaveProperty* saveProperty = nullptr;

    // Stores now when the stored first run is still the property's default (the minimum date-time).
    void Construct() override;
    // The whole days (truncated toward zero) from the stored first run to now.
    int GetDaysSinceFirstRun() const;

    static void Describe(Engine::ClassInfo<FirstRunDateTimeController, CoreController>& c) {
        c.Inject("saveProperty", &FirstRunDateTimeController::saveProperty);
    }
};

} // namespace OrvelCore::Game::Controllers
