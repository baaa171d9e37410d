/*
 * Plays the attic stage by taps and short scripts, and checks what a tap does to flags, items, the
 * dialog and the lock. Regions are added to the view or the open dialog, then given fields such as
 * the item they need or the flag they set. Two animations of half a second leave time to look at
 * the state before an action completes. The later tests, under the name Inventory, use the same
 * fixture for selecting, combining and turning items.
 */
#include "actions/animation.h"
#include "actions/touch_animation.h"
#include "core/attic_test.h"
#include "core/game_manager.h"
#include "core/item_box.h"
#include "core/item_dialog.h"
#include "core/obstruct.h"
#include "core/pickup_obj.h"
#include "core/room.h"
#include "core/save_data.h"
#include "core/touch_manager.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// An action that does nothing but last: it completes after 0.5 seconds, so a test can step in
// while it runs.
class HalfSecond final : public TouchAnimation {
  void Play() override {
    NewSequence().Wait(0.5f).Do([this] { Complete(); });
  }
};

// Counts how often it is built, which shows whether a second sequence was made for one pick-up.
class Unwrap final : public Animation {
 public:
  int builds = 0;

 private:
  void Build() override {
    ++builds;
    NewSequence().Wait(0.5f).Do([this] { Complete(); });
  }
};

class Touches : public AtticTest {
 protected:
  void SetUp() override {
    // Has to be set before the base SetUp runs, so that the class is known by then.
    addClasses = [](Registry& classes) { classes.Add<Unwrap>("Unwrap"); };
    AtticTest::SetUp();
  }

  /// A region in the middle of the current view, or of the item dialog while that is open.
  TouchManager& AddRegion(const std::string& name) {
    // The holder is chosen at the moment of the call, so a test that wants its region in the
    // dialog must open the dialog first.
    const ItemDialog& dialog = *ItemDialog::instance;
    const auto holder = dialog.IsOpen() ? dialog.itemDialogTouches : Room::instance->CurrentView();
    const auto region = holder->AddChild(name);
    region->Add<Image>();
    return *region->Add<TouchManager>();
  }

  TouchManager& AddActionRegion(const std::string& name) {
    TouchManager& region = AddRegion(name);
    region.Object().Add<HalfSecond>();
    return region;
  }

  void Hold(std::initializer_list<Item::Name> items) {
    // Items enter the box in the order given, so the first one listed lands in slot 0 of an empty
    // box.
    for (const auto item : items) ItemBox::instance->SetItem(*ItemGenerator::instance->Spawn(item));
  }

  static bool IsLocked() { return Obstruct::instance->IsUp(); }
};

TEST_F(Touches, TakeTapsFromAllTheirNeedFlagsUntilAllTheirRemoveFlags) {
  TouchManager& region = AddRegion("spot");
  region.needFlagIDs = {2, 3};
  region.removeFlagIDs = {4, 5};
  // The older form of the need flags is read as a region is created.
  Room::instance->CurrentView()->AddCopyOf(region.Object())->name = "gated";
  // The copy lies where the original does, so the original is removed to leave "gated" as the one
  // to tap.
  region.Object().Destroy();

  // Flags are set one after another: 2 alone is not enough, 3 completes the need, 4 alone does not
  // remove the region, and 5 does.
  for (const auto& [flag, on] : {std::pair{2.f, false}, {3.f, true}, {4.f, true}, {5.f, false}}) {
    Flags().SetEnableFlag(flag);
    Step();
    EXPECT_EQ(CanTap("gated"), on) << flag;
  }
}

TEST_F(Touches, APickUpGivesItsItemOnceAndLogsTheTap) {
  // Drops what the start of the stage played, so that the pick-up's sound is the only one
  // compared.
  sounds.Clear();
  Tap("key");
  EXPECT_THAT(sounds.Heard(), ElementsAre("getItem"));
  EXPECT_EQ(*ItemBox::itemDialogSlot, ItemBox::instance->slots[0]);
  for (const char* line :
       {"<b>タッチ名:keyTouch</b>", "<color=yellow>enableFlagID:1</color>",
        "<color=yellow>removeFlagID:1</color>", "<color=cyan>one を取得</color>"}) {
    // Exactly one line of each kind: a tap handled twice would show here as 2.
    EXPECT_EQ(TimesLogged(line), 1) << line;
  }
  Play("tap CloseButton; expect hidden 1/key; expect not tappable keyTouch; expect items key");
}

TEST_F(Touches, TheWrongItemShowsTheRightOneInACloud) {
  Hold({kHead});
  // The head does not fit the lock. A second later the cloud still shows key and lock, and taps
  // are held off; after that the cloud goes, with no flag set and no item spent.
  Play("tap 12; use head lock; wait 1");
  EXPECT_TRUE(IsLocked());
  EXPECT_TRUE(IsShown("cloud-key-lock"));
  Play("expect hidden cloud-key-lock; expect not done unlockChest; expect items head");

  // With this set, a plain tap on the lock works without the key, and the head is not used up.
  GameManager::instance->forceUseItem = true;
  Play("tap lock; expect done unlockChest; expect items head");
}

