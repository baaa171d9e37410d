#pragma once

#include <string>
#include <string_view>

#include "core/save_data.h"
#include "hints/hint_image.h"
#include "services/ads.h"
#include "services/services.h"
#include "shell/shell_test.h"

namespace game {

/// A new player in the full game, with our house ads.
class AdsTest : public ShellTest {
 protected:
  AdsTest() { options.noAds = false; }

  services::Ads::Faults& Faults() { return services::Get().ads->faults; }

  void Agree() { Play("tap AdLayer/ConsentForm/Panel/Accept"); }

  /// Lets the spot play for so long, then closes it.
  void Watch(float seconds) {
    WaitToSee("AdLayer/Spot");
    Wait(seconds);
    Tap("CloseSpot");
  }
  void WatchAVideo(std::string_view button) {
    Tap(button);
    Watch(5.5f);
  }

  /// From the stage list, through the promotion after the download, into a new game.
  void EnterTheAttic() {
    Choose("Attic");
    Tap("Download");
    Watch(2);
    Play("wait scene Attic_TitleScene; tap TapStart; wait scene Attic_GameScene");
    Play("tap GoalButton SkipGuide");
  }

  void OpenTheFirstHint() {
    Tap("/Hint/HintButton");
    Tap("Tile0");
  }

  int OpenTiles() { return The<HintImage>("/Hint/Panel/HintDialog")->hintImage->ChildCount(); }
};

}  // namespace game
