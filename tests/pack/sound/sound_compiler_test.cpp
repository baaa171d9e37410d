/*
 * Compiles sounds described in YAML and judges the result by ear, as it were: Hear decodes the Ogg
 * Vorbis data back to samples, and Between, Peak and Cycles measure loudness and pitch in a
 * stretch of them. The note syntax is checked on its own through ParseNotes, and mistakes through
 * the complaint that Compile throws.
 */
#include "pack/sound/sound_compiler.h"

#include <gmock/gmock.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <span>

#include "pack/content_folder.h"
#include "pack/sound/notation.h"
#include "pack/sound/samples.h"

namespace pack {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::StartsWith;

// The result points into the samples, which have to outlive it and reach as far as "to"; callers
// check the length first.
std::span<const float> Between(const Samples& samples, double from, double to) {
  return std::span(samples).subspan(SampleCount(from), SampleCount(to - from));
}

// The lowest sample is negated so that a deep trough counts as much as a high crest. There must be
// at least one sample.
float Peak(std::span<const float> samples) {
  const auto [lowest, highest] = std::ranges::minmax(samples);
  return std::max(-lowest, highest);
}

// Counts the steps from below zero to zero or above, one for each full swing. A 440 Hz tone gives
// 44 in a tenth of a second, give or take one at the ends.
int Cycles(std::span<const float> samples) {
  int cycles = 0;
  for (size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
  return cycles;
}

class Sounds : public ContentFolderTest {
 protected:
  std::vector<CompiledSound> Compile(const std::string& yaml) const {
    return CompileSounds(Write("sounds.yaml", yaml));
  }

  Samples Hear(const std::string& yaml) const {
    const CompiledSound sound = Compile(yaml).at(0);
    OggVorbis_File file;
    if (ov_fopen(Write("heard.ogg", sound.ogg).c_str(), &file) != 0) return {};
    Samples samples;
    float** channels = nullptr;
    // Zero means the end and a negative count an error; both end the loop. Samples are taken from
    // the first channel only.
    for (long count; (count = ov_read_float(&file, &channels, 4096, nullptr)) > 0;) {
      samples.insert(samples.end(), channels[0], channels[0] + count);
    }
    ov_clear(&file);
    // Catches a stream that breaks off early as well as a wrong length in the compiled sound.
    EXPECT_EQ(samples.size(), SampleCount(sound.seconds));
    return samples;
  }
};

TEST(Notation, ReadsLengthsChordsRestsRepeatsAndTouch) {
  // The rest has no length of its own and keeps the 1/2 before it, so the group starts on beat 1.
  // Its repeat starts on beat 2, and the bar of 3 beats ends where the bar line stands. The soft
  // touch, 58 in place of 84, still holds for the kick after the group.
  const Phrase phrase = ParseNotes("C4:1/2 r (p F#4+Bb4:1)x2 | kick", 3);
  EXPECT_THAT(phrase.notes, ElementsAre(FieldsAre(60, 84, 0, 0.5), FieldsAre(66, 58, 1, 1),
                                        FieldsAre(70, 58, 1, 1), FieldsAre(66, 58, 2, 1),
                                        FieldsAre(70, 58, 2, 1), FieldsAre(36, 58, 3, 1)));
  EXPECT_EQ(phrase.beats, 4);
}

TEST_F(Sounds, ARecipePlaysItsStrokesAtTheirTimesAndPitches) {
  // The strokes start at 0.2 and 0.6 seconds. The second is 12 semitones higher, which doubles 440
  // Hz to 880 and so 44 cycles to 88. The other two stretches lie in the silence around the first
  // stroke.
  const Samples heard = Hear(R"(beeps:
    layers: [{wave: sine, pitch: A4, envelope: hold, at: 0.2, repeat: 2, every: 0.4, rise: 12}])");
  ASSERT_GE(heard.size(), SampleCount(0.8));
  EXPECT_LT(Peak(Between(heard, 0, 0.15)), 0.01);
  EXPECT_NEAR(Cycles(Between(heard, 0.25, 0.35)), 44, 1);
  EXPECT_LT(Peak(Between(heard, 0.45, 0.55)), 0.01);
  EXPECT_NEAR(Cycles(Between(heard, 0.65, 0.75)), 88, 1);
}

TEST_F(Sounds, AreNeitherFaintNorClipped) {
  // One sound is turned far down and the other far up, so that both ends of the levelling are
  // tried.
  for (const char* yaml : {"a: {parts: [{instrument: harp, notes: pp C4, gain: -40}]}",
                           "a: {level: 12, layers: [{wave: noise, length: 0.02, gain: 24}]}"}) {
    const float peak = Peak(Hear(yaml));
    EXPECT_GT(peak, 0.15) << yaml;
    EXPECT_LT(peak, 1) << yaml;
  }
}

TEST_F(Sounds, ALoopEndsOnItsLastBeatAndRingsOnIntoItsStart) {
  const Samples heard = Hear(R"(tune:
    loop: true
    parts: [{instrument: tubular-bells, notes: "r:3 C5:1"}])");
  // Four beats in two seconds, half a second each. The bell is struck at 1.5 seconds and still
  // rings at 2, and what rings past the end has to be heard at the start, or the loop would break
  // off audibly.
  ASSERT_EQ(heard.size(), SampleCount(2));
  EXPECT_GT(Peak(Between(heard, 0, 0.05)), Peak(Between(heard, 1.95, 2)) / 2);
}

TEST_F(Sounds, ComeOutTheSameOnEveryThread) {
  const std::string file = Write("sounds.yaml", R"(both:
    parts: [{instrument: marimba, notes: C4 E4}]
    layers: [{wave: noise, repeat: 3, scatter: 1}])");
  auto other = std::async(std::launch::async, CompileSounds, file);
  const std::string ogg = CompileSounds(file).at(0).ogg;
  // Comparing inside EXPECT_TRUE keeps the binary audio out of a failure message.
  EXPECT_TRUE(ogg == other.get().at(0).ogg);
}

TEST_F(Sounds, BlameTheLineOfAMistake) {
  const std::pair<const char*, const char*> cases[] = {
      {"tempi: 90", "unknown setting 'tempi'; did you mean 'tempo'?"},
      {"tempo: fast", "'tempo' takes numbers from 20 to 1200"},
      {"level: 3", "a sound needs 'parts' or 'layers'"},
      {"parts: [{instrument: flut, notes: C4}]", "unknown instrument 'flut'; did you mean 'flute'"},
      {"parts: [{instrument: flute, notes: C4 H4}]", "'H4' is not a note"},
      {"parts: [{instrument: flute, notes: 'C4:1/0'}]", "'1/0' is not a length"},
      {"parts: [{instrument: flute, notes: (C4 D4}]", "a '(' is never closed"},
      {"parts: [{instrument: flute, notes: 'C4:4 | C4:3 |'}]",
       "a bar line falls 3 beats into bar 2"},
      {"{loop: true, parts: [{notes: 'C4:3'}, {notes: 'C4:4'}]}", "this part's 3 beats do not go"},
      {"layers: [{wave: sine}]", "this wave needs a 'pitch'"},
      {"layers: [{wave: sine]", ""},
  };
  for (const auto& c : cases) {
    EXPECT_THAT(ComplaintOf([&] { Compile(std::string("bell:\n  ") + c.first); }),
                StartsWith(std::string("sounds.yaml:2: ") + c.second));
  }
}

}  // namespace
}  // namespace pack
