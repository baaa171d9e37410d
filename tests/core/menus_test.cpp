/*
 * Works the stage's drawer menu and its debug panel through taps, swipes and Play scripts, then
 * checks what is on screen and what SaveData holds. Menu is the plain stage, while DebugPanel
 * opens the same stage with the debug tools on. Several tests restart or crash the app halfway, so
 * that a setting counts only if it comes back from storage.
 */
#include "core/attic_test.h"
#include "core/game_manager.h"
#include "core/save_data.h"
#include "core/sound_manager.h"
#include "core/sounds.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

using Menu = AtticTest;

TEST_F(Menu, OpensOnASwipeInFromTheEdgeOfTheView) {
  // Three drags fail for a reason of their own: the first starts too far in at 290, the second
  // moves only 20 units, and the third goes 60 across but 200 up. The last goes 60 across and 20
  // up from 340, and opens the drawer.
  const struct {
    Vec2 from, to;
    bool opens;
  } cases[] = {{{290, 0}, {100, 0}, false},
               {{340, 0}, {320, 0}, false},
               {{340, 0}, {280, 200}, false},
               {{340, 0}, {280, 20}, true}};
  for (const auto& c : cases) {
    DragAlong({c.from, c.to});
    Step();
    EXPECT_EQ(IsShown("Drawer"), c.opens) << c.from.x << " to " << c.to.x;
  }

  // The same tap is ignored right after the swipe and closes the drawer 0.3 seconds later.
  TapAt({-300, 0});
  EXPECT_TRUE(IsShown("Drawer")) << "too soon to close";
  Wait(0.3f);
  TapAt({-300, 0});
  EXPECT_FALSE(IsShown("Drawer"));

  Tap("key");
  DragAlong({{360, 450}, {200, 450}});
  Step();
  EXPECT_FALSE(IsShown("Drawer")) << "not over the item dialog";
}

TEST_F(Menu, SoundSwitchesLastAndReachSourcesMadeLater) {
  Play("tap MenuButton; wait 0.3; tap Drawer/Music Drawer/Effects; restart");
  EXPECT_FALSE((*SoundManager::bgm)->IsPlaying());
  EXPECT_THAT(The<Image>("Drawer/Music/Icon")->sprite->name, EndsWith("Off"));
  // Cleared after the restart, so that only the sources made since then are heard, such as the
  // chest's door.
  sounds.Clear();
  PlayThrough("takeHandle");
  EXPECT_THAT(sounds.Heard(), IsEmpty());

  Play("tap MenuButton; wait 0.3; tap Drawer/Music Drawer/Effects CloseMenu");
  EXPECT_TRUE((*SoundManager::bgm)->IsPlaying());
  Play("tap 12 chest; expect heard door");
}

TEST_F(Menu, StartingOverKeepsTheCrownAndTheCamera) {
  PlayThrough("takeHandle");
  SaveData::SetString("Attic_Crown", "Silver");
  // Flags set with SetBool are not among SaveData::Keys(), which is why the camera flag is checked
  // by its value below.
  for (const char* key : {"AtticCamera", "Attic_Clear"}) SaveData::SetBool(key, true);
  Play("tap MenuButton RestartButton Decline; expect done takeKey");

  Play("tap RestartButton Accept; wait; expect not done takeKey; expect tappable keyTouch");
  EXPECT_THAT(Items(), IsEmpty());
  // A crash instead of an orderly restart: the reset must already be on the disk.
  Crash();
  Start();
  EXPECT_THAT(SaveData::Keys(), ElementsAre("Attic_Crown"));
  EXPECT_TRUE(SaveData::GetBool("AtticCamera"));
  EXPECT_FALSE(SaveData::GetBool("Attic_Clear"));
}

TEST_F(Menu, LeadsBackToTheStages) {
  Play("tap MenuButton; expect hidden TitleButton; expect not shown DebugButton");
  Play("tap SelectButton; wait scene SelectScene");
}

