#pragma once

#include "core/vocabulary.h"

namespace game {

/// Swallows every tap while an action, a slide or a snapshot runs. Calls do not nest.
class Obstruct final : public Component {
 public:
  static inline Instance<Obstruct> instance;

  Ref<SceneObject> obstructPanel;

  void OnPanel(bool onPanel) const { obstructPanel->SetShown(onPanel); }
  bool IsUp() const { return obstructPanel->IsShown(); }

  void Describe(Fields& fields) override { fields("obstructPanel", obstructPanel); }

 private:
  void WhenCreated() override { instance.Claim(this); }
};

}  // namespace game
