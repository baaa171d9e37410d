/*
 * Checks that preferences outlive a restart, a damaged file and a failed write.
 */
#include "engine/storage/preferences.h"

#include <gmock/gmock.h>

#include "support/world_test.h"

namespace engine {
namespace {

class Prefs : public support::WorldTest {
 protected:
  const std::string path = data.path + "/preferences.json";
};

TEST_F(Prefs, SurviveAQuitButNotACrashBeforeTheFlush) {
  // Zero differs from the fallback of 1 used below, which proves that the stored value is read.
  world->Prefs().Set("SE", 0);
  world->Prefs().Set("stamp", "鍵");
  world->Quit();
  world->Prefs().Set("BGM", 0);
  // Restart does not save, so BGM, set after Quit, is lost.
  Restart();

  EXPECT_EQ(world->Prefs().Number("SE", 1), 0);
  EXPECT_EQ(world->Prefs().Text("stamp"), "鍵");
  EXPECT_EQ(world->Prefs().Number("stamp", 9), 9);
  EXPECT_FALSE(world->Prefs().Has("BGM"));
}

TEST_F(Prefs, ThatAreDamagedAreSetAsideAndNeverOverwritten) {
  // The first is cut-off JSON, the second valid JSON that is not an object.
  for (const char* rubbish : {"{\"SE\":", "[]"}) {
    disk.Write(path, rubbish);
    Restart();
  }
  EXPECT_THAT(log.TakeErrors(), testing::SizeIs(2));
  EXPECT_EQ(disk.Read(path + ".damaged"), "{\"SE\":");
  EXPECT_EQ(disk.Read(path + ".damaged2"), "[]");
}

TEST_F(Prefs, KeepTheOldFileWhenAWriteFailsAndTryAgain) {
  world->Prefs().Set("SE", 0);
  world->Prefs().Flush();
  const auto before = disk.Read(path);

  // Makes a directory where the temporary file belongs, so the write fails and the old file stays
  // as it was.
  disk.Write(path + ".tmp/in the way", "");
  world->Prefs().Set("SE", 1);
  world->Prefs().Flush();
  EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
  EXPECT_EQ(disk.Read(path), before);

  disk.Remove(path + ".tmp");
  // No Set comes before this flush: the value must still count as unsaved after the failed one.
  world->Prefs().Flush();
  Restart();
  EXPECT_EQ(world->Prefs().Number("SE"), 1);
}

}  // namespace
}  // namespace engine