TEST_F(Touches, WithoutItsItemARegionMayLetTheTapThrough) {
  TouchManager& region = AddRegion("veil");
  // Wide enough to cover the way to view 12, so the tap meets the veil first. The bell it asks for
  // is not held.
  region.Object().size = {750, 1000};
  region.useItemName = kBell;
  Step();

  TapAt(PointOver("1/12"));
  EXPECT_EQ(View(), "1");
  // The same tap now passes on to what lies beneath and changes the view.
  region.throughTouch = true;
  TapAt(PointOver("1/12"));
  EXPECT_EQ(View(), "12");
}

TEST_F(Touches, AnActionHoldsTheLockAndTheEffectsUntilItEnds) {
  PlayThrough("makeHammer");
  // 0.3 seconds is within the action: the lock is up, but the flag must not be set yet.
  Play("right 2; tap 5 51; use hammer jar; wait 0.3");
  EXPECT_TRUE(IsLocked());
  EXPECT_FALSE(IsDone("breakJar"));

  // Once the action has ended its effects are all there: the flag, the bell for the hammer, and
  // the bell's picture in the dialog.
  Play("expect done breakJar; expect items bell; expect view 5; expect shown ItemImage");
  EXPECT_FALSE(IsShown("farJar"));
}

TEST_F(Touches, AnItemThatRemainsIsUsedUpByAnActionOnceItsFlagsAreSet) {
  Hold({kKey});
  TouchManager& region = AddActionRegion("spot");
  region.useItemName = kKey;
  region.remainItemAfterUse = true;
  // While this flag is off the key survives its use. Once it is on, the next use takes the key.
  region.DisableRemainItemAfterUseFlagIDs = {kBreakJar};
  Step();

  Play("use key spot; expect items key");
  Flags().SetEnableFlag(kBreakJar);
  Play("use key spot; wait");
  EXPECT_THAT(Items(), IsEmpty());
}

TEST_F(Touches, AnItemUseWhoseFlagWasSetMeanwhileOnlyUnlocks) {
  Hold({kKey});
  TouchManager& region = AddActionRegion("spot");
  region.useItemName = kKey;
  region.getItemName = kBell;
  region.enableFlagID = kBreakJar;
  Step();

  Play("use key spot");
  // The region's own flag is set while its action still runs. The end of the action then neither
  // takes the key nor gives the bell.
  Flags().SetEnableFlag(kBreakJar);
  Play("wait; expect items key");
}

TEST_F(Touches, AnActionThatPutsTheDialogAwayFreesItsItemFromLaterDeletions) {
  Hold({kKey, kHead});
  // Opens the dialog, so the region added next lies inside it.
  Inspect("head");
  AddActionRegion("spot").enableFlagID = kBreakJar;
  Step();

  Tap("spot");
  EXPECT_FALSE(IsShown("CloseButton"));
  Play("expect done breakJar; expect heard correct; expect hidden ItemImage");
  // Using the key deletes it. The head was the dialog's last item and would be lost too if the
  // dialog still held on to it.
  Play("tap 12; use key lock; expect items head");
}

TEST_F(Touches, TheDialogCanStillBeClosedAfterAnActionThatLeavesItOpen) {
  Hold({kKey});
  Inspect("key");
  AddActionRegion("spot").useItemName = kKey;
  Step();
  // The close button is tapped after an action that did not put the dialog away, and must still
  // work.
  Play("tap spot CloseButton; expect hidden ItemImage");
}

TEST_F(Touches, AGetItemAnimationIsBuiltOnceAndHoldsTheLock) {
  const auto stage = ItemDialog::instance->itemDialogAnimImages->AddChild("wrapping");
  stage->Hide();
  const auto unwrap = stage->Add<Unwrap>();
  Item& key = ItemListEntity::instance->itemList[0];
  key.getItemAnim = unwrap;
  // Borrowed merely to have a picture that differs from the key's own.
  key.beforeSprite = The<Image>("farJar")->sprite;
  AddRegion("spot").getItemName = kKey;
  Step();

  Tap("spot");
  const auto picture = ItemBox::instance->slots[0]->image;
  // While the unwrapping runs, the slot shows the earlier picture and taps are held off. The key's
  // own sprite follows at the end.
  EXPECT_TRUE(IsLocked());
  EXPECT_EQ(picture->sprite, key.beforeSprite);
  WaitUntilIdle();
  EXPECT_EQ(picture->sprite, key.sprite);
  EXPECT_EQ(unwrap->builds, 1);
}

