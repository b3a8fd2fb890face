/*
 * Hooks audio into the engine's asset and type registries, giving each sound file extension a clip
 * loader of its own.
 */
#include "platform/audio/AudioTypes.h"

#include "platform/audio/AudioClipLoader.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/TypeRegistry.h"

#include <memory>

namespace Audio {

void RegisterAudioTypes() {
    for (const char* extension : {".wav", ".ogg"}) {
        // An extension that already has a loader keeps it, so a repeated call replaces nothing.
        if (!Engine::Assets::HasLoader(extension)) {
            Engine::Assets::RegisterLoader(extension, std::make_unique<AudioClipLoader>());
        }
    }
    Engine::Register<AudioSource, AudioListener, AudioMixerGroup>();
}

} // namespace Audio
