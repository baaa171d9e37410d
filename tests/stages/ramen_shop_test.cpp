/*
 * Plays the RamenShop scripts and checks their lengths and sounds, then what is visible during and
 * after some of them. Before playing, these tests often put pictures or objects into the opposite
 * of the expected state, so that a pass needs the script to act. Swaps behind the black picture
 * are checked on both sides of the moment when it is opaque.
 */
#include "actions/touch_animation.h"
#include "core/item_dialog.h"
#include "stages/rig.h"

namespace stage_test {
namespace {

class RamenShopScripts : public Rig {
 protected:
  RamenShopScripts() : Rig("RamenShop") {}
};

TEST_F(RamenShopScripts, ActionsEndOnTime) {
  ExpectActions({
      {"AnswerChochin", 3, "0 1"},
      {"AnswerNet", 2.5, "0 1"},
      {"AnswerRamen", 1.7, "0 1"},
      {"AnswerShutter", 3.2, "0"},
      {"GetTicket", 1, "getItem", Ends::Leaving},
      {"UseChopsticks", 5.6, "useItem 3 0 2"},
      {"UseRamen", 5.3, "useItem 0 1"},
      {"UseRenge", 6.9, "useItem 0 1 1 2"},
      {"UseScissors", 5.7, "useItem 0 1"},
      {"UseShamoji", 5.6, "useItem 1 0 4"},
      {"UseYen", 4.3, "useItem 0 1"},
  });
}

TEST_F(RamenShopScripts, LoopsRunTheirCycles) {
  ExpectLoops({
      {"Call", "", 7.5, "0 0 0"},
      {"Eat", "0120", 7.9, "0 0 0 0"},
      {"Eat", "33", 4.7, "0 0"},
      {"Light", "21", 4.8, ""},
      {"Net", "10", 4.1, "0 0"},
      {"Timer", "", 5.6, "0 0 0", {{"order", "201"}}},
      {"Timer", "", 2, ""},
      {"Uber", "", 5.2, "0"},
  });
}

TEST_F(RamenShopScripts, TheOpeningPlaysOrIsSkipped) { ExpectOpening(10.3, "0 1 2 3 4 5 6"); }

TEST_F(RamenShopScripts, TheTicketComesOutWithTheDialogAndStaysThere) {
  const auto ticketAction = Mount("GetTicket");
  const auto ticket = ticketAction->canvasGroups[0];
  // Hidden first, so that the script has to bring it out; it must still be shown at full alpha
  // once the dialog is open.
  ticket->Object().Hide();

  Perform(*ticketAction);
  EXPECT_TRUE(ticket->Object().IsShown());
  EXPECT_EQ(ticket->alpha, 1);
  EXPECT_TRUE(ItemDialog::instance->IsOpen());
}

TEST_F(RamenShopScripts, TheToppingsLeaveTheCounterWithTheServedBowl) {
  const auto served = Mount("AnswerRamen");
  const auto topping = served->images[3];
  // Lit, so that a topping left on the counter would be noticed.
  topping->color.a = 1;

  Perform(*served);
  EXPECT_EQ(topping->color.a, 0);
  EXPECT_EQ(served->canvasGroups[0]->alpha, 0);
}

TEST_F(RamenShopScripts, WhatAnItemChangedIsSwappedInWhileTheViewIsDark) {
  const struct {
    const char* action;
    // Index of the picture that the item changes. It differs between the two scripts, as does
    // whether their objects come out afterwards.
    int changed;
    bool bringsOutObjects;
  } cases[] = {{"UseChopsticks", 2, false}, {"UseShamoji", 3, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    const auto use = Mount<TouchAnimation>(c.action);
    const auto black = use->blackImage, changed = use->images[c.changed];
    const auto served = use->objects[0];
    served->Hide();

    use->ReadySE();
    use->Play();
    // At 3.1 s the view is still darkening and nothing has changed. At 3.3 s it is fully black and
    // the picture is swapped, and by 4.3 s the black is fading again. A swap outside the dark
    // would be seen by the player.
    Pass(3.1f);
    EXPECT_EQ(changed->color.a, 0);
    EXPECT_LT(black->color.a, 1);
    Pass(0.2f);
    EXPECT_EQ(changed->color.a, 1);
    EXPECT_EQ(black->color.a, 1);
    // The objects come later than the picture: they are still hidden here, and 1 s later they are
    // shown for UseShamoji alone.
    EXPECT_FALSE(served->IsShown());
    Pass(1);
    EXPECT_EQ(served->IsShown(), c.bringsOutObjects);
    EXPECT_LT(black->color.a, 1);
  }
}

TEST_F(RamenShopScripts, EveryPassStartsFromTheIdlePicture) {
  const struct {
    const char* loop;
    int idle;
  } cases[] = {{"Eat", 4}, {"Net", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.loop);
    const auto loop = Mount<Animation>(c.loop, {}, "1");
    const auto pose = loop->images[1], idle = loop->images[c.idle];
    // Pose and idle start the wrong way round, as if an earlier pass had been cut short.
    pose->color.a = 1;
    idle->color.a = 0;

    // Two frames past the delay are enough for the reset, and too early for the digit's own pose.
    Pass(loop->startDelay + 2 * kFrame);
    EXPECT_EQ(pose->color.a, 0);
    EXPECT_EQ(idle->color.a, 1);
  }
}

TEST_F(RamenShopScripts, OnlyTheTimersOfTheOrderRattleEachUnderItsLampAndComeBackStraight) {
  // An order of "2" names the timer at index 2, whose lamp is the image at the same index.
  const auto timers = Mount<Animation>("Timer", {{"order", "2"}});
  const auto lamp = timers->images[2], otherLamp = timers->images[0];
  // Lit in advance, so that the script must switch off a lamp that is not part of the order.
  otherLamp->color.a = 1;
  Pass(timers->startDelay + 1.1f);
  EXPECT_NE(timers->transforms[2]->rotation, 0);
  EXPECT_EQ(timers->transforms[0]->rotation, 0);
  EXPECT_EQ(lamp->color.a, 1);
  EXPECT_EQ(otherLamp->color.a, 0);

  // By now the rattle is over; the angle must be back at zero, or the timer would stay tilted.
  Pass(1);
  EXPECT_NEAR(timers->transforms[2]->rotation, 0, 0.001f);
  EXPECT_EQ(lamp->color.a, 0);
}

}  // namespace
}  // namespace stage_test
