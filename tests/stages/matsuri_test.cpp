/*
 * Plays the Matsuri scripts and checks their lengths and sounds, then the drum pictures for each
 * digit and the fireworks' gravity in hint copies. Rows marked as not repeating are for scripts
 * that play through once.
 */
#include "stages/rig.h"

namespace stage_test {
namespace {

class MatsuriScripts : public Rig {
 protected:
  MatsuriScripts() : Rig("Matsuri") {}
};

TEST_F(MatsuriScripts, ActionsEndOnTime) {
  ExpectActions({
      {"Push", 4, "0 1"},
      {"UseIkayaki", 2.4, "useItem 0 2", Ends::Leaving},
      {"UseNeedle", 2.5, "useItem 0"},
  });
}

TEST_F(MatsuriScripts, PressesTakeTheirTime) {
  ExpectPresses({{"InputFukubiki", 2, 2, "0"}, {"InputSyateki", 3, 1, "0"}});
}

TEST_F(MatsuriScripts, LoopsRunTheirCycles) {
  ExpectLoops({
      {"Fireworks", "10", 14.5, "0 1 0 1"},
      {"Smoke", "201", 4.5, ""},
      {"Wadaiko", "03", 4.5, "0 0"},
      {"Wadaiko1", "043", 4.8, "0 0 0"},
      {"Uchiwa", "", 0.5, ""},
      {"Title", "", 5.5, ""},
      {.name = "ClearMiniGame", .seconds = 40, .sounds = "", .repeats = false},
      {.name = "ClearMiniGame1", .seconds = 14, .sounds = "0 0 0 0", .repeats = false},
  });
}

TEST_F(MatsuriScripts, TheOpeningPlaysOrIsSkipped) {
  ExpectOpening(10.2, "0 0 1 2 escape lough exclamation scene");
}

TEST_F(MatsuriScripts, OneDrumIsLeftOutOfEachBeat) {
  // Pairs a digit with the index of the drum that stays silent, which follows no simple rule, so
  // all four are listed.
  for (const auto& [digit, leftOut] : {std::pair{"0", 2}, {"1", 1}, {"2", 3}, {"3", 0}}) {
    const auto drums = Mount<Animation>("Wadaiko1", {}, digit);
    Pass(1.3f);
    for (int drum = 0; drum < 4; ++drum) {
      // The picture checked for a drum is at twice its index plus one. For digit 0, drum 2 is left
      // out, so image 5 is clear while 1, 3 and 7 are opaque.
      EXPECT_EQ(drums->images[drum * 2 + 1]->color.a, drum == leftOut ? 0 : 1) << digit;
    }
  }
}

TEST_F(MatsuriScripts, FireworksFloatInAHintsTileAndFallAgainInItsZoom) {
  Mount<Animation>("Fireworks", {}, "0")->particles[1]->gravity = 0.3f;
  const auto tile = CopyToHint(*view);
  // Copied from the tile, not from the view, so the tile's lowered 0.01 must not carry over: the
  // zoom has to get back the 0.3 set at the start.
  const auto zoom = CopyToHint(*tile, "HintUpImage");
  EXPECT_EQ(tile->Need<Animation>()->particles[1]->gravity, 0.01f);
  EXPECT_EQ(zoom->Need<Animation>()->particles[1]->gravity, 0.3f);
}

}  // namespace
}  // namespace stage_test
