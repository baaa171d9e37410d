/*
 * Compiles a YAML file of named sounds into Ogg data. For each entry, Render mixes the score and
 * the recipe, adds reverb, fits the length and sets the loudness, and the result is encoded. The
 * order in Render matters, since each step works on what the one before it has left. The first
 * mistake stops the whole file with a SourceError.
 */
#include "pack/sound/sound_compiler.h"

#include <fmt/format.h>

#include <algorithm>

#include "pack/sound/ogg_encoder.h"
#include "pack/sound/recipe.h"
#include "pack/sound/score.h"
#include "pack/sound/settings.h"
#include "pack/source_error.h"

namespace pack {
namespace {

constexpr float kEffectDecibels = -18;
/// Tunes and ambiences stay behind the effects.
constexpr float kLoopDecibels = -24;
// The default only for sounds with `parts`; pure layers stay dry unless they ask for reverb.
constexpr float kScoreReverb = 0.3f;

const std::vector<std::string> kSoundKeys{"parts", "layers", "tempo",  "meter",
                                          "loop",  "length", "reverb", "level"};

YAML::Node LoadSounds(const std::string& file) {
  try {
    const YAML::Node sounds = YAML::LoadFile(file);
    // An empty file loads as null and yields no sounds.
    if (sounds.IsMap() || sounds.IsNull()) return sounds;
  } catch (const YAML::Exception& error) {
    throw SourceError(file, std::max(error.mark.line, 0) + 1, error.msg);
  }
  throw SourceError(file, 1, "expected a map of sounds by name");
}

Samples Render(const SoundSettings& sound) {
  const bool loops = sound.Flag("loop");
  auto [samples, scoreSeconds] = PlayScore(sound);
  MixInto(samples, CookRecipe(sound));
  if (samples.empty()) sound.Fail("parts", "a sound needs 'parts' or 'layers'");

  // Measured before the reverb adds its tail. A score counts to its last beat, so 8 beats at tempo
  // 120 make 4 seconds or 176400 samples, and the notes still ringing are left over for the fold.
  const size_t ownLength = scoreSeconds > 0 ? SampleCount(scoreSeconds) : samples.size();
  const size_t length = sound.Has("length")
                            ? SampleCount(sound.Number("length", {0.01f, kLongestSound}, 0))
                            : ownLength;
  // Must come before the fold, so that the echoes at the end of a loop carry on at its start.
  AddReverb(samples, sound.Number("reverb", {0, 1}, sound.Has("parts") ? kScoreReverb : 0));
  if (loops) {
    FoldIntoLoop(samples, length);
  } else if (sound.Has("length")) {
    EndAt(samples, length);
  }

  const float decibels =
      (loops ? kLoopDecibels : kEffectDecibels) + sound.Number("level", {-24, 12}, 0);
  // Levelled after the cut, so that only what remains counts; TrimTail then needs the levelled
  // sound, as its threshold is a fixed value.
  if (!Level(samples, decibels)) sound.Fail("length", "the sound is over before it starts");
  if (!loops && !sound.Has("length")) TrimTail(samples);
  return samples;
}

}  // namespace

std::vector<CompiledSound> CompileSounds(const std::string& yamlFile) {
  std::vector<CompiledSound> sounds;
  for (const auto& entry : LoadSounds(yamlFile)) {
    const std::string name = entry.first.Scalar();
    const int line = entry.first.Mark().line + 1;
    // The names are compared with the sounds compiled so far, so it is the second of two equal
    // names that gets the blame.
    if (std::ranges::count(sounds, name, &CompiledSound::name) > 0) {
      throw SourceError(yamlFile, line, fmt::format("there is already a sound '{}'", name));
    }
    const Samples samples = Render(SoundSettings(yamlFile, entry.second, kSoundKeys));
    sounds.push_back(
        {name, line, static_cast<float>(samples.size()) / kSampleRate, EncodeOgg(samples)});
  }
  return sounds;
}

}  // namespace pack
