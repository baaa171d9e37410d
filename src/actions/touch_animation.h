#pragma once

#include "core/touch_plays.h"

namespace game {

class Animation;
class Door;

/// What a tap on a touch region plays, with an item or without. The region calls ReadySE and Play,
/// and applies its effects on completion.
class TouchAnimation : public TapAction {
 public:
  List<Ref<Door>> doors;
  /// Loops whose particles the storyboard takes over.
  List<Ref<Animation>> relatedAnims;

  /// It belongs to a region of the item dialog, whose close button is hidden while it plays.
  bool itemDialogAnim = false;
  Ref<SceneObject> itemDialogCloseButton;
  Ref<Image> blackImage;
  Ref<SoundSource> useItemSound;
  Ref<SoundSource> getItemSound;

  void Describe(Fields& fields) override;

  void ReadySE() override { ReadySharedSounds(); }
  void Play() override {}
  void WhenOver(std::function<void()> then) override { onComplete = std::move(then); }
  void HideDialogCloseButton() override;

  /// Puts particles that have no sorting order yet just in front of the region's view.
  void ReadyParticle();
  void InvisibleAnimImage() override;

 protected:
  void WhenStarted() override;

  /// In the item dialog, whichever action came before has hidden the pictures of all the others.
  void ShowCanvasGroups() const;
};

}  // namespace game
