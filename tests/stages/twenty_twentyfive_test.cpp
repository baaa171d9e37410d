/*
 * Checks the TwentyTwentyfive stage's drum presses, incense loop and opening, mostly by table. Two
 * tests mount a script themselves, one to see which pictures a press lights and one to call a
 * script's method by name on a hint's copy.
 */
#include "engine/particles/particle_system.h"
#include "stages/rig.h"

namespace stage_test {
namespace {

class TwentyTwentyfiveScripts : public Rig {
 protected:
  TwentyTwentyfiveScripts() : Rig("TwentyTwentyfive") {}
};

TEST_F(TwentyTwentyfiveScripts, PressesTakeTheirTime) {
  ExpectPresses({{"InputMokugyo", 3, 1.1, "0"}});
}

TEST_F(TwentyTwentyfiveScripts, LoopsRunTheirCycles) { ExpectLoops({{"Senkou", "11", 13, ""}}); }

TEST_F(TwentyTwentyfiveScripts, TheOpeningPlaysOrIsSkipped) {
  ExpectOpening(9.2, "0 1 2 escape lough exclamation scene");
}

TEST_F(TwentyTwentyfiveScripts, EachDrumHasItsOwnPairOfPictures) {
  const auto drums = Mount<InputAnimation>("InputMokugyo");
  drums->Play(3);
  Pass(0.3f + 0.2f + kFrame);
  // Drum 3 uses pictures 6 and 7, that is 2 * 3 and the one after; 4 and 5 would be drum 2's and
  // must stay unlit.
  EXPECT_EQ(drums->images[6]->color.a, 1);
  EXPECT_GT(drums->images[7]->color.a, 0.9f);
  EXPECT_EQ(drums->images[4]->color.a, 0);
  EXPECT_EQ(drums->images[5]->color.a, 0);
}

TEST_F(TwentyTwentyfiveScripts, TheIncenseFitsAHintsTileWhenTheSceneAsks) {
  Mount<Animation>("Senkou", {}, "0");
  const auto tile = CopyToHint(*view);
  // Takes effect at once, so no time needs to pass before the check.
  tile->Invoke("AdjustParticle");
  EXPECT_EQ(tile->Need<Animation>()->particles[0]->startLifetime, Range(1.1f));
}

}  // namespace
}  // namespace stage_test
