/*
 * Connects the world's mix to the default sound device through SDL's audio queue. OpenAudioDevice
 * starts SDL's audio subsystem, opens the device and installs a DeviceOutput in the AudioSystem,
 * which from then on owns both. Accept decides how much of a frame's sound fits, topping up a low
 * queue with silence, and Write queues the samples. Failures lead to a warning, not an error, and
 * the game runs on without sound.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/audio/AudioFormat.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"
#include "platform/sdl/SdlLibrary.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Audio {

namespace {

constexpr std::size_t kBytesPerFrame = sizeof(float) * kOutputChannels;
// How far ahead of the device the queue is kept, and the most it may hold before a long frame's
// sound is skipped rather than queued late.
constexpr std::size_t kAheadFrames = kOutputFrequency * 60 / 1000;
// At 48000 Hz the two limits are 2880 and 7200 frames.
constexpr std::size_t kMostQueuedFrames = kOutputFrequency * 150 / 1000;

// The sound device, fed from the frame's mix through SDL's queue.
class DeviceOutput : public AudioOutput {
public:
    DeviceOutput(const SdlLibrary::Functions& sdl, SDL_AudioDeviceID device)
        : _sdl(sdl)
        , _device(device) {
        // The silence is queued before the device is unpaused, so playback starts with a lead
        // instead of an empty queue.
        QueueSilence(kAheadFrames);
        _sdl.PauseAudioDevice(_device, 0);
    }
    // Closes the device before giving up the subsystem it runs on; the quit balances the
    // InitSubSystem in OpenAudioDevice.
    ~DeviceOutput() override {
        _sdl.CloseAudioDevice(_device);
        _sdl.QuitSubSystem(SDL_INIT_AUDIO);
    }
    DeviceOutput(const DeviceOutput&) = delete;
    DeviceOutput& operator=(const DeviceOutput&) = delete;

    std::size_t Accept(std::size_t frames) override {
        std::size_t queued = _sdl.GetQueuedAudioSize(_device) / kBytesPerFrame;
        // With 1000 frames queued and 800 coming, 1080 of silence are added, so the queue reaches
        // 2880 once the 800 are written. The condition also keeps the unsigned subtractions from
        // wrapping.
        if (queued + frames < kAheadFrames) {
            // The device ran dry (a slow frame): start ahead again.
            QueueSilence(kAheadFrames - queued - frames);
            queued = kAheadFrames - frames;
        }
        // With 7000 queued and 800 offered, only 200 are taken; at 7200 or more, none.
        return queued >= kMostQueuedFrames ? 0 : std::min(frames, kMostQueuedFrames - queued);
    }

    void Write(std::span<const float> frames) override {
        // A device that keeps refusing would fail again on every write, so only the first failure
        // is logged.
        if (_sdl.QueueAudio(_device, frames.data(), static_cast<Uint32>(frames.size_bytes())) != 0 &&
            !_warned) {
            _warned = true;
            Log::Warning(Log::Format("Audio: the sound device refused sound ({0}); the game goes on silent.",
                                     _sdl.GetError()));
        }
    }

private:
    void QueueSilence(std::size_t frames) {
        const std::vector<float> silence(frames * kOutputChannels, 0.0f);
        Write(silence);
    }

    const SdlLibrary::Functions& _sdl;
    SDL_AudioDeviceID _device;
    bool _warned = false;
};

void WarnNoDevice(const char* what, const char* why) {
    Log::Warning(Log::Format("Audio: {0} ({1}); the game goes on silent.", what, why));
}

} // namespace

bool OpenAudioDevice(Engine::World& world) {
    const SdlLibrary::Functions* loaded = nullptr;
    try {
        loaded = &SdlLibrary::Load();
    } catch (const SdlLibrary::LoadError& error) {
        WarnNoDevice("no sound system is available", error.what());
        return false;
    }
    const SdlLibrary::Functions& sdl = *loaded;
    if (sdl.InitSubSystem(SDL_INIT_AUDIO) != 0) {
        WarnNoDevice("no sound system is available", sdl.GetError());
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kOutputFrequency;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kOutputChannels;
    wanted.samples = 1024;
    // Without a callback SDL plays what QueueAudio is given, which DeviceOutput relies on.
    wanted.callback = nullptr;
    // No changes allowed: SDL converts to what the device takes.
    const SDL_AudioDeviceID device = sdl.OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
        WarnNoDevice("no sound device could be opened", sdl.GetError());
        // No DeviceOutput exists yet to do this, so the subsystem is released here.
        sdl.QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    world.Service<AudioSystem>().SetOutput(std::make_unique<DeviceOutput>(sdl, device));
    return true;
}

} // namespace Audio
