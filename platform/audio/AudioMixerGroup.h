#pragma once

#include "platform/engine/assets/Asset.h"
#include "platform/engine/assets/FieldTable.h"

namespace Audio {

// An output group that audio sources play through: its volume (0 to 1) scales every source routed
// to it. Authored as a data asset ("AudioMixerGroup", field "_volume").
class AudioMixerGroup : public Engine::Asset {
public:
    float volume() const { return _volume; }
    // Clamped to 0..1.
    void SetVolume(float value);

    static void DescribeFields(Engine::FieldTable<AudioMixerGroup>& table);

private:
    float _volume = 1.0f;
};

} // namespace Audio
