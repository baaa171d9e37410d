/*
 * Applies the stored sound switches to the scene's sources and plays button clips on one shared
 * source. PlayBGM and PlaySE are static and work on what WhenStarted has found, so a manager must
 * have started before they are called.
 */
#include "core/sound_manager.h"

#include "core/sounds.h"

namespace game {

void SoundManager::WhenStarted() {
  *bgm = Object().Child("BGM")->Need<SoundSource>();
  *se = Object().Child("SE");
  *_se = Object().Child("_SE");
  if (!IsMusicOn()) PlayBGM(false);
  if (!AreEffectsOn()) PlaySE(false);
  *getItemSound = (*se)->Child("getItem")->Need<SoundSource>();
}

void SoundManager::PlayBGM(bool play) {
  if (play) {
    (*bgm)->Play();
  } else {
    (*bgm)->Stop();
  }
}

void SoundManager::PlaySE(bool play) {
  MuteSoundsBelow(**se, !play);
  // EnsureEffectSource puts its sources on this object itself, not below it.
  for (const auto& source : (*_se)->All<SoundSource>()) source->muted = !play;
}

void UISoundPlayer::Describe(Fields& fields) { fields("clip", clip)("volume", volume); }

void UISoundPlayer::WhenCreated() {
  // The first player makes the source; later ones, in later scenes too, find it here.
  if (*sharedSource) return;
  const auto holder = TheWorld().AddRoot("UISound");
  TheWorld().KeepAcrossLoads(*holder);
  *sharedSource = holder->Add<SoundSource>();
}

void UISoundPlayer::PlaySound() {
  // The shared source lies outside "SE" and "_SE", where PlaySE does not reach it, so the switch
  // is checked at each play.
  if (!clip || !AreEffectsOn()) return;
  (*sharedSource)->volume = volume;
  (*sharedSource)->PlayOnce(clip);
}

}  // namespace game