TEST_F(Touches, AnActionsPicturesComeBackAfterAnEarlierOneClearedTheDialog) {
  Hold({kKey});
  Inspect("key");
  const auto picture = ItemDialog::instance->itemDialogAnimImages->AddChild("spark")->Add<Image>();
  // Hides the picture as an earlier action would. The next action has to show it again itself.
  ItemDialog::instance->HideAnimImages();
  AddActionRegion("spot").Object().Need<HalfSecond>()->images = {picture};
  Step();

  Tap("spot");
  EXPECT_TRUE(picture->Object().IsActive());
}

TEST_F(Touches, APlainPickUpSavesItsFlagAndItem) {
  const auto pickUp = TheWorld().AddRoot("coin")->Add<PickupObj>();
  pickUp->itemName = kBell;
  pickUp->enableFlagID = kBreakJar;
  Step();
  // Called directly, since this pick-up is a root of its own and not a region in the room.
  pickUp->OnClickObj();
  Play("expect shown ItemImage; crash; expect done breakJar; expect items bell");
}

using Inventory = Touches;

TEST_F(Inventory, ATapSelectsAndASecondOpens) {
  Hold({kKey, kHead});
  // Gives back only the sounds of this one tap, as the log is cleared first.
  const auto tapSlot = [&](int slot) {
    sounds.Clear();
    Tap(ItemBox::instance->slots[slot]->Object());
    return sounds.Heard();
  };

  EXPECT_THAT(tapSlot(0), ElementsAre("selectItem"));
  EXPECT_THAT(tapSlot(0), ElementsAre("screenshotMenu"));
  // The slot's item is already open, so a third tap does nothing.
  EXPECT_THAT(tapSlot(0), IsEmpty());
  EXPECT_THAT(tapSlot(1), ElementsAre("selectItem"));
  // The tap on slot 1 moved the selection, but the dialog still shows the key.
  EXPECT_EQ(ItemDialog::itemDialogItem->value().name, kKey);
  EXPECT_TRUE(ItemBox::instance->slots[0]->cover->IsShown());
  EXPECT_FALSE(ItemBox::instance->slots[1]->cover->IsShown());
}

TEST_F(Inventory, CombiningUsesUpBothAndClosesTheGaps) {
  Hold({kHandle, kKey, kHead, kBell});
  Play("inspect handle; use head fitHead");

  // Handle and head leave slots 0 and 2. Key and bell move up, and the hammer joins at the end.
  EXPECT_THAT(Items(), ElementsAre("key", "bell", "hammer"));
  EXPECT_FALSE(ItemBox::instance->selectedSlot);
  // The key has moved from slot 1 to slot 0 and must still be found there.
  Play("tap CloseButton 12; use key lock; expect items bell hammer");
}

TEST_F(Inventory, ScrollsToANewItem) {
  Hold({kKey, kKey, kKey, kKey, kKey, kKey, kKey, kKey, kBell});
  Step();
  // A fixed point on the screen. It meets the bell, the ninth item, only because the box has
  // scrolled to it.
  TapAt({310, -500});
  EXPECT_TRUE(ItemBox::instance->TryUseItem(kBell));
}

TEST_F(Inventory, AnItemTurnsAndGoesBackTheWayItCame) {
  Hold({kBell});
  ItemDialog& dialog = *ItemDialog::instance;
  const auto picture = [&] { return The<Image>("ItemImage")->sprite->name; };

  Play("inspect bell; expect hidden BackArrow; tap turnBell; expect heard handBell");
  Play("tap turnBellOver; expect heard click");
  // Both turns are used up, so a further one must leave the picture and the log as they are.
  dialog.ChangeAngle();
  EXPECT_THAT(picture(), testing::EndsWith("bellBelow")) << "there is no view past the last";
  // The log starts with 0 for the opening view and gains an entry with each turn; going back
  // removes the last one.
  EXPECT_THAT(dialog.angleLog, ElementsAre(0, 1, 2));

  Play("tap BackArrow; expect tappable turnBellOver");
  EXPECT_THAT(picture(), testing::EndsWith("bellSide"));
  Play("tap BackArrow; expect tappable turnBell; expect hidden BackArrow");
  EXPECT_THAT(dialog.angleLog, ElementsAre(0));
}

TEST_F(Inventory, AViewWithoutAPictureShowsItsPuzzleUntilThePlayerGoesBack) {
  const auto puzzle = ItemDialog::instance->itemInputs->AddChild("puzzle");
  // The bell's entry in the list; angles[0] is the view its first turn leads to.
  Angles& side = ItemListEntity::instance->itemList[4].angles[0];
  side.angle = nullptr;
  side.inputAngle = puzzle;
  Hold({kBell});

  Play("inspect bell; expect hidden puzzle; tap turnBell; expect shown puzzle");
  // nowAngle counts the turned views alone, so the first turn gives 0 where the log would have 1.
  EXPECT_EQ(ItemDialog::instance->nowAngle, 0);
  Play("tap BackArrow; expect hidden puzzle");
}

}  // namespace
}  // namespace game
