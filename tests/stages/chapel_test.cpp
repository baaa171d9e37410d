#include "stages/rig.h"

namespace stage_test {
namespace {

class ChapelScripts : public Rig {
 protected:
  ChapelScripts() : Rig("Chapel") {}
};

TEST_F(ChapelScripts, ActionsEndOnTime) {
  ExpectActions({
      {"UseMatch", 2.4, "useItem 0 1"},
      {"AnswerPicture", 2.5, "0 1", Ends::Leaving},
      {"WrongAnswerBear", 3, "0"},
  });
}

TEST_F(ChapelScripts, PressesTakeTheirTime) { ExpectPresses({{"InputDriver", 4, 1.7, "0"}}); }

TEST_F(ChapelScripts, LoopsRunTheirCycles) {
  ExpectLoops({
      {"Bell", "0120", 8.5, "0 0 0"},
      {"Bell", "", 1.5, ""},
      {"Organ1", "0120", 8.8, "0 0 0"},
      {"Organ", "", 4, "0"},
      {"FlowerShower", "", 12.5, "0 0 0 0 0"},
      {"Weathercock", "", 13.5, "0 0 0 0 0 0"},
      {"Weathercock1", "", 10.3, "0 0 0 0 0"},
  });
}

TEST_F(ChapelScripts, TheOpeningPlaysOrIsSkipped) {
  ExpectOpening(8.2, "0 escape lough exclamation scene");
}

TEST_F(ChapelScripts, TheScrewdriverGoesToItsScrewOrTurnsWhereItStands) {
  const auto driver = Mount<InputAnimation>("InputDriver");
  driver->images[5]->color = kWhite;

  driver->Play(4);
  Pass(2);
  EXPECT_EQ(driver->transforms[0]->Position(), (Vec2{210, -30}));
  EXPECT_EQ(driver->images[5]->color.a, 0);

  driver->Play(5);
  Pass(2);
  EXPECT_EQ(driver->transforms[0]->Position(), (Vec2{210, -30}));
}

}  // namespace
}  // namespace stage_test
