#include "AudioTestWorld.h"

#include "platform/audio/AudioDevice.h"
#include "platform/log/Log.h"

#include <cstdlib>

namespace {

using namespace AudioTest;

// The sound device through SDL's stand-in drivers: "dummy" opens as a device would, an
// unknown driver fails as a machine without sound does.
TEST(AudioDevice, ADeviceThatOpensBecomesTheOutputAndOneThatDoesNotLeavesTheGameSilentWithOneWarning) {
    struct Case {
        const char* driver;
        bool opens;
    };
    for (const Case c : {Case{"dummy", true}, Case{"no-such-driver", false}}) {
        ::setenv("SDL_AUDIODRIVER", c.driver, 1);
        Log::Capture log;
        {
            Engine::World world;
            Engine::SceneObject::Create("Listener")->AddComponent<Audio::AudioListener>();
            std::vector<float> level(4800, 0.5f);
            auto clip = Audio::AudioClip::Create("Tone", level, 1, 48000);
            auto* source = Engine::SceneObject::Create("Source")->AddComponent<Audio::AudioSource>();
            source->SetClip(clip.get());
            source->Play();

            EXPECT_EQ(Audio::OpenAudioDevice(world), c.opens) << c.driver;
            EXPECT_EQ(Audio::AudioSystem::current().output() != nullptr, c.opens) << c.driver;
            // The same sound either way: a tenth of a second, over after ten frames.
            for (int i = 0; i < 9; ++i) {
                world.Step(kFrame);
            }
            EXPECT_TRUE(source->isPlaying()) << c.driver;
            world.Step(kFrame);
            world.Step(0.5f); // a long frame is not queued late
            EXPECT_FALSE(source->isPlaying()) << c.driver;
        }
        EXPECT_EQ(log.Count(Log::Level::Warning), c.opens ? 0u : 1u) << c.driver;
        if (!c.opens) {
            EXPECT_TRUE(log.Contains(Log::Level::Warning, "no-such-driver")) << "SDL's reason is named";
        }
        ::unsetenv("SDL_AUDIODRIVER");
    }
}

} // namespace
