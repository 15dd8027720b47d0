/*
 * Renders tones and noise into samples and mixes them into tracks. A tone or noise becomes a
 * buffer as long as its level curve, and Track::Add lays that buffer over the track, which is also
 * where scores, beats, drones and hisses end up. Throb and Reverberate rework only what is already
 * mixed, so their place in the order of calls matters. Finish comes last, as it scales the samples
 * and moves them out of the track.
 */
#include "art/sound/synth.h"

#include <map>
#include <sstream>

#include "platform/core/random.h"

namespace {

constexpr float rate = AudioClip::sampleRate;
constexpr float highestPartial = 12000;  // hertz; anything above would only be shrill
constexpr double fullTurn = 6.283185307179586;

std::size_t Count(float seconds) { return static_cast<std::size_t>(std::lround(seconds * rate)); }
// Whole turns are dropped while still in double, so long sounds keep their precision when cut to
// float.
float Sine(double cycles) { return std::sin(static_cast<float>(fullTurn * (cycles - std::floor(cycles)))); }

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> words;
    std::istringstream stream{std::string(text)};
    for (std::string word; std::getline(stream, word, separator);)
        if (!word.empty() && word != "|") words.push_back(word);
    return words;
}

}  // namespace

Samples Tone::Render() const {
    Samples samples(Count(level.keys.back().x));
    std::vector<double> cycles(samples.size());
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const float t = i / rate;
        // Phase is summed sample by sample, so that a gliding or wavering pitch bends smoothly
        // without jumps in the wave.
        cycles[i] = cycles[i - 1] + pitch.Evaluate(t) * (1 + vibrato * Sine(vibratoRate * t)) / double{rate};
    }
    for (const auto [ratio, strength, decay] : timbre) {
        if (pitch.Evaluate(0) * ratio > highestPartial) continue;
        const float fade = std::exp(-decay / rate);
        float now = strength;
        for (std::size_t i = 0; i < samples.size() && now > 1e-4f; ++i, now *= fade)
            samples[i] += now * Sine(cycles[i] * ratio);
    }
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= level.Evaluate(i / rate);
    return samples;
}

Samples Noise::Render() const {
    Samples samples(Count(level.keys.back().x));
    // Seeded by the length, so noises of equal length share one random sequence.
    Random random(samples.size());
    float band = 0, low = 0;  // a state-variable filter
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = i / rate, g = std::tan(pi * centre.Evaluate(t) / rate);
        const float passed = (band + g * (random.Range(-1, 1) - low)) / (1 + g * (g + 1 / sharpness));
        band = 2 * passed - band;
        low += 2 * g * passed;
        // The filtered power grows with g times sharpness, which the square root cancels; the
        // centre must stay above zero.
        samples[i] = 0.5f * passed / std::sqrt(g * sharpness) * level.Evaluate(t);  // as loud in every band
    }
    return samples;
}

Curve Struck(float seconds, float attack) {
    const auto after = [=](float fraction) { return Lerp(attack, seconds, fraction); };
    return {{{0, 0}, {attack, 1}, {after(0.15f), 0.55f}, {after(0.35f), 0.25f}, {after(0.6f), 0.08f}, {seconds, 0}}};
}

Curve Held(float seconds, float attack, float release) {
    // The max keeps the keys in order when a note is shorter than its attack.
    return {{{0, 0}, {attack, 1}, {std::max(seconds, attack + 0.001f), 0.8f}, {seconds + attack + release, 0}}};
}

float Hertz(std::string_view note) {
    // A letter's place is its semitone, with spaces for the sharps. "A4" gives 9 + 12 * 4 = 57,
    // exactly 440 hertz; "Bb2" gives 11 - 1 + 24 = 34, about 116.5.
    constexpr std::string_view scale = "C D EF G A B";
    const std::size_t letter = scale.find(note.front());
    if (note.size() < 2 || letter == scale.npos || !std::isdigit(note.back()))
        throw std::invalid_argument("not a note: " + std::string(note));
    const int semitone = static_cast<int>(letter) + (note[1] == '#') - (note[1] == 'b') + 12 * (note.back() - '0');
    return 440 * std::exp2((semitone - 57) / 12.0f);
}

