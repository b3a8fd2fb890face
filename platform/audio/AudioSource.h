#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/Voice.h"
#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Component.h"

#include <cstddef>
#include <vector>

namespace Audio {

class AudioSystem;

// Plays clips, heard through the world's audio listener. Its clip plays with Play (once, or over
// and over with loop); one-shots of any clip play over it and each other. Sound moves on by the
// frame's unscaled time times the pitch, heard or not (no device, no listener, muted), so isPlaying
// and time read the same in tests as in the game. Disabling the source, or its object, stops it;
// destroying it also kills the tweens whose target it is (a volume fade, for one).
class AudioSource : public Engine::Component {
public:
    const Engine::AssetRef<AudioClip>& clip() const { return _clip; }
    // Another clip stops the one playing.
    void SetClip(Engine::AssetRef<AudioClip> clip);
    float volume() const { return _volume; }
    // Clamped to 0..1.
    void SetVolume(float value);
    float pitch() const { return _pitch; }
    // Above 0; another value is refused with a warning.
    void SetPitch(float value);
    bool loop() const { return _loop; }
    void SetLoop(bool value) { _loop = value; }
    bool mute() const { return _mute; }
    void SetMute(bool value) { _mute = value; }
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool value) { _playOnAwake = value; }
    const Engine::AssetRef<AudioMixerGroup>& outputAudioMixerGroup() const { return _outputAudioMixerGroup; }
    void SetOutputAudioMixerGroup(Engine::AssetRef<AudioMixerGroup> group) {
        _outputAudioMixerGroup = std::move(group);
    }

    // Whether the clip is playing: from Play (or PlayDelayed, its delay included) until it ends,
    // Stop or Pause. One-shots leave it alone.
    bool isPlaying() const { return _clipPlaying && !_paused; }
    // Seconds into the clip (0 once it has stopped or ended).
    float time() const;
    // Moves the playing clip to a point in it, clamped to the clip.
    void SetTime(float seconds);

    // Plays the clip from its start (a clip already playing starts again). A disabled source, or one
    // without a clip, logs a warning and does nothing.
    void Play();
    // The same after `delay` seconds of unscaled time.
    void PlayDelayed(float delay);
    // Plays a clip once over whatever plays, at volumeScale times the source's volume; the source's
    // pitch, mute and group apply to it too.
    void PlayOneShot(Engine::AssetRef<AudioClip> clip, float volumeScale = 1.0f);
    // Stops the clip and every one-shot.
    void Stop();
    // Holds the clip and the one-shots where they are until UnPause (or Play).
    void Pause();
    void UnPause();

    static void Describe(Engine::ClassInfo<AudioSource, Engine::Component>& c);

protected:
    // Authored values out of range are brought into it: the volume clamped, a pitch not above 0
    // replaced by 1 with a warning.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // A source destroyed before it was ever active may still be a tween's target.
    bool destroyHookWithoutAwake() const override { return true; }

private:
    friend class AudioSystem;

    bool CanPlay(const char* what) const;
    void StartClip(float delay);
    // What the system does each frame: moves every voice on by `frames` output frames, mixing
    // them into mix (unless null) at the listener's gain.
    void Render(float* mix, std::size_t frames, float listenerGain);

    Engine::AssetRef<AudioClip> _clip;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = true;
    Engine::AssetRef<AudioMixerGroup> _outputAudioMixerGroup;

    Voice _clipVoice;
    bool _clipPlaying = false;
    bool _paused = false;
    std::vector<Voice> _oneShots;
    // The system it is registered with while enabled, and its place there.
    AudioSystem* _system = nullptr;
    std::size_t _slot = 0;
};

} // namespace Audio
