#pragma once

#include <string>

#include "core/vocabulary.h"

namespace game {

/// The camera. It keeps one snapshot, a live copy of a view, to look at from anywhere in the stage.
class ScreenShot final : public Component {
 public:
  static inline Instance<ScreenShot> instance;

  Ref<SceneObject> screenShotMenu;
  /// The offer to unlock the camera.
  Ref<SceneObject> screenShotDialog;
  Ref<SoundSource> buttonSE;
  Ref<SoundSource> screenShotSE;
  ClipRef buttonClip;
  ClipRef screenShotClip;
  /// A plain picture, for the frame, its backing and the flash.
  Ref<SceneObject> shotTemplate;
  /// Where the snapshot goes.
  Ref<SceneObject> screenShotImage;
  /// The snapshot's frame and its flash; empty before the first shot.
  Ref<SceneObject> screenShot;
  Ref<SceneObject> screenShotAnim;
  /// Of the flash, and of the old snapshot's slide.
  float duration = 0;
  float duration2 = 0;

  /// The preference that says that a stage's camera is unlocked.
  static std::string UnlockKey(const std::string& stageName) { return stageName + "Camera"; }

  /// The shutter: takes a snapshot, or offers to unlock the camera.
  void OnShotButton();
  void OpenScreenShotMenu();
  void CloseScreenShotMenu();

  void Describe(Fields& fields) override;

 private:
  void WhenCreated() override;

  void SlideOutAndShoot();
  /// Lifts the input lock once the snapshot has grown to its size and the flash has faded.
  void ShootAndDevelop(float growSeconds);
  void Shot();
};

}  // namespace game
