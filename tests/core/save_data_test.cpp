#include "core/save_data.h"

#include "core/attic_test.h"
#include "engine/storage/preferences.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using SaveStore = AtticTest;

TEST_F(SaveStore, WritesOneLineAfterAByteOrderMark) {
  SaveData::Clear();
  SaveData::SetInt("CoinCount", -3);
  SaveData::SetClass("Park", NewFlags{{{0, false}, {5.5f, true}}});
  SaveData::Save();

  EXPECT_EQ(disk.Read(SavePath()),
            "\xEF\xBB\xBF"
            R"({"keys":["CoinCount","Park"],"values":["-3","{\"newFlags\":[)"
            R"({\"flagID\":0.0,\"enable\":false},{\"flagID\":5.5,\"enable\":true}]}"]})"
            "\n");
}

TEST_F(SaveStore, KeepsWhatWasSavedAndOnlyThat) {
  const std::string awkward = "\"引用\"\\\n";
  SaveData::SetString(" ", awkward);
  SaveData::SetLong("time", 133'000'000'000'000'001);
  SaveData::SetFloat("ratio", 0.1f);
  SaveData::SetList<int>("order", {3, 1});
  SaveData::Save();
  SaveData::SetInt("unsaved", 1);
  Restart();

  EXPECT_EQ(SaveData::GetString(" "), awkward);
  EXPECT_EQ(SaveData::GetLong("time"), 133'000'000'000'000'001);
  EXPECT_EQ(SaveData::GetFloat("ratio"), 0.1f);
  EXPECT_THAT(SaveData::GetList<int>("order"), ElementsAre(3, 1));
  EXPECT_FALSE(SaveData::ContainsKey("unsaved"));
}

TEST_F(SaveStore, TellsAbsentEntriesFromOddOnes) {
  SaveData::SetString("word", "abc");
  TheWorld().Prefs().Set("two", 2);

  EXPECT_EQ(SaveData::GetInt("word", 7), 0);
  EXPECT_EQ(SaveData::GetLong("word", 7), 7);
  EXPECT_EQ(SaveData::GetInt("absent", 7), 7);
  EXPECT_FALSE(SaveData::GetBool("two", true));
  EXPECT_TRUE(SaveData::GetBool("absent", true));
  EXPECT_FALSE(SaveData::ContainsKey(""));
  EXPECT_THROW(SaveData::GetInt(""), std::invalid_argument);
  EXPECT_THROW(SaveData::RemoveKeysContaining(""), std::invalid_argument);
}

TEST_F(SaveStore, ForgetsAStageButNotItsCrown) {
  for (const char* key : {"Park", "Park_ItemData", "Park_Crown", "cacheHash_/Park/", "CoinCount"}) {
    SaveData::SetString(key, key);
  }
  SaveData::RemoveKeysContaining("Park");
  SaveData::RenameKey("CoinCount", "Park_Crown");

  EXPECT_THAT(SaveData::Keys(), UnorderedElementsAre("Park_Crown", "CoinCount"));
  EXPECT_EQ(SaveData::GetString("Park_Crown"), "Park_Crown");
}

TEST_F(SaveStore, SetsEveryDamagedFileAside) {
  const std::vector<std::string> damaged = {
      "",   R"({"keys":["Attic"],"val)",      "[]",
      "{}", R"({"keys":["a"],"values":[1]})", std::string(100'000, '[')};
  for (const std::string& bytes : damaged) {
    RestartWithSave(bytes);
    ExpectError("is damaged");
    EXPECT_THAT(SaveData::Keys(), ElementsAre());
  }

  std::vector<std::string> onDisk;
  for (const std::string& name : disk.Names(TheWorld().DataFolder())) {
    if (name.starts_with("Latchkey"))
      onDisk.push_back(*disk.Read(TheWorld().DataFolder() + "/" + name));
  }
  EXPECT_THAT(onDisk, testing::IsSupersetOf(damaged));
}

TEST_F(SaveStore, TakesInOnlyEntriesThatCanBeReadBack) {
  const struct {
    const char* bytes;
    std::vector<std::string> keys;
  } cases[] = {
      {R"({"keys":["At-tic","","time"],"values":["{\"t","ec7a4000","133"]})", {"At-tic", "time"}},
  };
  for (const auto& c : cases) {
    RestartWithSave(c.bytes);
    EXPECT_THAT(SaveData::Keys(), testing::ElementsAreArray(c.keys));
    for (const std::string& key : SaveData::Keys()) EXPECT_NO_THROW(SaveData::GetInt(key));
  }
}

TEST_F(SaveStore, ADamagedEntryCostsOnlyItself) {
  RestartWithSave(R"({"keys":["Attic","Attic_ItemData","surplus"],)"
                  R"("values":["{\"newFlags\":7}","{\"target\":[{\"name\":2}]}"]})");
  ExpectError("\"Attic\" is damaged");

  EXPECT_FALSE(SaveData::ContainsKey("surplus"));
  Play("tap key; expect done takeKey; expect items handle key");
}

TEST_F(SaveStore, TakesOverAnOlderSave) {
  RestartWithSave(R"({"keys":["Attic","AtticItemData"],"values":[)"
                  R"("{\"newFlags\":[{\"flagID\":0},{\"flagID\":1,\"enable\":true}]}",)"
                  R"("{\"target\":[{\"name\":29},{\"name\":1,\"sprite\":{}},{\"name\":2}]}"]})");

  EXPECT_EQ(Flags().newFlags.newFlags.size(), 2u) << "the saved table replaces the scene's";
  EXPECT_FALSE(Flags().CheckEnableFlag(kUnlockChest));
  EXPECT_FALSE(SaveData::ContainsKey("AtticItemData"));
  Play("tap 12; use key lock");
  EXPECT_EQ(SaveData::GetString("Attic_ItemData"), R"({"target":[{"name":2}]})");
}

}  // namespace
}  // namespace game
