#pragma once

#include "platform/audio/AudioOutput.h"
#include "platform/engine/core/FrameHook.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {
class World;
} // namespace Engine

namespace Audio {

class AudioListener;
class AudioSource;

// The sound of one world (a world service): its enabled sources and listeners, the overall volume
// and pause, and its output. At the end of every frame it moves every source on by the frame's
// unscaled time and, when it has an output, mixes that span of sound into it; without one (tests,
// headless runs) the sounds move on all the same, unmixed. Everything runs on the main thread.
class AudioSystem {
public:
    explicit AudioSystem(Engine::World& world);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The current world's.
    static AudioSystem& current();

    // Where the sound goes from now on (none: nowhere). Gives the output.
    template <typename Output>
    Output& SetOutput(std::unique_ptr<Output> output) {
        Output& kept = *output;
        _output = std::move(output);
        return kept;
    }
    void ClearOutput() { _output.reset(); }
    AudioOutput* output() const { return _output.get(); }

    float volume() const { return _volume; }
    void SetVolume(float value);
    bool paused() const { return _paused; }
    void SetPaused(bool value) { _paused = value; }
    bool hasListener() const { return !_listeners.empty(); }
    std::size_t sourceCount() const { return _sources.size(); }

    // What the end of each frame does: moves the sound on by `seconds`.
    void Advance(float seconds);

private:
    friend class AudioSource;
    friend class AudioListener;

    void Add(AudioSource& source);
    void Remove(AudioSource& source);
    void Add(AudioListener& listener);
    void Remove(AudioListener& listener);
    // Moves every source on by `frames` output frames, mixing into mix unless it is null.
    void Render(float* mix, std::size_t frames, float gain);
    bool AnySourcePlaying() const;

    std::vector<AudioSource*> _sources;
    std::vector<AudioListener*> _listeners;
    std::unique_ptr<AudioOutput> _output;
    float _volume = 1.0f;
    bool _paused = false;
    // The part of an output frame that the frames so far left over.
    double _frameRemainder = 0.0;
    bool _warnedNoListener = false;
    std::vector<float> _mix;
    Engine::FrameHook _frameHook;
};

} // namespace Audio
