#pragma once

#include <string>

#include "shell/links.h"

namespace game {

/// A stage's label without its spaces: "Toy Shop" is the stage ToyShop.
std::string StageKeyOf(std::string label);

/// Runs the select scene: the start dialog, the sound switches and the links.
class SelectSceneManager final : public ShellSceneManager {
 public:
  static inline Instance<SelectSceneManager> instance;
  static inline Static<Ref<SceneObject>> se;

  Ref<SoundSource> button;
  Ref<SceneObject> startDialog;
  Ref<Text> stageName;
  Ref<Image> bgmButton;
  Ref<Image> seButton;
  SpriteRef bgmImage;
  SpriteRef bgmMuteImage;
  SpriteRef seImage;
  SpriteRef seMuteImage;
  /// The start dialog's picture and title for each stage, as children named after the stages.
  Ref<SceneObject> previews;

  static void PlaySE(bool playValue);

  void Describe(Fields& fields) override;

  void OpenStartDialog(const std::string& label);
  void OnBGMButton();
  void OnSEButton();
  void OnUpdateButton() { OpenLink(Link::StorePage); }
  void OnHPButton() { OpenLink(Link::HomePage); }

 private:
  void WhenCreated() override;
  void WhenStarted() override;
  void ApplySwitches();
};

}  // namespace game
