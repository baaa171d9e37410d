#pragma once

#include <optional>

#include "core/button_handler.h"
#include "core/item.h"

namespace game {

class Action;

/// The close-up of one item, where it is turned, combined with another or solved as a puzzle.
class ItemDialog final : public Component {
 public:
  static inline Instance<ItemDialog> instance;
  /// The item shown, or shown last.
  static inline Static<std::optional<Item>> itemDialogItem;

  /// The panel.
  Ref<SceneObject> itemDialog;
  Ref<SceneObject> background;
  /// Carries the item's picture.
  Ref<SceneObject> itemDialogObj;
  /// The parents of all items' touch regions, puzzles, action pictures and particles.
  Ref<SceneObject> itemDialogTouches;
  Ref<SceneObject> itemInputs;
  Ref<SceneObject> itemDialogAnimImages;
  Ref<SceneObject> itemDialogParticles;
  Ref<SceneObject> closeButton;
  Ref<SceneObject> backArrow;

  /// 0 is the item's own picture, 1 the first of its angles.
  int nowAngle = 0;
  List<int> angleLog;

  bool IsOpen() const { return itemDialog->IsShown(); }

  void OpenDialog(const Item& item);
  /// Shows the panel as it was, with nothing to tap and no way to close it: a stage for an action.
  void OpenDialog();
  /// Also forgets the dialog's slot, so that no later deletion takes that item along.
  void CloseDialog();
  /// Clears away what an action has left among the action pictures.
  void HideAnimImages() const;
  /// That hides those of later actions too. This brings one action's back, still transparent.
  void ReadyAnimImagesOf(const Action& action) const;

  /// To the next view, or to that entry of the item's angles. Past the last, nothing happens.
  void ChangeAngle();
  void ChangeAngle(int position);
  void BackAngle();

  void Describe(Fields& fields) override;

 private:
  void WhenCreated() override { instance.Claim(this); }

  const Angles* AngleAt(int position) const;
  /// False when the view is a puzzle, which is laid over the picture that is there.
  bool TurnTo(const Angles& view) const;
  void ShowPicture(const Angles& view) const;
  void Record(int angle);
};

class CloseItemDialogButtonHandler final : public ButtonHandler {
  void OnClick() override;
};

}  // namespace game