TEST_F(Menu, SpeaksTheDevicesLanguage) {
  const struct {
    const char* locale;
    const char* heading;
    FontFace font;
  } cases[] = {{"ja_JP", "メニュー", FontFace::Japanese},
               {"ko", "메뉴", FontFace::Korean},
               {"cn", "菜单", FontFace::SimplifiedChinese},
               {"tw", "選單", FontFace::TraditionalChinese},
               {"fr_FR", "Menu", FontFace::Japanese}};
  for (const auto& c : cases) {
    Play(fmt::format("lang {}; restart; tap MenuButton", c.locale));
    EXPECT_EQ(TextOf("Drawer/Heading"), c.heading);
    EXPECT_EQ(The<Text>("Drawer/Heading")->font, c.font);
  }
}

TEST_F(Menu, IsHiddenWithTheRestOfTheHudForScreenshots) {
  GameManager::instance->screenShotMode = true;
  Play("expect hidden MenuButton Arrows/Left");
  GameManager::instance->screenShotMode = false;
  Play("expect shown MenuButton Arrows/Left");
}

class DebugPanel : public AtticTest {
 protected:
  // Does not call the base SetUp, as debug has to be on before the stage opens.
  void SetUp() override { Play("debug; stage Attic"); }
  void Open() { Play("tap MenuButton DebugButton"); }
};

TEST_F(DebugPanel, SaysWhereThePlayerIs) {
  PlayThrough("unlockChest");
  Play("expect text FlagID Flag:2; expect hidden NeedFlagID");
  Play("right; tap 21; expect text BackID Back_21; expect text NeedFlagID NeedFlag:未設定");
}

TEST_F(DebugPanel, JumpsToAFlagButWipesNothingForATypo) {
  PlayThrough("takeKey");
  Open();
  // Flag ids are floats, so "nan" can pass for a number and still match no flag.
  for (const char* typo : {"3x", "99", "nan"}) {
    The<TextField>("FlagField")->text = typo;
    Play("tap JumpButton; wait; expect items key; expect saved Attic");
  }

  // Jumping to 3 sets flags 1 to 3 but hands out no items, and the key held so far is gone.
  The<TextField>("FlagField")->text = "3";
  Play("tap JumpButton; wait; expect done takeKey takeHandle; expect not done dials");
  EXPECT_THAT(Items(), IsEmpty());
}

TEST_F(DebugPanel, GivesItemsAndLabelsRegions) {
  Open();
  Play("tap GetItemButton DebugTouchToggle CloseButton 12; expect items key");
  EXPECT_TRUE(SaveData::GetBool("DebugTouch"));

  // Using the key sets flag 2, which removes the lock's region and is what the chest's region
  // waits for.
  EXPECT_EQ(TextOf("12/lock"), "removeFlag:2");
  EXPECT_EQ(TextOf("12/chest"), "needFlag:2");
  EXPECT_EQ(The<Image>("12/chest")->color, (Color{0, 0, 1, 0.2f}));
  Play("use key lock");
  EXPECT_EQ(The<Image>("12/lock")->color, kClearWhite);
}

TEST_F(DebugPanel, ADebugStartBeginsPartWayThrough) {
  SaveData::SetString("Park_Crown", "Gold");
  // Built outside the world so that the debug fields are filled in before Adopt brings the manager
  // into play.
  const auto root = SceneObject::Detached("Debug");
  const auto game = root->Add<GameManager>();
  game->debug = true;
  game->maxEnableFlagID = kTakeHandle;
  game->items = {kHead};
  TheWorld().Adopt(root);
  Step();

  Play("wait; crash; expect done takeKey takeHandle; expect not done dials; expect items head");
  EXPECT_EQ(SaveData::GetInt("CoinCount"), 5000);
  EXPECT_FALSE(SaveData::ContainsKey("Park_Crown"));
}

}  // namespace
}  // namespace game
