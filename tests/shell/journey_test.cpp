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

  void StartTheMiniGame() {
    WaitToSee("MiniGameDialog");
    SaveManager::instance->SetEnableFlag(MiniGameManager::instance->miniGameStartFlagID);
    TheWorld().LoadScene("Attic_GameScene");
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
  if (hasList) {
    Choose("Attic");
    Play("expect text DownloadConfirmDialog/Size MB; tap Download");
  }
  WaitForScene("Attic_TitleScene");

  EscapeFromTheAttic();
  Play("expect saved Attic_Crown Silver");
  StartTheMiniGame();
  FindTheCat();
  Play("expect saved Attic_Crown Gold; tap TitleButton");
  WaitForScene(hasList ? "SelectScene" : "Attic_TitleScene");
  if (hasList) Play("expect shown Entries/Attic/crown; expect text Entries/Attic/Percent 100%");

  options.store = support::UrlOfNoServer();
  Restart();
  if (hasList) {
    Tap("NewsDialog/Decline");
    ExpectError("RemoteConfig");
    Choose("Attic");
  }
  Play(
      "wait scene Attic_TitleScene; tap TapStart; wait scene Attic_GameScene; expect done feedCat");
}

INSTANTIATE_TEST_SUITE_P(, Journey,
                         testing::Values(Build{"Full", false, false}, Build{"NoAds", false, true},
                                         Build{"SingleStage", true, false}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace game
