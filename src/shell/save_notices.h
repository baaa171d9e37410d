#pragma once

#include "core/vocabulary.h"

namespace game {

/// Tells the player, over whatever scene is up, that the game could not be saved or that the save
/// could not be taken in, and where the file is: each once a run, one at a time, for a few seconds.
/// Play goes on under it. It stays from the first scene that has it.
class SaveNotices final : public Component {
 public:
  /// Each has a text "Where" for the file's place. They slide down to where they are placed.
  Ref<SceneObject> notSaved;
  Ref<SceneObject> damaged;
  Ref<SceneObject> unreadable;

  void Describe(Fields& fields) override;

 private:
  void WhenCreated() override;
  void EachFrame() override;

  static inline Instance<SaveNotices> instance;

  Ref<SceneObject> shown;
  Vec2 restingPlace;
  float secondsShown = 0;
};

}  // namespace game
