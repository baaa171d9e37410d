#pragma once

#include "core/vocabulary.h"

namespace game {

/// Gets the player's permission for news of new stages, and shows the news as it arrives.
class PushNotificationManager final : public Component {
 public:
  /// For platforms that explain the permission themselves; nothing shows it here.
  Ref<SceneObject> pushNotificationDialog;
  /// Our own explanation, ahead of the device's question.
  Ref<SceneObject> pushNotificationDialogForAndroid;
  /// Keeps the explanation from a player who has yet to clear a stage.
  bool waitForFirstCrown = false;

  void Describe(Fields& fields) override;

  void CheckAndroidNotificationPermission();
  void OnCustomDialogAccepted();
  /// Subscribes once a run, however often it is called.
  static void SetupCloudMessaging();

 private:
  void WhenCreated() override;
  void WhenFocusChanges(bool focused) override;

  void ExplainAtMostWeekly();
  /// Whether the check to come would show our explanation.
  bool WillExplain() const;
  static Routine RequestPermission();
  static Routine CheckAnswer();

  static inline Static<bool> subscribed;
  bool checkScheduled = false;
};

}  // namespace game
