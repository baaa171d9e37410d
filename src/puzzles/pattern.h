#pragma once

#include <optional>

#include "puzzles/answer.h"

namespace game {

/// A circle's number on a pattern board. On a drawn segment, that of the circle it starts from.
class CircleIdentifier final : public Component {
 public:
  int id = 0;

  void Describe(Fields& fields) override { fields("id", id); }
};

/// A board on which a finger joins circles, each once at most. The circles are its children with a
/// CircleIdentifier, and the answer is their numbers in order.
class Pattern final : public Answer {
 public:
  /// For drawing an answer picture: a wrong pattern stays on the board.
  bool develop = false;
  /// Copied for each segment. It points up from its pivot.
  Ref<SceneObject> lineTemplate;
  Ref<SoundSource> pattern_incorrect;
  /// The segments so far. The last one follows the finger.
  List<Ref<CircleIdentifier>> lines;
  /// Shows the gesture.
  Ref<SceneObject> hand;
  /// A hidden picture of the solution. Without one, ShowAnswer draws it.
  Ref<SceneObject> answerObject;

  void OnMouseDownCircle(const CircleIdentifier& circle);
  void OnMouseEnterCircle(const CircleIdentifier& circle);
  void OnMouseUpCircle();
  /// Erases the segments.
  void Rerease();
  void EraseLastLine();

  void PatternGuideAnim();
  /// A tap on a circle draws nothing: the hand shows at once that a finger is dragged from it.
  void ShowTheDragFrom(Vec2 circle);
  void ShowAnswer();
  /// Where the answer's circles are, in order.
  List<Vec2> AnswerPoints() const;
  List<Ref<SceneObject>> Buttons() const override;

  void Describe(Fields& fields) override;
  void Validate(Complaints& complaints) const override;

 private:
  void WhenEnabled() override;
  void WhenStarted() override;
  void EachFrame() override;
  void WhenDisabled() override;
  void HideGuide() override;
  void WhenReady() override { PatternGuideAnim(); }
  /// Only while its lines are still drawn.
  bool IsAnswered() const override { return !lines.empty() && input == answer; }

  /// The circles that spell the answer; none if no drag can.
  List<Ref<SceneObject>> AnswerCircles() const;
  void TrySetLineEdit(const CircleIdentifier& circle);
  void CreateLine(Vec2 position, int id);
  void StretchLastLine(Vec2 end);
  void EraseLines();
  Vec2 PointerOnBoard() const;

  Ref<SoundSource> pattern;
  /// A finger is drawing.
  bool unlocking = false;
  Sequence patternGuideAnim;
  /// The hand as it was before its first gesture.
  std::optional<Placement> handPlacement;
  Color handColor;
};

}  // namespace game
