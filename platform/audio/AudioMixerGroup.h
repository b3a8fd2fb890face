#pragma once

#include "platform/engine/assets/Asset.h"
#include "platform/engine/assets/ClassInfo.h"

namespace Audio {

// An output group that audio sources play through: its volume (0 to 1) scales every source routed
// to it; muted, its sources are silent while their positions go on. Authored as a data asset
// ("AudioMixerGroup", fields "_volume" and "_mute").
class AudioMixerGroup : public Engine::Asset {
public:
    float volume() const { return _volume; }
    // Clamped to 0..1.
    void SetVolume(float value);
    bool mute() const { return _mute; }
    void SetMute(bool value) { _mute = value; }
    // What the group scales its sources by: 0 while muted, else its volume.
    float gain() const { return _mute ? 0.0f : _volume; }

    static void Describe(Engine::ClassInfo<AudioMixerGroup, Engine::Asset>& c);

private:
    float _volume = 1.0f;
    bool _mute = false;
};

} // namespace Audio
