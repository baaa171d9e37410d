/*
 * Follows the news messages from the question that introduces them to the toasts that show them.
 * The fixture publishes three messages before the app starts. A test then usually saves a crown,
 * restarts, and answers the explanation and the permission dialog in that order; moving the
 * calendar brings the explanation back. The last test takes the other way in, on a device level
 * where no permission is asked for.
 */
#include "services/notifications.h"
#include "shell/shell_test.h"

namespace game {
namespace {

class Notifications : public ShellTest {
 protected:
  // Two of the three messages can be shown. The first has no title and is passed over; the second
  // has no body of its own and takes its text from the data's message.
  Notifications() {
    Publish("messages.json", R"({"messages": [
        {"id": "1", "notification": {"body": "Nobody sees this."}},
        {"id": "2", "notification": {"title": "Camp"}, "data": {"message": "Pitch your tent."}},
        {"id": "3", "notification": {"title": "Pool", "body": "Dive in."}}]})");
  }

  // The explanation depends on a crown in the save data, so the crown is saved between two starts
  // and the second one finds it.
  void StartWithACrown() {
    Start();
    SaveData::SetString("Attic_Crown", "Silver");
    SaveData::Save();
    Restart();
  }

  // Days count from the calendar's present state, so calls add up: 6 and then 1 make the full
  // week. The wait of 1.2 s leaves the dialog time to appear, which a false result relies on.
  bool ExplainsAfterDays(int days) {
    SetCalendar({Calendar().unixSeconds + days * 24 * 60 * 60});
    Restart();
    Wait(1.2f);
    return IsShown("NewsDialog");
  }
};

TEST_F(Notifications, AreExplainedAfterTheFirstCrownAndThenOnceAWeek) {
  EXPECT_FALSE(ExplainsAfterDays(0));
  StartWithACrown();
  EXPECT_TRUE(ExplainsAfterDays(0));
  EXPECT_FALSE(ExplainsAfterDays(6));
  EXPECT_TRUE(ExplainsAfterDays(1));
}

/// One who waits for the list before tapping gets the explanation first, when it is to come, and
/// is kept waiting for nothing when it is not.
TEST_F(Notifications, AreWaitedForOnlyWhenOnTheirWay) {
  StartWithACrown();
  WaitUntilIdle();
  EXPECT_TRUE(IsShown("NewsDialog"));
  Restart();
  const double start = TheWorld().Time().time;
  WaitUntilIdle();
  EXPECT_LT(TheWorld().Time().time - start, 0.8);
  Wait(1.2f);
  EXPECT_FALSE(IsShown("NewsDialog")) << "within the week";
}

TEST_F(Notifications, OncePermittedShowOneAfterTheOther) {
  StartWithACrown();
  Play(R"(tap NewsDialog/Accept PermissionDialog/Accept; expect shown Toast
          expect text Toast/Title Camp; expect text Toast/Body "Pitch your tent."
          wait 1; tap Toast; expect text Toast/Body "Dive in."
          wait 7; expect hidden Toast)");
  EXPECT_EQ(TimesLogged("broadcast"), 0) << "the token is in the log";
}

TEST_F(Notifications, ASlowAnswerCountsFromTheNextStart) {
  StartWithACrown();
  // The answer comes three seconds after the question, too late for this start to show a message;
  // the permission still holds at the next one.
  Play("tap NewsDialog/Accept; wait 3; tap PermissionDialog/Accept; wait 3; expect hidden Toast");
  Play("restart; expect shown Toast");
}

TEST_F(Notifications, AreNotAskedForAThirdTime) {
  StartWithACrown();
  for (int refusal = 0; refusal < 2; ++refusal) {
    Play("tap NewsDialog/Accept PermissionDialog/Decline; wait 2");
    // A week has to pass before the explanation returns, and without it the next round would have
    // nothing to tap.
    ASSERT_TRUE(ExplainsAfterDays(7));
  }
  Play("tap NewsDialog/Accept; wait 2; expect hidden PermissionDialog Toast");
  EXPECT_EQ(TimesLogged("今後表示しない"), 1);
}

TEST_F(Notifications, NeedNoPermissionOnAnOldDeviceAndGoWhenTheAppRegainsFocus) {
  // Android asks for notification permission at run time from API level 33 on, so level 32 goes
  // straight to showing messages.
  BuildWith([](auto& app) {
    app.device.apiLevel = 32;
    app.notifications = services::MakeWindowNotifications(32, TheWorld().Files(), "/nowhere");
  });
  Start();
  Wait(1.2f);
  TheWorld().LoadScene("SelectScene");
  Wait(1.2f);
  EXPECT_EQ(services::Get().notifications->Displayed().size(), 2) << "each message shows once";

  TheWorld().SetFocused(true);
  Step();
  EXPECT_FALSE(IsShown("Toast"));
}

}  // namespace
}  // namespace game
