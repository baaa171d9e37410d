/*
 * Carries the title scene from its creation to the fade that leaves it. Creation claims the shared
 * instance and settles the layout, and the start fades the scene in and works out the stage name.
 * That name is later both the key that tells whether a save exists and the source of the game
 * scene's name. A new game and a continued one both end in LeaveForGame; the new one raises the
 * guide flag first.
 */
#include "shell/title_scene_manager.h"

#include "core/busy.h"
#include "core/fade_manager.h"
#include "core/save_data.h"
#include "core/scene_names.h"
#include "core/sounds.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "services/services.h"
#include "shell/ad_breaks.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.5f;
/// Higher than usual, to make room for the links.
constexpr Vec2 kSoloTapStartPosition{0, 133};

void RemoveStageBanners() {
  RemoveBannerIfShowing(BannerPlace::StageTop);
  RemoveBannerIfShowing(BannerPlace::StageBottom);
}

}  // namespace

void TitleSceneManager::Describe(Fields& fields) {
  fields("start_1", start_1)("start_2", start_2)("tapStart", tapStart)("delay", delay);
  fields("solo", solo)("selectButton", selectButton)("sns", sns)("houseAd", houseAd);
  fields("bannerTop", bannerTop)("bannerBottom", bannerBottom);
  fields("titleBannerTop", titleBannerTop)("TitleBannerBottom", titleBannerBottom)("gdpr", gdpr);
}

void TitleSceneManager::WhenCreated() {
  instance.Claim(this);
  // The start has been taken; the fade follows after a moment.
  BusyWhile(*this, [this] { return leaving; });
  // This kills every tween in the world, so it has to come before the scene starts any of its own.
  TheWorld().AllTweens().KillAll();

  // The result is written back to the field, so that IsSolo also reports a single-stage build.
  solo = solo || services::Get().build.IsSolo();
  if (solo) {
    ArrangeForSolo();
  } else if (selectButton && gdpr) {
    gdpr->SetEnabled(false);  // The select scene has asked already.
  }
}

void TitleSceneManager::ArrangeForSolo() {
  selectButton->Hide();
  sns->Show();
  houseAd->Show();
  tapStart->SetPosition(kSoloTapStartPosition);
}

void TitleSceneManager::WhenStarted() {
  *se = TheWorld().Need("SE");
  FadeManager::FadeIn(kFadeSeconds);
  if (!AreEffectsOn()) PlaySE(false);
  stageName = StageNameOf(TheWorld().SceneName());
  *showGuide = false;
}

void TitleSceneManager::PlaySE(bool playValue) { MuteSoundsBelow(**se, !playValue); }

void TitleSceneManager::OnStartButton() {
  tapStart->Need<Button>()->SetEnabled(false);

  const bool saved = SaveData::ContainsKey(stageName);
  // A saved game in a solo title with ads ends in an interstitial here: no start sound plays, and
  // leaving stays false.
  if (saved && solo && !AdsAreRemoved()) {
    ShowInterstitial(AdBreak::OnContinue);
    return;
  }
  if (AreEffectsOn()) start_1->Play();
  saved ? OnContinueButton() : ToGameScene();
}

void TitleSceneManager::OnContinueButton() { LeaveForGame(); }

void TitleSceneManager::ToGameScene() {
  *showGuide = true;
  LeaveForGame();
}

void TitleSceneManager::LeaveForGame() {
  RemoveStageBanners();
  RemoveBannerIfShowing(BannerPlace::TitleTop);
  RemoveBannerIfShowing(BannerPlace::TitleBottom);

  leaving = true;
  // With a delay of 0.5, start_1 sinks to silence over half a second, and then the scene takes
  // kFadeSeconds to fade out. With 0 the volume is left alone.
  NewSequence().Wait(delay).Do(
      [this] { FadeManager::FadeOut(kFadeSeconds, GameSceneOf(stageName)); });
  if (delay != 0) Animate(FadeVolumeTo(start_1, 0, delay));
}

void TitleSceneManager::BackSelectScene() {
  if (AdsAreRemoved()) {
    RemoveStageBanners();
    FadeManager::FadeOut(1, kEntrySceneIndex);
  } else {
    ShowInterstitial(AdBreak::ToEntry);
  }
}

}  // namespace game
