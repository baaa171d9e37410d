#pragma once

#include <string>

#include "core/item.h"
#include "core/language.h"

namespace game {

/// The root of a stage's game scene. Its plain fields stay readable in the clear scene.
class GameManager final : public Component {
 public:
  static inline Instance<GameManager> instance;

  std::string stageName;

  /// The debug start wipes the save, sets the flags up to `maxEnableFlagID` (with `minigame`, up to
  /// the mini-game's) and gives `items`.
  bool debug = false;
  bool minigame = false;
  float maxEnableFlagID = 0;
  List<Item::Name> items;

  bool ignoreNeedFlag = false;
  bool forceCorrect = false;
  bool forceUseItem = false;
  bool openAllHints = false;
  /// Tints and labels the touch regions.
  bool debugTouch = false;
  bool showSafeArea = false;
  /// The scene's preparation logs what it is working on.
  bool checkError = false;
  /// Hides the four roots below.
  bool screenShotMode = false;
  /// Puzzles start as they were authored, not as they were saved.
  bool authoringMode = false;

  Ref<SceneObject> arrows;
  Ref<SceneObject> hint;
  Ref<SceneObject> sideMenu;
  Ref<SceneObject> screenShot;

  /// SYSTEM turns into the device's language at start.
  Language::Name language = Language::Name::SYSTEM;

  /// Sets and saves every flag up to and including this one.
  void SetEnableFlags(float lastFlagID);
  /// Forgets the stage, all but its crown and its camera, and begins it again.
  void Restart();

  void Describe(Fields& fields) override;

 private:
  void WhenCreated() override;
  void WhenStarted() override;
  void EachFrame() override;

  void PrepareDebugStart();
};

}  // namespace game
