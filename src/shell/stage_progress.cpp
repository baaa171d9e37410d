/*
 * Fills the slider and the percentage on a stage's entry from the saved flags, using the object's
 * name as the save key. Without usable progress both stay as the scene has them.
 */
#include "shell/stage_progress.h"

#include <algorithm>

#include "core/save_data.h"
#include "core/save_manager.h"
#include "engine/ui/slide_bar.h"
#include "engine/ui/text.h"
#include "shell/crown.h"

namespace game {

void StageProgress::Describe(Fields& fields) {
  fields("miniGameStartFlagID", miniGameStartFlagID)("percent", percent);
}

void StageProgress::WhenStarted() {
  progressSlider = Object().Child("Slider")->Need<SlideBar>();
  if (const auto progress = SavedProgress()) {
    progressSlider->value = *progress;
    percent->text = fmt::format("{}%", std::lround(*progress * 100));
  }
}

std::optional<float> StageProgress::SavedProgress() const {
  const std::string& stage = Object().name;
  if (!SaveData::ContainsKey(stage)) return std::nullopt;
  if (SaveData::GetBool(ClearKeyOf(stage))) return 1;

  const auto table = SaveData::GetClass<NewFlags>(stage);
  // With a limit of 5 and flags 0 to 7 in order, this stops at flag 6, giving 6 - 1 = 5 steps; two
  // enabled make 0.4.
  const auto miniGame = std::ranges::find_if(
      table, [this](const NewFlag& flag) { return flag.flagID > miniGameStartFlagID; });
  const auto steps = miniGame - table.begin() - 1;  // The placeholder is no step.
  // Must precede the count: an empty table gives -1 here, and begin() + 1 would be invalid.
  if (steps < 1) return std::nullopt;
  const auto done = std::ranges::count(table.begin() + 1, miniGame, true, &NewFlag::enable);
  return static_cast<float>(done) / steps;
}

}  // namespace game
