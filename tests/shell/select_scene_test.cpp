/*
 * Checks the stage list as a player finds it: progress, crowns, which stages are listed, sound
 * switches, links, and the notice about a folder that cannot be written. The list reads the save
 * data when the scene is built, so the tests write and save values, restart, and then look at the
 * entries. What concerns the build or the disk is set before the first start instead.
 */
#include "core/save_manager.h"
#include "core/sounds.h"
#include "engine/ui/image.h"
#include "engine/ui/slide_bar.h"
#include "shell/shell_test.h"
#include "shell/stage_progress.h"
#include "support/faulty_disk.h"

namespace game {
namespace {

using SelectScene = ShellTest;

/// Ten steps and the exit up to `exit`, the first `done` of them set; then a finished mini-game.
std::string Table(float exit, int done) {
  // The steps share the range evenly: with an exit of 11 and 5 done, flags 1 to 5 are set and 6 to
  // 11 are not. The default flag in front and the set flag beyond the exit must not count, so the
  // result is 5 of 11, or 45%.
  NewFlags table{{NewFlag{}}};
  for (int step = 1; step <= 11; ++step) table.newFlags.push_back({exit * step / 11, step <= done});
  table.newFlags.push_back({exit + 1, true});
  return WriteJson(FieldsOf(table));
}

TEST_F(SelectScene, ShowsHowFarEachStageHasCome) {
  Start();
  // The exit's number is read from the list entry itself, so the tables fit the stage's own data.
  // At zero the steps would all fall on the same number, hence the assertion.
  const float exit = The<StageProgress>("Entries/Attic")->miniGameStartFlagID;
  ASSERT_GT(exit, 0);

  const struct {
    std::string table;
    bool cleared;
    float bar;
    const char* percent;
  } cases[] = {{Table(exit, 5), false, 5 / 11.f, "45%"},
               {Table(exit, 5), true, 1, "100%"},
               {R"({"newFlags":[{"flagID":0,"enable":false}]})", false, 0, "0%"},
               {"{torn", false, 0, "0%"}};
  // A cleared stage shows 100% whatever its table says, and a torn table shows 0% and logs an
  // error, which is expected after the loop. The other stage stays at 0% throughout, so one
  // stage's data does not leak into another's entry.
  for (const auto& c : cases) {
    SaveData::SetString("Attic", c.table);
    SaveData::SetBool("Attic_Clear", c.cleared);
    SaveData::Save();
    Restart();
    EXPECT_FLOAT_EQ(The<SlideBar>("Entries/Attic/Slider")->value, c.bar) << c.table;
    EXPECT_EQ(TextOf("Entries/Attic/Percent"), c.percent);
    EXPECT_EQ(TextOf("Entries/BroomCloset/Percent"), "0%");
  }
  ExpectError("Attic");
}

TEST_F(SelectScene, ACrownTakesThePlaceOfTheNewLabel) {
  Start();
  const struct {
    const char* crown;
    std::optional<float> blue;
  } cases[] = {{"Gold", 0}, {"Silver", 229 / 255.f}, {"Tin", std::nullopt}};
  // Crown and label exclude each other. The colour's blue part tells gold (0) from silver
  // (229/255); an unknown crown such as Tin leaves the label in place and the picture at its blue
  // of 1.
  for (const auto& c : cases) {
    SaveData::SetString("Attic_Crown", c.crown);
    SaveData::Save();
    Restart();
    EXPECT_EQ(IsShown("Entries/Attic/crown"), c.blue.has_value()) << c.crown;
    EXPECT_NE(IsShown("Entries/Attic/New"), c.blue.has_value()) << c.crown;
    EXPECT_EQ(The<Image>("Entries/Attic/crown")->color.b, c.blue.value_or(1));
  }
}

TEST_F(SelectScene, ListsTheConcertOnlyForWhoHasBeenThere) {
  Start();
  EXPECT_FALSE(IsShown("Entries/Concert"));
  // An empty table is enough: that the key is there counts, not what it holds.
  SaveData::SetString("Concert_ItemData", "{}");
  SaveData::Save();
  Restart();
  EXPECT_TRUE(IsShown("Entries/Concert"));
}

TEST_F(SelectScene, TheSoundSwitchesWorkAtOnceAndAreRemembered) {
  Start();
  const std::string musicOn = The<Image>("BGM/State")->sprite->name;
  Play("tap SettingsButton Rows/BGM Rows/SE");
  EXPECT_TRUE(The<SoundSource>("/SE/button")->muted);

  Restart();
  EXPECT_FALSE(IsMusicOn());
  EXPECT_TRUE(The<SoundSource>("/SE/button")->muted);
  EXPECT_NE(The<Image>("BGM/State")->sprite->name, musicOn);

  // Switching the effects on again must unmute the source in the running scene, without another
  // restart.
  Play("tap SettingsButton Rows/SE");
  EXPECT_TRUE(AreEffectsOn());
  EXPECT_FALSE(The<SoundSource>("/SE/button")->muted);
}

TEST_F(SelectScene, OffersOnlyTheLinksThatTheBuildHas) {
  BuildWith([](auto& app) { app.build.links.homePage = "https://example.com/home"; });
  Start();
  Play("tap SettingsButton HomePage; expect hidden Links/Line Links/X Links/AppStore");
  EXPECT_THAT(openedLinks, testing::ElementsAre("https://example.com/home"));
}

/// A folder that takes no writes from the start: the player hears of it before playing a stage.
TEST_F(SelectScene, AFolderThatTakesNoWritesIsToldOfBeforePlay) {
  support::FaultyDisk faulty;
  files = &faulty;
  // The disk is armed before the start, so the failure is already there when the stage first
  // saves.
  faulty.Arm(support::FaultyDisk::Fault::ReadOnly, 1);
  Start();
  Choose("Attic");
  Tap("Download");
  WaitForScene("Attic_TitleScene");
  Tap("TapStart");
  WaitForScene("Attic_GameScene");
  EXPECT_GT(TakeErrors("could not be saved"), 0);
  EXPECT_TRUE(IsShown("SaveNotices/NotSaved"));
  EXPECT_EQ(TextOf("SaveNotices/NotSaved/Where"),
            options.dataFolder + "/Latchkey.Latchkey.savedata.json");
  TakeErrors();
}

}  // namespace
}  // namespace game
