/*
 * Runs the select scene's start dialog and its two sound switches. A switch is flipped in the save
 * data first, and ApplySwitches then derives both icons and the muting from what is stored, so the
 * buttons hold no state of their own.
 */
#include "shell/select_scene_manager.h"

#include "core/fade_manager.h"
#include "core/save_data.h"
#include "core/sounds.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

std::string StageKeyOf(std::string label) {
  std::erase(label, ' ');
  return label;
}

void SelectSceneManager::Describe(Fields& fields) {
  fields("button", button)("startDialog", startDialog)("stageName", stageName);
  fields("bgmButton", bgmButton)("seButton", seButton);
  fields("bgmImage", bgmImage)("bgmMuteImage", bgmMuteImage);
  fields("seImage", seImage)("seMuteImage", seMuteImage)("previews", previews);
}

void SelectSceneManager::WhenCreated() {
  instance.Claim(this);
  TheWorld().AllTweens().KillAll();
}

void SelectSceneManager::WhenStarted() {
  FadeManager::FadeIn(0.5f);
  *se = TheWorld().Need("SE");
  // Needs se to be set already, because it reaches PlaySE, which dereferences it.
  ApplySwitches();

  LogInfo("セーブデータ確認");
  for (const std::string& key : SaveData::Keys()) LogInfo("{}", key);
}

// True means audible, hence the negation for a call that asks whether to mute.
void SelectSceneManager::PlaySE(bool playValue) { MuteSoundsBelow(**se, !playValue); }

void SelectSceneManager::OpenStartDialog(const std::string& label) {
  button->Play();
  startDialog->Show();
  stageName->text = label;
  if (!previews) return;
  // For "Toy Shop" the child named ToyShop is shown and the others are hidden; a label without a
  // matching child hides them all.
  for (const auto& preview : previews->Children()) {
    preview->SetShown(preview->name == StageKeyOf(label));
  }
}

void SelectSceneManager::OnBGMButton() {
  SaveData::SetBool(kMusicSwitch, !IsMusicOn());
  ApplySwitches();
}

void SelectSceneManager::OnSEButton() {
  SaveData::SetBool(kEffectsSwitch, !AreEffectsOn());
  ApplySwitches();
}

void SelectSceneManager::ApplySwitches() {
  bgmButton->sprite = IsMusicOn() ? bgmImage : bgmMuteImage;
  seButton->sprite = AreEffectsOn() ? seImage : seMuteImage;
  PlaySE(AreEffectsOn());
}

}  // namespace game
