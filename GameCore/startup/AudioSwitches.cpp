/*
 * Mutes mixer groups by the boolean switches bound in a container. One template serves both pairs:
 * it resolves the switch, loads the group, applies the present value, then subscribes to later
 * changes. A failed lookup or load is logged and ends the set-up of that pair alone.
 */
#include "GameCore/startup/AudioSwitches.h"

#include "framework/kernel/save/properties/FrameworkSaveProperties.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/di/Container.h"
#include "platform/engine/assets/Assets.h"
#include "platform/log/Log.h"

#include <string_view>

namespace GameCore {

namespace {

template <typename Switch>
void Follow(Di::Container& project, std::string_view groupPath) {
    Switch* enabled = project.TryResolve<Switch>();
    if (enabled == nullptr) {
        Log::Error(Log::Format("Audio: the switch of \"{0}\" is not bound; the group is not muted by it",
                               groupPath));
        return;
    }
    Engine::AssetRef<Audio::AudioMixerGroup> group = Engine::Assets::Load<Audio::AudioMixerGroup>(groupPath);
    if (group == nullptr) {
        Log::Error(Log::Format("Audio: the output group \"{0}\" cannot be loaded", groupPath));
        return;
    }
    // The subscription brings later changes only, so the present value is applied here first. Mute
    // is the inverse of the switch: a value of false gives SetMute(true).
    group->SetMute(!enabled->value());
    // The subscription holds the group, so its mute lasts as long as the switch it follows.
    enabled->onChange.On([group](bool on) {
        if (Audio::AudioMixerGroup* target = group.get()) {
            target->SetMute(!on);
        }
    });
}

} // namespace

void FollowAudioSwitches(Di::Container& project) {
    using namespace OrvelCore::Game::SaveProperties;
    Follow<MusicEnabledSaveProperty>(project, "Resources/Audio/Music");
    Follow<SoundsEnabledSaveProperty>(project, "Resources/Audio/Sounds");
}

} // namespace GameCore
