#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioFormat.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>

namespace Audio {

namespace {

// Output frames mixed at a time, so that a long frame needs no buffer of its own length.
constexpr std::size_t kBlockFrames = 1024;

} // namespace

AudioSystem::AudioSystem(Engine::World& world)
    : _frameHook(world.AddHook(Engine::FramePhase::EndOfFrame,
                               [this, &world] { Advance(world.clock().unscaledDeltaTime); })) {}

AudioSystem::~AudioSystem() {
    // Sources and listeners end with their scenes, before the world's services; any left over only
    // forget this system.
    for (AudioSource* source : _sources) {
        source->_system = nullptr;
    }
}

AudioSystem& AudioSystem::current() {
    return Engine::World::current().Service<AudioSystem>();
}

void AudioSystem::SetVolume(float value) {
    _volume = std::clamp(value, 0.0f, 1.0f);
}

void AudioSystem::Advance(float seconds) {
    if (!(seconds > 0.0f)) {
        return;
    }
    _frameRemainder += static_cast<double>(seconds) * kOutputFrequency;
    // Frame times are floats: a frame a hair short of a whole number of output frames still counts
    // that number, the hair taken from the next frame.
    const double whole = std::floor(_frameRemainder + 1e-3);
    _frameRemainder -= whole;
    auto frames = static_cast<std::size_t>(whole);
    if (frames == 0) {
        return;
    }
    std::size_t heardFrames = _output != nullptr ? std::min(frames, _output->Accept(frames)) : 0;
    if (_paused) {
        // Everything holds; the output hears silence.
        for (std::size_t done = 0; done < heardFrames; done += kBlockFrames) {
            _mix.assign(std::min(kBlockFrames, heardFrames - done) * kOutputChannels, 0.0f);
            _output->Write(_mix);
        }
        return;
    }
    const bool heard = !_listeners.empty();
    if (!heard && !_warnedNoListener && AnySourcePlaying()) {
        _warnedNoListener = true;
        Log::Warning("Audio: no audio listener is enabled, so nothing is heard.");
    }
    const float gain = heard ? _volume : 0.0f;
    Render(nullptr, frames - heardFrames, gain);
    for (std::size_t done = 0; done < heardFrames; done += kBlockFrames) {
        const std::size_t block = std::min(kBlockFrames, heardFrames - done);
        _mix.assign(block * kOutputChannels, 0.0f);
        Render(_mix.data(), block, gain);
        for (float& sample : _mix) {
            sample = std::clamp(sample, -1.0f, 1.0f);
        }
        _output->Write(_mix);
    }
}

void AudioSystem::Render(float* mix, std::size_t frames, float gain) {
    if (frames == 0) {
        return;
    }
    for (AudioSource* source : _sources) {
        source->Render(mix, frames, gain);
    }
}

bool AudioSystem::AnySourcePlaying() const {
    return std::any_of(_sources.begin(), _sources.end(), [](const AudioSource* source) {
        return source->_clipPlaying || !source->_oneShots.empty();
    });
}

void AudioSystem::Add(AudioSource& source) {
    source._system = this;
    source._slot = _sources.size();
    _sources.push_back(&source);
}

void AudioSystem::Remove(AudioSource& source) {
    if (source._system != this) {
        return;
    }
    AudioSource* moved = _sources.back();
    _sources[source._slot] = moved;
    moved->_slot = source._slot;
    _sources.pop_back();
    source._system = nullptr;
}

void AudioSystem::Add(AudioListener& listener) {
    _listeners.push_back(&listener);
    _warnedNoListener = false;
}

void AudioSystem::Remove(AudioListener& listener) {
    std::erase(_listeners, &listener);
}

} // namespace Audio
