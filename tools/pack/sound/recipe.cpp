/*
 * Synthesises the layers of a sound from waves or noise. Layer reads and checks its settings, then
 * makes a number of strokes; a stroke is a raw wave, sent through the filters and then shaped by
 * an envelope. CookRecipe levels the finished layers and mixes them by their gain. Chance is drawn
 * from in a fixed order, so a recipe gives the same samples each time, and moving a draw changes
 * how existing sounds come out.
 */
#include "pack/sound/recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "pack/sound/settings.h"

namespace pack {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The top lies below half the sample rate, 22050, which the tangent in Filter relies on.
constexpr SoundSettings::Range kHertz{1, 18000};
constexpr SoundSettings::Range kSeconds{0, 30};
/// A pluck has fallen by this many powers of e when its length is over.
constexpr float kPluckFall = 5;

// A key that Layer or CookRecipe reads must be listed here, or the settings refuse it as unknown.
const std::vector<std::string> kLayerKeys{
    "wave",    "pitch",   "partials", "at",      "length",   "envelope", "attack",
    "release", "vibrato", "tremolo",  "lowpass", "highpass", "bandpass", "resonance",
    "repeat",  "every",   "rise",     "fade",    "scatter",  "gain"};

// Wave and Envelope are cast from the index that Choice returns, so their order must match the
// lists of names passed to it.
enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class Envelope { Pluck, Hold, Swell };
enum class Pass { Low, High, Band };

/// Numbers from -1 to 1 that are the same on every machine, which the standard distributions are
/// not.
class Chance {
 public:
  explicit Chance(unsigned seed) : generator(seed) {}
  // The upper 24 bits fit a float exactly. Divided by 2^23 they run from 0 to just under 2, and so
  // the result from -1 to just under 1.
  float Next() { return static_cast<float>(generator() >> 8) / (1 << 23) - 1; }

 private:
  std::mt19937 generator;
};

/// Frequencies spread evenly over a stroke; the way between two of them is even to the ear.
float SweepAt(const std::vector<float>& points, float progress) {
  // There must be at least one point, as size() - 1 would wrap round. Points 200 and 800 at
  // progress 0.5 give place 0.5 and 200 * 4^0.5 = 400, not the 500 of a straight line.
  const float place = progress * static_cast<float>(points.size() - 1);
  const size_t from = static_cast<size_t>(place);
  if (from + 1 >= points.size()) return points.back();
  return points[from] * std::pow(points[from + 1] / points[from], place - static_cast<float>(from));
}

// The default has depth 0 and so changes nothing. The depth counts semitones for vibrato and a
// share of the loudness for tremolo.
struct Wobble {
  float rate = 0;
  float depth = 0;

  float At(float seconds) const { return depth * std::sin(2 * kPi * rate * seconds); }
};

Wobble WobbleOf(const SoundSettings& layer, const std::string& key) {
  const std::vector<float> numbers = layer.Numbers(key, {0, 2000});
  if (numbers.empty()) return {};
  if (numbers.size() != 2) layer.Fail(key, fmt::format("'{}' takes [rate, depth]", key));
  return {numbers[0], numbers[1]};
}

/// A state-variable filter, which stays stable however fast its cutoff moves.
void Filter(Samples& samples, Pass pass, const std::vector<float>& cutoffs, float shift,
            float resonance) {
  if (cutoffs.empty()) return;
  // A higher resonance means less damping, so the band around the cutoff rings longer.
  const float damping = 1 / resonance;
  float bandState = 0, lowState = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const float hertz = SweepAt(cutoffs, static_cast<float>(i) / samples.size()) * shift;
    // The shift can carry a cutoff past the range that was checked. The tangent goes to infinity
    // at 22050 Hz and is negative beyond it, so the cutoff is capped first.
    const float g = std::tan(kPi * std::min(hertz, kHertz.high) / kSampleRate);
    const float band = (bandState + g * (samples[i] - lowState)) / (1 + g * (g + damping));
    const float low = lowState + g * band;
    // The two states carry the filter from one sample to the next and must be updated from this
    // sample's `band` and `low`, after both are known.
    bandState = 2 * band - bandState;
    lowState = 2 * low - lowState;
    const float high = samples[i] - damping * band - low;
    samples[i] = pass == Pass::Low ? low : pass == Pass::Band ? band : high;
  }
}

// Keeps a reference to its settings, which must outlive it. All strokes share one Chance, so they
// differ from each other.
class Layer {
 public:
  Layer(const SoundSettings& settings, unsigned seed)
      : settings(settings),
        chance(seed),
        wave(static_cast<Wave>(
            settings.Choice("wave", {"sine", "triangle", "square", "saw", "noise"}))),
        length(settings.Number("length", {0.002f, kSeconds.high}, 0.2f)) {
    // Checked up front because SweepAt cannot work without a point. Noise has no use for a pitch.
    if (wave != Wave::Noise && settings.Numbers("pitch", kHertz).empty()) {
      settings.Fail("wave", "this wave needs a 'pitch'");
    }
  }

