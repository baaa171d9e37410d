#pragma once

#include "engine/ui/button.h"

namespace engine {

class Checkbox final : public Control {
 public:
  bool on = false;
  /// Shown while it is on.
  Ref<SceneObject> mark;
  /// Raised by a click, not by setting `on`.
  Event onChange;

  void Describe(Fields& fields) override;

 private:
  void WhenEnabled() override { ShowState(); }
  void EachFrame() override { ShowState(); }
  void WhenClicked() override;
  void ShowState();
};

}  // namespace engine
