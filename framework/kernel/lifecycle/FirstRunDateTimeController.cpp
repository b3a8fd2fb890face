#include "framework/kernel/lifecycle/FirstRunDateTimeController.h"

#include <chrono>

namespace OrvelCore::Game::Controllers {

void FirstRunDateTimeController::Construct() {
    if (saveProperty->value() == saveProperty->defaultValue()) {
        saveProperty->SetValue(std::chrono::system_clock::now());
    }
}

int FirstRunDateTimeController::GetDaysSinceFirstRun() const {
    using std::chrono::duration_cast;
    using std::chrono::seconds;
    // In seconds on each side, so that a span from the minimum date-time does not overflow.
    const auto now = duration_cast<seconds>(std::chrono::system_clock::now().time_since_epoch());
    const auto first = duration_cast<seconds>(saveProperty->value().time_since_epoch());
    return static_cast<int>((now - first).count() / (24 * 60 * 60));
}

} // namespace OrvelCore::Game::Controllers
