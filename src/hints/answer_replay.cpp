/*
 * Fills one sequence with the moves that solve a puzzle, according to which puzzle components the
 * copy carries. Slots are simply shown solved and add nothing to the sequence. Patterns, keypads
 * and clouds each append their own steps, and ReplayAnswer loops the result once all have had
 * their turn.
 */
#include "hints/answer_replay.h"

#include "actions/input_animation.h"
#include "core/radix_convert.h"
#include "engine/ui/image.h"
#include "puzzles/cloud_input.h"
#include "puzzles/order.h"
#include "puzzles/pattern.h"
#include "puzzles/slot_input.h"

namespace game {
namespace {

constexpr std::string_view kAnswerHand = "AnswerHand";
constexpr float kLeadSeconds = 0.8f;

void ReplayPattern(Pattern& board, Sequence& replay, const SceneObject& handTemplate) {
  board.ShowAnswer();
  if (board.hand) board.hand->Need<Image>()->color.a = 0;
  // The zoomed tile is a copy of a copy, which has had a hand already.
  for (const auto& child : board.Object().Children()) {
    if (child->name == kAnswerHand) child->Hide();
  }

  const List<Vec2> points = board.AnswerPoints();
  const auto hand = board.Object().AddCopyOf(handTemplate);
  const auto picture = hand->Need<Image>();
  hand->name = kAnswerHand;
  // Needs at least one answer point.
  hand->SetPosition(points.front());
  hand->Show();
  picture->color.a = 0;

  replay.Wait(0.3f).Then(FadeTo(picture, 0.6f, 0.5f)).Then(ScaleTo(hand, 0.9f, 0.3f));
  // The first move leads to where the hand already stands, so in the first round it rests there
  // for 0.8 seconds before tracing.
  for (const Vec2 point : points) replay.Then(MoveTo(hand, point, 0.8f));
  replay.Then(FadeOut(picture, 0.5f));
}

// A keypad with an input animation plays that for each press; one without shows feedback marks
// instead, which are reset first so that the replay begins without old ones.
void ReplayPresses(Order& keypad, Sequence& replay) {
  if (!keypad.inputAnim) keypad.ResetFeedback();
  for (const char press : keypad.answer) {
    const int button = RadixConvert::GetDigitFromNumber(press);
    if (keypad.inputAnim) {
      keypad.inputAnim->ReadyAnswerAnim(button, replay);
      replay.Wait(0.8f);
    } else {
      keypad.AddFeedback(button, replay);
      replay.Wait(0.5f);
    }
  }
  if (keypad.inputAnim) replay.Wait(0.2f);
  // Put in front of the presses already added. As part of the sequence, the pause comes back in
  // each round.
  replay.PrependWait(kLeadSeconds);
  // The keypad also lets go of the image, so it cannot bring it back through this field.
  if (const auto guide = std::exchange(keypad.guideImage, nullptr)) guide->color.a = 0;
}

void ReplayPicks(CloudInput& clouds, Sequence& replay) {
  for (const auto& cloud : clouds.clouds) cloud->scale = {};
  int step = 0;
  for (const char pick : clouds.answer) {
    clouds.ReadyAnswerAnim(step++, RadixConvert::GetDigitFromNumber(pick), replay);
  }
  replay.PrependWait(kLeadSeconds);
}

}  // namespace

void ReplayAnswer(SceneObject& copy, Sequence& replay, const Ref<SceneObject>& patternAnswerHand) {
  for (const auto& slots : copy.All<SlotInput>()) slots->ShowAnswer();
  if (const auto board = copy.Get<Pattern>()) ReplayPattern(*board, replay, *patternAnswerHand);
  if (const auto keypad = copy.Get<Order>()) ReplayPresses(*keypad, replay);
  if (const auto clouds = copy.Get<CloudInput>()) ReplayPicks(*clouds, replay);
  // With slots alone, or no puzzle at all, the sequence is empty and there is nothing to loop.
  if (replay.Duration() > 0) replay.RepeatForever().TieTo(&copy);
}

}  // namespace game
