/*
 * Clamps a mixer group's volume when code sets it, and binds its two authored fields by name.
 */
#include "platform/audio/AudioMixerGroup.h"

#include <algorithm>

namespace Audio {

void AudioMixerGroup::SetVolume(float value) {
    _volume = std::clamp(value, 0.0f, 1.0f);
}

void AudioMixerGroup::Describe(Engine::ClassInfo<AudioMixerGroup, Engine::Asset>& c) {
    c.Name("AudioMixerGroup").Field("_volume", &AudioMixerGroup::_volume).Field("_mute", &AudioMixerGroup::_mute);
}

} // namespace Audio
