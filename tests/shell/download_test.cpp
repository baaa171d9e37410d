/*
 * Covers the way of a stage's asset bundles from the store into the cache: asking for sizes,
 * downloading, updating, cancelling, failing and playing offline. The fixture's store is a folder
 * whose files can be replaced or redated, and servers take its place where a test needs HTTP or a
 * bad reply. Each cached bundle has a version stamp in the save store, so the tests watch the
 * files and the stamps together.
 */
#include <map>

#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shell/cache_folder.h"
#include "shell/load_asset_bundle_scene.h"
#include "shell/shell_test.h"
#include "support/test_servers.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using support::ScriptedServer;
using testing::IsEmpty;
using testing::SizeIs;

const std::string kTitle = "AssetBundles/Attic/Android/title";
const std::string kGame = "AssetBundles/Attic/Android/game";
const std::string kClear = "AssetBundles/Attic/Android/clear";

class Downloads : public ShellTest {
 protected:
  // Has to be called when there is something to download, since it taps the button of the question
  // that comes up.
  void DownloadTheAttic() {
    Start();
    Choose("Attic");
    Tap("Download");
    WaitForScene("Attic_TitleScene");
  }

  // Options take effect at the next start. Without a server the remote configuration fails as
  // well, and that error is claimed here so that the tests can look for their own.
  void StartOffline() {
    options.store = support::UrlOfNoServer();
    Start();
    Wait(1);
    ExpectError("RemoteConfig");
  }

  // Only the date changes, which is enough for the copy in the store to count as a new version.
  void PublishAnew(const std::string& path) {
    const fs::path file = store.path + "/" + path;
    fs::last_write_time(file, fs::last_write_time(file) + 1h);
  }

  std::string Published(const std::string& path) { return *disk.Read(store.path + "/" + path); }

  /// Every file of the cache, and every entry of the save store.
  std::map<std::string, std::string> Belongings() {
    std::map<std::string, std::string> all;
    for (const std::string& file : CachedFiles()) all[file] = *disk.Read(file);
    for (const std::string& key : SaveData::Keys()) all[key] = SaveData::GetString(key);
    return all;
  }

  // The error code makes a cache folder that does not exist yet give an empty list instead of an
  // exception.
  std::vector<std::string> CachedFiles() {
    std::vector<std::string> paths;
    std::error_code none;
    for (const auto& entry : fs::recursive_directory_iterator(BundleCacheFolder(), none)) {
      if (entry.is_regular_file()) paths.push_back(entry.path());
    }
    return paths;
  }
};

TEST_F(Downloads, AStageFromAWebServerIsAskedForOnceAndThenPlaysOffline) {
  const support::Nginx nginx(store.path);
  options.store = nginx.Url();
  DownloadTheAttic();
  EXPECT_THAT(CachedFiles(), SizeIs(3));

  Restart();
  Choose("Attic");
  WaitForScene("Attic_TitleScene");
  // Still the three downloads of the first visit: the restart found the stamps up to date and
  // loaded from the cache.
  EXPECT_EQ(TimesLogged("Downloaded and loaded"), 3);

  StartOffline();
  Choose("Attic");
  // One and then two of the three bundles are loaded: 1/3 is 33.33% and 2/3 is 66.67%.
  for (const std::string percent : {"33.33%", "66.67%"}) {
    WaitUntil([&] { return TextOf("LoadingScreen/Percent") == percent; }, percent);
  }
  WaitToSee("Ready");
  Tap("TapStart");
  WaitForScene("Attic_GameScene");
}

/// The ready box takes no tap, and neither does the promotion after it until it can be closed:
/// one who waits for the game gets to tap only the promotion's close.
TEST_F(Downloads, WhatStandsAfterADownloadIsWaitedFor) {
  // Ads are on here, so the consent form comes first and a promotion follows the download.
  options.noAds = false;
  Start();
  Play("tap AdLayer/ConsentForm/Panel/Accept");
  Choose("Attic");
  Tap("Download");
  WaitToSee("Ready");
  WaitUntilIdle();
  EXPECT_TRUE(CanTap("CloseSpot"));
  Tap("CloseSpot");
  WaitUntilIdle();
  EXPECT_EQ(Scene(), "Attic_TitleScene");
}

/// One who waits after each tap finds the question ready for its answer, and then the stage's
/// title: neither the sizes being asked for nor the parts coming down let `wait` return early.
TEST_F(Downloads, WaitingLastsUntilWhatComesNextTakesATap) {
  Start();
  Choose("Attic");
  WaitUntilIdle();
  ASSERT_TRUE(CanTap("Download")) << "the question, once the sizes are known";
  Tap("Download");
  WaitUntilIdle();
  EXPECT_EQ(Scene(), "Attic_TitleScene");
}

