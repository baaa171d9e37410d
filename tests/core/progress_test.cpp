/*
 * Checks that flags and items stay together through restarts, crashes and failing disks.
 * WatchedDisk records the data folder while the app writes to it, and AfterEveryCrash puts each
 * record back, starts the app on it and notes where the player stands. Tests compare those
 * standings, a pair of next flag and items, with the ones seen in play. Recording begins only once
 * SetUp has opened the stage and named the folder.
 */
#include <map>
#include <set>

#include "core/attic_test.h"
#include "core/fade_manager.h"
#include "core/mini_game_manager.h"
#include "core/save_data.h"
#include "engine/storage/preferences.h"

namespace game {
namespace {

using testing::ElementsAre;

/// A disk that fails on demand, and remembers the data folder as every change left it.
class WatchedDisk final : public Disk {
 public:
  using Snapshot = std::map<std::string, std::string>;

  WatchedDisk() : Disk(Sync::Never) {}

  bool isFull = false;
  bool refusesPreferences = false;
  // Counts down on each read of the save and goes on below zero, so assign the number of failures
  // wanted instead of adding to it.
  int failingSaveReads = 0;
  std::string folder;
  std::vector<Snapshot> history;

  // Calls Disk's own methods, so that putting a snapshot back can neither fail on demand nor add
  // to the history. The folder is emptied first, or files newer than the snapshot would stay.
  void RollBackTo(const Snapshot& snapshot) {
    Disk::Remove(folder);
    for (const auto& [name, bytes] : snapshot) Disk::Write(folder + "/" + name, bytes);
  }

  std::optional<std::string> Read(const std::string& path) override {
    if (path.ends_with("savedata.json") && failingSaveReads-- > 0) throw FileError("I/O error");
    return Disk::Read(path);
  }
  void Write(const std::string& path, std::string_view bytes) override {
    // Half the bytes go out first, so a failure leaves a torn file and the snapshot shows a crash
    // in mid-write. The finished file appears in the next snapshot, for example the one taken
    // after a Rename.
    Disk::Write(path, bytes.substr(0, bytes.size() / 2));
    if (isFull) throw FileError("the disk is full");
    if (refusesPreferences && path.find("preferences") != std::string::npos) {
      throw FileError("the file is read-only");
    }
    Remember();
    Disk::Write(path, bytes);
  }
  void Rename(const std::string& from, const std::string& to) override {
    Disk::Rename(from, to);
    Remember();
  }

 private:
  void Remember() {
    if (folder.empty()) return;
    Snapshot& snapshot = history.emplace_back();
    for (const auto& name : Names(folder)) snapshot[name] = *Disk::Read(folder + "/" + name);
  }
};

class Progress : public AtticTest {
 protected:
  void SetUp() override {
    // Must come before the base SetUp, which starts the app on this disk.
    files = &watched;
    AtticTest::SetUp();
    watched.folder = TheWorld().DataFolder();
  }

  void ReachTheMiniGame() {
    PlayThrough("breakJar");
    Play("left; use bell door; wait scene Attic_ClearScene");
    Flags().SetEnableFlag(kLeave);
  }

  void ReturnToTheGameScene() {
    FadeManager::FadeOut(1, "Attic_GameScene");
    WaitForScene("Attic_GameScene");
  }

  /// The next step to take, and what the player holds for it.
  using Standing = std::pair<int, std::vector<std::string>>;
  // Needs the game scene, since Flags() dereferences the SaveManager's instance.
  Standing Now() const { return {Flags().GetMinEnableFlag(), Items()}; }

  /// Where the player stands after a crash at each of the changes so far.
  std::vector<Standing> AfterEveryCrash() {
    std::vector<Standing> standings;
    // The history is moved out first, because the restarts below write to the disk and add to it
    // again.
    for (const auto& snapshot : std::exchange(watched.history, {})) {
      // The app has to be gone before the folder is rolled back, or it could write over the
      // restored files.
      Crash();
      watched.RollBackTo(snapshot);
      Start();
      // One save gives several snapshots; equal standings in a row count once.
      if (standings.empty() || standings.back() != Now()) standings.push_back(Now());
    }
    return standings;
  }

