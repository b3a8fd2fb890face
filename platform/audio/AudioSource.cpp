/*
 * Plays one main clip and any number of one-shots as voices mixed into a shared buffer. Play and
 * PlayOneShot only set up voices; the sound is made in Render, which the AudioSystem calls each
 * frame and which also retires voices that have ended. OnEnable registers the source with the
 * system and OnDisable stops and removes it, and in between a non-null _system is what allows
 * playing.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioFormat.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"
#include "platform/tween/Runner.h"

#include <algorithm>
#include <cmath>

namespace Audio {

void AudioSource::Describe(Engine::ClassInfo<AudioSource, Engine::Component>& c) {
    c.Name("AudioSource");
    c.Field("_clip", &AudioSource::_clip)
        .Field("_volume", &AudioSource::_volume)
        .Field("_pitch", &AudioSource::_pitch)
        .Field("_loop", &AudioSource::_loop)
        .Field("_mute", &AudioSource::_mute)
        .Field("_playOnAwake", &AudioSource::_playOnAwake)
        .Field("_outputAudioMixerGroup", &AudioSource::_outputAudioMixerGroup);
}

void AudioSource::SetClip(Engine::AssetRef<AudioClip> clip) {
    if (clip == _clip) {
        return;
    }
    // The voice holds its own reference to the old clip, so it is reset too. One-shots play on.
    _clip = std::move(clip);
    _clipPlaying = false;
    _clipVoice = Voice{};
}

void AudioSource::SetVolume(float value) {
    _volume = std::clamp(value, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float value) {
    // Written as a negated comparison so that NaN is refused as well.
    if (!(value > 0.0f) || !std::isfinite(value)) {
        Log::Warning(Log::Format("AudioSource \"{0}\": the pitch must be above 0, not {1}.", name(), value));
        return;
    }
    _pitch = value;
}

float AudioSource::time() const {
    const AudioClip* playing = _clipVoice.clip.get();
    if (!_clipPlaying || playing == nullptr) {
        return 0.0f;
    }
    // The position counts the clip's own frames: 22050 in a 44100 Hz clip is 0.5 seconds, whatever
    // the pitch.
    return static_cast<float>(_clipVoice.position / playing->frequency());
}

void AudioSource::SetTime(float seconds) {
    const AudioClip* playing = _clipVoice.clip.get();
    if (!_clipPlaying || playing == nullptr || !std::isfinite(seconds)) {
        return;
    }
    const double position = static_cast<double>(seconds) * playing->frequency();
    _clipVoice.position = std::clamp(position, 0.0, static_cast<double>(playing->samples()));
}

bool AudioSource::CanPlay(const char* what) const {
    if (_system == nullptr) {
        Log::Warning(
            Log::Format("AudioSource \"{0}\": cannot {1} while the source is disabled.", name(), what));
        return false;
    }
    return true;
}

void AudioSource::Play() {
    StartClip(0.0f);
}

void AudioSource::PlayDelayed(float delay) {
    StartClip(delay);
}

void AudioSource::StartClip(float delay) {
    if (!CanPlay("play")) {
        return;
    }
    if (_clip == nullptr) {
        Log::Warning(Log::Format("AudioSource \"{0}\": there is no clip to play.", name()));
        return;
    }
    // A fresh voice drops the old position and any delay still pending, which is what makes Play
    // restart a playing clip.
    _clipVoice = Voice{};
    _clipVoice.clip = _clip;
    if (delay > 0.0f && std::isfinite(delay)) {
        // The delay is counted in output frames, so neither pitch nor clip rate alters it: 0.5
        // seconds is 24000.
        _clipVoice.delayFrames = std::llround(static_cast<double>(delay) * kOutputFrequency);
    }
    _clipPlaying = true;
    // The pause flag is shared, so starting the clip also releases one-shots held by Pause.
    _paused = false;
}

void AudioSource::PlayOneShot(Engine::AssetRef<AudioClip> clip, float volumeScale) {
    if (!CanPlay("play a one-shot")) {
        return;
    }
    if (clip == nullptr) {
        Log::Warning(Log::Format("AudioSource \"{0}\": PlayOneShot was given no clip.", name()));
        return;
    }
    Voice shot;
    shot.clip = std::move(clip);
    // A scale above 1 is allowed; a negative, infinite or NaN one makes the shot silent.
    shot.volumeScale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 0.0f;
    _oneShots.push_back(std::move(shot));
}

void AudioSource::Stop() {
    _clipPlaying = false;
    _paused = false;
    _clipVoice = Voice{};
    _oneShots.clear();
}

void AudioSource::Pause() {
    _paused = true;
}

void AudioSource::UnPause() {
    _paused = false;
}

void AudioSource::Render(float* mix, std::size_t frames, float listenerGain) {
    if (_paused || (!_clipPlaying && _oneShots.empty())) {
        return;
    }
    const AudioMixerGroup* group = _outputAudioMixerGroup.get();
    // Mute sets the gain to 0 instead of returning, so the voices still move on. Otherwise the
    // factors multiply: 0.5 * 0.8 * 0.5 gives 0.2.
    const float gain = _mute ? 0.0f : listenerGain * _volume * (group != nullptr ? group->gain() : 1.0f);
    auto stepOf = [this](const Voice& voice) {
        // Clip frames to advance per output frame: a 24000 Hz clip at pitch 1 steps by 0.5, at
        // pitch 2 by 1.
        return static_cast<double>(_pitch) * voice.clip->frequency() / kOutputFrequency;
    };
    if (_clipPlaying) {
        const bool playing =
            _clipVoice.clip != nullptr && _clipVoice.Render(mix, frames, stepOf(_clipVoice), gain, _loop);
        // Clearing the voice at its end makes time() read 0 and lets go of the clip.
        if (!playing) {
            _clipPlaying = false;
            _clipVoice = Voice{};
        }
    }
    // The predicate does the mixing as well: it runs once per shot, and shots that report their
    // end are erased.
    std::erase_if(_oneShots, [&](Voice& shot) {
        return shot.clip == nullptr ||
               !shot.Render(mix, frames, stepOf(shot), gain * shot.volumeScale, false);
    });
}

void AudioSource::Awake() {
    // Describe binds the fields directly, so authored values have not passed through the setters'
    // checks.
    SetVolume(_volume);
    if (!(_pitch > 0.0f) || !std::isfinite(_pitch)) {
        Log::Warning(Log::Format("AudioSource \"{0}\": the pitch must be above 0, not {1}; it plays at 1.",
                                 name(), _pitch));
        _pitch = 1.0f;
    }
}

void AudioSource::OnEnable() {
    Engine::World& world = sceneObject()->scene()->world();
    // Must come before Play, which is refused while _system is null.
    world.Service<AudioSystem>().Add(*this);
    if (_playOnAwake && _clip != nullptr) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
    if (_system != nullptr) {
        _system->Remove(*this);
    }
}

void AudioSource::OnDestroy() {
    // A fade or any other tween of this source must not write to it once it is gone.
    Engine::World& world = sceneObject()->scene()->world();
    if (auto* tweens = world.FindService<Tween::Runner>()) {
        tweens->KillTarget(this);
    }
}

} // namespace Audio
