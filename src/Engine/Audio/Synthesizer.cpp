/*
 * Renders a score to stereo samples and packs samples into a WAV file. Render adds up the notes
 * one by one, each made of Tone and filtered noise shaped by Envelope, then applies reverb, folds
 * a loop's tail back and sets the loudness. That order matters: the echoes have to exist before
 * the tail is folded, and the loudness has to be measured on the finished mix. EncodeWav expects
 * samples between -1 and 1, which SetLoudness ensures by limiting the peak.
 */
#include "Engine/Audio/Synthesizer.h"

#include "Engine/Core/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace YmoGames::inline Engine::Synthesizer {

namespace {

using Samples = std::vector<Vec2>;

constexpr double Turn = 2 * std::numbers::pi;
constexpr double VibratoRate = 5.5;
constexpr double ReverbTail = 1.2;
constexpr float PeakLimit = 0.85f;
// About 74 decibels below full scale.
constexpr float Inaudible = 2e-4f;

size_t ToSamples(double seconds)
{
    return static_cast<size_t>(std::llround(seconds * SampleRate));
}

// A state-variable filter's band-pass output.
class BandPass {
public:
    double Filter(double input, double frequency, double resonance)
    {
        // The tangent grows without bound towards half the sample rate, so the frequency is capped
        // at 0.45 of it.
        const double g = std::tan(std::numbers::pi * std::min(frequency / SampleRate, 0.45));
        const double band = (g * (input - _low) + _band) / (1 + g * (g + 1 / resonance));
        _band = 2 * band - _band;
        _low += 2 * g * band;
        // A narrow or low band lets little noise through, which this makes up for.
        return band / std::sqrt(g * resonance * 2);
    }

private:
    double _band = 0;
    double _low = 0;
};

// Multiplies three curves: a rise over the attack, a decay towards the sustain level, and a fall
// that starts when the note is let go and reaches zero after the release. Smoothstep clamps its
// input, so the first stays at 1 after the attack and the last is 1 until the release.
double Envelope(const Instrument& voice, double time, double heldFor)
{
    const auto ramp = [](double share) { return glm::smoothstep(0.0, 1.0, share); };
    const double body = voice.sustain + (1 - voice.sustain) * std::exp(-time / voice.decay);
    return ramp(time / voice.attack) * body * ramp(1 - (time - heldFor) / voice.release);
}

double Tone(const Instrument& voice, double phase, double frequency, double time)
{
    const double struck =
        phase + voice.strike * std::exp(-time / voice.strikeDecay) * std::sin(phase * voice.strikeRatio);
    const double fading = std::exp(-time * voice.damping);
    double sum = 0;
    double remaining = 1;
    // Harmonics close to half the sample rate are left out, as they would fold back as false
    // tones. The first harmonic is not damped, the second is damped once, the third twice, and so
    // on.
    for (size_t i = 0; i < voice.harmonics.size() && frequency * (i + 1) < SampleRate / 2.2; ++i, remaining *= fading)
        sum += voice.harmonics[i] * remaining * std::sin(struck * (i + 1));
    return sum;
}

void AddNote(Samples& mix, const Note& note, const Instrument& voice, Random& random)
{
    const size_t first = ToSamples(note.start);
    const size_t count = ToSamples(note.length + voice.release);
    // The mix only grows, since an earlier note may ring on past the end of this one.
    mix.resize(std::max(mix.size(), first + count), Vec2(0));

    // Splits the power between the sides: a pan of 0 gives each about 0.71, and -1 gives the left
    // everything. Beyond -1 or 1 the root would have no real value.
    const Vec2 level = glm::sqrt(Vec2(1 - voice.pan, 1 + voice.pan) / 2.f) * voice.gain * note.strength;
    BandPass filter;
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / SampleRate;
        const double semitones =
            voice.bend * std::exp(-time / voice.bendTime) + voice.vibrato * std::sin(time * VibratoRate * Turn);
        const double frequency = note.frequency * std::exp2(semitones / 12);
        // The phase is summed sample by sample because bend and vibrato change the frequency; time
        // multiplied by frequency would make it jump.
        phase += frequency * Turn / SampleRate;

        const double hiss = voice.noise > 0 ? filter.Filter(random.Range(-1.f, 1.f), frequency, voice.resonance) : 0;
        const double sample = std::lerp(Tone(voice, phase, frequency, time), hiss, double{voice.noise});
        mix[first + i] += level * static_cast<float>(sample * Envelope(voice, time, note.length));
    }
}

