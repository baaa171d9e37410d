#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/scene_object.h"
#include "replay/session.h"

namespace game {
class Answer;
}

namespace replay {

/// Plays a session as a person would, through real hit-testing. What cannot be done is a Failure.
///
/// An object is named by its name, by `box/lid` (a `lid` somewhere below a `box`), or by its whole
/// path after a `/`. Where several fit, the one that is active, or that can be tapped, is meant.
class Player : public Session {
 public:
  /// Plays as one who sees only the screen: each tap waits until the game is idle and then goes
  /// at once, failing where it would fall on nothing that takes it.
  bool blind = false;

  /// Starts in the stage's game scene, and waits until it can be played. Restart returns there.
  void OpenStage(const std::string& stage);
  /// A tap on anything that can be seen would be taken, and no press awaits its check.
  bool IsIdle() const;
  void WaitUntilIdle();
  /// Until the scene is there and has faded in.
  void WaitForScene(std::string_view scene);

  /// Waits until some point of the target can be hit, then presses it for one frame. It does not
  /// wait for what the tap sets off.
  void Tap(std::string_view target);
  void Tap(engine::SceneObject& target);
  /// The same, after letting the puzzle that it is part of finish showing the last press.
  void TapInTurn(engine::SceneObject& target);
  /// Waits as Tap does, and answers what it would tap.
  engine::Ref<engine::SceneObject> Target(std::string_view name);
  /// Whether a tap would reach the target at this moment.
  bool CanTap(std::string_view target);
  /// Presses the first, moves over the others in turn and lets go on the last.
  void Drag(const std::vector<std::string>& targets);
  void DragBy(std::string_view target, engine::Vec2 distance);
  /// Where a drag would begin, after waiting as Tap does; and where it would pass or end.
  engine::Vec2 PointToPress(std::string_view target);
  engine::Vec2 PointOver(std::string_view target) const;

  /// These go by the reference screen (origin in the middle, y up) and wait for nothing.
  void TapAt(engine::Vec2 point);
  void DragAlong(const std::vector<engine::Vec2>& points);
  void PressAt(engine::Vec2 point);
  void MoveTo(engine::Vec2 point);
  void Release();
  /// Into the text field that has the keyboard, followed by Enter.
  void Type(std::string_view text);

  /// Tap the arrows.
  void TurnLeft();
  void TurnRight();
  void GoBack();
  /// Taps the item's slot in the inventory, unless it is selected already.
  void Select(std::string_view item);
  /// Opens the item's dialog from the inventory.
  void Inspect(std::string_view item);
  /// Taps a puzzle's buttons: each character is a button's index, 0 to 9 and then A to Z. It waits
  /// for each press to be checked, and for the last to be shown.
  void Press(std::string_view puzzle, std::string_view buttons);
  /// The one that Press would play: by its own name, or by that of something it is in, such as
  /// its view. Copies are not played.
  engine::Ref<game::Answer> Puzzle(std::string_view name) const;

  /// Opens the hint screen, unlocks and zooms every tile of the current step, reads its text and
  /// closes the screen again, all by taps. `look` is called at "tiles", "zoom0"... and "text".
  void ReadHints(const std::function<void(const std::string& page)>& look = {});
  /// These two are for an open hint screen. The player is given the coins that a tile costs, or
  /// watches the video where the build has no coins.
  void UnlockHint(int tile);
  void ZoomHint(int tile);

  /// The one object that the name fits, active or not.
  engine::Ref<engine::SceneObject> Object(std::string_view name) const;
  template <class T>
  engine::Ref<T> The(std::string_view name) const {
    return Object(name)->Need<T>();
  }
  /// Whether anything that the name fits is active, and not faded out by its own image or a canvas
  /// group. A name that fits nothing is not shown.
  bool IsShown(std::string_view name) const;
  /// The text on the object, or else the first one below it.
  std::string TextOf(std::string_view name) const;

  std::string Scene() const;
  /// The current view's path: "12".
  std::string View() const;
  /// By the step's name, or by the flag's id.
  bool IsDone(std::string_view step) const;
  /// The stage's steps by name, in the order of their flags.
  std::vector<std::string> Steps() const;
  /// Those whose change in a close-up the stage says is too small to be seen on its wall.
  std::vector<std::string> StepsUnseenOnWall() const;
  /// The names of the inventory's items, in order.
  std::vector<std::string> Items() const;

 private:
  engine::Vec2 finger;
};

}  // namespace replay