TEST_F(Downloads, TheQuestionGivesTheSizeOfWhatChangedInThePlayersLanguage) {
  DownloadTheAttic();
  // 13,107,200 bytes divided by 1,048,576 are exactly 12.5 MB. The title and clear bundles are
  // unchanged and must not be added to the size.
  Publish(kGame, std::string(13'107'200, 'x'));
  PublishAnew(kGame);

  const struct {
    const char *language, *size;
  } cases[] = {{"jp", "（約12.50 MB）"},
               {"en", "（About12.50 MB）"},
               {"ko", "（약12.50 MB）"},
               {"cn", "（约12.50 MB）"},
               {"tw", "（約12.50 MB）"}};
  for (const auto& c : cases) {
    options.language = c.language;
    Restart();
    Choose("Attic");
    WaitToSee("DownloadConfirmDialog");
    EXPECT_EQ(TextOf("DownloadConfirmDialog/Size"), c.size);
  }
}

TEST_F(Downloads, AnUpdateReplacesTheOldCopy) {
  DownloadTheAttic();
  const VersionStamp old = *StoredStamp(kGame);
  PublishAnew(kGame);
  DownloadTheAttic();

  // An hour later is 3600 seconds of 10,000,000 ticks, so the stamp counts in steps of 100
  // nanoseconds.
  EXPECT_EQ(StoredStamp(kGame)->low - old.low, 3600ull * 10'000'000);
  EXPECT_THAT(CachedFiles(), SizeIs(3));
  // Three bundles came with the first visit and only the changed one with the second. The cache
  // still holds three files, so the old copy is gone.
  EXPECT_EQ(TimesLogged("Downloaded and loaded"), 4);
}

TEST_F(Downloads, AnUpdateThatGoesWrongFailsAndLeavesTheOldCopyPlayable) {
  DownloadTheAttic();
  // Taken after a good download and compared after each failure, so that a changed file, a lost
  // stamp or a leftover would show.
  const auto before = Belongings();
  const std::string title = Published(kTitle), head = ScriptedServer::Head(title.size());
  const std::string half = title.substr(0, title.size() / 2);
  const std::string otherStage = Published("AssetBundles/BroomCloset/Android/title");

  // Some replies break off or stall, which the transfer itself can notice. Half a bundle with a
  // matching length, rubbish and another stage's bundle arrive complete, so only their contents
  // give them away. The last one announces 2 to the power of 40 bytes, a tebibyte.
  const struct {
    const char* what;
    ScriptedServer::Reply download;
  } cases[] = {
      {"not found", {"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"}},
      {"stalls", {head + half, true}},
      {"cut short", {head + half}},
      {"half a bundle, announced as such", {ScriptedServer::Head(half.size()) + half}},
      {"rubbish", {head + std::string(title.size(), '?')}},
      {"another stage", {ScriptedServer::Head(otherStage.size()) + otherStage}},
      {"too large", {ScriptedServer::Head(1ull << 40) + half, true}},
  };
  // Short patience, so that the stalling replies are given up quickly.
  options.storePatience = 250ms;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ScriptedServer server([&](const std::string& request) {
      if (request.starts_with("GET /AssetBundles")) return c.download;
      // Other requests get a header without a body, which is enough to describe a bundle. The
      // three bundles then seem to have changed, and each of their downloads fails, hence the
      // count of 3 below.
      return ScriptedServer::Reply{head};
    });
    options.store = server.Url();
    Restart();
    Choose("Attic");
    Tap("Download");
    WaitToSee("FailedDialog");
    EXPECT_FALSE(IsShown("LoadingScreen"));
    EXPECT_EQ(TakeErrors("Failed to download"), 3);
    ExpectError("RemoteConfig");
    EXPECT_TRUE(Belongings() == before);
  }

  StartOffline();
  Choose("Attic");
  WaitForScene("Attic_TitleScene");
}

TEST_F(Downloads, AStageThatWasNeverDownloadedFailsWhenNoServerAnswers) {
  const ScriptedServer silent([](auto) { return ScriptedServer::Reply{.thenStall = true}; });
  const ScriptedServer babbling([](auto) { return ScriptedServer::Reply{"\x01\x02 rubbish"}; });
  options.storePatience = 250ms;
  // Nobody listening, a server that stays silent and one that does not speak HTTP must look the
  // same to the player, and none may leave a file or a save entry behind.
  for (const std::string& url : {support::UrlOfNoServer(), silent.Url(), babbling.Url()}) {
    options.store = url;
    Start();
    Choose("Attic");
    Tap("FailedDialog/Accept");
    ExpectError("No saved hash for: " + kTitle);
    ExpectError("RemoteConfig");
    EXPECT_TRUE(CanTap("Entries/Attic"));
    EXPECT_THAT(Belongings(), IsEmpty());
  }
}

