#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string_view>

// The phone's vibration feedback. Nothing vibrates on this machine: every feedback played is written
// to the log (info) and kept in a bounded record that tests read. Headless and windowed runs behave
// the same.
namespace Haptics {

// The feedback kinds, with the numbers the device facility knows them by.
enum class HapticKind : int {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
};

std::string_view KindName(HapticKind kind);

// How one feedback is played. The defaults are the facility's: no plain vibration where the device
// has no haptics, no rumble of game controllers, no particular controller.
struct PlayOptions {
    bool fallbackToVibration = false;
    bool rumbleControllers = false;
    // The controller to rumble; negative: none chosen.
    int controllerIndex = -1;
};

// One played feedback, as the record keeps it.
struct PlayRecord {
    HapticKind kind = HapticKind::Selection;
    PlayOptions options;
    // The engine's frame count when it was played (0 without a world).
    int frame = 0;
};

// The layer's own settings.
struct LayerSettings {
    // Whether the device reports that a pattern has stopped (most devices do not). When set, each
    // played feedback is reported stopped during the next frame.
    bool reportsPatternStopped = false;
    // How many played feedbacks the record keeps; the oldest go first.
    std::size_t recordCapacity = 256;
};

// Plays the kind (0 to 8) once. A kind outside that range is logged as an error naming the value and
// nothing is played or recorded; the result says whether it played.
bool Play(int kind, const PlayOptions& options = {});
bool Play(HapticKind kind, const PlayOptions& options = {});

// The played feedbacks, oldest first.
const std::deque<PlayRecord>& played();
void ClearRecord();

// The "pattern stopped" notification. A listener is called each time the device reports it; the
// returned number removes it.
int AddPatternStoppedListener(std::function<void()> listener);
void RemovePatternStoppedListener(int listenerId);

const LayerSettings& layerSettings();
void Configure(LayerSettings settings);

// Back to the default settings, an empty record and no listeners (for tests).
void Reset();

} // namespace Haptics