Track::Track(float seconds, bool loops) : samples(Count(seconds)), loops(loops) {}

void Track::Add(const Samples& sound, float at, float gain) {
    std::size_t place = Count(at);
    for (const float sample : sound) {
        if (place >= samples.size() && !loops) return;
        if (place >= samples.size()) place %= samples.size();
        samples[place++] += gain * sample;
    }
}

void Track::Play(Instrument instrument, std::string_view score, float step, float gain, float at) {
    // Keyed by note and length, so a repeated note is rendered once. It lives for one call because
    // the key leaves out the instrument and the step.
    std::map<std::pair<std::string, std::size_t>, Samples> played;
    const std::vector<std::string> words = Split(score, ' ');
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "." || words[i] == "-") continue;
        std::size_t steps = 1;
        while (i + steps < words.size() && words[i + steps] == "-") ++steps;
        for (const std::string& note : Split(words[i], '+')) {
            Samples& sound = played[{note, steps}];
            // Two steps of 0.16 seconds are held for 0.288, which leaves a short gap before the
            // next note.
            if (sound.empty()) sound = instrument(Hertz(note), 0.9f * steps * step);
            Add(sound, at + i * step, gain * (i % 2 ? 0.85f : 1));
        }
    }
}

void Track::Beat(const Samples& drum, std::string_view pattern, float step, float gain) {
    // The half step keeps rounding from adding a hit at the very end: 2 seconds in steps of 0.25
    // gives eight.
    for (std::size_t i = 0; (i + 0.5f) * step < Length(); ++i)
        if (const char hit = pattern[i % pattern.size()]; hit != '.') Add(drum, i * step, hit == 'X' ? gain : gain / 2);
}

void Track::Drone(float hertz, const Timbre& timbre, float gain) {
    Add(Tone{Steady(hertz), {{{0, 1}, {Length(), 1}}}, timbre}, 0, gain);
}

void Track::Hiss(float centre, float sharpness, float gain) {
    Curve arch;  // two of these, half a loop apart, add up to even power
    for (float part = 0; part <= 1; part += 0.125f) arch.keys.push_back({part * Length(), Sin(180 * part)});
    // The second band starts half way along, where its arch is silent, and wraps round to cover
    // the first band's seam.
    for (const float start : {0.0f, 0.5f}) Add(Noise{Steady(centre), arch, sharpness}, start * Length(), gain);
}

void Track::Throb(float hertz, float depth) {
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= 1 - depth * (1 + Sine(hertz * i / rate)) / 2;
}

void Track::Reverberate(float amount) {
    const Samples dry = samples;
    // Delays without a common factor keep the four echo trains from falling together, and feedback
    // of 0.62 makes each die away.
    for (const std::size_t delay : {1687, 2053, 2621, 3331}) {
        Samples line(delay);
        float dulled = 0;
        // A loop goes round once unheard, so that its beginning holds the echoes of its end.
        const std::size_t lead = loops ? dry.size() : 0;
        for (std::size_t i = 0; i < lead + dry.size(); ++i) {
            float& echo = line[i % delay];
            dulled += 0.35f * (echo - dulled) + 1e-20f;  // never small enough to slow the arithmetic
            echo = dry[i % dry.size()] + 0.62f * dulled;
            if (i >= lead) samples[i - lead] += amount * dulled / 4;
        }
    }
}

Samples Track::Finish(float peak) {
    // Starts above zero so that a silent track does not divide by zero.
    float loudest = 1e-6f;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    const float fadeOut = std::min(0.05f * rate, samples.size() / 4.0f);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] *= peak / loudest * (loops ? 1 : Clamp01((samples.size() - 1 - i) / fadeOut));
    return std::move(samples);
}
