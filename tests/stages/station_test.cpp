/*
 * Checks the station's actions and opening against tables, then looks closer at AnswerButton,
 * which ends the stage. One test stops it midway to compare a sound with a fade, and the other
 * runs it with different banners present and reads the log.
 */
#include <algorithm>

#include "actions/answer_animation.h"
#include "ads/banners.h"
#include "stages/rig.h"

namespace stage_test {
namespace {

class StationScripts : public Rig {
 protected:
  StationScripts() : Rig("Station") {}
};

TEST_F(StationScripts, ActionsEndOnTime) {
  ExpectActions({
      {"AnswerButton", 3.4, "0 1", Ends::Leaving},
      {"OpenApp", 2, "0 1"},
  });
}

TEST_F(StationScripts, TheOpeningPlaysOrIsSkipped) {
  ExpectOpening(10.7, "0 1 2 3 escape lough exclamation scene");
}

TEST_F(StationScripts, TheCryComesWhileTheLastPictureIsStillFadingIn) {
  const auto button = Mount<AnswerAnimation>("AnswerButton");
  const auto start = button->images[3];
  // The sound log gives times on the world's clock, so the start is noted to turn them into times
  // since Play.
  const double played = world->Time().realTime;

  button->Ready();
  button->Play();
  Pass(2.13f);
  const auto cry = sounds.TimesOf("1");
  // An assertion, because the next line reads the first element.
  ASSERT_EQ(cry.size(), 1u);
  EXPECT_NEAR(cry[0] - played, 2.1, 0.03);
  EXPECT_GT(start->color.a, 0);
  EXPECT_LT(start->color.a, 0.7f);
}

TEST_F(StationScripts, TheLastAnswerSaysWhichBannersItTookDown) {
  const struct {
    bool top;
    bool bottom;
  } cases[] = {{true, true}, {false, true}, {false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.top << c.bottom);
    const auto button = Mount("AnswerButton");
    if (!c.top) BannerTop::Remove();
    if (!c.bottom) BannerBottom::Remove();
    Step();
    // Taken after the removals above, so lines written by them or by earlier cases are not counted
    // as the button's.
    const std::size_t before = log.Lines().size();

    Perform(*button);
    // Kept in a variable so that both iterators below belong to the same sequence.
    const auto all = log.Lines();
    const std::vector<std::string> lines(all.begin() + static_cast<long>(before), all.end());
    EXPECT_EQ(std::ranges::count(lines, "トップバナー削除"), c.top ? 1 : 0);
    EXPECT_EQ(std::ranges::count(lines, "ボトムバナー削除"), c.bottom ? 1 : 0);
    EXPECT_FALSE(BannerTop::instance);
    EXPECT_FALSE(BannerBottom::instance);
  }
}

}  // namespace
}  // namespace stage_test
