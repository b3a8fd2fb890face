#pragma once

namespace Audio {

// Makes the audio classes known to the engine: the ".wav" and ".ogg" asset loaders (clips), the
// "AudioSource" and "AudioListener" components and the "AudioMixerGroup" asset class, so authored
// files can use them. Calling it again does nothing.
void RegisterAudioTypes();

} // namespace Audio
