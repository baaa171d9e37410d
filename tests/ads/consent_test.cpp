/*
 * Follows one player's answer to the consent form through three restarts. A refusal must keep
 * banners and promotions away but not the videos the player asks for, and accepting later brings
 * the rest back.
 */
#include "ads/ads_test.h"

namespace game {
namespace {

using Consent = AdsTest;

TEST_F(Consent, ARefusalHoldsAcrossARestartUntilThePlayerAsksAgain) {
  Start();
  Play("expect shown AdLayer/ConsentForm; tap AdLayer/ConsentForm/Panel/Decline");
  Play("expect hidden AdLayer/ConsentForm AdLayer/BottomBanner AdLayer/TopBanner");
  // Nothing may even be loaded after a refusal, not merely kept from showing.
  EXPECT_EQ(TimesLogged("インタースティシャル広告読み込み"), 0);

  Restart();
  Wait(1);
  EXPECT_FALSE(IsShown("AdLayer/ConsentForm")) << "the answer is remembered";
  Choose("Attic");
  Play("tap Download; wait scene Attic_TitleScene; tap TapStart; wait scene Attic_GameScene");
  EXPECT_EQ(TimesLogged("インタースティシャル広告を表示します"), 0);
  Play("expect hidden AdLayer/BottomBanner AdLayer/TopBanner");
  Play("tap GoalButton SkipGuide; tap /Hint/HintButton; tap Tile0");
  Play("tap Dialog/UseCoin/WatchButton; expect shown AdLayer/Spot");
  EXPECT_EQ(IsShown("CloseSpot"), true) << "a video the player asks for still plays";

  Restart();
  // Accepting here only brings the form back; the new answer is given there.
  Play("tap SettingsButton; tap SettingsDialog/Rows/Privacy; tap PrivacyDialog/Panel/Accept");
  Play("expect hidden PrivacyDialog; expect shown AdLayer/ConsentForm");
  Agree();
  Play("expect shown AdLayer/BottomBanner; expect hidden AdLayer/TopBanner");

  Restart();
  Play("expect shown AdLayer/BottomBanner; expect hidden AdLayer/ConsentForm");
  Choose("Attic");
  // The stage was downloaded earlier, so the promotion comes with no tap on Download.
  WaitToSee("AdLayer/Spot");
}

}  // namespace
}  // namespace game
