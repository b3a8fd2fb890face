/*
 * Registers the listener with its own world's AudioSystem while enabled; the static volume and
 * pause calls go to the current system instead.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/World.h"

namespace Audio {

float AudioListener::volume() {
    return AudioSystem::current().volume();
}

void AudioListener::SetVolume(float value) {
    AudioSystem::current().SetVolume(value);
}

bool AudioListener::pause() {
    return AudioSystem::current().paused();
}

void AudioListener::SetPause(bool value) {
    AudioSystem::current().SetPaused(value);
}

void AudioListener::OnEnable() {
    sceneObject()->scene()->world().Service<AudioSystem>().Add(*this);
}

void AudioListener::OnDisable() {
    // The lookup can give null, and then there is nothing to leave.
    if (auto* system = sceneObject()->scene()->world().FindService<AudioSystem>()) {
        system->Remove(*this);
    }
}

} // namespace Audio
