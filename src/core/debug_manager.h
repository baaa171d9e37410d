#pragma once

#include "core/vocabulary.h"

namespace engine {
class Checkbox;
class Dropdown;
class TextField;
}  // namespace engine

namespace game {

/// The stage author's panel, there only with --debug: where the player is, and ways to cheat.
class DebugManager final : public Component {
 public:
  static inline Instance<DebugManager> instance;

  List<Ref<SceneObject>> safeAreas;
  Ref<Text> backID;
  Ref<Text> flagID;
  Ref<Text> answerNeedFlagID;
  SpriteRef debugTouchSprite;
  Ref<SceneObject> debugDialog;

  /// Shows what the current view's puzzle is waiting for.
  void CheckAnswerNeedFlagID() const;

  void ToggleForceCorrect();
  void ToggleForceUseItem();
  void ToggleOpenAllHints();
  void ToggleDebugTouch();
  /// Wipes the whole save and reloads with the flags set up to the one typed in. Text that names no
  /// flag changes nothing.
  void ApplyEnableFlagID();
  void GetItem();

  void Describe(Fields& fields) override;

 private:
  void WhenCreated() override;
  void WhenStarted() override;
  void EachFrame() override;

  Ref<Checkbox> forceCorrectToggle;
  Ref<Checkbox> forceUseItemToggle;
  Ref<Checkbox> openAllHintsToggle;
  Ref<Checkbox> debugTouchToggle;
  Ref<TextField> inputEnableFlagID;
  Ref<Dropdown> inputGetItem;
};

}  // namespace game
