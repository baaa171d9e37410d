/*
 * Runs the same fire test on each stage named at the bottom, the stage's name being the parameter
 * that the fixture passes to the rig. It compares the particle lifetimes of copies in a hint, in
 * its zoom and in the side menu with those of the original.
 */
#include "stages/rig.h"

namespace stage_test {
namespace {

/// A class that more than one stage builds on the same twin, run in each of those stages.
class Twins : public Rig, public testing::WithParamInterface<const char*> {
 protected:
  Twins() : Rig(GetParam()) {}
};

class FlaringFires : public Twins {};

TEST_P(FlaringFires, BurnShorterInAHintButNotInTheSideMenu) {
  const auto fire = Mount<Animation>("Fire", {}, "0");
  const auto lifetimes = [](const Animation& loop) {
    return std::vector<Range>{loop.particles[0]->startLifetime, loop.particles[1]->startLifetime,
                              loop.particles[2]->startLifetime};
  };
  // Read before copying and before time passes, so that the comparison holds whatever lifetimes
  // each stage starts with.
  const std::vector<Range> own = lifetimes(*fire);

  const auto tile = CopyToHint(*view);
  const auto zoom = CopyToHint(*tile, "HintUpImage");
  const auto menu = world->AddRoot("SideMenu")->AddChild("HintImage")->AddChild("mask");
  const auto inMenu = menu->AddCopyOf(*view);
  Pass(1);
  EXPECT_EQ(lifetimes(*tile->Need<Animation>()), (std::vector<Range>{1.3f, 1.7f, 0.7f}));
  EXPECT_EQ(lifetimes(*zoom->Need<Animation>()), (std::vector<Range>{2, 3, 1.3f}));
  EXPECT_EQ(lifetimes(*inMenu->Need<Animation>()), own);
  EXPECT_EQ(lifetimes(*fire), own);
}

// Names each case after its stage; the names must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, FlaringFires, testing::Values("CandyHouse", "SantaHouse"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace stage_test
