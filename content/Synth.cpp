/*
 * Turns voices and scores into samples. Render makes one voice by running an oscillator through an
 * optional low-pass filter and an envelope; Add mixes it into a sound that grows to fit, while
 * AddWrapped folds it into one of fixed length. For a score, VoiceOf turns each note into a voice,
 * and RenderLoop or RenderRounds places the result. Both seed a fresh Random from the score's seed
 * and the note's index, so a note has the same samples in either. Mixing is plain addition without
 * a limit, and bringing the sum to a peak is left to the caller of Normalize.
 */
#include "content/Synth.h"

#include "content/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Content::Synth {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Phase is counted in cycles, not radians, and may pass 1, as it does for the octave. The triangle
// starts at -1, crosses 0 at 0.25 and peaks at 0.5. Noise ignores the phase and draws one number
// per call.
float Oscillator(Wave wave, float phase, Random& random) {
    switch (wave) {
    case Wave::Sine:
        return std::sin(kTau * phase);
    case Wave::Triangle:
        return 4.0f * std::abs(phase - std::floor(phase + 0.5f)) - 1.0f;
    case Wave::Square:
        return phase - std::floor(phase) < 0.5f ? 1.0f : -1.0f;
    case Wave::Saw:
        return 2.0f * (phase - std::floor(phase + 0.5f));
    case Wave::Noise:
        return random.Range(-1.0f, 1.0f);
    }
    return 0.0f;
}

// A zero attack or decay skips its branch, so neither is divided by. With a sustain of 0.2, the
// level halfway through the decay is 0.2 + 0.8 * 0.25 = 0.4.
float Envelope(const Voice& voice, float t) {
    float level = 0.0f;
    if (t < voice.attack) {
        level = t / voice.attack;
    } else if (t < voice.attack + voice.decay) {
        const float done = (t - voice.attack) / voice.decay;
        // Exponential-looking fall: fast first, as struck and plucked things sound.
        level = voice.sustain + (1.0f - voice.sustain) * (1.0f - done) * (1.0f - done);
    } else {
        level = voice.sustain;
    }
    const float releaseStart = voice.seconds - voice.release;
    // The release scales whatever level the other stages give, so it may start before they end.
    // The clamp covers a last sample that rounding puts past the end.
    if (voice.release > 0.0f && t > releaseStart) {
        level *= std::max(0.0f, (voice.seconds - t) / voice.release);
    }
    return level;
}

// Moves by equal ratios, as the ear hears pitch: 180 to 70 passes 112 halfway. A target of 0 means
// no glide.
float Glide(float from, float to, float done) {
    if (to <= 0.0f || from <= 0.0f) {
        return from;
    }
    return from * std::pow(to / from, done);
}

float MidiFrequency(int pitch) {
    return 440.0f * std::pow(2.0f, static_cast<float>(pitch - 69) / 12.0f);
}

std::uint64_t NoteSeed(std::uint64_t seed, std::size_t index) {
    return seed * 0x100000001B3ull + static_cast<std::uint64_t>(index) * 0x9E3779B97F4A7C15ull;
}

// Rounds to the nearest sample. Negative times become 0 first, as the unsigned cast would make
// them huge.
std::size_t SampleAt(float seconds, int rate) {
    return static_cast<std::size_t>(std::lround(std::max(0.0f, seconds) * static_cast<float>(rate)));
}

} // namespace

std::vector<float> Render(const Voice& voice, int rate, Random& random) {
    const std::size_t count = SampleAt(voice.seconds, rate);
    std::vector<float> out(count);
    const float step = 1.0f / static_cast<float>(rate);
    float phase = 0.0f;
    float filtered = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) * step;
        const float done = voice.seconds > 0.0f ? t / voice.seconds : 0.0f;
        const float frequency = Glide(voice.frequency, voice.endFrequency, done);
        float value = Oscillator(voice.wave, phase, random);
        if (voice.octave > 0.0f) {
            value += voice.octave * Oscillator(voice.wave, 2.0f * phase, random);
        }
        if (voice.partial > 0.0f && voice.partialRatio > 0.0f) {
            value += voice.partial * std::sin(kTau * voice.partialRatio * phase);
        }
        if (voice.cutoff > 0.0f) {
            const float cutoff = Glide(voice.cutoff, voice.endCutoff, done);
            // The share of the gap to the input that the filter closes in one sample: about 0.16
            // for 1200 Hz at a rate of 44100. It stays below 1, so the filter cannot overshoot.
            const float k = 1.0f - std::exp(-kTau * cutoff * step);
            filtered += k * (value - filtered);
            value = filtered;
        }
        // The envelope comes after the filter, so the filter's lag cannot blur the attack or the
        // final fade.
        out[i] = value * voice.volume * Envelope(voice, t);
        // Summing the steps, rather than multiplying time by frequency, keeps the phase from
        // jumping while the pitch glides.
        phase += frequency * step;
        phase -= std::floor(phase);
    }
    return out;
}

void Add(Sound& sound, const Voice& voice, float start, Random& random) {
    const std::vector<float> samples = Render(voice, sound.rate, random);
    const std::size_t first = SampleAt(start, sound.rate);
    // Grows but never shrinks the sound; any gap before the voice is filled with silence.
    if (sound.samples.size() < first + samples.size()) {
        sound.samples.resize(first + samples.size(), 0.0f);
    }
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sound.samples[first + i] += samples[i];
    }
}

