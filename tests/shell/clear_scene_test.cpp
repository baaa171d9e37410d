/*
 * Follows the scene shown after a stage is cleared: which crown it saves, which buttons and
 * dialogs it offers, and what its share button sends. Most tests play from the attic through
 * `Escape`; the others open the scene directly, with no stage played before it.
 */
#include "core/save_manager.h"
#include "core/stage_exit.h"
#include "shell/shell_test.h"

namespace game {
namespace {

class ClearScene : public ShellTest {
 protected:
  void Escape() {
    LeaveForClearScene();
    WaitForScene("Attic_ClearScene");
  }
};

TEST_F(ClearScene, AClearWithoutTheMiniGameIsSilverEvenAfterGold) {
  OpenStage("Attic");
  // An earlier Gold is put in place to show that the new clear overwrites it with Silver.
  SaveData::SetString("Attic_Crown", "Gold");
  Escape();
  EXPECT_TRUE(IsShown("NextButton"));
  EXPECT_FALSE(IsShown("TitleButton") || IsShown("MiniGameClear") || IsShown("MiniGameDialog"));
  // The dialog is absent on arrival and comes up by itself within this time; it has to be closed
  // before the next button is tapped.
  Wait(1.6f);
  Play("tap MiniGameDialog/CloseButton NextButton; wait scene Attic_GameScene");

  Crash();
  Start();
  EXPECT_EQ(SaveData::GetString("Attic_Crown"), "Silver");
  EXPECT_TRUE(SaveData::GetBool("Attic_Clear"));
}

TEST_F(ClearScene, OneWhoWaitsBeforeTappingSeesTheMiniGameOffered) {
  OpenStage("Attic");
  Escape();
  Play("wait");
  EXPECT_TRUE(IsShown("MiniGameDialog"));
}

TEST_F(ClearScene, TheMiniGameEarnsGold) {
  OpenStage("Attic");
  const auto& table = SaveManager::instance->newFlags.newFlags;
  // The flag that earns Gold is the last but one in the table: with 10 entries, the one at index
  // 8.
  SaveManager::instance->SetEnableFlag(table[table.size() - 2].flagID);
  Escape();
  Wait(3);
  Play(R"(expect saved Attic_Crown Gold; expect shown MiniGameClear
          expect hidden NextButton MiniGameDialog; tap TitleButton; wait scene SelectScene)");
}

TEST_F(ClearScene, RecordsNothingForAStageThatWasNotPlayed) {
  StartIn("Attic_ClearScene");
  EXPECT_TRUE(IsShown("TitleButton"));
  EXPECT_FALSE(SaveData::ContainsKey("Attic_Crown"));
}

TEST_F(ClearScene, SharesANewCaptureOrNothing) {
  StartIn("Attic_ClearScene");
  const std::string image = TheWorld().DataFolder() + "/image.png";
  // A stale picture at the same path, which must be replaced: a PNG file begins with the bytes
  // checked below.
  disk.Write(image, "last time's");
  Play("tap ShareButton; wait 0.1");
  EXPECT_THAT(*disk.Read(image), testing::StartsWith("\x89PNG"));
  EXPECT_EQ(openedLinks.size(), 1);

  // A capture that writes nothing must stop the share, even though the one before it succeeded, so
  // the count of links stays at 1.
  services::Get().captureScreen = [](const std::string&) {};
  Tap("ShareButton");
  Step();
  ExpectError("Failed to capture");
  EXPECT_EQ(openedLinks.size(), 1);
}

}  // namespace
}  // namespace game
