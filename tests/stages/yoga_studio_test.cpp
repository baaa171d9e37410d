/*
 * Checks the YogaStudio stage's loops and opening by table, then follows the dryer's loudness
 * digit by digit and the opening's pictures and sounds around their moments of change. Mounted
 * scripts run as time passes, so each test sets its volumes, colours and clips before the first
 * Pass.
 */
#include "actions/families/cut_scene.h"
#include "stages/rig.h"

namespace stage_test {
namespace {

class YogaStudioScripts : public Rig {
 protected:
  YogaStudioScripts() : Rig("YogaStudio") {}
};

TEST_F(YogaStudioScripts, LoopsRunTheirCycles) {
  ExpectLoops({
      {"Dryer", "031", 9, "0 0 0"},
      {"Dryer", "", 1.5, ""},
      {"Sweat", "", 111, "0"},
  });
}

TEST_F(YogaStudioScripts, TheOpeningPlaysOrIsSkipped) {
  ExpectOpening(8.7, "0 1 escape lough exclamation scene");
}

TEST_F(YogaStudioScripts, TheDryerHumsEachDigitAtItsOwnLoudness) {
  // Each digit is an index into both volumes and images: 2 hums at 0.9 with picture 2, then 1 hums
  // at 0.5 twice with picture 1.
  const auto dryer = Mount<Animation>("Dryer", {}, "211");
  dryer->volumes[1] = 0.5f;
  dryer->volumes[2] = 0.9f;
  dryer->seq = {};  // to be built again, with these loudnesses
  const auto hum = dryer->ses[0];

  const struct {
    double at;
    float volume;
    int picture;
  } cases[] = {{0.7, 0.9f, 2}, {3.2, 0.5f, 1}, {5.7, 0.5f, 1}};
  double now = 0;
  for (const auto& c : cases) {
    // The cases give times since mounting, so only the difference is passed: 0.7 s, then 2.5 s
    // twice, one check for each digit.
    Pass(static_cast<float>(c.at - now));
    now = c.at;
    EXPECT_EQ(hum->volume, c.volume) << c.at;
    EXPECT_TRUE(hum->IsPlaying()) << c.at;
    EXPECT_GT(dryer->images[c.picture]->color.a, 0) << c.at;
    // The other of the two pictures: 3 - 2 is 1, and 3 - 1 is 2.
    EXPECT_EQ(dryer->images[3 - c.picture]->color.a, 0) << c.at;
  }
  Pass(2.5f);
  EXPECT_FALSE(hum->IsPlaying());
  EXPECT_EQ(hum->volume, 0.5f) << "the last digit's loudness stays until the next";
}

TEST_F(YogaStudioScripts, TheOpeningTakesThePicturesAwayAtOnceAsTheThiefRuns) {
  const auto opening = Mount<Animation>("Opening");
  const auto intruder = opening->images[0], loot = opening->images[1], grab = opening->images[2];
  loot->color = kWhite;

  // The two checks are 0.1 s apart, at 3.45 and 3.55 s, which leaves no room for a slow fade.
  Pass(3.45f);
  EXPECT_EQ(intruder->color.a, 1);
  EXPECT_EQ(loot->color.a, 1);
  Pass(0.1f);
  EXPECT_EQ(intruder->color.a, 0);
  EXPECT_EQ(loot->color.a, 0);
  EXPECT_GT(grab->color.a, 0.5f);
}

TEST_F(YogaStudioScripts, HidingTheOpeningCutsItsOwnSoundsButNotTheSharedOnes) {
  const auto opening = Mount<CutScene>("Opening");
  const auto own = opening->ses[0];
  const auto shared = world->Need("scene")->Need<SoundSource>();
  // Both clips outlast the 8.7 s opening, so a sound that has stopped by 8.8 s was cut and did not
  // simply run out.
  own->clip = std::make_shared<Clip>(Clip{"music", 20});
  shared->clip = std::make_shared<Clip>(Clip{"scene", 20});

  Pass(8.6f);
  EXPECT_TRUE(own->IsPlaying());
  EXPECT_TRUE(shared->IsPlaying());
  Pass(0.2f);
  EXPECT_FALSE(opening->Object().IsShown());
  EXPECT_FALSE(own->IsPlaying());
  EXPECT_TRUE(shared->IsPlaying());
}

}  // namespace
}  // namespace stage_test
