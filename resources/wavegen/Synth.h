#pragma once

// A very small additive synthesiser: enough to draw the game's short sound effects and jingles
// out of tones, filtered noise and formants. Everything is deterministic, so running the
// generator again writes the same files.

#include <cstdint>
#include <vector>

namespace wavegen {

// One or two channels of samples at a fixed rate and length.
class Mix {
public:
    Mix(int rate, int channels, double seconds);

    int rate() const { return mRate; }
    int channels() const { return mChannels; }
    std::size_t frames() const { return mLeft.size(); }

    // Adds the samples from `start` seconds on; pan runs from 0 (left) to 1 (right) with equal
    // power, and is ignored by a mono mix. Samples past the end are dropped.
    void add(const std::vector<double> &samples, double start, double pan = 0.5);

    // Fades the first and last moments of the file to silence, so it starts and stops without
    // a click, then scales the whole file so that its loudest sample sits at `peakDb` dBFS.
    void finish(double fadeIn, double fadeOut, double peakDb);

    double peak() const;
    // The frames interleaved left, right (or just the one channel), as the file stores them.
    std::vector<double> interleaved() const;

private:
    int mRate;
    int mChannels;
    std::vector<double> mLeft;
    std::vector<double> mRight;
};

// A pitched note built from partials. With `ratios` empty the partials are harmonics 1, 2, 3...
struct Tone {
    double length = 0.2; // seconds, release included
    double freq = 440.0; // Hz at the start
    double freqEnd = 0;  // Hz reached after `glide` seconds; 0 keeps the pitch steady
    double glide = 0;    // seconds; 0 glides over the whole note
    double gain = 1.0;
    double attack = 0.005;
    double decay = 0;       // time constant of an exponential decay, seconds; 0 sustains
    double release = 0.02;  // fade at the end of the note, seconds
    double damping = 0;     // a partial of ratio r decays (1 + damping (r - 1)) times faster
    double brighten = 0;    // time constant over which the upper partials come in (brass, "wah")
    double vibratoRate = 0; // Hz
    double vibratoDepth = 0;  // fraction of the frequency
    double vibratoDelay = 0;  // seconds before the vibrato has grown to full depth
    std::vector<double> amps = {1.0};
    std::vector<double> ratios;
};

// White noise through a band-pass whose centre may sweep, with the same envelope as a tone.
struct Hiss {
    double length = 0.05;
    double centre = 2000;  // Hz at the start
    double centreEnd = 0;  // Hz at the end; 0 keeps it steady
    double q = 1.0;
    double gain = 1.0;
    double attack = 0.001;
    double decay = 0;
    double release = 0.005;
    std::uint32_t seed = 1;
};

std::vector<double> Render(const Tone &tone, int rate);
std::vector<double> Render(const Hiss &hiss, int rate);

// A band-pass with 0 dB at its centre: a formant of a voice, or the body of a struck object.
std::vector<double> BandPass(const std::vector<double> &samples, int rate, double centre, double q);

// Multiplies by a pulsing of `rate` Hz; depth 1 pulses right down to silence.
void Pulse(std::vector<double> &samples, int sampleRate, double rate, double depth);

// Adds `other` into `samples` (scaled by `gain`), growing `samples` when `other` is longer.
void MixInto(std::vector<double> &samples, const std::vector<double> &other, double gain = 1.0);

// Frequency of a note by name offset: Note(0) is middle C (C4), Note(12) C5, Note(-12) C3.
double Note(int semitonesFromC4);

} // namespace wavegen
