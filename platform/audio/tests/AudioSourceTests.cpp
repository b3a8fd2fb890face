/*
 * Checks what a source sounds like and when it counts as playing, by stepping a test world and
 * reading back what its output captured. Each step is 0.01 s, or 480 output frames at 48000 Hz, so
 * times and frame counts can be worked out exactly. Most clips are constant tones, which makes the
 * level heard equal to the product of the volumes and turns a gap or an overlap into a plain
 * change of level. The sound moves on only when the world steps, so state set between two steps is
 * heard from the next one.
 */
#include "AudioTestWorld.h"

#include "platform/audio/AudioMixerGroup.h"
#include "platform/engine/core/Time.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"

#include <cmath>

namespace {

using namespace AudioTest;

TEST_F(AudioWorld, TheLevelHeardIsTheSourceTimesItsGroupTimesTheListenersVolume) {
    struct Case {
        float sourceVolume;
        bool mute;
        float groupVolume; // below 0: no group
        float listenerVolume;
        float heard;
    };
    // All tones are at 0.5, so source 0.5 with group 0.5 gives 0.5 * 0.5 * 0.5 = 0.125. In the
    // case with group volume 2 the group clamps to 1, and the listener's 0.5 leaves 0.25.
    const Case cases[] = {
        {1.0f, false, -1.0f, 1.0f, 0.5f},  {0.5f, false, -1.0f, 1.0f, 0.25f},
        {1.5f, false, -1.0f, 1.0f, 0.5f}, // volumes clamp to 0..1
        {-0.5f, false, -1.0f, 1.0f, 0.0f}, {1.0f, true, -1.0f, 1.0f, 0.0f},
        {0.5f, false, 0.5f, 1.0f, 0.125f}, {1.0f, false, 2.0f, 0.5f, 0.25f},
        {1.0f, false, -1.0f, 0.0f, 0.0f},
    };
    Audio::AudioMixerGroup group;
    for (const Case& c : cases) {
        auto* source = Source(Tone(0.5f, 1.0f));
        source->SetVolume(c.sourceVolume);
        source->SetMute(c.mute);
        group.SetVolume(c.groupVolume);
        // The group is shared by all cases, so a case without one has to clear the source's group
        // and not just set a volume.
        source->SetOutputAudioMixerGroup(c.groupVolume >= 0.0f ? &group : nullptr);
        Audio::AudioListener::SetVolume(c.listenerVolume);
        source->Play();
        Steps(2);
        EXPECT_NEAR(LastLevel(), c.heard, 1e-6f)
            << c.sourceVolume << " " << c.mute << " " << c.groupVolume << " " << c.listenerVolume;
        EXPECT_TRUE(source->isPlaying()) << "muted or silent sources play on";
        // A source left alive would add its tone to the level of the next case.
        Engine::DestroyImmediate(source->sceneObject());
    }
}

TEST_F(AudioWorld, AMutedGroupSilencesItsSourcesWhileTheirPositionsGoOn) {
    Audio::AudioMixerGroup music;
    music.SetVolume(0.5f);
    music.SetMute(true);
    auto* song = Source(Tone(0.5f, 1.0f));
    song->SetOutputAudioMixerGroup(&music);
    song->Play();
    Steps(10);
    EXPECT_EQ(sink->Peak(0, sink->frames()), 0.0f);
    // Ten steps of 0.01 s passed for the song although none of it was heard.
    EXPECT_NEAR(song->time(), 0.1f, 1e-3f);
    EXPECT_TRUE(song->isPlaying());
    auto* click = Source(Tone(0.25f, 1.0f));
    click->Play();
    Steps(1);
    // Only the click is heard, so the mute belongs to the group and not to the whole mix.
    EXPECT_NEAR(LastLevel(), 0.25f, 1e-6f);
    music.SetMute(false);
    Steps(1);
    // The group's volume of 0.5 outlived the mute: 0.25 from the click plus 0.5 * 0.5 from the
    // song.
    EXPECT_NEAR(LastLevel(), 0.5f, 1e-6f);
    EXPECT_NEAR(song->time(), 0.12f, 1e-3f);
}

TEST_F(AudioWorld, SourcesAddUpAndTheSumIsKeptWithinFullScale) {
    Source(Tone(0.25f, 1.0f))->Play();
    Source(Tone(0.5f, 1.0f))->Play();
    Steps(1);
    EXPECT_NEAR(LastLevel(), 0.75f, 1e-6f);
    // The three tones add up to 1.25, which is cut to 1. The sum is clamped, not each source, so
    // the compare below can be exact.
    Source(Tone(0.5f, 1.0f))->Play();
    Steps(1);
    EXPECT_EQ(LastLevel(), 1.0f);
}

TEST_F(AudioWorld, AClipPlaysForItsLengthOverThePitchAtItsOwnRate) {
    struct Case {
        int frequency;
        float pitch;
    };
    // Clip rate and pitch both change how fast the clip is read, but only the pitch may change how
    // long it lasts. A 24000 Hz clip at pitch 1 moves half a clip frame per output frame and still
    // takes 0.195 s.
    const Case cases[] = {{48000, 1.0f}, {48000, 2.0f}, {48000, 0.5f}, {24000, 1.0f}, {22050, 2.0f}};
    constexpr float kLength = 0.195f; // ends within a step
    for (const Case& c : cases) {
        // The sink starts empty for each case, so the count of heard frames below begins at the
        // first frame of this clip.
        sink->Clear();
        auto* source = Source(Tone(0.5f, kLength, c.frequency));
        source->SetPitch(c.pitch);
        source->Play();
        int steps = 0;
        // The limit turns a source that never ends into a failed check instead of a hang.
        while (source->isPlaying() && steps < 100) {
            Steps(1);
            ++steps;
        }
        const float heardSeconds = kLength / c.pitch;
        // A step in which the clip ends still counts: 0.195 s needs 20 steps, and at pitch 2 its
        // 0.0975 s need 10.
        EXPECT_EQ(steps, static_cast<int>(std::ceil(heardSeconds / kFrame)))
            << c.frequency << " Hz at pitch " << c.pitch;
        std::size_t heard = 0;
        // Counts the unbroken run of frames above half the tone's level, which measures the
        // sounding length more finely than whole steps do.
        while (heard < sink->frames() && sink->Left(heard) > 0.25f) {
            ++heard;
        }
        // Two output frames of tolerance cover clip lengths that are no whole number of samples.
        EXPECT_NEAR(static_cast<float>(heard) / 48000.0f, heardSeconds, 2.0f / 48000.0f)
            << c.frequency << " Hz at pitch " << c.pitch;
        EXPECT_EQ(sink->Peak(heard, sink->frames()), 0.0f);
        Engine::DestroyImmediate(source->sceneObject());
    }
}

TEST_F(AudioWorld, APitchAtOrBelowZeroIsRefused) {
    Log::Capture log;
    auto* source = Source(Tone(0.5f, 0.2f));
    source->SetPitch(1.5f);
    source->SetPitch(0.0f);
    source->SetPitch(-1.0f);
    // NaN fails every comparison, so a test for "at or below zero" alone would let it through.
    source->SetPitch(NAN);
    // A refused pitch leaves the last good one in place, and each refusal logs its own warning.
    EXPECT_EQ(source->pitch(), 1.5f);
    EXPECT_EQ(log.Count(Log::Level::Warning), 3u);
}

TEST_F(AudioWorld, ALoopingClipPlaysOnFromItsStartUntilLoopIsTurnedOff) {
    auto* source = Source(Tone(0.5f, 0.05f));
    source->SetLoop(true);
    source->Play();
    Steps(12); // 0.12 s: two loops and a part
    EXPECT_TRUE(source->isPlaying());
    // 0.12 s less two rounds of 0.05 s leaves 0.02 s.
    EXPECT_NEAR(source->time(), 0.02f, 1e-4f);
    EXPECT_GT(sink->Left(0), 0.0f);
    EXPECT_NEAR(sink->Peak(0, sink->frames()), 0.5f, 1e-6f);
    // The tone is constant, so a missed frame or a wrong blend where the end meets the start would
    // show as a dip.
    for (std::size_t frame = 0; frame < sink->frames(); ++frame) {
        ASSERT_NEAR(sink->Left(frame), 0.5f, 1e-6f) << "a gap at frame " << frame;
    }
    source->SetLoop(false);
    // 0.03 s of the round are left: three steps play it out and the fourth is silent. Turning the
    // loop off doesn't cut the sound.
    Steps(4);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(LastLevel(), 0.0f);
}

TEST_F(AudioWorld, OneShotsPlayOverTheClipAndEachOtherWithoutMakingTheSourcePlay) {
    auto* shot = Tone(0.25f, 0.05f);
    auto* source = Source(Tone(0.125f, 1.0f));
    source->SetVolume(0.5f);
    source->PlayOneShot(shot);
    source->PlayOneShot(shot, 0.5f);
    // The playing state follows the source's own clip; one-shots don't count.
    EXPECT_FALSE(source->isPlaying());
    Steps(1);
    // The second shot's scale of 0.5 brings it from 0.25 to 0.125, and the source's volume applies
    // to both.
    EXPECT_NEAR(LastLevel(), 0.5f * (0.25f + 0.125f), 1e-6f);
    source->Play();
    Steps(1);
    // The clip's own 0.125 joins the two shots, under the same source volume.
    EXPECT_NEAR(LastLevel(), 0.5f * (0.25f + 0.125f + 0.125f), 1e-6f);
    Steps(4); // the one-shots end after 0.05 s, the clip plays on
    EXPECT_NEAR(LastLevel(), 0.5f * 0.125f, 1e-6f);
    EXPECT_TRUE(source->isPlaying());

    source->PlayOneShot(shot);
    // The shot hasn't been rendered yet when Stop comes, so it must never be heard.
    source->Stop(); // the clip and every one-shot
    Steps(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(LastLevel(), 0.0f);

    Log::Capture log;
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(log.Contains(Log::Level::Warning, "no clip"));
}

TEST_F(AudioWorld, PauseHoldsTheClipWhereItIsAndStopStartsItOver) {
    auto* source = Source(Tone(0.5f, 1.0f));
    source->Play();
    Steps(10);
    EXPECT_NEAR(source->time(), 0.1f, 1e-4f);
    source->Pause();
    Steps(10);
    EXPECT_FALSE(source->isPlaying());
    // The time still reads 0.1 s after ten paused steps, and UnPause goes on from there: five more
    // steps make 0.15 s.
    EXPECT_NEAR(source->time(), 0.1f, 1e-4f);
    EXPECT_EQ(LastLevel(), 0.0f);
    source->UnPause();
    Steps(5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.15f, 1e-4f);
    source->SetTime(0.9f);
    Steps(5);
    EXPECT_NEAR(source->time(), 0.95f, 1e-4f);
    source->SetTime(5.0f); // clamped to the end: over at the next frame
    Steps(1);
    EXPECT_FALSE(source->isPlaying());
    // After the end Play starts from the beginning, without a SetTime first.
    source->Play();
    Steps(1);
    source->Stop();
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioWorld, ADelayedPlayCountsAsPlayingAndIsSilentUntilItsDelayHasPassed) {
    auto* source = Source(Tone(0.5f, 0.1f));
    source->PlayDelayed(0.05f);
    EXPECT_TRUE(source->isPlaying());
    Steps(5);
    EXPECT_EQ(sink->Peak(0, sink->frames()), 0.0f);
    // The clip's time stands still during the delay, although the source already counts as
    // playing.
    EXPECT_EQ(source->time(), 0.0f);
    // Fourteen steps are 0.14 s, just short of the 0.05 s delay plus the 0.1 s clip. The two steps
    // after them go past that end.
    Steps(9);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(LastLevel(), 0.5f, 1e-6f);
    Steps(2);
    EXPECT_FALSE(source->isPlaying());
    // The delay is 0.05 * 48000 = 2400 frames and the clip 4800, so sound is expected in frames
    // 2400 to 7199 and nowhere else.
    EXPECT_EQ(sink->Peak(0, 2400), 0.0f);
    EXPECT_NEAR(sink->Peak(2400, 2400 + 4800), 0.5f, 1e-6f);
    EXPECT_NEAR(sink->Left(2400), 0.5f, 1e-6f);
    EXPECT_EQ(sink->Peak(2400 + 4800, sink->frames()), 0.0f);
}

TEST_F(AudioWorld, SoundMovesOnByUnscaledTimeWhetherHeardOrNot) {
    // The same plays with no output, no listener, a paused game and a muted source.
    Audio::AudioSystem::current().ClearOutput();
    // With no listener and no output the frames are rendered without a mix, which only moves the
    // positions.
    Engine::DestroyImmediate(listenerObject);
    Log::Capture log;
    Engine::Time::SetTimeScale(0.0f);
    auto* source = Source(Tone(0.5f, 0.1f));
    source->SetMute(true);
    source->Play();
    Steps(9);
    EXPECT_TRUE(source->isPlaying());
    // Nine steps have moved the clip by 0.09 s although the time scale is 0, so the frame's
    // unscaled time is what counts.
    EXPECT_NEAR(source->time(), 0.09f, 1e-4f);
    Steps(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(log.Count(Log::Level::Warning), 1u) << "no listener: one warning";
    source->Play();
    Steps(5);
    // Playing again doesn't repeat the warning; only a newly enabled listener makes it possible
    // again.
    EXPECT_EQ(log.Count(Log::Level::Warning), 1u);
}

TEST_F(AudioWorld, WithoutAListenerNothingIsHeardAndAWarningSaysSoOnce) {
    listenerObject->SetActive(false);
    Log::Capture log;
    auto* source = Source(Tone(0.5f, 1.0f));
    // A missing listener alone is no reason to warn: a source has to be playing too.
    Steps(2);
    EXPECT_EQ(log.Count(Log::Level::Warning), 0u) << "nothing plays yet";
    source->Play();
    Steps(3);
    EXPECT_EQ(sink->Peak(0, sink->frames()), 0.0f);
    EXPECT_EQ(log.Count(Log::Level::Warning), 1u);
    EXPECT_TRUE(log.Contains(Log::Level::Warning, "no audio listener"));
    // The source went on playing unheard, so it is audible in the first step after the listener
    // returns, with no new Play.
    listenerObject->SetActive(true);
    Steps(1);
    EXPECT_NEAR(LastLevel(), 0.5f, 1e-6f);
}

TEST_F(AudioWorld, TheListenersPauseHoldsEverySourceInSilence) {
    auto* source = Source(Tone(0.5f, 1.0f));
    source->Play();
    source->PlayOneShot(Tone(0.25f, 0.05f));
    Steps(2);
    Audio::AudioListener::SetPause(true);
    EXPECT_TRUE(Audio::AudioListener::pause());
    Steps(10);
    EXPECT_EQ(LastLevel(), 0.0f);
    // Only the two steps before the pause count.
    EXPECT_NEAR(source->time(), 0.02f, 1e-4f);
    EXPECT_EQ(sink->frames(), 12 * kFramesPerStep) << "the output hears silence, not nothing";
    Audio::AudioListener::SetPause(false);
    Steps(1);
    // 0.5 from the clip plus 0.25 from the shot. The shot lasts only 0.05 s, so it would have run
    // out during the ten paused steps if it hadn't been held.
    EXPECT_NEAR(LastLevel(), 0.75f, 1e-6f) << "the one-shot held too";
}

TEST_F(AudioWorld, PlayOnAwakeStartsTheClipWhenEnabledAndDisablingStopsEverything) {
    auto* object = Engine::SceneObject::Create("Music");
    // The object is inactive while the source is set up; otherwise the source would be enabled,
    // and try to play, before it has a clip.
    object->SetActive(false);
    auto* source = object->AddComponent<Audio::AudioSource>();
    source->SetClip(Tone(0.5f, 1.0f));
    source->SetLoop(true);
    Log::Capture log;
    source->Play();
    EXPECT_TRUE(log.Contains(Log::Level::Warning, "disabled"));
    EXPECT_FALSE(source->isPlaying());

    // Nothing asks for play on awake here, so it must be on by default.
    object->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    Steps(1);
    EXPECT_NEAR(LastLevel(), 0.5f, 1e-6f);
    source->PlayOneShot(Tone(0.25f, 1.0f));
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    Steps(1);
    EXPECT_EQ(LastLevel(), 0.0f);
    // Enabling starts the clip every time, not just the first. The shot was dropped on disabling,
    // otherwise the level would be 0.75.
    source->SetEnabled(true);
    Steps(1);
    EXPECT_NEAR(LastLevel(), 0.5f, 1e-6f) << "the clip again, not the one-shot";
}

TEST_F(AudioWorld, AnotherClipStopsTheOnePlaying) {
    auto* source = Source(Tone(0.5f, 1.0f));
    source->Play();
    Steps(1);
    source->SetClip(source->clip()); // the same clip plays on
    EXPECT_TRUE(source->isPlaying());
    source->SetClip(Tone(0.25f, 1.0f));
    // A different clip leaves the source stopped: it has to be played again to be heard.
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    Steps(1);
    EXPECT_NEAR(LastLevel(), 0.25f, 1e-6f);
}

TEST_F(AudioWorld, AClipDestroyedWhilePlayingEndsItsVoices) {
    auto* source = Source(Tone(0.5f, 1.0f));
    source->Play();
    source->PlayOneShot(source->clip());
    Steps(1);
    // The clips are owned by this list, and clearing it destroys the one being played. The voices
    // then find no clip and end at the next render, both the source's own and the one-shot.
    clips.clear();
    Steps(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(LastLevel(), 0.0f);
}

TEST_F(AudioWorld, DestroyingASourceKillsTheTweensTargetingIt) {
    auto* source = Source(Tone(0.5f, 1.0f));
    source->Play();
    // Both functions hold a plain pointer to the source, so the tween must not run once the source
    // is gone. Naming the source as the target is what ties the two together.
    Tween::Handle fade = Tween::To([source] { return source->volume(); },
                                   [source](float volume) { source->SetVolume(volume); }, 0.0f, 1.0f)
                             .SetTarget(source);
    Steps(10);
    // Only 0.1 s of the one-second fade has passed, so the tween can't have ended by itself before
    // the source is destroyed.
    ASSERT_TRUE(fade.IsActive());
    Engine::Destroy(source->sceneObject());
    Steps(10); // a write to the freed source would fail here under the address sanitizer
    EXPECT_FALSE(fade.IsActive());
}

// An output that takes at most half of each frame's span, as a full device queue does.
class HalfOutput : public Audio::CaptureSink {
public:
    // Half of a 480-frame step is 240. The system moves the sound past the other 240 first,
    // unmixed, and then mixes these.
    std::size_t Accept(std::size_t frames) override { return frames / 2; }
};

TEST_F(AudioWorld, AnOutputTakingPartOfAFrameHearsItsEndAndTheSoundMovesOnAllTheSame) {
    // This replaces the fixture's own output and destroys it, so the rest of the test reads from
    // `half` and not from `sink`.
    auto& half = Audio::AudioSystem::current().SetOutput(std::make_unique<HalfOutput>());
    std::vector<float> ramp(48000);
    // Every sample of the ramp is different, so the level heard tells which clip frame it came
    // from.
    for (std::size_t i = 0; i < ramp.size(); ++i) {
        ramp[i] = static_cast<float>(i) / 48000.0f;
    }
    clips.push_back(Audio::AudioClip::Create("Ramp", ramp, 1, 48000));
    auto* source = Source(clips.back().get());
    source->Play();
    Steps(2);
    // The source has moved on by both full steps, although only half of each was taken.
    EXPECT_NEAR(source->time(), 0.02f, 1e-4f);
    ASSERT_EQ(half.frames(), kFramesPerStep);
    // The first and last frame of each half: output frame 239 must be clip frame 479, and output
    // frame 240 jumps to 720.
    for (std::size_t frame : {std::size_t{0}, std::size_t{239}, std::size_t{240}, std::size_t{479}}) {
        // Each frame's second half: clip frames 240 to 479, then 720 to 959.
        const std::size_t clipFrame = frame < 240 ? 240 + frame : 720 + (frame - 240);
        EXPECT_NEAR(half.Left(frame), ramp[clipFrame], 1e-6f) << frame;
    }
}

} // namespace
