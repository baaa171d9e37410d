#pragma once

#include <string>

#include "shell/links.h"

namespace game {

/// Runs a stage's title scene: a new game, a saved one, or the way back.
class TitleSceneManager final : public ShellSceneManager {
 public:
  static inline Instance<TitleSceneManager> instance;
  /// Set by a new game, for the guide to read and clear.
  static inline Static<bool> showGuide;
  static inline Static<Ref<SceneObject>> se;

  std::string stageName;
  Ref<SoundSource> start_1;
  Ref<SoundSource> start_2;
  Ref<SceneObject> tapStart;
  /// From the tap to the fade, while the start sound dies away.
  float delay = 0;
  /// This scene is the app's entry. A single-stage build switches it on in every title scene.
  bool solo = false;
  Ref<SceneObject> selectButton;
  Ref<SceneObject> sns;
  Ref<SceneObject> houseAd;
  Ref<Component> bannerTop;
  Ref<Component> bannerBottom;
  Ref<Component> titleBannerTop;
  Ref<Component> titleBannerBottom;
  Ref<Component> gdpr;

  /// The last title scene's `solo`, also once that scene has gone; false before the first.
  static bool IsSolo() { return instance.IsReadable() && instance->solo; }
  static void PlaySE(bool playValue);

  void Describe(Fields& fields) override;

  void OnStartButton();
  void OnContinueButton();
  void ToGameScene();
  void BackSelectScene();

 private:
  void WhenCreated() override;
  void WhenStarted() override;
  void ArrangeForSolo();
  void LeaveForGame();

  bool leaving = false;
};

}  // namespace game