TEST_F(Downloads, ABundleThatIsNotPublishedFailsTheLoadButNotTheOthers) {
  fs::remove(store.path + "/" + kGame);
  Start();
  Choose("Attic");
  Tap("Download");
  WaitToSee("FailedDialog");
  ExpectError("Failed to get metadata for " + kGame);
  // The missing bundle gets no stamp, while the clear bundle is stored although the load as a
  // whole failed.
  EXPECT_FALSE(StoredStamp(kGame));
  EXPECT_TRUE(StoredStamp(kClear));
}

TEST_F(Downloads, ADamagedCopyFailsOfflineAndIsFetchedAgainOnline) {
  DownloadTheAttic();
  const std::string file = GetCachePath(kGame, *StoredStamp(kGame));
  const std::string online = options.store;
  // The stamp stays as it was, so the damage can be noticed only when the file is loaded.
  disk.Write(file, "moth-eaten");

  StartOffline();
  Choose("Attic");
  WaitToSee("FailedDialog");
  ExpectError("Failed to load AssetBundle from cache");

  options.store = online;
  Restart();
  Choose("Attic");
  WaitForScene("Attic_TitleScene");
  // The damaged file was replaced although its stamp still matched the store, so a stamp alone
  // does not keep a broken copy.
  EXPECT_TRUE(disk.Read(file) == Published(kGame));
}

TEST_F(Downloads, CancellingReturnsToTheListAndKeepsOnlyWhatIsWhole) {
  Start();
  Choose("Attic");
  ASSERT_TRUE(IsShown("CalculateScreen"));
  // Cancels while the sizes are still being asked for; the second cancel below comes while bundles
  // are arriving.
  The<Button>("CalculateScreen/Cancel")->onClick.Raise();
  Wait(1);
  EXPECT_TRUE(CanTap("Entries/Attic"));

  Choose("Attic");
  Tap("Download");
  // Waits for one whole bundle, so that the cancel falls between the first and the last. That
  // bundle is kept with its stamp, and the unfinished one leaves neither stamp nor file.
  WaitUntil([] { return StoredStamp(kTitle).has_value(); }, "the first bundle");
  Step(2);
  The<Button>("LoadingScreen/Cancel")->onClick.Raise();
  Wait(5);
  EXPECT_EQ(TimesLogged("Download cancelled"), 1);
  EXPECT_TRUE(CanTap("Entries/Attic"));
  EXPECT_FALSE(StoredStamp(kGame));
  EXPECT_THAT(CachedFiles(), SizeIs(1));
}

TEST_F(Downloads, ALabelLosesItsSpacesAndCannotLeadOutOfTheCache) {
  Start();
  Choose("BroomCloset");
  EXPECT_EQ(The<Text>("StartDialog/StageName")->text, "Broom Closet");
  Tap("Download");
  WaitForScene("BroomCloset_TitleScene");

  // The four steps upwards in this name would climb out of the cache if they were used as they
  // are. Once the path is normalised, the file must lie three levels below the cache folder, like
  // one with an ordinary name.
  const fs::path file = GetCachePath("AssetBundles/../../../../Android/game", {});
  EXPECT_EQ(file.lexically_normal().parent_path().parent_path().parent_path(), BundleCacheFolder());
}

TEST_F(Downloads, DeletingThemSparesTheSavedGames) {
  DownloadTheAttic();
  SaveData::SetString("Attic_Crown", "Gold");
  SaveData::Save();
  Restart();
  Play("tap SettingsButton CleanCache CleanCacheDialog/Accept");

  Restart();
  // The crown is the only thing left, so the stamps went with the files. A stamp that stayed
  // behind would claim a copy that no longer exists.
  EXPECT_THAT(Belongings(), testing::ElementsAre(testing::Pair("Attic_Crown", "Gold")));
}

TEST_F(Downloads, StampsOfOldVersionsMoveToTheSaveStore) {
  const std::string path = "AssetBundles/Concert/Android/game", key = "cacheHash_" + path;
  Start();
  // Puts a stamp where old versions kept it, in the preferences. The crash after the restart shows
  // that the move was saved at once and not on leaving.
  TheWorld().Prefs().Set(key, VersionStamp{0, 7}.Text());
  Restart();
  Crash();
  Start();
  EXPECT_EQ(StoredStamp(path), (VersionStamp{0, 7}));
  EXPECT_FALSE(TheWorld().Prefs().Has(key));
}

}  // namespace
}  // namespace game
