#include "core/mini_game_manager.h"
#include "core/save_manager.h"
#include "shell/shell_test.h"
#include "support/test_servers.h"

namespace game {
namespace {

struct Build {
  const char* name;
  bool solo;
  bool noAds;

  friend void PrintTo(const Build& build, std::ostream* out) { *out << build.name; }
};

/// From a first start to the gold crown, in each kind of build.
class Journey : public ShellTest, public testing::WithParamInterface<Build> {
 protected:
  Journey() {
    options.soloStage = GetParam().solo ? "Attic" : "";
    options.noAds = GetParam().noAds;
  }

  void EscapeFromTheAttic() {
    Play(R"(tap TapStart; wait scene Attic_GameScene; tap GoalButton SkipGuide
            tap key CloseButton 12; use key lock; tap chest handle CloseButton; back
            right; tap 21; press 21 0111; tap CloseButton; back; left
            inspect handle; use head fitHead; tap CloseButton
            right 2; tap 5 51; use hammer jar; tap CloseButton; back; right
            use bell door; wait scene Attic_ClearScene)");
  }

  bool HasAds() const { return !GetParam().noAds; }

  /// A promotion stands at some changes of scene; the player closes it once that is allowed.
  void SitThroughThePromotion() {
    if (!HasAds()) return;
    WaitToSee("AdLayer/Spot");
    Play("wait 2; tap CloseSpot");
  }

  void StartTheMiniGame() {
    WaitToSee("MiniGameDialog");
    Tap("MiniGameDialog/Confirm/Panel/WatchButton");
    if (HasAds()) Play("wait 5.5; expect text Countdown Reward; tap CloseSpot");
    WaitForScene("Attic_GameScene");
  }

  void FindTheCat() {
    Play(R"(tap WantedButton; right 2; use fish cat; tap CloseButton
            use yarn catAgain; wait scene Attic_ClearScene)");
  }
};

TEST_P(Journey, EndsWithAGoldCrownAndTheStageThenStartsOffline) {
  const bool hasList = !GetParam().solo;
  Start();
  if (HasAds()) {
    Play("tap AdLayer/ConsentForm/Panel/Accept; expect shown AdLayer/BottomBanner");
    Play(hasList ? "expect hidden AdLayer/TopBanner" : "expect shown AdLayer/TopBanner");
  } else {
    Play("expect hidden AdLayer/ConsentForm AdLayer/BottomBanner");
  }
  if (hasList) {
    Choose("Attic");
    Play("expect text DownloadConfirmDialog/Size MB; tap Download");
    SitThroughThePromotion();
  }
  WaitForScene("Attic_TitleScene");

  EscapeFromTheAttic();
  Play("expect saved Attic_Crown Silver");
  StartTheMiniGame();
  FindTheCat();
  Play("expect saved Attic_Crown Gold; tap TitleButton");
  SitThroughThePromotion();
  WaitForScene(hasList ? "SelectScene" : "Attic_TitleScene");
  if (hasList) Play("expect shown Entries/Attic/crown; expect text Entries/Attic/Percent 100%");
  // With the first crown comes the question about news of new stages, once a week.
  if (hasList) Tap("NewsDialog/Decline");
  // The list after a clear shows its banner again, as it did at the first start.
  if (hasList && HasAds()) Play("expect shown AdLayer/BottomBanner");

  options.store = support::UrlOfNoServer();
  Restart();
  if (hasList) {
    Wait(1);
    ExpectError("RemoteConfig");
    Choose("Attic");
  }
  // The consent holds, and the promotions need no network: one stands before the title, or
  // before a single-stage build continues the saved game.
  if (hasList) SitThroughThePromotion();
  Play("wait scene Attic_TitleScene; tap TapStart");
  if (!hasList) SitThroughThePromotion();
  Play("wait scene Attic_GameScene; expect done feedCat");
}

INSTANTIATE_TEST_SUITE_P(, Journey,
                         testing::Values(Build{"Full", false, false}, Build{"NoAds", false, true},
                                         Build{"SingleStage", true, false}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace game
