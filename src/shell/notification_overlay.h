#pragma once

#include "core/vocabulary.h"

namespace game {

/// Draws what a phone would draw for us, above every scene: notifications, one at a time, and the
/// question whether they are allowed. The first one stays for the whole run.
class NotificationOverlay final : public Component {
 public:
  /// Where the scene places it is where it comes to rest.
  Ref<SceneObject> toast;
  Ref<Text> title;
  Ref<Text> text;
  /// Takes the notification's colour.
  Ref<Image> badge;
  Ref<SceneObject> permissionDialog;

  void Describe(Fields& fields) override;

  void Dismiss();
  void Answer(bool allowed);

 private:
  void WhenCreated() override;
  void EachFrame() override;

  static inline Instance<NotificationOverlay> instance;

  Vec2 restingPlace;
  float secondsShown = 0;
};

}  // namespace game
