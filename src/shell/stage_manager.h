#pragma once

#include "core/vocabulary.h"

namespace game {

/// Two stages are listed only for players who have been there before.
class StageManager final : public Component {
 public:
  /// Empty in a build without that stage.
  Ref<SceneObject> concert;
  Ref<SceneObject> yogaStudio;

  void Describe(Fields& fields) override { fields("concert", concert)("yogaStudio", yogaStudio); }
  void Appear();

 private:
  void WhenStarted() override { Appear(); }
};

}  // namespace game
