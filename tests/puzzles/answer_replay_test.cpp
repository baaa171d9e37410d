/*
 * Copies puzzle views, lets ReplayAnswer() act out the solution on the copy, and compares the
 * result with real play. Replay() keeps the latest sequence in a shared member, so a second call
 * replaces the first one's. Several tests replay a copy of a copy, which shows that a view already
 * posed by a replay can serve as a source. Slot puzzles are compared by their looks, while the
 * others are sampled at set times along the loop.
 */
#include "hints/answer_replay.h"

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "puzzles/cloud_input.h"
#include "puzzles/order.h"
#include "puzzles/pattern.h"
#include "puzzles/slot_input.h"
#include "puzzles/workshop.h"

namespace game {
namespace {

using testing::ElementsAre;

class AnswerReplay : public Workshop {
 protected:
  /// A copy under a root named as the hint screen's is, replaying its answer.
  Ref<SceneObject> Replay(const Ref<SceneObject>& source) {
    const auto root = TheWorld().AddRoot("Hint");
    root->Add<CanvasGroup>()->blocksHits = false;
    const auto hand = root->AddChild("Hand");
    const auto copy = root->AddCopyOf(*source);
    replay = hand->Add<Image>()->NewSequence();
    ReplayAnswer(*copy, replay, hand);
    copy->Show();
    return copy;
  }

  /// Everything about the slots that meets the eye.
  static std::string Look(const SceneObject& view) {
    std::string look;
    for (const auto& slot : view.Need<SlotInput>()->slots) {
      if (const auto text = slot->Get<Text>()) {
        look += text->text;
        continue;
      }
      const Color color = slot->Need<Image>()->color;
      look += fmt::format("{} {} {} {} at {:.1f} {:.1f} turned {:.1f} scaled {:.2f}\n",
                          Showing(slot), color.r, color.g, color.b, slot->Position().x,
                          slot->Position().y, std::abs(slot->rotation), slot->scale.x);
    }
    return look;
  }

  Sequence replay;
};

TEST_F(AnswerReplay, PosesSlotsJustAsPlayWouldAndLeavesTheRealOnesAlone) {
  const struct {
    const char *view, *presses;
  } cases[] = {{"11", "011222"},  {"12", "0111"}, {"13", "001112"}, {"14", "00012222"},
               {"15", "0011112"}, {"16", "022"},  {"18", "000222"}, {"19", "0011112"},
               {"21", "011122"},  {"27", "001"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.view);
    Visit(c.view);
    const auto view = Room::instance->CurrentView();
    // A needed step that is not done keeps the puzzle from taking its answer, so the real slots
    // can be pressed into the solved pose without setting off the unlock.
    Puzzle()->needFlagIDs = {999};
    // One press first, so that the replay starts from a half-entered state; the rest of the
    // presses follow below, after the real view has been found unchanged.
    Enter({c.presses, 1});
    const std::string before = Look(*view);
    const auto zoomed = Replay(Replay(view));
    Wait(0.1f);
    EXPECT_EQ(Look(*view), before);

    Enter(c.presses + 1);
    EXPECT_EQ(Look(*zoomed), Look(*view));
  }
}

TEST_F(AnswerReplay, LaysAllPiecesInTheTrayEvenThoseNotFoundYet) {
  EXPECT_THAT(Showing(Replay(ViewNamed("17"))->Need<SlotInput>()->slots),
              ElementsAre("gemCircle", "gemTriangle", "gemSquare", "gemStar"));
}

TEST_F(AnswerReplay, LoopsThePressesInSilence) {
  const auto keys = Replay(ViewNamed("22"))->Need<Order>()->buttonImageArray;
  // 0.8 + 4 * 0.64 = 3.36 s for one round of four presses.
  EXPECT_NEAR(replay.Duration(), 0.8f + 4 * (2 * 0.07f + 0.5f), 0.001f);
  sounds.Clear();

  std::string pressed;
  for (int press = 0; press < 8; ++press) {
    const auto isDown = [](const auto& key) { return key->scale.x < 1; };
    WaitUntil([&] { return std::ranges::any_of(keys, isDown); }, "a press");
    pressed += std::to_string(std::ranges::find_if(keys, isDown) - keys.begin());
    // A press lasts 0.14 s and the next is 0.64 s after it, so 0.2 s steps past this one without
    // counting it twice or missing the next. Eight presses cover two rounds.
    Wait(0.2f);
  }
  EXPECT_EQ(pressed, "20512051");
  EXPECT_THAT(sounds.Heard(), testing::IsEmpty());
}

TEST_F(AnswerReplay, TracesAPatternAlsoOnACopyOfACopy) {
  const auto copy = Replay(Replay(ViewNamed("23")));
  const auto hand = copy->Children().back();
  // After a lead-in of 1.1 s the hand needs 0.8 s per dot, and is checked as it arrives.
  Wait(0.3f + 0.5f + 0.3f);
  for (const char* dot : {"dot0", "dot4", "dot8", "dot5"}) {
    Wait(0.8f);
    EXPECT_LT((hand->Position() - copy->Child(dot)->Position()).Length(), 1) << dot;
  }
  EXPECT_EQ(copy->AllInTree<CircleIdentifier>().size(), 9u + 4u);
  EXPECT_EQ(Showing(copy->Need<Pattern>()->hand), "");
}

TEST_F(AnswerReplay, SqueezesTheRightCloudAtEachStep) {
  const auto clouds = Replay(ViewNamed("24"))->Need<CloudInput>()->clouds;
  Wait(0.8f);
  // A step takes 1.2 + 1.6 = 2.8 s, so the squeezes are sampled at 2.0 s and 4.8 s. With two
  // clouds, 1 - pick is the other one.
  for (const auto& [pick, choice] : {std::pair{1, "gemTriangle"}, {0, "gemSquare"}}) {
    Wait(1.2f);
    EXPECT_NEAR(clouds[pick]->scale.y, 0.9f, 0.02f);
    EXPECT_EQ(clouds[1 - pick]->scale.y, 1);
    EXPECT_EQ(Showing(clouds[pick]->Child("Choice")), choice);
    Wait(1.6f);
  }
}

}  // namespace
}  // namespace game
