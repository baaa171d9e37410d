#pragma once

#include <string>

#include "core/vocabulary.h"

namespace game {

/// A group of views away from the walls. Its first child is entered from `source`.
struct SubRoom {
  Ref<SceneObject> room;
  Ref<SceneObject> source;

  void Describe(Fields& fields) { fields("room", room)("source", source); }
};

/// The stage's views and the player's place among them. A view is named by its path: "2" is a wall,
/// "23" a close-up of it and "231" a close-up of that.
class Room final : public Component {
 public:
  static inline Instance<Room> instance;

  /// The four walls; each holds its own view first, then all its close-ups.
  List<Ref<SceneObject>> rooms;
  List<SubRoom> subRooms;
  /// The walls, then the sub-rooms; everything below them; their views; everything in the item
  /// dialog.
  List<Ref<SceneObject>> allRooms;
  List<Ref<SceneObject>> allElements;
  List<Ref<SceneObject>> allBacks;
  List<Ref<SceneObject>> allItemElements;

  /// The current wall, 0 to 3.
  int now = 0;
  Ref<SceneObject> leftArrow;
  Ref<SceneObject> rightArrow;
  Ref<SceneObject> backArrow;
  /// The way from the wall's view to the current one.
  List<Ref<SceneObject>> activeList;
  Ref<SoundSource> changeSound;

  /// The slide between walls: what carries its copies, and how long it takes.
  Ref<SceneObject> moveAnim;
  float duration = 0.3f;
  /// Swaps which neighbour "right" leads to.
  bool reverse = false;
  /// The parent of the puzzles that are in no view.
  Ref<SceneObject> itemInputs;

  /// Empty before the start.
  Ref<SceneObject> CurrentView() const;
  /// False in a scene that has no Room.
  static bool IsCurrentView(const SceneObject& view);

  /// Silent, and it leaves doors open: Restore first where that matters.
  void Warp(const std::string& backID);
  void Warp(const SceneObject& activeObj);
  /// Puts that view at the front of the chain and shows it. Answers the view's whole path, which
  /// for a sub-room's entry includes its source's.
  std::string FindBack(const std::string& backID);
  void GoForward(SceneObject& activeObj);
  /// Does nothing at a wall.
  void GoBack();
  /// To the next wall: "right", or anything else for left.
  void Move(const std::string& direction);

  /// Closes every door and lowers every lift below that view.
  void Restore(const SceneObject& current) const;
  /// Shows and hides whatever depends on the flags.
  void UpdateSupplements() const;
  /// Undoes an action's fading of whole views.
  void RestoreCanvasGroup() const;
  void ShowArrows(bool show) const;
  void ShowBackArrow(bool show) const;

  void Describe(Fields& fields) override;

 private:
  void WhenCreated() override;
  void WhenStarted() override { MyInitialize(); }

  void MyInitialize();
  void CollectViews();
  Ref<SceneObject> StartView() const;
  void ReadyInput(const List<Ref<SceneObject>>& list) const;
  void KeepAnswer() const;
  void ReadySupplements() const;
  void UpdateOtherSupplements() const;
  void AddCanvas() const;
  void ReadyDoorsAndParticles() const;

  void BuildChain(std::string backID);
  void Arrive() const;
  void ExpectNeighbours() const;
  void MoveAnim(bool toRight, const SceneObject& source, const SceneObject& destination);
};

}  // namespace game
