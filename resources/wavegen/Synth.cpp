/*
 * Turns tone and noise descriptions into sample vectors and sums them into a Mix that is faded,
 * normalised and interleaved for writing. Render steps through each sample of a Tone, keeping one
 * phase per partial so that glides and vibrato bend the pitch without jumps, and shapes every
 * partial with a shared attack, decay and release envelope. Render of a Hiss runs a seeded
 * xorshift source through a band-pass that is retuned on every sample. Mix::add places rendered
 * vectors at a start time and pan. finish must come after every add, since it fades the ends and
 * then scales to the peak it measures.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wavegen {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Rounds to the nearest frame: 0.22 s at 22254 Hz is 4895.88, so 4896 frames.
std::size_t FramesFor(double seconds, int rate)
{
    return static_cast<std::size_t>(std::llround(seconds * rate));
}

// Raised-cosine rise from 0 to 1 over `span`: no corner, so no click.
double Rise(double t, double span)
{
    // A span of zero or less means no fade at all, and the curve is held at 1 once t reaches the
    // span.
    if (span <= 0 || t >= span)
        return 1.0;
    if (t <= 0)
        return 0.0;
    // Halfway through, at t = span / 2, the cosine is 0 and the level is 0.5.
    return 0.5 - 0.5 * std::cos(kPi * t / span);
}

// Zero outside [0, length). Inside, it is an attack rise times a release rise measured back from
// the end, times an optional exponential decay whose time constant is divided by decayScale, so a
// scale of 3 decays three times as fast.
double Envelope(double t, double length, double attack, double decay, double release, double decayScale)
{
    if (t < 0 || t >= length)
        return 0.0;
    double level = Rise(t, attack) * Rise(length - t, release);
    if (decay > 0)
        level *= std::exp(-t * decayScale / decay);
    return level;
}

// Xorshift: small, fast and the same on every machine, unlike the standard distributions.
class NoiseSource {
public:
    // A zero state would stay zero forever under the shifts below, so a zero seed is replaced by a
    // fixed non-zero one.
    explicit NoiseSource(std::uint32_t seed) : mState(seed == 0 ? 0x9E3779B9u : seed) {}

    double next()
    {
        mState ^= mState << 13;
        mState ^= mState >> 17;
        mState ^= mState << 5;
        // The 32-bit state divided by 2^31 lies in [0, 2), so the result lies in [-1, 1).
        return static_cast<double>(mState) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t mState;
};

// The band-pass of the well-known audio-EQ cookbook, constant 0 dB peak gain.
class BandPassFilter {
public:
    // Only the coefficients change; the sample history is kept, so retuning in mid-stream does not
    // restart the filter.
    void tune(int rate, double centre, double q)
    {
        // The centre is capped at 0.45 of the rate, keeping w0 below pi: at 11025 Hz any centre
        // above 4961.25 Hz is tuned to 4961.25.
        const double w0 = kTwoPi * std::min(centre, 0.45 * rate) / rate;
        const double alpha = std::sin(w0) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        mB0 = alpha / a0;
        mB2 = -alpha / a0;
        mA1 = -2.0 * std::cos(w0) / a0;
        mA2 = (1.0 - alpha) / a0;
    }

    double process(double x)
    {
        // This band-pass has no x[n-1] term, so only b0 and b2 appear; the history is then shifted
        // one sample along.
        const double y = mB0 * x + mB2 * mX2 - mA1 * mY1 - mA2 * mY2;
        mX2 = mX1;
        mX1 = x;
        mY2 = mY1;
        mY1 = y;
        return y;
    }

private:
    double mB0 = 0, mB2 = 0, mA1 = 0, mA2 = 0;
    double mX1 = 0, mX2 = 0, mY1 = 0, mY2 = 0;
};

} // namespace

// A mono mix leaves mRight empty, so the loops over it in finish and peak do nothing.
Mix::Mix(int rate, int channels, double seconds)
    : mRate(rate), mChannels(channels), mLeft(FramesFor(seconds, rate), 0.0),
      mRight(channels == 2 ? mLeft.size() : 0, 0.0)
{
}

void Mix::add(const std::vector<double> &samples, double start, double pan)
{
    const std::size_t first = FramesFor(start, mRate);
    // Equal power: at pan 0.5 both gains are 0.707 and their squares sum to 1; at pan 0 the right
    // gain is 0.
    const double leftGain = mChannels == 2 ? std::cos(pan * kPi / 2.0) : 1.0;
    const double rightGain = std::sin(pan * kPi / 2.0);
    // The loop stops at the mix's last frame, so a sound longer than the remaining time is cut
    // off.
    for (std::size_t i = 0; i < samples.size() && first + i < mLeft.size(); ++i) {
        mLeft[first + i] += leftGain * samples[i];
        if (mChannels == 2)
            mRight[first + i] += rightGain * samples[i];
    }
}

void Mix::finish(double fadeIn, double fadeOut, double peakDb)
{
    const std::size_t count = frames();
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / mRate;
        // The last frame is the end of the sound, so it lands exactly on silence.
        const double untilEnd = static_cast<double>(count - 1 - i) / mRate;
        // Both ends reach exactly 0: the first frame has t = 0, the last has untilEnd = 0, and
        // Rise returns 0 there.
        const double gain = Rise(t, fadeIn) * Rise(untilEnd, fadeOut);
        mLeft[i] *= gain;
        if (mChannels == 2)
            mRight[i] *= gain;
    }
    const double loudest = peak();
    // A silent mix has no peak to scale to, so it is left as it is rather than divided by zero.
    if (loudest <= 0)
        return;
    // A peakDb of -6 gives a target of 10^(-0.3) = 0.501, and the loudest sample in either channel
    // lands there.
    const double scale = std::pow(10.0, peakDb / 20.0) / loudest;
    for (double &s : mLeft)
        s *= scale;
    for (double &s : mRight)
        s *= scale;
}

double Mix::peak() const
{
    double loudest = 0;
    for (double s : mLeft)
        loudest = std::max(loudest, std::abs(s));
    for (double s : mRight)
        loudest = std::max(loudest, std::abs(s));
    return loudest;
}

std::vector<double> Mix::interleaved() const
{
    if (mChannels == 1)
        return mLeft;
    std::vector<double> out;
    out.reserve(2 * mLeft.size());
    for (std::size_t i = 0; i < mLeft.size(); ++i) {
        out.push_back(mLeft[i]);
        out.push_back(mRight[i]);
    }
    return out;
}

std::vector<double> Render(const Tone &tone, int rate)
{
    std::vector<double> out(FramesFor(tone.length, rate), 0.0);
    std::vector<double> phases(tone.amps.size(), 0.0);
    // A glide of zero spreads the pitch change over the whole note.
    const double glide = tone.glide > 0 ? tone.glide : tone.length;
    // Partials are faded out as they near the Nyquist frequency instead of folding back.
    const double ceiling = 0.45 * rate;
    const double band = 0.05 * rate;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        double freq = tone.freq;
        if (tone.freqEnd > 0)
            freq *= std::pow(tone.freqEnd / tone.freq, std::min(t / glide, 1.0));
        if (tone.vibratoDepth > 0) {
            // The vibrato depth grows linearly from 0 to full over vibratoDelay seconds.
            const double grown = tone.vibratoDelay > 0 ? std::min(t / tone.vibratoDelay, 1.0) : 1.0;
            freq *= 1.0 + tone.vibratoDepth * grown * std::sin(kTwoPi * tone.vibratoRate * t);
        }
        double sum = 0;
        for (std::size_t k = 0; k < tone.amps.size(); ++k) {
            const double ratio = tone.ratios.empty() ? static_cast<double>(k + 1) : tone.ratios[k];
            const double partialFreq = freq * ratio;
            // Each partial advances its own phase from the current frequency instead of using
            // frequency times time, so pitch changes cause no jumps; fmod keeps the phase small
            // over long notes.
            phases[k] = std::fmod(phases[k] + kTwoPi * partialFreq / rate, kTwoPi);
            // At 11025 Hz the ceiling is 4961.25 Hz and the band is 551.25 Hz. A 4500 Hz partial
            // keeps 0.84 of its level, and one at or above 4961.25 Hz is skipped, though its phase
            // still advances.
            const double guard = std::clamp((ceiling - partialFreq) / band, 0.0, 1.0);
            if (guard <= 0)
                continue;
            // Higher partials decay faster: with damping 0.7, a partial of ratio 4.2 gets a decay
            // scale of 1 + 0.7 x 3.2 = 3.24.
            double level = tone.amps[k] * guard *
                           Envelope(t, tone.length, tone.attack, tone.decay, tone.release,
                                    1.0 + tone.damping * (ratio - 1.0));
            if (tone.brighten > 0 && ratio > 1.0)
                level *= std::pow(1.0 - std::exp(-t / tone.brighten), ratio - 1.0);
            sum += level * std::sin(phases[k]);
        }
        out[i] = tone.gain * sum;
    }
    return out;
}

std::vector<double> Render(const Hiss &hiss, int rate)
{
    std::vector<double> out(FramesFor(hiss.length, rate), 0.0);
    NoiseSource noise(hiss.seed);
    BandPassFilter filter;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        double centre = hiss.centre;
        if (hiss.centreEnd > 0)
            centre *= std::pow(hiss.centreEnd / hiss.centre, t / hiss.length);
        filter.tune(rate, centre, hiss.q);
        // The envelope uses a decay scale of 1, since noise has no partials to damp.
        out[i] = hiss.gain * Envelope(t, hiss.length, hiss.attack, hiss.decay, hiss.release, 1.0) *
                 filter.process(noise.next());
    }
    return out;
}

// A new filter starts from a silent history and is tuned once; the output has the same length as
// the input.
std::vector<double> BandPass(const std::vector<double> &samples, int rate, double centre, double q)
{
    BandPassFilter filter;
    filter.tune(rate, centre, q);
    std::vector<double> out(samples.size());
    std::transform(samples.begin(), samples.end(), out.begin(), [&](double s) { return filter.process(s); });
    return out;
}

void Pulse(std::vector<double> &samples, int sampleRate, double rate, double depth)
{
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // The factor is 1 at t = 0 and dips to 1 - depth halfway through each period, so depth 0.6
        // dips to 0.4.
        samples[i] *= 1.0 - depth * (0.5 - 0.5 * std::cos(kTwoPi * rate * t));
    }
}

void MixInto(std::vector<double> &samples, const std::vector<double> &other, double gain)
{
    // samples is only grown, never cut, and the new frames start at zero before other is added.
    if (samples.size() < other.size())
        samples.resize(other.size(), 0.0);
    for (std::size_t i = 0; i < other.size(); ++i)
        samples[i] += gain * other[i];
}

double Note(int semitonesFromC4)
{
    // Every 12 semitones doubles the frequency, so Note(12) is twice Note(0).
    return 261.6255653 * std::pow(2.0, semitonesFromC4 / 12.0);
}

} // namespace wavegen
