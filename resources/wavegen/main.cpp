// Writes the game's fourteen wave resources 101..114 into the folder named on the command line.
// The files are committed; run this again only to change a sound (`cmake --build <build> --target
// sevens_waves`). Every file keeps the format and length the game's cue table gives it.

#include "Synth.h"

#include <sndfile.hh>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using namespace wavegen;

namespace {

// Semitones above C of the octave of middle C; add 12 an octave.
constexpr int C = 0, D = 2, E = 4, F = 5, Fs = 6, G = 7, A = 9, B = 11;

// ---- Timbres ---------------------------------------------------------------------------------

Tone Brass(double freq, double length)
{
    // Empty ratios make the eight amps harmonics 1 to 8. A brighten time of 0.03 s brings the
    // upper ones in after the attack, and with no decay the note sustains until its release.
    return {.length = length, .freq = freq, .attack = 0.025, .release = 0.05, .brighten = 0.03,
            .amps = {1.0, 0.8, 0.6, 0.45, 0.3, 0.2, 0.12, 0.08}, .ratios = {}};
}

Tone Bell(double freq, double length)
{
    // The fourth partial, at 4.2 times the fundamental, is not a harmonic. With damping 0.7 it
    // decays 3.24 times as fast as the fundamental's 0.22 s time constant.
    return {.length = length, .freq = freq, .attack = 0.002, .decay = 0.22, .release = 0.05,
            .damping = 0.7, .amps = {1.0, 0.4, 0.18, 0.12}, .ratios = {1.0, 2.0, 3.0, 4.2}};
}

Tone Pluck(double freq, double length)
{
    // Five harmonics with a 0.3 s decay; damping 0.4 makes the fifth decay 1 + 0.4 x 4 = 2.6 times
    // as fast as the first.
    return {.length = length, .freq = freq, .attack = 0.004, .decay = 0.3, .release = 0.04,
            .damping = 0.4, .amps = {1.0, 0.5, 0.3, 0.2, 0.1}, .ratios = {}};
}

// ---- The sounds --------------------------------------------------------------------------------

// 101: a soft low "uh-uh" for a card that may not be played.
void WrongCard(Mix &mix)
{
    // One Tone is reused for both notes; only length and pitch change between them, so the second
    // keeps the same amps and envelope.
    Tone buzz;
    buzz.amps = {1.0, 0.55, 0.35, 0.2, 0.12};
    buzz.attack = 0.006;
    buzz.decay = 0.12;
    buzz.release = 0.03;
    buzz.length = 0.09;
    buzz.freq = 185;
    buzz.freqEnd = 165;
    mix.add(Render(buzz, mix.rate()), 0.005);
    // The second note starts at 0.10 s, just after the first ends at 0.095 s, and ends at 0.21 s,
    // inside the 0.22 s file.
    buzz.length = 0.11;
    buzz.freq = 147;
    buzz.freqEnd = 131;
    mix.add(Render(buzz, mix.rate()), 0.10);
}

// 102: the user's card snapping onto the table: a sharp crack over a short body.
void PlayCard(Mix &mix)
{
    // Fields left out of a designated initialiser keep the Hiss defaults, here an attack of 0.001
    // s and a gain of 1. Each Hiss has its own seed, so their noise differs.
    Hiss crack{.length = 0.05, .centre = 2600, .q = 0.8, .decay = 0.008, .release = 0.01, .seed = 102};
    mix.add(Render(crack, mix.rate()), 0.005);
    Tone body;
    body.freq = 190;
    // With glide at 0, the body falls from 190 to 120 Hz across its whole 0.16 s.
    body.freqEnd = 120;
    body.length = 0.16;
    body.attack = 0.001;
    body.decay = 0.035;
    body.amps = {1.0, 0.35, 0.1};
    body.gain = 0.7;
    mix.add(Render(body, mix.rate()), 0.005);
    Hiss edge{.length = 0.03, .centre = 1500, .q = 1.2, .gain = 0.35, .decay = 0.006, .seed = 1021};
    mix.add(Render(edge, mix.rate()), 0.03);
}

// 103: a handful of coins dropping into a pot, the first one landing on its bottom.
void PayPot(Mix &mix)
{
    Tone pot;
    pot.freq = 210;
    // Ratios of 2.4 and 3.9 are not harmonics, so the pot rings rather than sounding a pitched
    // note.
    pot.ratios = {1.0, 2.4, 3.9};
    pot.amps = {1.0, 0.4, 0.2};
    pot.attack = 0.001;
    pot.decay = 0.07;
    pot.length = 0.3;
    pot.gain = 0.5;
    mix.add(Render(pot, mix.rate()), 0.01);

    // times, gains and freqs are parallel arrays of seven entries, one per coin; the loop runs
    // over times and reads the others with the same index.
    const double times[] = {0.01, 0.07, 0.12, 0.20, 0.25, 0.34, 0.43};
    const double gains[] = {1.0, 0.8, 0.9, 0.6, 0.7, 0.45, 0.3};
    const double freqs[] = {1900, 2250, 1750, 2400, 2050, 2300, 1850};
    for (std::size_t i = 0; i < std::size(times); ++i) {
        Tone clink;
        clink.freq = freqs[i];
        clink.ratios = {1.0, 1.52, 2.31};
        clink.amps = {1.0, 0.6, 0.45};
        clink.attack = 0.0008;
        clink.decay = 0.06;
        clink.damping = 0.5;
        clink.length = 0.22;
        clink.release = 0.03;
        clink.gain = gains[i];
        // The last clink starts at 0.43 s and ends at 0.65 s, inside the 0.68 s file.
        mix.add(Render(clink, mix.rate()), times[i]);
        // Each coin's tick takes seed 1030 + i, so no two ticks share a noise sequence.
        Hiss tick{.length = 0.012, .centre = 3500, .q = 1.5, .gain = 0.5 * gains[i], .decay = 0.003,
                  .seed = static_cast<std::uint32_t>(1030 + i)};
        mix.add(Render(tick, mix.rate()), times[i]);
    }
}

// 104: an opponent's card flicked onto the table, lighter than the user's own snap.
void OtherPlayers(Mix &mix)
{
    // The swish's centre sweeps from 900 to 3800 Hz across its 0.10 s, under a slow 0.04 s attack.
    Hiss swish{.length = 0.10, .centre = 900, .centreEnd = 3800, .q = 1.4, .gain = 0.6, .attack = 0.04,
               .release = 0.04, .seed = 104};
    mix.add(Render(swish, mix.rate()), 0.005);
    // The tap and the body start together at 0.10 s, as the swish that began at 0.005 s ends; the
    // settle follows at 0.16 s.
    Hiss tap{.length = 0.04, .centre = 2800, .q = 1.0, .decay = 0.006, .release = 0.01, .seed = 1041};
    mix.add(Render(tap, mix.rate()), 0.10);
    Tone body;
    body.freq = 260;
    body.freqEnd = 190;
    body.length = 0.10;
    body.attack = 0.001;
    body.decay = 0.025;
    body.amps = {1.0, 0.3};
    body.gain = 0.45;
    mix.add(Render(body, mix.rate()), 0.10);
    Hiss settle{.length = 0.05, .centre = 2000, .q = 1.0, .gain = 0.2, .decay = 0.01, .seed = 1042};
    mix.add(Render(settle, mix.rate()), 0.16);
}

// 105: a glint of coins, a quick rising run of high pings.
void OverPot(Mix &mix)
{
    // Offsets of 24 and 36 put the notes two and three octaves above the octave of middle C.
    const int notes[] = {E + 24, G + 24, A + 24, C + 36, D + 36, E + 36};
    for (std::size_t i = 0; i < std::size(notes); ++i) {
        Tone ping;
        ping.freq = Note(notes[i]);
        ping.ratios = {1.0, 2.0};
        ping.amps = {1.0, 0.3};
        ping.attack = 0.002;
        ping.decay = 0.1;
        ping.length = 0.28;
        ping.release = 0.05;
        ping.vibratoRate = 7;
        ping.vibratoDepth = 0.004;
        // Gain climbs by 0.08 per ping, from 0.6 on the first to 1.0 on the sixth.
        ping.gain = 0.6 + 0.08 * static_cast<double>(i);
        // Pings start 0.075 s apart; the sixth starts at 0.38 s and, being 0.28 s long, ends at
        // 0.66 s, inside the 0.68 s file.
        mix.add(Render(ping, mix.rate()), 0.005 + 0.075 * static_cast<double>(i));
    }
}

// 106: a short brass fanfare for the user's win: three pick-up notes, a climb, a held top note
// over the major chord.
void UserWon(Mix &mix)
{
    struct Step {
        double start, length;
        int note;
    };
    // The last melody note ends at 0.01 + 1.50 + 0.13 = 1.64 s, just before the held top note and
    // chord come in at 1.66 s.
    const Step melody[] = {{0.00, 0.13, G},      {0.15, 0.13, G},      {0.30, 0.13, G},
                           {0.45, 0.55, C + 12}, {1.05, 0.25, E + 12}, {1.35, 0.13, D + 12},
                           {1.50, 0.13, E + 12}};
    for (const Step &s : melody)
        mix.add(Render(Brass(Note(s.note), s.length), mix.rate()), 0.01 + s.start);

    // The top note runs from 1.66 s to 3.41 s, inside the 3.50 s file, and its vibrato grows over
    // its first 0.3 s.
    Tone top = Brass(Note(G + 12), 1.75);
    top.release = 0.6;
    top.vibratoRate = 5.5;
    top.vibratoDepth = 0.006;
    top.vibratoDelay = 0.3;
    mix.add(Render(top, mix.rate()), 1.66);

    // Each chord note sits at 0.35 gain, with a slower attack and a 0.06 s brightening, so the
    // held top note leads.
    for (int note : {C, E, G}) {
        Tone chord = Brass(Note(note), 1.7);
        chord.gain = 0.35;
        chord.attack = 0.05;
        chord.brighten = 0.06;
        chord.release = 0.5;
        mix.add(Render(chord, mix.rate()), 1.66);
    }
    // A bass note an octave below middle C sounds under the first long melody note at 0.46 s and
    // again under the final chord.
    for (double start : {0.46, 1.66}) {
        Tone bass = Brass(Note(C - 12), 0.5);
        bass.gain = 0.5;
        bass.decay = 0.3;
        bass.release = 0.15;
        mix.add(Render(bass, mix.rate()), start);
    }
}

// 107: the "wah wah wah waaah" of a lost hand, sinking by half steps.
void OtherWon(Mix &mix)
{
    // Seven harmonics with a slow attack and a 0.08 s brightening: the upper partials arrive late
    // in each note.
    auto trombone = [](double freq, double length) {
        Tone t;
        t.freq = freq;
        t.length = length;
        t.amps = {1.0, 0.75, 0.55, 0.4, 0.28, 0.18, 0.1};
        t.attack = 0.03;
        t.brighten = 0.08;
        t.release = 0.06;
        return t;
    };
    const int steps[] = {G, Fs, F};
    // The three notes start at 0.02, 0.40 and 0.78 s and last 0.34 s each, leaving a 0.04 s gap
    // between them.
    for (std::size_t i = 0; i < std::size(steps); ++i)
        mix.add(Render(trombone(Note(steps[i]), 0.34), mix.rate()), 0.02 + 0.38 * static_cast<double>(i));

    // With glide at 0, the last note slides a half step down from E across its whole 0.70 s and
    // ends at 1.86 s, inside the 1.88 s file.
    Tone last = trombone(Note(E), 0.70);
    last.freqEnd = Note(E - 1);
    last.vibratoRate = 6;
    last.vibratoDepth = 0.015;
    last.vibratoDelay = 0.15;
    last.release = 0.3;
    mix.add(Render(last, mix.rate()), 1.16);
}

// 108 and 109: two bell notes a fifth apart, up for sound on and down for sound off.
void SoundOn(Mix &mix)
{
    // Sound on climbs from E to the B above it; the second note starts at 0.14 s and ends at 0.495
    // s, inside the 0.50 s file.
    mix.add(Render(Bell(Note(E + 12), 0.49), mix.rate()), 0.005);
    mix.add(Render(Bell(Note(B + 12), 0.355), mix.rate()), 0.14);
}

void SoundOff(Mix &mix)
{
    // Sound off plays the pair in reverse with a shorter 0.16 s decay; the low note ends at 0.37
    // s, inside the 0.38 s file.
    Tone high = Bell(Note(B + 12), 0.37);
    high.decay = 0.16;
    mix.add(Render(high, mix.rate()), 0.005);
    Tone low = Bell(Note(E + 12), 0.25);
    low.decay = 0.16;
    mix.add(Render(low, mix.rate()), 0.12);
}

// 110: a little bird: three rising chirps and a falling trill.
void Chirp(Mix &mix)
{
    const double starts[] = {0.02, 0.11, 0.20};
    const double gains[] = {1.0, 0.9, 1.0};
    // Each chirp sweeps from 2300 to 4300 Hz over its 0.065 s, with a 35 Hz vibrato on top of the
    // glide.
    for (std::size_t i = 0; i < std::size(starts); ++i) {
        Tone chirp;
        chirp.freq = 2300;
        chirp.freqEnd = 4300;
        chirp.length = 0.065;
        chirp.attack = 0.005;
        chirp.release = 0.02;
        chirp.amps = {1.0, 0.12};
        chirp.vibratoRate = 35;
        chirp.vibratoDepth = 0.02;
        chirp.gain = gains[i];
        mix.add(Render(chirp, mix.rate()), starts[i]);
    }
    Tone trill;
    trill.freq = 3800;
    trill.freqEnd = 2600;
    trill.length = 0.24;
    trill.attack = 0.01;
    trill.release = 0.06;
    trill.amps = {1.0, 0.1};
    trill.vibratoRate = 28;
    trill.vibratoDepth = 0.07;
    trill.gain = 0.7;
    std::vector<double> samples = Render(trill, mix.rate());
    // Pulsing at the same 28 Hz as the trill's vibrato, with depth 0.6, dips the loudness to 0.4
    // once per cycle; the trill ends at 0.56 s, inside the 0.60 s file.
    Pulse(samples, mix.rate(), 28, 0.6);
    mix.add(samples, 0.32);
}

// 111: a celebration in two bars and a held chord: a plucked tune on the right, chords and
// bass on the left, and a sparkle that runs across at the end.
void HighScore(Mix &mix)
{
    constexpr double kEighth = 0.19;
    constexpr double kStart = 0.05;
    // at(n) is the start time of eighth n: at(0) is 0.05 s and at(16) is 3.09 s.
    auto at = [](int eighth) { return kStart + kEighth * eighth; };

    struct Step {
        int eighth, note, eighths;
    };
    const Step tune[] = {{0, C + 12, 1},  {1, E + 12, 1},  {2, G + 12, 1},  {3, C + 24, 1},
                         {4, B + 12, 1},  {5, G + 12, 1},  {6, A + 12, 2},  {8, F + 12, 1},
                         {9, A + 12, 1},  {10, C + 24, 1}, {11, A + 12, 1}, {12, G + 12, 1},
                         {13, E + 12, 1}, {14, F + 12, 1}, {15, B + 12, 1}};
    for (const Step &s : tune) {
        // Each note rings 0.15 s past its written length, so it overlaps the start of the next
        // note.
        Tone lead = Pluck(Note(s.note), kEighth * s.eighths + 0.15);
        // The tune is panned to 0.62, right of the keys at 0.35 and the bass at 0.45.
        mix.add(Render(lead, mix.rate()), at(s.eighth), 0.62);
    }

    struct Beat {
        int eighth;
        std::vector<int> chord;
        int bass;
    };
    // Chords change every two eighths; each chord's notes and its bass start together at
    // at(eighth).
    const Beat beats[] = {{0, {C, E, G}, C - 12},       {2, {C, E, G}, G - 24},
                          {4, {B - 12, D, G}, G - 24},  {6, {A - 12, C, E}, A - 24},
                          {8, {A - 12, C, F}, F - 24},  {10, {A - 12, C, F}, C - 12},
                          {12, {G - 12, C, E}, C - 12}, {14, {G - 12, B - 12, F}, G - 24}};
    for (const Beat &b : beats) {
        for (int note : b.chord) {
            Tone keys;
            keys.freq = Note(note);
            keys.length = 0.35;
            keys.amps = {1.0, 0.3, 0.1};
            keys.attack = 0.005;
            keys.decay = 0.4;
            keys.gain = 0.25;
            mix.add(Render(keys, mix.rate()), at(b.eighth), 0.35);
        }
        // The bass lasts two eighths, 0.38 s, which runs up to the next beat.
        Tone bass = Pluck(Note(b.bass), 2 * kEighth);
        bass.amps = {1.0, 0.5, 0.2};
        bass.decay = 0.25;
        bass.gain = 0.55;
        mix.add(Render(bass, mix.rate()), at(b.eighth), 0.45);
    }

    // The held section starts at 3.09 s and lasts 4.58 - 3.09 = 1.49 s, ending 0.05 s before the
    // 4.63 s file does.
    const double end = at(16);
    const double held = 4.58 - end;
    Tone top = Pluck(Note(C + 24), held);
    top.decay = 0.9;
    top.release = 0.5;
    top.vibratoRate = 5.5;
    top.vibratoDepth = 0.004;
    top.vibratoDelay = 0.3;
    mix.add(Render(top, mix.rate()), end, 0.62);
    const int chord[] = {C, E, G, C + 12};
    for (std::size_t i = 0; i < std::size(chord); ++i) {
        Tone pad;
        pad.freq = Note(chord[i]);
        pad.length = held;
        pad.amps = {1.0, 0.35, 0.15};
        pad.attack = 0.02;
        pad.release = 0.6;
        pad.gain = 0.22;
        // The pad's notes alternate between pans of 0.3 and 0.55, spreading the chord.
        mix.add(Render(pad, mix.rate()), end, i % 2 == 0 ? 0.3 : 0.55);
    }
    Tone bass = Pluck(Note(C - 12), held);
    bass.amps = {1.0, 0.5, 0.2};
    bass.decay = 0.6;
    bass.release = 0.4;
    bass.gain = 0.55;
    mix.add(Render(bass, mix.rate()), end, 0.45);

    // The top sparkle, C + 60, is about 8372 Hz: below the 9922.5 Hz ceiling at 22050 Hz, so its
    // fundamental sounds while the Bell's higher partials are cut.
    const int sparkle[] = {E + 36, G + 36, C + 48, E + 48, G + 48, C + 60};
    for (std::size_t i = 0; i < std::size(sparkle); ++i) {
        Tone ping = Bell(Note(sparkle[i]), 0.5);
        ping.decay = 0.25;
        ping.gain = 0.35;
        // Pings start 0.07 s apart, from 0.1 s after the held section begins, and pan evenly from
        // 0.15 to 0.85 across the six.
        mix.add(Render(ping, mix.rate()), end + 0.1 + 0.07 * static_cast<double>(i),
                0.15 + 0.7 * static_cast<double>(i) / (std::size(sparkle) - 1));
    }
}

// 112: a frog's "rib-bit": a buzzing pulse train through three formants, rattled by a fast
// pulsing of its loudness.
void Croak(Mix &mix)
{
    // Each syllable is one Tone of 40 harmonics at amps of 1/k. It is pulsed, then passed through
    // band-passes at 420, 1150 and 2400 Hz, and the three results are summed at gains of 1, 0.6
    // and 0.25.
    auto syllable = [&mix](double start, double length, double pitch, double pitchEnd, double rattle) {
        Tone source;
        source.freq = pitch;
        source.freqEnd = pitchEnd;
        source.length = length;
        source.attack = 0.02;
        source.release = 0.05;
        source.amps.clear();
        // At 11025 Hz the Tone's ceiling is 4961.25 Hz. At 100 Hz all 40 harmonics sound, but at
        // 130 Hz the 38th, at 4940 Hz, keeps only 0.04 of its level and the top two are skipped.
        for (int k = 1; k <= 40; ++k)
            source.amps.push_back(1.0 / k);
        std::vector<double> buzz = Render(source, mix.rate());
        // Depth 0.85 drops the loudness to 0.15 at each dip, 22 or 30 times a second.
        Pulse(buzz, mix.rate(), rattle, 0.85);
        std::vector<double> voice = BandPass(buzz, mix.rate(), 420, 3);
        MixInto(voice, BandPass(buzz, mix.rate(), 1150, 4), 0.6);
        MixInto(voice, BandPass(buzz, mix.rate(), 2400, 5), 0.25);
        mix.add(voice, start);
    };
    // The first syllable rises from 100 to 118 Hz; the second falls from 130 to 95 Hz and ends at
    // 0.90 s, inside the 0.98 s file.
    syllable(0.03, 0.30, 100, 118, 22);
    syllable(0.45, 0.45, 130, 95, 30);
}

// 113: an owl's "hoo ... hooo", round and breathy.
void Hoot(Mix &mix)
{
    auto hoot = [&mix](double start, double length, double from, double to) {
        Tone tone;
        tone.freq = from;
        tone.freqEnd = to;
        tone.length = length;
        tone.amps = {1.0, 0.18, 0.05};
        tone.attack = 0.05;
        tone.release = 0.12;
        tone.vibratoRate = 4.5;
        tone.vibratoDepth = 0.012;
        tone.vibratoDelay = 0.1;
        mix.add(Render(tone, mix.rate()), start);
        // The breath's centre is twice the hoot's starting pitch, 800 and 840 Hz here. Both hoots
        // use seed 113, so they share one noise sequence.
        Hiss breath{.length = length, .centre = 2 * from, .q = 2.5, .gain = 0.08, .attack = 0.04,
                    .release = 0.1, .seed = 113};
        mix.add(Render(breath, mix.rate()), start);
    };
    hoot(0.02, 0.22, 400, 370);
    // The second hoot ends at 0.82 s, inside the 0.84 s file.
    hoot(0.34, 0.48, 420, 340);
}

// 114: a harp sweeping up a pentatonic scale from left to right over a soft, wide chord.
void Flourish(Mix &mix)
{
    for (int note : {C - 12, G - 12, E, B, D + 12}) {
        // Each pad note is doubled 0.25% flat and 0.25% sharp, panned to 0.2 and 0.8, so the pair
        // beats slowly and the chord sounds wide.
        for (double detune : {-0.0025, 0.0025}) {
            Tone pad;
            pad.freq = Note(note) * (1.0 + detune);
            pad.length = 1.85;
            pad.amps = {1.0, 0.35, 0.15};
            pad.attack = 0.35;
            pad.release = 0.7;
            pad.gain = 0.12;
            mix.add(Render(pad, mix.rate()), 0.04, detune < 0 ? 0.2 : 0.8);
        }
    }
    const int scale[] = {C, D, E, G, A, C + 12, D + 12, E + 12, G + 12, A + 12, C + 24, D + 24, E + 24};
    const double last = static_cast<double>(std::size(scale) - 1);
    for (std::size_t i = 0; i < std::size(scale); ++i) {
        const double start = 0.04 + 0.05 * static_cast<double>(i);
        // Each harp note is 1.88 - start long, so all thirteen end together at 1.88 s, whatever
        // their start.
        Tone harp = Pluck(Note(scale[i]), 1.88 - start);
        harp.amps = {1.0, 0.45, 0.25, 0.15, 0.08};
        harp.decay = 0.45;
        harp.damping = 0.5;
        harp.release = 0.3;
        harp.gain = 0.5;
        // i / last runs from 0 to 1, so the pan moves evenly from 0.12 on the first note to 0.88
        // on the thirteenth.
        mix.add(Render(harp, mix.rate()), start, 0.12 + 0.76 * static_cast<double>(i) / last);
    }
    Tone glint = Bell(Note(C + 36), 1.1);
    glint.decay = 0.5;
    glint.gain = 0.25;
    // The glint sounds from 0.72 s to 1.82 s, inside the 1.94 s file.
    mix.add(Render(glint, mix.rate()), 0.72, 0.85);
}

// ---- The files ---------------------------------------------------------------------------------

struct WaveFile {
    int number;
    int encoding; // libsndfile's sub-format
    int channels;
    int rate;
    // Length of the mix in seconds; anything drawn past it is dropped by Mix::add.
    double seconds;
    double peakDb; // hover and ambient sounds sit a little lower than the game's own events
    // Draws the sound into a Mix already sized from rate, channels and seconds.
    void (*draw)(Mix &);
};

// main writes one file per entry, in table order, each named after its number.
const WaveFile kWaves[] = {
    {101, SF_FORMAT_PCM_U8, 1, 22254, 0.22, -6, WrongCard},
    {102, SF_FORMAT_PCM_16, 1, 11025, 0.27, -4, PlayCard},
    {103, SF_FORMAT_PCM_U8, 1, 11025, 0.68, -5, PayPot},
    {104, SF_FORMAT_PCM_U8, 1, 22050, 0.43, -6, OtherPlayers},
    {105, SF_FORMAT_PCM_U8, 1, 11025, 0.68, -7, OverPot},
    {106, SF_FORMAT_PCM_16, 1, 11025, 3.50, -4, UserWon},
    {107, SF_FORMAT_PCM_U8, 1, 11025, 1.88, -5, OtherWon},
    {108, SF_FORMAT_PCM_U8, 1, 11025, 0.50, -5, SoundOn},
    {109, SF_FORMAT_MS_ADPCM, 1, 22050, 0.38, -5, SoundOff},
    {110, SF_FORMAT_PCM_U8, 1, 22050, 0.60, -7, Chirp},
    {111, SF_FORMAT_PCM_U8, 2, 22050, 4.63, -4, HighScore},
    {112, SF_FORMAT_PCM_16, 1, 11025, 0.98, -6, Croak},
    {113, SF_FORMAT_PCM_U8, 1, 11127, 0.84, -6, Hoot},
    {114, SF_FORMAT_PCM_16, 2, 22050, 1.94, -5, Flourish},
};

bool Write(const WaveFile &wave, const std::string &folder)
{
    // The whole sound is drawn, then finished with a 2 ms fade-in and a 15 ms fade-out and scaled
    // to peakDb, before anything is written.
    Mix mix(wave.rate, wave.channels, wave.seconds);
    wave.draw(mix);
    mix.finish(0.002, 0.015, wave.peakDb);

    const std::string path = folder + "/" + std::to_string(wave.number) + ".wav";
    // The sub-format is combined with the WAV container, and libsndfile converts the double
    // samples to it when writing.
    SndfileHandle file(path, SFM_WRITE, SF_FORMAT_WAV | wave.encoding, wave.channels, wave.rate);
    if (file.error() != SF_ERR_NO_ERROR) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), file.strError());
        return false;
    }
    // Clipping makes libsndfile clamp samples outside [-1, 1] when converting to integers instead
    // of letting them wrap.
    file.command(SFC_SET_CLIPPING, nullptr, SF_TRUE);
    const std::vector<double> samples = mix.interleaved();
    const auto frames = static_cast<sf_count_t>(mix.frames());
    // writef counts frames, not samples; each stereo frame takes two values from the interleaved
    // vector.
    if (file.writef(samples.data(), frames) != frames) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), file.strError());
        return false;
    }
    // After finish, the peak is 10^(peakDb/20), so the printed figure is the table's peakDb.
    std::printf("%d.wav  %6lld frames  %4.2f s  peak %5.1f dBFS\n", wave.number, static_cast<long long>(frames),
                static_cast<double>(frames) / wave.rate, 20.0 * std::log10(mix.peak()));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Anything other than exactly one folder argument prints the usage and exits with 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    bool ok = true;
    for (const WaveFile &wave : kWaves)
        ok = Write(wave, argv[1]) && ok;
    return ok ? 0 : 1;
}
