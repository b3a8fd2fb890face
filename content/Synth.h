#pragma once

#include <cstdint>
#include <vector>

namespace Content {

class Random;

// Mono sound as float samples in [-1, 1] at a sample rate.
struct Sound {
    int rate = 44100;
    std::vector<float> samples{};

    float seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(rate); }
};

// The synthesiser: voices of one waveform each, with a pitch glide, an attack-decay-sustain-release
// envelope and an optional low-pass filter whose cut-off glides too, mixed into sounds.
namespace Synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

struct Voice {
    Wave wave = Wave::Sine;
    // Hertz at the start and at the end of the voice (an exponential glide between them; 0: no glide).
    float frequency = 440.0f;
    float endFrequency = 0.0f;
    float seconds = 0.5f;
    float volume = 0.5f;
    // Seconds to full volume, then seconds down to the sustain level, held until the release, which
    // takes the last `release` seconds down to silence.
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.0f;
    float release = 0.02f;
    // One-pole low-pass cut-off in hertz at the start and the end (0: unfiltered).
    float cutoff = 0.0f;
    float endCutoff = 0.0f;
    // Added partials: the same wave at twice the frequency, and at an inharmonic ratio (bells).
    float octave = 0.0f;
    float partialRatio = 0.0f;
    float partial = 0.0f;
};

// The voice's samples at the rate; noise draws from the generator.
std::vector<float> Render(const Voice& voice, int rate, Random& random);
// Adds the voice into the sound from `start` seconds on, growing the sound to hold it.
void Add(Sound& sound, const Voice& voice, float start, Random& random);
// Adds samples from `start` on, wrapping around the sound's end to its beginning (a loop).
void AddWrapped(Sound& sound, const std::vector<float>& samples, std::size_t start);
float Peak(const Sound& sound);
// Scales the sound so that its loudest sample is `peak` (a silent sound stays silent).
void Normalize(Sound& sound, float peak);

// A piece of music as notes on a beat grid, played round and round.
enum class Instrument { Pluck, Bass, Marimba, Pad, Shaker, Kick };

struct Note {
    float beat = 0.0f;
    float beats = 1.0f;
    // MIDI note number (60 is middle C); ignored by the shaker.
    int pitch = 60;
    Instrument instrument = Instrument::Pluck;
    float volume = 1.0f;
};

struct Score {
    float beatsPerMinute = 120.0f;
    int beats = 16;
    std::vector<Note> notes{};
    std::uint64_t seed = 1;
};

// The voice that plays a note of the score.
Voice VoiceOf(const Note& note, float beatsPerMinute);
// The score once around as a seamless loop: the loop's exact length, each note's ring past the end
// carried round to the beginning, as it sounds when the music plays on.
Sound RenderLoop(const Score& score, int rate);
// The score played `rounds` times in a row and left to ring out (what the loop must sound like within).
Sound RenderRounds(const Score& score, int rate, int rounds);

} // namespace Synth

} // namespace Content