  Samples Cook() {
    const int strokes = static_cast<int>(settings.Number("repeat", {1, 500}, 1));
    const float at = settings.Number("at", kSeconds, 0);
    // Without `every`, a stroke starts when the one before it has run its length.
    const float every = settings.Number("every", kSeconds, length);
    const float rise = settings.Number("rise", {-24, 24}, 0);
    const float fade = settings.Number("fade", {-24, 24}, 0);
    const float scatter = settings.Number("scatter", {0, 1}, 0);
    if (strokes * every > kLongestSound) settings.Fail("repeat", "the layer is too long");

    Samples samples;
    for (int i = 0; i < strokes; ++i) {
      // The absolute value means that scatter only ever delays a stroke, by at most one `every`.
      const float start = at + every * (i + scatter * std::abs(chance.Next()));
      // With a rise of 2 the third stroke, i = 2, is 4 semitones up, a shift of about 1.26. A fade
      // of 3 makes the same stroke 6 decibels quieter. Full scatter moves these by up to 8
      // semitones and 6 decibels either way.
      const float semitones = rise * i + 8 * scatter * chance.Next();
      const float decibels = -fade * i + 6 * scatter * chance.Next();
      MixInto(samples, Stroke(std::exp2(semitones / 12)), SampleCount(start),
              GainOfDecibels(decibels));
    }
    return samples;
  }

 private:
  // The shift moves the cutoffs along with the pitch, so the timbre stays alike; for noise it
  // moves the cutoffs alone. The filters run in series, and the envelope comes last so that it
  // also closes what they leave ringing.
  Samples Stroke(float shift) {
    Samples samples = wave == Wave::Noise ? Noise() : Tone(shift);
    const float resonance = settings.Number("resonance", {0.3f, 60}, 0.8f);
    Filter(samples, Pass::Low, settings.Numbers("lowpass", kHertz), shift, resonance);
    Filter(samples, Pass::High, settings.Numbers("highpass", kHertz), shift, resonance);
    Filter(samples, Pass::Band, settings.Numbers("bandpass", kHertz), shift, resonance);
    Shape(samples);
    return samples;
  }

  Samples Noise() {
    Samples samples(SampleCount(length));
    for (float& sample : samples) sample = chance.Next();
    return samples;
  }

  Samples Tone(float shift) const {
    const std::vector<float> pitch = settings.Numbers("pitch", kHertz);
    const Wobble vibrato = WobbleOf(settings, "vibrato");
    std::vector<float> partials = settings.Numbers("partials", {0.1f, 40});
    if (partials.empty()) partials = {1};

    Samples samples(SampleCount(length));
    for (size_t rank = 0; rank < partials.size(); ++rank) {
      // The phase is summed up step by step, since working it out from the time would make it jump
      // whenever the frequency changes.
      float phase = 0;
      for (size_t i = 0; i < samples.size(); ++i) {
        const float seconds = static_cast<float>(i) / kSampleRate;
        const float hertz = SweepAt(pitch, seconds / length) * shift * partials[rank] *
                            std::exp2(vibrato.At(seconds) / 12);
        // A partial falls silent from 18000 Hz up, before it could pass 22050 and fold back as a
        // false lower tone.
        if (!(hertz < kHertz.high)) continue;
        phase = std::fmod(phase + hertz / kSampleRate, 1.f);
        // Later partials are weaker: the second has half the strength of the first, the third a
        // third.
        samples[i] += WaveAt(phase) / static_cast<float>(rank + 1);
      }
    }
    return samples;
  }

  // Takes a phase from 0 up to 1. The triangle starts at its top, 1, and reaches -1 at phase 0.5.
  float WaveAt(float phase) const {
    if (wave == Wave::Triangle) return 4 * std::abs(phase - 0.5f) - 1;
    if (wave == Wave::Square) return phase < 0.5f ? 1 : -1;
    if (wave == Wave::Saw) return 2 * phase - 1;
    return std::sin(2 * kPi * phase);
  }

  void Shape(Samples& samples) const {
    // Choice fails on an absent key, so the default needs the Has check.
    const auto envelope =
        settings.Has("envelope")
            ? static_cast<Envelope>(settings.Choice("envelope", {"pluck", "hold", "swell"}))
            : Envelope::Pluck;
    const float attack = settings.Number("attack", {0.0001f, kSeconds.high}, 0.002f);
    const float release = settings.Number("release", {0.0001f, kSeconds.high}, length / 10);
    const Wobble tremolo = WobbleOf(settings, "tremolo");

    for (size_t i = 0; i < samples.size(); ++i) {
      const float seconds = static_cast<float>(i) / kSampleRate, progress = seconds / length;
      // The lowest of the three wins. With length 1, attack 0.1 and release 0.2 the factor is 0.5
      // at 0.05 seconds and again at 0.9. The ranges above keep both divisors over zero.
      const float edges = std::min({1.f, seconds / attack, (length - seconds) / release});
      // A square root, so that one noise fading out under another fading in stays as loud.
      if (envelope == Envelope::Hold) samples[i] *= std::sqrt(std::max(edges, 0.f));
      if (envelope == Envelope::Pluck) samples[i] *= edges * std::exp(-kPluckFall * progress);
      if (envelope == Envelope::Swell) samples[i] *= edges * std::sin(kPi * progress);
      samples[i] *= 1 + tremolo.At(seconds);
    }
  }

  const SoundSettings& settings;
  Chance chance;
  Wave wave;
  float length;
};

}  // namespace

Samples CookRecipe(const SoundSettings& sound) {
  Samples mix;
  unsigned seed = 0;
  for (const SoundSettings& layer : sound.List("layers", kLayerKeys)) {
    // The seed is the layer's place, counted from 1, so two noise layers differ; inserting a layer
    // changes the noise of those after it.
    Samples voice = Layer(layer, ++seed).Cook();
    // Levelling must come before the gain is applied, or it would cancel it.
    if (!Level(voice, kVoiceDecibels)) layer.Fail("wave", "this layer makes no sound");
    MixInto(mix, voice, 0, GainOfDecibels(layer.Number("gain", {-60, 24}, 0)));
  }
  return mix;
}

}  // namespace pack
