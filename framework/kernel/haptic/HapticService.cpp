/*
 * Forwards each feedback method to one private Play, which drops the request while the service is
 * disabled and otherwise marks it as playing and starts the device pattern. The playing flag is
 * cleared only by the listener that Construct registers, so Construct has to run for it to fall
 * back to false.
 */
#include "framework/kernel/haptic/HapticService.h"

namespace OrvelCoreModules::OrvelCore::Module::Haptic {

HapticService::~HapticService() {
    if (_stoppedListener != 0) {
        Haptics::RemovePatternStoppedListener(_stoppedListener);
    }
}

void HapticService::Construct() {
    // A listener id of 0 means not registered; a second Construct would otherwise overwrite the
    // id, and the first listener could no longer be removed.
    if (_stoppedListener != 0) {
        return;
    }
    _stoppedListener = Haptics::AddPatternStoppedListener([this] { _playing = false; });
}

void HapticService::Play(Haptics::HapticKind kind) {
    if (!_enabled) {
        return;
    }
    // Set before the device call, so that a stop reported during that call is not overwritten
    // afterwards.
    _playing = true;
    Haptics::Play(kind);
}

void HapticService::Selection() {
    Play(Haptics::HapticKind::Selection);
}
void HapticService::Success() {
    Play(Haptics::HapticKind::Success);
}
void HapticService::Warning() {
    Play(Haptics::HapticKind::Warning);
}
void HapticService::Failure() {
    Play(Haptics::HapticKind::Failure);
}
void HapticService::LightImpact() {
    Play(Haptics::HapticKind::LightImpact);
}
void HapticService::MediumImpact() {
    Play(Haptics::HapticKind::MediumImpact);
}
void HapticService::HeavyImpact() {
    Play(Haptics::HapticKind::HeavyImpact);
}
void HapticService::RigidImpact() {
    Play(Haptics::HapticKind::RigidImpact);
}
void HapticService::SoftImpact() {
    Play(Haptics::HapticKind::SoftImpact);
}

} // namespace OrvelCoreModules::OrvelCore::Module::Haptic
