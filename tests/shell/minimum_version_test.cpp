/*
 * Checks when an installed app counts as too old. The version comparison is tried by itself first;
 * then the app starts against a settings file in the test's copy of the store, once with a minimum
 * that brings up the update dialog and then with contents that cannot be read.
 */
#include "shell/remote_config_manager.h"
#include "shell/shell_test.h"

namespace game {
namespace {

using MinimumVersion = ShellTest;

TEST_F(MinimumVersion, IsComparedNumberByNumber) {
  const struct {
    const char *current, *minimum;
    bool tooOld;
  } cases[] = {{"1.4.2", "1.5.0", true}, {"1.4.2", "1.4.2", false}, {"1.2.10", "1.3.0", true},
               {"1.9", "1.8.1", false},  {"1.4", "1.4.0", false},   {"1.4", "1.4.1", true}};
  // A part that is absent counts as zero, so 1.4 meets a minimum of 1.4.0 but not one of 1.4.1.
  for (const auto& c : cases) {
    EXPECT_EQ(RemoteConfigManager::NeedUpdate(c.current, c.minimum), c.tooOld)
        << c.current << " against " << c.minimum;
  }
}

TEST_F(MinimumVersion, AnAppThatIsTooOldLeadsToItsStorePage) {
  BuildWith([](auto& app) { app.build.links.storePage = "https://example.com/app"; });
  Publish("settings.json", R"({"minimum_version_android": "99.0"})");
  Start();
  Tap("UpdateDialog/Accept");
  EXPECT_THAT(openedLinks, testing::ElementsAre("https://example.com/app"));
}

TEST_F(MinimumVersion, WhatCannotBeReadIsLoggedAndAsksForNothing) {
  const struct {
    const char *settings, *error;
  } cases[] = {{"{}", "バージョン比較中"},
               {R"({"minimum_version_android": "99.x"})", "バージョン比較中"},
               {R"({"minimum_version_android": "99..1"})", "バージョン比較中"},
               {R"({"minimum_version_android": "99999999999"})", "バージョン比較中"},
               {"<html>", "RemoteConfig の取得中"}};
  // The second's wait gives the fetch time to fail; without it a missing dialog would prove
  // nothing.
  for (const auto& c : cases) {
    Publish("settings.json", c.settings);
    Start();
    Wait(1);
    ExpectError(c.error);
    EXPECT_FALSE(IsShown("UpdateDialog")) << c.settings;
  }
}

}  // namespace
}  // namespace game
