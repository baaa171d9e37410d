#include "app/options.h"
#include "core/save_data.h"
#include "engine/assets/content_layout.h"
#include "engine/storage/preferences.h"
#include "services/url.h"
#include "support/game_test.h"

namespace game {
namespace {

/// Earlier versions kept the version stamps of the New Year temple in the preferences, under the
/// name "2025". Moved to the save store, they must be the temple's own again.
class LegacyStamps : public GameTest {
 protected:
  LegacyStamps() {
    options.contentFolder = app::ShippedContentFolder();
    options.store = services::FileUrl(options.contentFolder + "/store");
    options.noAds = true;
  }
};

TEST_F(LegacyStamps, LetTheNewYearTempleStartFromItsCopyWithoutAsking) {
  Start();
  Play("tap Entries/2025 StartDialog/Start Download; wait scene 2025_TitleScene");

  // Where an earlier version kept the stamps of the copy it had downloaded.
  std::vector<std::string> keys;
  for (const engine::StagePart& part : engine::kStageParts) {
    keys.push_back("cacheHash_" + part.StorePath("2025"));
    ASSERT_FALSE(SaveData::GetString(keys.back()).empty()) << keys.back();
    TheWorld().Prefs().Set(keys.back(), SaveData::GetString(keys.back()));
  }
  SaveData::RemoveKeysContaining("cacheHash_");
  SaveData::Save();

  Restart();
  Play("tap Entries/2025 StartDialog/Start; wait scene 2025_TitleScene");
  EXPECT_EQ(TimesLogged("Migrating 3 cache keys"), 1);
  EXPECT_EQ(TimesLogged("All scenes are cached and up-to-date."), 1);
  for (const std::string& key : keys) {
    EXPECT_FALSE(TheWorld().Prefs().Has(key)) << key;
    EXPECT_FALSE(SaveData::GetString(key).empty()) << key;
  }
}

}  // namespace
}  // namespace game
