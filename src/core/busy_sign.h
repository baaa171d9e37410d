#pragma once

#include "core/vocabulary.h"

namespace game {

/// An hourglass where a tap fell that the game let go, for as long as the game stays busy: the
/// player sees that the tap was noticed, and that it is worth trying again once it goes.
class BusySign final : public Component {
 public:
  /// Faded in and out by the canvas group on its object.
  Ref<SceneObject> sign;
  /// Turned as it waits.
  Ref<SceneObject> glass;

  void Describe(Fields& fields) override;

 private:
  void WhenStarted() override;
  void EachFrame() override;

  void ShowAt(Vec2 point);
  void Dismiss();

  bool isShown = false;
  float shownFor = 0;
  Sequence fade;
};

}  // namespace game
