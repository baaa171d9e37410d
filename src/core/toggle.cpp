/*
 * Runs a sliding switch: the start loads the stored value and places the handle, and each switch
 * flips, stores and animates it, then tells the listeners if it was the effects switch.
 */
#include "core/toggle.h"

#include "core/providers.h"
#include "core/save_data.h"
#include "core/sounds.h"
#include "engine/ui/image.h"

namespace game {

void Toggle::Describe(Fields& fields) {
  fields("backgroundImage", backgroundImage)("handle", handle)("onAwake", onAwake);
}

void Toggle::WhenStarted() {
  const std::string& setting = Object().Parent()->name;
  // The sign is dropped, so the handle may be laid out on either side: -20 and 20 both mean 20 for
  // on and -20 for off.
  handlePosX = std::abs(handle->offset.x);
  Value = SaveData::GetBool(setting, onAwake);
  // Stores the default at the first start.
  SaveData::SetBool(setting, Value);
  UpdateToggle(0);
}

void Toggle::SwitchToggle(const std::string& setting) {
  Value = !Value;
  SaveData::SetBool(setting, Value);
  UpdateToggle(SWITCH_DURATION);
  if (setting != kEffectsSwitch) return;
  ForEachProvider<EffectsSwitch>([&](const EffectsSwitch& heard) { heard.Switched(Value); });
}

void Toggle::UpdateToggle(float duration) {
  // Completes a slide still under way, so that two never pull at the handle together.
  sequence.Finish();
  sequence = NewSequence();
  sequence.Then(TintTo(backgroundImage, Value ? ON_BG_COLOR : OFF_BG_COLOR, duration))
      .With(OffsetToX(handle, Value ? handlePosX : -handlePosX, duration / 2));
}

}  // namespace game
