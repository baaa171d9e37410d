#pragma once

#include <optional>

#include "core/button_handler.h"

namespace game {

/// The menu is open while this object is shown, and then lies above the rest of the HUD.
class SideMenu final : public Component {
 public:
  static inline Instance<SideMenu> instance;

  Ref<Canvas> canvas;
  /// Deaf for a moment after opening, so that a double tap does not close the menu again.
  Ref<Button> closeButton;
  /// Slides in from the right.
  Ref<SceneObject> drawer;

  void Close() { Object().Hide(); }

  void Describe(Fields& fields) override;

 private:
  void WhenCreated() override { instance.Claim(this); }
  void WhenEnabled() override;
  void WhenDisabled() override;

  Routine ArmCloseButton();
};

/// The menu's buttons.
class SideMenuManager final : public Component {
 public:
  Ref<Image> bgmButton;
  Ref<Image> seButton;
  SpriteRef bgmImage;
  SpriteRef bgmMuteImage;
  SpriteRef seImage;
  SpriteRef seMuteImage;
  /// A single-stage build shows the second in place of the first.
  Ref<SceneObject> selectButton;
  Ref<SceneObject> titleButton;
  Ref<SceneObject> debugButton;

  void OnBGMButton();
  void OnSEButton();
  void OnTitleButton();

  void Describe(Fields& fields) override;

 private:
  void WhenStarted() override;

  void ShowSwitches() const;
};

/// Opens the menu on a swipe to the left from the right edge of the screen.
class SideMenuTouch final : public Component {
 public:
  Ref<SceneObject> sideMenu;
  /// Not while one of these is shown.
  Ref<SceneObject> itemDialog;
  Ref<SceneObject> hintDialog;
  Ref<SceneObject> guide;
  Ref<SceneObject> obstructPanel;

  void Describe(Fields& fields) override;

 private:
  void EachFrame() override;

  bool IsScreenBusy() const;

  std::optional<Vec2> touchStartPos;
};

class RestartButtonHandler final : public ButtonHandler {
  void OnClick() override;
};

}  // namespace game
