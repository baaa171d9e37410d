/*
 * Reads the stage's crown from the save data, with the object's name as the stage, and tints one
 * picture gold or silver.
 */
#include "shell/crown.h"

#include "core/save_data.h"
#include "engine/ui/image.h"

namespace game {
namespace {

constexpr Color kGold{1, 228 / 255.f, 0, 1};
constexpr Color kSilver{229 / 255.f, 229 / 255.f, 229 / 255.f, 1};

}  // namespace

void Crown::WhenStarted() {
  crownImage = Object().Child("crown");
  const std::string crown = SaveData::GetString(CrownKeyOf(Object().name), "クラウン無し");
  // The fallback text matches neither crown, so newLabel stays untouched here.
  if (crown != kGoldCrown && crown != kSilverCrown) return crownImage->Hide();

  crownImage->Need<Image>()->color = crown == kGoldCrown ? kGold : kSilver;
  crownImage->Show();
  if (newLabel) newLabel->Hide();
}

}  // namespace game
