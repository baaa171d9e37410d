/*
 * Feeds constant-level samples to a mixer and reads back the last mixed sample, so one number
 * tells how loud the voices are at a chosen moment. Follow() sets the voices and After() moves
 * time on by mixing, so the calls in a test add up to one timeline.
 */
#include "platform/voice_mixer.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using engine::Voice;

Samples Steady(std::int16_t level, float seconds) {
  return std::make_shared<std::vector<std::int16_t>>(seconds * kSampleRate, level);
}

class Mixing : public testing::Test {
 protected:
  void Follow(const std::vector<Voice>& voices, const std::vector<Samples>& samples) {
    mixer.Follow(voices, samples);
  }

  /// The last sample of that much more sound.
  int After(float seconds) {
    std::vector<std::int16_t> out(seconds * kSampleRate);
    mixer.Mix(out);
    return out.back();
  }

  VoiceMixer mixer;
};

TEST_F(Mixing, AddsVoicesUpWithoutWrappingRound) {
  const Samples loud = Steady(20000, 1);
  Follow({{.id = 1, .volume = 0.5f}, {.id = 2, .volume = 0.25f}}, {loud, loud});
  EXPECT_EQ(After(0.1f), 15000);
  // 20000 + 20000 is past INT16_MAX (32767), so the sum must stop there; wrapped round, it would
  // be negative.
  Follow({{.id = 1}, {.id = 2}}, {loud, loud});
  EXPECT_EQ(After(0.1f), INT16_MAX);
}

TEST_F(Mixing, FadesAStoppedVoiceButLetsOneThatIsNearlyOverEnd) {
  Follow({{.id = 1}, {.id = 2}}, {Steady(1000, 5), Steady(50, 0.2f)});
  After(0.1f);
  Follow({}, {});
  // 10 ms after the stop about half of the 1000 is left, plus the unfaded 50, which runs out at
  // 0.2 s.
  EXPECT_NEAR(After(0.01f), 550, 10);
  EXPECT_EQ(After(0.05f), 50);
  EXPECT_EQ(After(0.05f), 0);
}

TEST_F(Mixing, JoinsMusicWhereTheGameHasGotToOnceItIsDecoded) {
  std::vector<std::int16_t> tune(kSampleRate, 100);
  std::fill(tune.begin() + kSampleRate / 2, tune.end(), 200);
  Follow({{.id = 1, .loops = true}}, {nullptr});
  EXPECT_EQ(After(0.6f), 0);
  // 0.7 s lies in the half at 200; 0.4 s more wraps past the end at 1 s to 0.1 s, in the half at
  // 100.
  Follow({{.id = 1, .position = 0.6f, .loops = true}},
         {std::make_shared<std::vector<std::int16_t>>(tune)});
  EXPECT_EQ(After(0.1f), 200);
  EXPECT_EQ(After(0.4f), 100);
}

}  // namespace
}  // namespace platform