void AddWrapped(Sound& sound, const std::vector<float>& samples, std::size_t start) {
    const std::size_t length = sound.samples.size();
    if (length == 0) {
        return;
    }
    // In a loop of 10 samples, four samples from position 8 land on 8, 9, 0 and 1. A voice longer
    // than the loop goes round again.
    std::size_t at = start % length;
    for (const float sample : samples) {
        sound.samples[at] += sample;
        at = at + 1 == length ? 0 : at + 1;
    }
}

float Peak(const Sound& sound) {
    float peak = 0.0f;
    for (const float sample : sound.samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

void Normalize(Sound& sound, float peak) {
    const float loudest = Peak(sound);
    // Silence has no peak to scale from, and dividing by 0 would spoil the samples.
    if (loudest <= 0.0f) {
        return;
    }
    const float scale = peak / loudest;
    for (float& sample : sound.samples) {
        sample *= scale;
    }
}

// The voices below are filled by position, so they depend on the order of Voice's fields: a field
// inserted among them would shift the values after it. Volumes here set the instruments' balance.
// Marimba, shaker and kick have a fixed length and ignore the note's beats.
Voice VoiceOf(const Note& note, float beatsPerMinute) {
    const float beat = 60.0f / beatsPerMinute;
    const float frequency = MidiFrequency(note.pitch);
    Voice voice;
    voice.frequency = frequency;
    voice.volume = note.volume;
    switch (note.instrument) {
    case Instrument::Pluck:
        voice = {Wave::Triangle,
                 frequency,
                 0.0f,
                 note.beats * beat + 0.25f,
                 0.22f * note.volume,
                 0.004f,
                 0.35f,
                 0.12f,
                 0.2f,
                 3200.0f,
                 900.0f,
                 0.3f,
                 0.0f,
                 0.0f};
        break;
    case Instrument::Bass:
        voice = {Wave::Sine,
                 frequency,
                 0.0f,
                 note.beats * beat,
                 0.38f * note.volume,
                 0.01f,
                 0.25f,
                 0.55f,
                 0.08f,
                 0.0f,
                 0.0f,
                 0.25f,
                 0.0f,
                 0.0f};
        break;
    case Instrument::Marimba:
        voice = {Wave::Sine, frequency, 0.0f,  0.6f, 0.25f * note.volume, 0.002f, 0.5f, 0.0f, 0.05f, 0.0f,
                 0.0f,       0.0f,      3.93f, 0.25f};
        break;
    case Instrument::Pad:
        // The extra 0.5 s is the tail: four beats at 120 a minute give 2.5 s, with the release
        // starting at 1.8 s, so the next bar's pad swells as this one fades.
        voice = {Wave::Saw,
                 frequency,
                 0.0f,
                 note.beats * beat + 0.5f,
                 0.07f * note.volume,
                 0.6f,
                 0.4f,
                 0.8f,
                 0.7f,
                 1200.0f,
                 1000.0f,
                 0.0f,
                 0.0f,
                 0.0f};
        break;
    case Instrument::Shaker:
        voice = {Wave::Noise, 1.0f, 0.0f, 0.07f, 0.08f * note.volume, 0.004f, 0.06f, 0.0f, 0.01f, 6000.0f,
                 6000.0f,     0.0f, 0.0f, 0.0f};
        break;
    case Instrument::Kick:
        voice = {Wave::Sine, 140.0f, 45.0f, 0.22f, 0.5f * note.volume, 0.002f, 0.2f, 0.0f, 0.02f, 0.0f,
                 0.0f,       0.0f,   0.0f,  0.0f};
        break;
    }
    return voice;
}

Sound RenderLoop(const Score& score, int rate) {
    const float beat = 60.0f / score.beatsPerMinute;
    // The length is fixed before any note is added. Tails that pass the end sound at the start,
    // which makes the loop seamless: a pad from 6 s to 8.5 s in an 8 s loop fills its first 0.5 s.
    Sound sound{rate, std::vector<float>(SampleAt(static_cast<float>(score.beats) * beat, rate), 0.0f)};
    for (std::size_t i = 0; i < score.notes.size(); ++i) {
        Random random(NoteSeed(score.seed, i));
        const Note& note = score.notes[i];
        AddWrapped(sound, Render(VoiceOf(note, score.beatsPerMinute), rate, random),
                   SampleAt(note.beat * beat, rate));
    }
    return sound;
}

// Lays the rounds end to end without wrapping, so the first starts without earlier tails and the
// last rings out past its end. Zero rounds give an empty sound.
Sound RenderRounds(const Score& score, int rate, int rounds) {
    const float beat = 60.0f / score.beatsPerMinute;
    const std::size_t length = SampleAt(static_cast<float>(score.beats) * beat, rate);
    Sound sound{rate, {}};
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < score.notes.size(); ++i) {
            // Seeded anew in every round, so a note's noise repeats exactly.
            Random random(NoteSeed(score.seed, i));
            const Note& note = score.notes[i];
            const std::vector<float> samples = Render(VoiceOf(note, score.beatsPerMinute), rate, random);
            // Rounds are offset in whole samples by the same length RenderLoop uses, so no
            // rounding error builds up between them.
            const std::size_t first =
                static_cast<std::size_t>(round) * length + SampleAt(note.beat * beat, rate);
            if (sound.samples.size() < first + samples.size()) {
                sound.samples.resize(first + samples.size(), 0.0f);
            }
            for (std::size_t s = 0; s < samples.size(); ++s) {
                sound.samples[first + s] += samples[s];
            }
        }
    }
    return sound;
}

} // namespace Content::Synth
