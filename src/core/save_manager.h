#pragma once

#include "core/item.h"

namespace game {

struct NewFlag {
  /// 0 is no flag, and is never set.
  float flagID = 0;
  bool enable = false;

  void Describe(Fields& fields) { fields("flagID", flagID)("enable", enable); }
};

/// A stage's flags in the order of progress, after a placeholder with the id 0.
struct NewFlags {
  List<NewFlag> newFlags;

  auto begin() { return newFlags.begin(); }
  auto end() { return newFlags.end(); }
  auto begin() const { return newFlags.begin(); }
  auto end() const { return newFlags.end(); }
  /// Of the first entry with that id, or -1.
  int PositionOf(float flagID) const;

  void Describe(Fields& fields) { fields("newFlags", newFlags); }
};

/// Owns the stage's progress. It stays from the first game scene until the select scene loads, so
/// the clear scene can ask it too.
class SaveManager final : public Component {
 public:
  static inline Instance<SaveManager> instance;

  NewFlags newFlags;
  Ref<SceneObject> hintDialog;
  /// Holds the camera's copy of a view.
  Ref<SceneObject> screenShot;

  /// The saved done-state of each flag that the scene's table has; the table itself stays.
  void Load();
  void Save() const;
  void ResetFlags();

  /// An id that the table lacks is not set.
  bool CheckEnableFlag(float enableFlagID) const;
  /// False for an empty list.
  bool CheckNeedFlagIDs(const List<float>& needFlagIDs) const;
  /// That flag and every one ahead of it.
  bool AreAllBeforeTrue(float enableFlagID) const;
  /// The position of the first flag still to be set, or -1.
  int GetMinEnableFlag() const;
  /// Sets it and saves.
  void SetEnableFlag(float enableFlagID);

  void SaveItemData(const List<Item>& itemData) const;
  /// Of the items that come back, only the names are filled in.
  List<Item> LoadItemData() const;
  void SaveDebugData() const;
  void SetSceneObjects();

  void Describe(Fields& fields) override;

 private:
  void WhenCreated() override;
  void WhenSceneLoaded(const std::string& sceneName) override;

  void TakeUp(const NewFlags& saved);
  void ResetHintFor(float enableFlagID) const;
  void RefreshSnapshot() const;
};

}  // namespace game
