#pragma once

#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/core/maths.h"

using Samples = AudioClip::Samples;

/// One sine of a timbre.
struct Partial {
    float ratio;  // to the pitch
    float level;
    float decay = 0;  // per second
};
using Timbre = std::vector<Partial>;

/// A pitched sound. Its curves run over seconds, and it lasts as long as `level`.
struct Tone {
    Curve pitch;  // hertz
    Curve level;
    Timbre timbre = {{1, 1}};
    float vibrato = 0;      // as a fraction of the pitch
    float vibratoRate = 5;  // hertz

    Samples Render() const;
};

/// A band of noise. Its curves run over seconds, and it lasts as long as `level`.
struct Noise {
    Curve centre;  // hertz
    Curve level;
    float sharpness = 1;  // above 4 it begins to whistle

    Samples Render() const;
};

/// A level that rises at once and dies away.
Curve Struck(float seconds, float attack = 0.003f);
/// A level that swells, holds and fades.
Curve Held(float seconds, float attack, float release);
inline Curve Steady(float value) { return {{{0, value}}}; }

/// Makes one note that is held for so many seconds.
using Instrument = Samples (*)(float hertz, float seconds);

/// The pitch of a note such as "A4", "F#5" or "Bb2".
float Hertz(std::string_view note);

/// A stretch of sound that others are mixed into. In a loop, what rings past the end comes round at the beginning.
class Track {
public:
    Track(float seconds, bool loops);

    float Length() const { return static_cast<float>(samples.size()) / AudioClip::sampleRate; }

    void Add(const Samples& sound, float at = 0, float gain = 1);
    void Add(const Tone& tone, float at = 0, float gain = 1) { Add(tone.Render(), at, gain); }
    void Add(const Noise& noise, float at = 0, float gain = 1) { Add(noise.Render(), at, gain); }

    /// One word of `score` a step: a note, a chord such as "C4+E4", "-" to hold on, or "." to rest. A "|" takes no
    /// time.
    void Play(Instrument instrument, std::string_view score, float step, float gain = 1, float at = 0);
    /// One letter of `pattern` a step, repeated to the end: "X" hard, "x" soft, "." rest.
    void Beat(const Samples& drum, std::string_view pattern, float step, float gain = 1);

    /// An even tone all through a loop. `hertz` and its partials must fit the loop a whole number of times.
    void Drone(float hertz, const Timbre& timbre, float gain = 1);
    /// Even noise all through a loop.
    void Hiss(float centre, float sharpness, float gain = 1);
    /// Makes everything so far pulse; `depth` 1 falls silent between the pulses.
    void Throb(float hertz, float depth);
    /// Gives everything so far a little room.
    void Reverberate(float amount);

    /// Scaled so that the loudest sample is `peak`. A sound that does not loop ends in silence.
    Samples Finish(float peak);

private:
    Samples samples;
    bool loops;
};