  WatchedDisk watched;
};

TEST_F(Progress, TheStageIsPlayedToTheEndOfItsMiniGame) {
  ReachTheMiniGame();
  ReturnToTheGameScene();
  EXPECT_THAT(Items(), ElementsAre("fish"));

  Play("tap WantedButton");
  Play("left; expect not tappable door; left; use fish cat; tap CloseButton");
  Play("use yarn catAgain; wait scene Attic_ClearScene");
  EXPECT_EQ(Flags().GetMinEnableFlag(), 9) << "only the last exit, which sets no flag, is left";

  FadeManager::FadeOut(1, 0);
  WaitForScene("SelectScene");
  EXPECT_FALSE(SaveManager::instance);
  EXPECT_FALSE(MiniGameManager::instance);
}

TEST_F(Progress, ResumesAfterEveryStep) {
  EXPECT_FALSE(SaveData::ContainsKey("Attic")) << "nothing to continue yet";
  for (const Move& move : kWayToTheExit) {
    Play(move.taps);
    // Taken before the restart, as the flags and items in memory are then replaced by those read
    // back.
    const Standing before = Now();
    Restart();
    EXPECT_TRUE(IsDone(move.step)) << move.step;
    EXPECT_EQ(Now(), before) << move.step;
  }
  Play("expect hidden 1/key; left; use bell door; wait scene Attic_ClearScene");
}

TEST_F(Progress, ACrashNeverPartsAFlagFromItsItems) {
  // The standing before any step belongs in the list, because the first snapshot catches the first
  // save half written. Taking the key leads from {1, {}} to {2, {"key"}}; a flag saved ahead of
  // its item would add {2, {}} between them and the lists would differ.
  std::vector<Standing> steps = {Now()};
  for (const Move& move : kWayToTheExit) {
    Play(move.taps);
    steps.push_back(Now());
  }
  EXPECT_EQ(AfterEveryCrash(), steps);
}

TEST_F(Progress, TheMiniGameSwapsItsItemsOnceWhereverTheAppDies) {
  ReachTheMiniGame();
  // Only the return from the mini game is of interest, so the changes made on the way there are
  // dropped.
  watched.history.clear();
  ReturnToTheGameScene();
  // Writes out the preferences too, so that the MiniGameItem flag's own change is among the crash
  // points. Flag 7 is set by then, which makes 8 the next in each standing.
  TheWorld().Prefs().Flush();

  EXPECT_TRUE(SaveData::GetBool("Attic_MiniGameItem"));
  EXPECT_THAT(AfterEveryCrash(), ElementsAre(Standing{8, {"fish"}}));
}

TEST_F(Progress, ARestartCutShortDoesNotCostTheNextMiniGameItsItems) {
  // Stands for a marker left from an earlier play, which must not make the swap look done.
  SaveData::SetBool("Attic_MiniGameItem", true);
  Restart();
  ReachTheMiniGame();
  ReturnToTheGameScene();
  EXPECT_THAT(Items(), ElementsAre("fish"));
}

TEST_F(Progress, PlayGoesOnWithAFullDiskAndTheNextSaveCatchesUp) {
  PlayThrough("makeHammer");
  Play("right 2; tap 5 51; select hammer");
  watched.isFull = true;
  Tap("jar");
  WaitUntilIdle();
  Tap("CloseButton");
  ExpectError("could not be saved");

  watched.isFull = false;
  // Nothing was played since the disk had room again, so flag 6 and the bell can only come from
  // what was kept in memory.
  SaveData::Save();
  Restart();
  EXPECT_EQ(Now(), (Standing{7, {"bell"}}));
}

TEST_F(Progress, ASaveThatCannotBeReadIsLeftAlone) {
  PlayThrough("unlockChest");
  // A single failed read is made good by another try, as the end of this test shows; two in a row
  // make the save unreadable.
  watched.failingSaveReads = 2;
  Restart();
  ExpectError("cannot be read");
  Play("expect shown SaveNotices/Unreadable");
  EXPECT_EQ(TextOf("SaveNotices/Unreadable/Where"), SavePath());
  // Play goes on, but this tap must not replace the unreadable file: the last restart finds the
  // standing from after unlockChest.
  Tap("key");

  watched.failingSaveReads = 1;
  Restart();
  EXPECT_EQ(Now(), (Standing{3, {}}));
}

TEST_F(Progress, ADamagedSaveIsToldOfWithWhereItIsKept) {
  RestartWithSave(R"({"keys":["Attic"],"val)");
  ExpectError("is damaged");
  Play("expect shown SaveNotices/Damaged");
  const std::string kept = TextOf("SaveNotices/Damaged/Where");
  EXPECT_NE(kept, SavePath());
  // Read through the plain disk, which sees the same folder without the watched one's failures and
  // history.
  EXPECT_EQ(disk.Read(kept), R"({"keys":["Attic"],"val)");

  Play("tap key; expect done takeKey");
  Restart();
  EXPECT_TRUE(IsDone("takeKey"));
  EXPECT_FALSE(IsShown("SaveNotices/Damaged")) << "a good save is told of no more";
}

/// The notice lets every tap through: it may come up just as the player taps.
TEST_F(Progress, ASaveThatFailsIsToldOfOnceInThePlayersLanguageAndPlayGoesOn) {
  std::set<std::string> headings;
  for (const char* language : {"jp", "en", "ko", "cn", "tw"}) {
    SCOPED_TRACE(language);
    // Nothing of the round before reached the disk, so the restart finds the key back in its
    // place.
    watched.isFull = false;
    options.language = language;
    Restart();
    watched.isFull = true;
    Tap("key");
    ExpectError("could not be saved");
    Play("expect shown SaveNotices/NotSaved");
    EXPECT_EQ(TextOf("SaveNotices/NotSaved/Where"), SavePath());
    headings.insert(TextOf("SaveNotices/NotSaved/Heading"));

    Play("tap CloseButton; tap 12; select key");
    Tap("lock");
    ExpectError("could not be saved");
    // The wait outlasts the first notice, so that one raised again by the third failure would be
    // seen.
    Play("expect done unlockChest; wait 10; expect hidden SaveNotices/NotSaved");
    Tap("chest");
    Tap("handle");
    ExpectError("could not be saved");
    Play("wait 1; expect hidden SaveNotices/NotSaved");
  }
  EXPECT_EQ(headings.size(), 5u);
}

TEST_F(Progress, PreferencesThatCannotBeWrittenAreToldOfToo) {
  watched.refusesPreferences = true;
  // SetBool values live in the preferences, which PauseAndResume causes to be written.
  SaveData::SetBool("ForceCorrect", true);
  PauseAndResume();
  ExpectError("preferences: the file is read-only");
  Play("expect shown SaveNotices/NotSaved");
  EXPECT_EQ(TextOf("SaveNotices/NotSaved/Where"), TheWorld().DataFolder() + "/preferences.json");
  watched.refusesPreferences = false;
}

TEST_F(Progress, FlagsAnswerByTheOrderOfTheTable) {
  // Order in the table counts, not the size of the ids: 20 comes after the first 30. With 10 and
  // 20 set, the next flag is reported as 2, the index of that 30, and not all before 20 are set.
  Flags().newFlags = {{{0}, {10}, {30}, {20}, {30}}};
  Flags().SetEnableFlag(0);
  EXPECT_FALSE(SaveData::ContainsKey("Attic"));

  Flags().SetEnableFlag(10);
  Flags().SetEnableFlag(20);
  EXPECT_EQ(Flags().GetMinEnableFlag(), 2);
  EXPECT_TRUE(Flags().AreAllBeforeTrue(10));
  EXPECT_FALSE(Flags().AreAllBeforeTrue(20));
  EXPECT_TRUE(Flags().CheckNeedFlagIDs({10, 20}));
  // An empty list of needs answers false, not true.
  EXPECT_FALSE(Flags().CheckNeedFlagIDs({}));
  EXPECT_FALSE(Flags().CheckEnableFlag(99));
  EXPECT_FALSE(Flags().AreAllBeforeTrue(99));
  EXPECT_EQ(TimesLogged("FlagID 99 が見つかりません。"), 1);

  Flags().SetEnableFlag(30);
  EXPECT_EQ(Flags().GetMinEnableFlag(), -1) << "both entries with the id are set";
}

}  // namespace
}  // namespace game
