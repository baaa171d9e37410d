#pragma once

#include <string>

#include "shell/links.h"

namespace game {

class SaveManager;

/// Runs a stage's clear scene: awards the crown and offers the way on.
class ClearSceneManager final : public ShellSceneManager {
 public:
  /// Gold once the mini-game is cleared, and silver before.
  static std::string CrownEarnedBy(const SaveManager& progress);

  static inline Instance<ClearSceneManager> instance;

  std::string stageName;
  Ref<SoundSource> clearSound;
  Ref<SoundSource> buttonSound;
  Ref<SceneObject> minigameDialog;
  Ref<SceneObject> titleButton;
  Ref<SceneObject> nextButton;
  /// The scene's animations wait for this, so that they are not among the tweens it kills.
  bool killedTween = false;
  Ref<SceneObject> clearMinigame;

  void Describe(Fields& fields) override;

  void OnTitleButton();
  void OnNextButton();
  void OnShareButton();
  void OnReviewButton() { OpenLink(Link::StorePage); }

 private:
  void WhenCreated() override;
  void WhenStarted() override;
  void AwardSilver();
  void AwardGold();
  Routine ShareCapture();

  /// From a first clear until the mini-game's offer shows.
  bool offerOnItsWay = false;
};

}  // namespace game