// A small room: four damped echoes whose lengths share no factor and which cross sides, smeared by two all-passes.
void AddReverb(Samples& mix, float amount)
{
    constexpr float Feedback = 0.76f;
    constexpr float Brightness = 0.55f;
    mix.resize(mix.size() + ToSamples(ReverbTail), Vec2(0));

    Samples wet(mix.size(), Vec2(0));
    for (const size_t length : {1213, 1429, 1583, 1777}) {
        Samples line(length, Vec2(0));
        Vec2 damped(0);
        for (size_t i = 0; i < mix.size(); ++i) {
            // This slot still holds what was written one line length ago, so it has to be read
            // before it is overwritten below.
            Vec2& echo = line[i % length];
            wet[i] += echo / 4.f;
            damped = glm::mix(damped, Vec2(echo.y, echo.x), Brightness);
            echo = mix[i] + damped * Feedback;
        }
    }
    for (const size_t length : {241, 557}) {
        Samples line(length, Vec2(0));
        for (size_t i = 0; i < wet.size(); ++i) {
            const Vec2 delayed = line[i % length];
            line[i % length] = wet[i] + delayed / 2.f;
            wet[i] = delayed - line[i % length] / 2.f;
        }
    }
    for (size_t i = 0; i < mix.size(); ++i)
        mix[i] += wet[i] * amount;
}

void WrapAround(Samples& mix, size_t length)
{
    // A loop of 10 s with a mix of 11.5 s gets its last 1.5 s added to its start, so notes and
    // echoes ring across the seam. The test of length avoids a division by zero.
    for (size_t i = length; length > 0 && i < mix.size(); ++i)
        mix[i % length] += mix[i];
    mix.resize(length, Vec2(0));
}

float Peak(Vec2 sample)
{
    return std::max(std::abs(sample.x), std::abs(sample.y));
}

// Measuring the loudest moment instead of the whole makes short and long sounds seem equally loud.
void SetLoudness(Samples& mix, float decibels)
{
    const size_t window = ToSamples(0.1);
    double energy = 0;
    double greatestEnergy = 1e-12;
    float peak = 1e-6f;
    for (size_t i = 0; i < mix.size(); ++i) {
        // A running sum over a tenth of a second: the newest sample enters and the one that leaves
        // the window is taken off.
        energy += glm::dot(mix[i], mix[i]) - (i >= window ? glm::dot(mix[i - window], mix[i - window]) : 0);
        greatestEnergy = std::max(greatestEnergy, energy);
        peak = std::max(peak, Peak(mix[i]));
    }

    const auto loudest = static_cast<float>(std::sqrt(greatestEnergy / window / 2));
    // The wanted level gives way to the peak limit, so a sound with sharp peaks may end up quieter
    // than its score asks. The small starting values above keep silence from dividing by zero.
    const float gain = std::min(std::pow(10.f, decibels / 20) / loudest, PeakLimit / peak);
    for (Vec2& sample : mix)
        sample *= gain;
}

}

std::vector<Vec2> Render(const Score& score)
{
    Samples mix;
    // The fixed seed makes the noise, and so the whole result, the same each time a score is
    // rendered.
    Random random(1);
    for (const Note& note : score.Notes())
        AddNote(mix, note, score.instruments.at(note.instrument), random);
    if (score.reverb > 0)
        AddReverb(mix, score.reverb);
    if (score.loop != 0)
        WrapAround(mix, ToSamples(score.Length()));

    SetLoudness(mix, score.loudness);
    // Trims the quiet end of a single sound. A loop keeps its exact length, or its repeats would
    // drift out of time.
    while (score.loop == 0 && mix.size() > 1 && Peak(mix[mix.size() - 2]) < Inaudible)
        mix.pop_back();
    return mix;
}

std::string EncodeWav(std::span<const Vec2> samples)
{
    constexpr uint32_t BytesPerFrame = 4;
    const auto dataSize = static_cast<uint32_t>(samples.size() * BytesPerFrame);

    std::string bytes;
    const auto put = [&bytes](auto... numbers) {
        const auto putOne = [&bytes](auto number) {
            // Writes the lowest byte first, and as many bytes as the argument's type has, so the
            // types in the calls below define the file's layout.
            for (size_t i = 0; i < sizeof(number); ++i)
                bytes += static_cast<char>(number >> 8 * i);
        };
        (putOne(numbers), ...);
    };

    bytes += "RIFF";
    // The size leaves out the first 8 bytes of the file; the 36 are the rest of the header before
    // the samples.
    put(dataSize + 36);
    bytes += "WAVEfmt ";
    put(uint32_t{16}, uint16_t{1}, uint16_t{2}, uint32_t{SampleRate}, SampleRate * BytesPerFrame,
        uint16_t{BytesPerFrame}, uint16_t{16});
    bytes += "data";
    put(dataSize);
    for (const Vec2 sample : samples)
        put(static_cast<int16_t>(std::lround(sample.x * 32767)), static_cast<int16_t>(std::lround(sample.y * 32767)));
    return bytes;
}

}
