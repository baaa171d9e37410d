#pragma once

#include "core/vocabulary.h"

namespace game {

/// Keeps its object out of sight until its need flags are set, and again once its remove flags
/// are. It does nothing by itself: the room and the copies apply the rules when flags change.
class SupplementsManager final : public Component {
 public:
  bool invisible = true;
  List<float> needFlagIDs;
  /// A short way to write a single entry of `removeFlagIDs`.
  float removeFlagID = 0;
  List<float> removeFlagIDs;

  void Ready();
  void ConvertRemoveFlag();

  /// The three rules below, in order.
  void Refresh();
  /// Hides it while it waits for its need flags.
  void CheckInvisible();
  /// Shows it if its need flags are set, unless it lies behind a closed door.
  void Appear();
  /// Hides it if its remove flags are set.
  void Disappear();
  void Invisible();

  /// Whether such a component on that object forbids a puzzle to show it.
  static bool HoldsBack(const SceneObject& object);
  /// Brings the view behind the current one up to date.
  static void UpdateSupplements();

  void Describe(Fields& fields) override;

 private:
  void WhenStarted() override;

  bool IsWaiting() const;
  bool IsBehindClosedDoor() const;
  void SetAlpha(float alpha);
};

}  // namespace game
