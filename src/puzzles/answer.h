#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/item.h"
#include "core/vocabulary.h"

namespace game {

class AnswerAnimation;
class InputAnimation;
class WrongAnswerAnimation;

/// An item that solving a puzzle takes away, provided those flags are all set.
struct RemoveItem {
  Item::Name name = Item::Name::None;
  List<float> removeFlagIDs;

  void Describe(Fields& fields) { fields("name", name)("removeFlagIDs", removeFlagIDs); }
};

/// A puzzle: what it expects, what has been entered, and what solving it brings about. Each kind
/// turns taps into `input` and hands itself to AnswerAction.
class Answer : public Component {
 public:
  /// One character for each slot or press.
  std::string answer;
  std::string input;
  float enableFlagID = 0;
  List<float> needFlagIDs;
  /// Must be selected for a press to count. Only Order asks for it.
  Item::Name useItem = Item::Name::None;
  Item::Name getItem = Item::Name::None;
  List<RemoveItem> removeItems;
  /// The view to show once it is solved. Wins over `goBack`.
  Ref<SceneObject> WarpID;
  bool goBack = false;
  /// The door to open: an object with a Door, or the parent of one named "openclose".
  Ref<SceneObject> openTouch;
  Ref<SoundSource> inputSE;
  /// A press sound of its own, in place of `inputSE`.
  ClipRef audio;
  bool itemDialogInput = false;
  Ref<AnswerAnimation> answerAnim;
  Ref<WrongAnswerAnimation> wrongAnswerAnim;
  Ref<InputAnimation> inputAnim;
  /// A press is waiting for its check, and for how long it has.
  bool inputting = false;
  float timer = 0;
  /// Presses are ignored until the last one has been shown.
  bool animEnd = true;
  /// The quiet time between the last press and the check.
  float answerDelay = 0.15f;
  /// Once solved it lets taps through, and so cannot be solved twice.
  bool closesWhenSolved = false;

  /// Finds its parts and wires its buttons. The room calls this once; copies go without.
  virtual void Ready() {}
  /// Brings back what an earlier visit left, for the kinds that remember.
  virtual void KeepAnswer() {}
  void ReadySE();
  void ReadyInputAnim();

  /// The last press is still being shown, and the next would be let fall.
  virtual bool IsShowingAPress() const { return !animEnd; }
  /// What the player presses, in the order of their numbers.
  virtual List<Ref<SceneObject>> Buttons() const { return ChildrenOf("Buttons"); }
  bool IsSolved() const;
  /// Its `needs` are met: the right answer would now be taken.
  bool IsReady() const;
  /// What has been entered is the answer, whether or not it has been taken.
  virtual bool IsAnswered() const { return input == answer; }
  /// Its needs were met after its last frame, and the answer that was entered before then is
  /// checked at its next: until then a tap on anything it opens would come too soon.
  bool IsAboutToCheckAnEarlyAnswer() const;
  void CloseIfSolved();

  void Describe(Fields& fields) override;
  void Validate(Complaints& complaints) const override;

 protected:
  void WhenCreated() override;
  void EachFrame() override;

  /// How long a press takes to show, on top of which `answerDelay` is counted.
  virtual float PressDuration() const { return 0; }
  virtual void Check();
  /// Starts the quiet time afresh, so that a burst of presses is checked once.
  void AwaitCheck();
  void CheckNextFrame();
  /// Takes away whatever invites the player to press.
  virtual void HideGuide() {}
  /// Its needs have just been met while it is in view.
  virtual void WhenReady() {}
  /// A guide picture swells to `peak` and fades, so many times.
  Sequence Blink(const Ref<Image>& guide, float peak, int times);

  /// A click on a button calls `press` with its number, unless the scene has bound that button.
  void WireButtons(const std::function<void(int)>& press);
  /// None where the puzzle has no such child.
  List<Ref<SceneObject>> ChildrenOf(std::string_view container) const;
  void ValidateButtons(Complaints& complaints) const;
  /// Says so unless every base-36 digit names one of `count` things.
  static void ValidateDigits(const std::string& digits, int count, std::string_view thing,
                             Complaints& complaints);

 private:
  float CheckDelay() const { return answerDelay + PressDuration(); }

  /// An answer entered before the needs were met is checked once they are.
  void CheckOnceReady();

  bool closed = false;
  /// Unknown until its first frame.
  std::optional<bool> wasReady;
};

}  // namespace game
