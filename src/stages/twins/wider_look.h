#pragma once

#include "stages/vocabulary.h"

namespace game {

/// An item is put in place; the close-up gives way to a wider look, and what that set off fades
/// in beside the story.
class WiderLook : public UseAction {
 protected:
  struct Scene {
    /// Canvas groups 0 on, which make up the close-up.
    int closeUps = 1;
    /// Images 2 on.
    int outcomes = 1;
  };

  explicit WiderLook(Scene scene) : UseAction({.wait = 0.6f}), scene(scene) {}

 private:
  void Storyboard(Sequence& story) final {
    const auto item = images[0], widerLook = images[1];

    ses[0]->Play();
    story.Then(FadeIn(item, 1)).Wait(0.3f).Then(FadeIn(widerLook, 1));
    for (int closeUp = 0; closeUp < scene.closeUps; ++closeUp) {
      story.With(FadeOut(canvasGroups[closeUp], 1));
    }
    story.Wait(0.8f).Play(ses[1]);
    for (int outcome = 0; outcome < scene.outcomes; ++outcome) {
      story.Launch(FadeIn(images[2 + outcome], 1));
    }
    story.Wait(1.2f);
  }

  Scene scene;
};

}  // namespace game
