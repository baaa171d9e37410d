/*
 * Awards the crown for a stage just cleared and runs the buttons that lead on from there.
 * WhenCreated clears away running tweens; WhenStarted then reads the progress from SaveManager,
 * saves gold or silver and shows the objects that fit. Title and next share one way out, while
 * sharing runs as a routine that captures the screen before it posts.
 */
#include "shell/clear_scene_manager.h"

#include "core/busy.h"
#include "core/fade_manager.h"
#include "core/save_data.h"
#include "core/save_manager.h"
#include "core/scene_names.h"
#include "core/sounds.h"
#include "engine/storage/file_system.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tweens.h"
#include "services/services.h"
#include "services/share.h"
#include "shell/ad_breaks.h"
#include "shell/crown.h"
#include "shell/store_review_manager.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 1;
constexpr float kSecondsUntilOffer = 2.5f;

/// A stage's table ends with two flags that only its mini-game sets.
bool IsMiniGameCleared(const SaveManager& progress) {
  const List<NewFlag>& table = progress.newFlags.newFlags;
  // The flag asked about is the last but one: index 8 in a table of ten. The table must hold at
  // least two entries.
  return progress.CheckEnableFlag(table[table.size() - 2].flagID);
}

/// With ads, every way on leads through the interstitial, and so to the app's entry.
template <class Scene>
void Leave(SoundSource& click, Scene destination) {
  if (!AdsAreRemoved()) return ShowInterstitial(AdBreak::ToEntry);
  if (AreEffectsOn()) click.Play();
  FadeManager::FadeOut(kFadeSeconds, destination);
}

}  // namespace

// GoldCrown asks this too, so both places agree on what earns gold.
std::string ClearSceneManager::CrownEarnedBy(const SaveManager& progress) {
  return IsMiniGameCleared(progress) ? kGoldCrown : kSilverCrown;
}

void ClearSceneManager::Describe(Fields& fields) {
  fields("clearSound", clearSound)("buttonSound", buttonSound)("minigameDialog", minigameDialog);
  fields("titleButton", titleButton)("nextButton", nextButton)("clearMinigame", clearMinigame);
}

void ClearSceneManager::WhenCreated() {
  instance.Claim(this);
  TheWorld().AllTweens().KillAll();
  // Raised only after KillAll. ClearSceneBegun lets the loops start on this flag, and one started
  // earlier would be killed with the rest.
  killedTween = true;
  // The offer of the mini-game comes a while after the crown; one who waits before a tap sees it,
  // though a tap meanwhile still goes on.
  BusyWhile(
      *this, [this] { return offerOnItsWay; }, TapsMeanwhile::AreTaken);
}

void ClearSceneManager::WhenStarted() {
  // Comes before the awards, which build their save keys from it.
  stageName = StageNameOf(TheWorld().SceneName());
  FadeManager::FadeIn(kFadeSeconds);
  // AwardSilver plays this sound later without asking about effects, so the mute is what keeps it
  // quiet.
  buttonSound->muted = !AreEffectsOn();
  if (AreEffectsOn()) clearSound->Play();
  StoreReviewManager::Instance().RequestReview();

  if (!SaveManager::instance) {
    // Without a SaveManager there is no progress to judge, so no crown is saved.
    titleButton->Show();
  } else if (CrownEarnedBy(*SaveManager::instance) == kGoldCrown) {
    AwardGold();
  } else {
    AwardSilver();
  }
}

void ClearSceneManager::AwardSilver() {
  SaveData::SetBool(ClearKeyOf(stageName), true);
  SaveData::SetString(CrownKeyOf(stageName), kSilverCrown);
  SaveData::Save();
  TheWorld().Prefs().Flush();

  clearMinigame->Hide();
  nextButton->Show();
  // Keeps the scene busy until the callback has shown the dialog.
  offerOnItsWay = true;
  CallAfter(kSecondsUntilOffer, [this] {
    buttonSound->Play();
    minigameDialog->Show();
    offerOnItsWay = false;
  });
}

// No offer follows gold, so offerOnItsWay is not raised, and nextButton is left as it was.
void ClearSceneManager::AwardGold() {
  SaveData::SetString(CrownKeyOf(stageName), kGoldCrown);
  SaveData::Save();

  clearMinigame->Show();
  titleButton->Show();
}

void ClearSceneManager::OnTitleButton() { Leave(*buttonSound, kEntrySceneIndex); }

void ClearSceneManager::OnNextButton() { Leave(*buttonSound, GameSceneOf(stageName)); }

void ClearSceneManager::OnShareButton() { Run(ShareCapture()); }

Routine ClearSceneManager::ShareCapture() {
  const services::Services& outside = services::Get();
  const std::string path = TheWorld().DataFolder() + "/image.png";

  co_await EndOfFrame();
  try {
    // With the old picture gone, the Exists test below proves that this capture wrote the file;
    // one left from an earlier share would pass otherwise.
    TheWorld().Files().Remove(path);
    // Where captureScreen is empty, no file appears, and the share ends in the log without a post.
    if (outside.captureScreen) outside.captureScreen(path);
    if (!TheWorld().Files().Exists(path)) throw Fault("no picture was written");
  } catch (const std::exception& error) {
    LogError("Failed to capture the screen: {}", error.what());
    co_return;
  }
  outside.share->Post(
      {.message = "【ツイート内容】", .link = "【ツイートURL】", .imagePath = path});
}

}  // namespace game
