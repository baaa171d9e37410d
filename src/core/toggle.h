#pragma once

#include <string>

#include "core/vocabulary.h"

namespace game {

/// What else hears the sound effects switched on or off: the select scene's sounds, which the
/// shell keeps.
class EffectsSwitch {
 public:
  virtual ~EffectsSwitch() = default;

  virtual void Switched(bool on) const = 0;
};

/// A sliding switch for the preference that is named like its parent object.
class Toggle final : public Component {
 public:
  static constexpr Color OFF_BG_COLOR{0.92f, 0.92f, 0.92f, 1};
  static constexpr Color ON_BG_COLOR{0.2f, 0.84f, 0.3f, 1};
  static constexpr float SWITCH_DURATION = 0.36f;

  bool Value = false;

  void SwitchToggle(const std::string& setting);
  void UpdateToggle(float duration);

  void Describe(Fields& fields) override;

 private:
  void WhenStarted() override;

  Ref<Image> backgroundImage;
  Ref<SceneObject> handle;
  /// Its value while none is stored.
  bool onAwake = false;

  float handlePosX = 0;
  Sequence sequence;
};

}  // namespace game
