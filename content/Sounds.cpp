/*
 * Describes the game's sound effects and music in terms of the synthesiser. An effect starts as an
 * empty sound, gets voices mixed in at their start times with Synth::Add and is brought to the
 * common peak by Finished. Music is kept as a score, a list of timed notes without samples, which
 * Accompany and Melody fill bar by bar. The effects share one Random in a fixed order, so changing
 * how many numbers one of them draws, for instance by lengthening its noise, alters the random
 * parts of those after it.
 */
#include "content/Sounds.h"

#include "content/Random.h"

#include <array>

namespace Content::Sounds {

using Synth::Instrument;
using Synth::Note;
using Synth::Score;
using Synth::Voice;
using Synth::Wave;

namespace {

// Because the whole mix is scaled here, the volumes inside an effect set the balance between its
// voices, not its final loudness.
Sound Finished(Sound sound) {
    Synth::Normalize(sound, kPeak);
    return sound;
}

// The pitch rises by equal ratios, not equal steps: halfway through, it is near 601 Hz, the
// geometric mean of 380 and 950.
Sound Pop(Random& random) {
    Sound sound{kRate};
    Synth::Add(sound,
               {.wave = Wave::Sine,
                .frequency = 380,
                .endFrequency = 950,
                .seconds = 0.12f,
                .volume = 0.8f,
                .attack = 0.003f,
                .decay = 0.1f,
                .release = 0.015f,
                .octave = 0.15f},
               0.0f, random);
    return Finished(sound);
}

Sound Spot(Random& random) {
    Sound sound{kRate};
    const Voice bell{.wave = Wave::Sine,
                     .frequency = 1318.5f,
                     .seconds = 0.32f,
                     .volume = 0.5f,
                     .attack = 0.002f,
                     .decay = 0.3f,
                     .release = 0.02f,
                     .partialRatio = 2.76f,
                     .partial = 0.2f};
    Synth::Add(sound, bell, 0.0f, random);
    // The same bell a fifth higher. It enters at 0.08 s while the first, 0.32 s long, still rings,
    // and the sound lasts 0.4 s in all.
    Voice high = bell;
    high.frequency = 1975.5f;
    Synth::Add(sound, high, 0.08f, random);
    return Finished(sound);
}

Sound Stall(Random& random) {
    Sound sound{kRate};
    Synth::Add(sound,
               {.wave = Wave::Noise,
                .seconds = 0.03f,
                .volume = 0.5f,
                .attack = 0.001f,
                .decay = 0.028f,
                .release = 0.001f,
                .cutoff = 3500,
                .endCutoff = 1500},
               0.0f, random);
    // Both chimes enter after the noise has ended at 0.03 s. The second starts while the first
    // rings, and the sound ends at 0.54 s.
    for (const auto& [frequency, start] : {std::pair{2093.0f, 0.05f}, std::pair{2637.0f, 0.09f}}) {
        Synth::Add(sound,
                   {.wave = Wave::Sine,
                    .frequency = frequency,
                    .seconds = 0.45f,
                    .volume = 0.45f,
                    .attack = 0.002f,
                    .decay = 0.44f,
                    .release = 0.01f,
                    .partialRatio = 2.4f,
                    .partial = 0.25f},
                   start, random);
    }
    return Finished(sound);
}

Sound Purchase(Random& random) {
    Sound sound{kRate};
    const std::array<float, 4> notes = {523.25f, 659.25f, 783.99f, 1046.5f};
    // The notes start 0.075 s apart and last 0.2 s, so they overlap into a chord. The last starts
    // at 0.225 s and is held for 0.4 s. In the short notes the release begins at 0.12 s, before
    // the decay ends at 0.154 s; the envelope multiplies the two.
    for (std::size_t i = 0; i < notes.size(); ++i) {
        Synth::Add(sound,
                   {.wave = Wave::Triangle,
                    .frequency = notes[i],
                    .seconds = i == 3 ? 0.4f : 0.2f,
                    .volume = 0.45f,
                    .attack = 0.004f,
                    .decay = 0.15f,
                    .sustain = 0.3f,
                    .release = 0.08f,
                    .octave = 0.2f},
                   0.075f * static_cast<float>(i), random);
    }
    return Finished(sound);
}

Sound Coins(Random& random) {
    Sound sound{kRate};
    for (int i = 0; i < 5; ++i) {
        // The random part is below the 0.06 s step, so the pings keep their order, 0.03 to 0.09 s
        // apart. The start is drawn in its own statement, ahead of the frequency, which fixes the
        // order of the draws.
        const float start = 0.06f * static_cast<float>(i) + random.Range(0.0f, 0.03f);
        Synth::Add(sound,
                   {.wave = Wave::Sine,
                    .frequency = random.Range(2600.0f, 4200.0f),
                    .seconds = 0.14f,
                    .volume = 0.35f,
                    .attack = 0.001f,
                    .decay = 0.13f,
                    .release = 0.01f,
                    .partialRatio = 2.76f,
                    .partial = 0.3f},
                   start, random);
    }
    return Finished(sound);
}

// Three layers struck almost together: a falling thud that sets the length of 0.16 s, a duller and
// duller burst of noise, and a brief knock 0.002 s later.
Sound Axe(Random& random) {
    Sound sound{kRate};
    Synth::Add(sound,
               {.wave = Wave::Sine,
                .frequency = 180,
                .endFrequency = 70,
                .seconds = 0.16f,
                .volume = 0.8f,
                .attack = 0.002f,
                .decay = 0.15f,
                .release = 0.01f},
               0.0f, random);
    Synth::Add(sound,
               {.wave = Wave::Noise,
                .seconds = 0.09f,
                .volume = 0.6f,
                .attack = 0.001f,
                .decay = 0.08f,
                .release = 0.01f,
                .cutoff = 1400,
                .endCutoff = 300},
               0.0f, random);
    Synth::Add(sound,
               {.wave = Wave::Triangle,
                .frequency = 900,
                .seconds = 0.03f,
                .volume = 0.3f,
                .attack = 0.001f,
                .decay = 0.028f,
                .release = 0.002f},
               0.002f, random);
    return Finished(sound);
}

// The noise swells for 0.12 s while its filter opens. The thump enters at 0.17 s, under the last
// 0.03 s of the noise, so there is no silence between swing and hit.
Sound Spear(Random& random) {
    Sound sound{kRate};
    Synth::Add(sound,
               {.wave = Wave::Noise,
                .seconds = 0.2f,
                .volume = 0.5f,
                .attack = 0.12f,
                .decay = 0.06f,
                .release = 0.02f,
                .cutoff = 400,
                .endCutoff = 2600},
               0.0f, random);
    Synth::Add(sound,
               {.wave = Wave::Sine,
                .frequency = 220,
                .endFrequency = 90,
                .seconds = 0.09f,
                .volume = 0.7f,
                .attack = 0.001f,
                .decay = 0.085f,
                .release = 0.005f},
               0.17f, random);
    return Finished(sound);
}

Sound Dive(Random& random) {
    Sound sound{kRate};
    Synth::Add(sound,
               {.wave = Wave::Noise,
                .seconds = 0.6f,
                .volume = 0.7f,
                .attack = 0.005f,
                .decay = 0.58f,
                .release = 0.02f,
                .cutoff = 3000,
                .endCutoff = 350},
               0.0f, random);
    // Bubbles start between 0.15 and 0.55 s and last 0.045 s, so they end within the 0.6 s splash
    // and do not lengthen the sound.
    for (int i = 0; i < 6; ++i) {
        // Drawn once because both ends of the rise need it: 500 Hz climbs to 1100 Hz.
        const float base = random.Range(450.0f, 700.0f);
        Synth::Add(sound,
                   {.wave = Wave::Sine,
                    .frequency = base,
                    .endFrequency = base * 2.2f,
                    .seconds = 0.045f,
                    .volume = 0.25f,
                    .attack = 0.002f,
                    .decay = 0.04f,
                    .release = 0.005f},
                   0.15f + random.Range(0.0f, 0.4f), random);
    }
    return Finished(sound);
}

// The voices last at most 0.014 s, and the padding brings the sound to 2205 samples, or 0.05 s.
// The resize sets an exact length, so a voice running past 0.05 s would be cut there.
Sound Click(Random& random) {
    Sound sound{kRate};
    Synth::Add(sound,
               {.wave = Wave::Square,
                .frequency = 1500,
                .seconds = 0.014f,
                .volume = 0.35f,
                .attack = 0.0005f,
                .decay = 0.013f,
                .release = 0.0005f,
                .cutoff = 5000,
                .endCutoff = 5000},
               0.0f, random);
    Synth::Add(sound,
               {.wave = Wave::Sine,
                .frequency = 3000,
                .seconds = 0.01f,
                .volume = 0.3f,
                .attack = 0.0005f,
                .decay = 0.009f,
                .release = 0.0005f},
               0.0f, random);
    // A short tail of silence, so that the device never cuts the click itself.
    sound.samples.resize(static_cast<std::size_t>(0.05f * kRate), 0.0f);
    return Finished(sound);
}

// The chords of a bar: root, third and fifth as MIDI notes.
struct Chord {
    int root;
    int third;
    int fifth;
};

// The roots lie between 38 and 48, a low register that Accompany and Melody shift by octaves for
// each instrument.
constexpr Chord C{48, 52, 55};
constexpr Chord Am{45, 48, 52};
constexpr Chord F{41, 45, 48};
constexpr Chord G{43, 47, 50};
constexpr Chord Dm{38, 41, 45};
constexpr Chord Em{40, 43, 47};

// A bar of 4 beats: bass on 1 and 3, plucked chord tones on the off-beats, a shaker on eighths.
void Accompany(Score& score, int bar, const Chord& chord, bool drums) {
    const auto at = static_cast<float>(bar * 4);
    // The bass plays the root at its written pitch and then the fifth an octave down: for C, 48
    // and then 43.
    score.notes.push_back({at, 1.5f, chord.root - 12 + 12, Instrument::Bass, 1.0f});
    score.notes.push_back({at + 2.0f, 1.5f, chord.fifth - 12, Instrument::Bass, 0.8f});
    // The pad holds the chord an octave up for the full bar; its voice adds a tail that overlaps
    // the next bar's slow attack.
    score.notes.push_back({at, 4.0f, chord.root + 12, Instrument::Pad, 1.0f});
    score.notes.push_back({at, 4.0f, chord.third + 12, Instrument::Pad, 1.0f});
    score.notes.push_back({at, 4.0f, chord.fifth + 12, Instrument::Pad, 1.0f});
    // The plucks fall half a beat after each beat and alternate third and fifth: for C, 64, 67,
    // 64, 67.
    for (int beat = 0; beat < 4; ++beat) {
        score.notes.push_back({at + static_cast<float>(beat) + 0.5f, 0.4f,
                               (beat % 2 == 0 ? chord.third : chord.fifth) + 12, Instrument::Pluck, 0.8f});
    }
    if (drums) {
        // The off-beat eighths are the louder ones. Shaker and kick have pitch 0 because their
        // voices do not use it.
        for (int eighth = 0; eighth < 8; ++eighth) {
            score.notes.push_back({at + 0.5f * static_cast<float>(eighth), 0.25f, 0, Instrument::Shaker,
                                   eighth % 2 == 0 ? 0.6f : 1.0f});
        }
        score.notes.push_back({at, 0.5f, 0, Instrument::Kick, 1.0f});
        score.notes.push_back({at + 2.0f, 0.5f, 0, Instrument::Kick, 0.8f});
    }
}

// A marimba tune over the bar from the chord's notes and the scale's pentatonic steps.
void Melody(Score& score, int bar, const Chord& chord, Random& random) {
    // Semitones above 72, the C two octaves over the C chord's root, so the tune stays in one key
    // whatever the chord.
    static constexpr int pentatonic[] = {0, 2, 4, 7, 9};
    static constexpr float rhythms[3][4] = {
        {0.0f, 1.0f, 1.5f, 3.0f}, {0.0f, 0.5f, 2.0f, 2.5f}, {0.0f, 1.5f, 2.0f, 3.0f}};
    // One rhythm serves the whole bar. With the three scale notes that makes four draws a bar.
    // Every rhythm starts at 0, which puts the chord's root on the downbeat.
    const float* rhythm = rhythms[random.Below(3)];
    for (int i = 0; i < 4; ++i) {
        // The bar's first note is a chord tone; the others walk the pentatonic scale.
        const int pitch = i == 0 ? chord.root + 24 : 72 + pentatonic[random.Below(5)];
        score.notes.push_back(
            {static_cast<float>(bar * 4) + rhythm[i], 0.5f, pitch, Instrument::Marimba, 1.0f});
    }
}

} // namespace

// An effect added at the end leaves the existing ones unchanged; one inserted earlier may change
// those after it if it draws random numbers.
std::vector<Named> Effects() {
    Random random(0x50554E44);
    std::vector<Named> effects;
    effects.push_back({"Pop", Pop(random)});
    effects.push_back({"Spot", Spot(random)});
    effects.push_back({"Stall", Stall(random)});
    effects.push_back({"Purchase", Purchase(random)});
    effects.push_back({"Coins", Coins(random)});
    effects.push_back({"Axe", Axe(random)});
    effects.push_back({"Spear", Spear(random)});
    effects.push_back({"Dive", Dive(random)});
    effects.push_back({"Click", Click(random)});
    return effects;
}

Score LoadingScore() {
    // The beats must match the bars written below, 4 times 4, since they set the loop's length: 16
    // beats of 0.5 s make 8 s. The score ends on G, which leads back to the opening C.
    Score score{.beatsPerMinute = 120.0f, .beats = 16, .seed = 0x4C4F4144};
    const Chord chords[4] = {C, Am, F, G};
    for (int bar = 0; bar < 4; ++bar) {
        Accompany(score, bar, chords[bar], false);
    }
    return score;
}

Score GameScore() {
    Score score{.beatsPerMinute = 120.0f, .beats = 64, .seed = 0x47414D45};
    const Chord chords[16] = {C, G, Am, F, C, G, F, G, Am, Em, F, C, Dm, G, C, G};
    // This generator chooses the tune alone; the renderer seeds its own for each note from the
    // same score seed.
    Random random(score.seed);
    for (int bar = 0; bar < 16; ++bar) {
        Accompany(score, bar, chords[bar], true);
        // The first four bars have no tune, so each pass of the loop opens with the accompaniment.
        if (bar >= 4) {
            Melody(score, bar, chords[bar], random);
        }
    }
    return score;
}

} // namespace Content::Sounds
