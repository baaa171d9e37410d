/*
 * Plays the Chapel scripts against a clock and checks how long they take, which sounds are heard
 * and what shows on the way. Some tests hand the rig a table of script names, seconds and sound
 * names; the others mount one script, let time pass and read its pictures and transforms by index.
 */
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

/// The picture after a weathercock's poses lights while it rests where a gust left it, and at
/// no other time: once for each digit of its answer, each time for the half second of the lull.
TEST_F(ChapelScripts, TheWeathercocksLightWhileTheyRestAtAStop) {
  const struct {
    const char* name;
    // Here light is an index into the vane's images, and stops is how often that picture must come
    // on.
    int light, stops;
  } vanes[] = {{"Weathercock", 8, 5}, {"Weathercock1", 9, 4}};
  for (const auto& [name, light, stops] : vanes) {
    SCOPED_TRACE(name);
    const auto vane = Mount<Animation>(name);
    std::vector<float> litFor;
    bool wasLit = false;
    for (float time = 0; time < vane->seq.Duration(); time += kFrame) {
      const bool lit = vane->images[light]->color.a > 0.5f;
      // A change from dark to lit opens a new entry before the next line adds to it, so back()
      // never meets an empty list.
      if (lit && !wasLit) litFor.push_back(0);
      if (lit) litFor.back() += kFrame;
      wasLit = lit;
      Step();
    }
    ASSERT_EQ(litFor.size(), static_cast<std::size_t>(stops));
    for (const float seconds : litFor) EXPECT_NEAR(seconds, 0.5f, 2 * kFrame);
  }
}

TEST_F(ChapelScripts, TheOpeningPlaysOrIsSkipped) {
  ExpectOpening(8.2, "0 escape lough exclamation scene");
}

TEST_F(ChapelScripts, TheScrewdriverGoesToItsScrewOrTurnsWhereItStands) {
  const auto driver = Mount<InputAnimation>("InputDriver");
  // Lit beforehand, so that the zero alpha below is the script's own work.
  driver->images[5]->color = kWhite;

  driver->Play(4);
  Pass(2);
  EXPECT_EQ(driver->transforms[0]->Position(), (Vec2{210, -30}));
  EXPECT_EQ(driver->images[5]->color.a, 0);

  // Starts from where position 4 left the driver, so the same coordinates show that 5 turns it
  // without moving it.
  driver->Play(5);
  Pass(2);
  EXPECT_EQ(driver->transforms[0]->Position(), (Vec2{210, -30}));
}

}  // namespace
}  // namespace stage_test
