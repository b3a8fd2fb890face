#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/CaptureSink.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace AudioTest {

// 10 ms: a whole number of output frames.
inline constexpr float kFrame = 0.01f;
inline constexpr std::size_t kFramesPerStep = 480;

// A world with a listener and a capture of what it hears, and clips made in code.
class AudioWorld : public testing::Test {
protected:
    AudioWorld() {
        sink = &Audio::AudioSystem::current().SetOutput(std::make_unique<Audio::CaptureSink>());
        listenerObject = Engine::SceneObject::Create("Listener");
        listenerObject->AddComponent<Audio::AudioListener>();
    }

    // A clip holding one level throughout (mono unless told).
    Audio::AudioClip* Tone(float level, float seconds, int frequency = 48000, int channels = 1) {
        std::vector<float> samples(static_cast<std::size_t>(seconds * static_cast<float>(frequency)) *
                                       static_cast<std::size_t>(channels),
                                   level);
        clips.push_back(Audio::AudioClip::Create("Tone", samples, channels, frequency));
        return clips.back().get();
    }
    // A source on an object of its own, not playing on awake, with the clip.
    Audio::AudioSource* Source(Audio::AudioClip* clip) {
        auto* source = Engine::SceneObject::Create("Source")->AddComponent<Audio::AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(clip);
        return source;
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(kFrame);
        }
    }
    // The level heard in the middle of the last step.
    float LastLevel() const { return sink->Left(sink->frames() - kFramesPerStep / 2); }

    // Clips outlive the world that plays them.
    std::vector<std::unique_ptr<Audio::AudioClip>> clips;
    Engine::World world;
    Audio::CaptureSink* sink = nullptr;
    Engine::SceneObject* listenerObject = nullptr;
};

} // namespace AudioTest
