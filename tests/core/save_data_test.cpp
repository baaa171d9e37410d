/*
 * Exercises the save through a running stage: entries go in by SaveData, reach the disk with Save,
 * and are read back after a restart. Restart reads what the test itself saved, while
 * RestartWithSave starts the stage on hand-written bytes. The file pairs two JSON arrays by
 * position, keys and values, and a value is text even where it holds a number or a whole nested
 * document. That nesting is why damage can cost one entry or the whole file, and the tests check
 * which.
 */
#include "core/save_data.h"

#include "core/attic_test.h"
#include "core/item_box.h"
#include "engine/storage/preferences.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using SaveStore = AtticTest;

TEST_F(SaveStore, WritesOneLineAfterAByteOrderMark) {
  // The comparison below covers the whole file, so entries already in the store have to go first.
  SaveData::Clear();
  SaveData::SetInt("CoinCount", -3);
  SaveData::SetClass("Park", NewFlags{{{0, false}, {5.5f, true}}});
  SaveData::Save();

  // The -3 is written as the text "-3", and the flags as JSON inside a string, hence the escaped
  // quotes. Whole floats keep their ".0".
  EXPECT_EQ(disk.Read(SavePath()),
            "\xEF\xBB\xBF"
            R"({"keys":["CoinCount","Park"],"values":["-3","{\"newFlags\":[)"
            R"({\"flagID\":0.0,\"enable\":false},{\"flagID\":5.5,\"enable\":true}]}"]})"
            "\n");
}

TEST_F(SaveStore, KeepsWhatWasSavedAndOnlyThat) {
  // Holds what JSON has to escape (quotes, a backslash, a line break) next to text outside ASCII.
  const std::string awkward = "\"引用\"\\\n";
  SaveData::SetString(" ", awkward);
  // Above 2^53, where doubles lie 16 apart at this size: a detour through a double would lose the
  // final 1.
  SaveData::SetLong("time", 133'000'000'000'000'001);
  SaveData::SetFloat("ratio", 0.1f);
  SaveData::SetList<int>("order", {3, 1});
  SaveData::Save();
  // Set after Save, so it exists in memory alone and must be gone after the restart.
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
  // Goes straight to the preferences, past SaveData. GetBool finds the 2 there and answers false,
  // not the default of true.
  TheWorld().Prefs().Set("two", 2);

  // Text that is no number reads as 0 through GetInt but as the default through GetLong. An absent
  // key gives GetInt's default.
  EXPECT_EQ(SaveData::GetInt("word", 7), 0);
  EXPECT_EQ(SaveData::GetLong("word", 7), 7);
  EXPECT_EQ(SaveData::GetInt("absent", 7), 7);
  EXPECT_FALSE(SaveData::GetBool("two", true));
  EXPECT_TRUE(SaveData::GetBool("absent", true));
  EXPECT_FALSE(SaveData::ContainsKey(""));
  // ContainsKey merely answers false to an empty key, but these two throw. Every key contains the
  // empty text, so the removal would otherwise match them all.
  EXPECT_THROW(SaveData::GetInt(""), std::invalid_argument);
  EXPECT_THROW(SaveData::RemoveKeysContaining(""), std::invalid_argument);
}

TEST_F(SaveStore, ForgetsAStageButNotItsCrown) {
  for (const char* key : {"Park", "Park_ItemData", "Park_Crown", "cacheHash_/Park/", "CoinCount"}) {
    SaveData::SetString(key, key);
  }
  // The match may lie anywhere in the key, so "cacheHash_/Park/" goes too. "Park_Crown" matches as
  // well but is spared.
  SaveData::RemoveKeysContaining("Park");
  // The new name is taken, so the renaming changes nothing: both keys stay and the crown keeps its
  // own value.
  SaveData::RenameKey("CoinCount", "Park_Crown");

  EXPECT_THAT(SaveData::Keys(), UnorderedElementsAre("Park_Crown", "CoinCount"));
  EXPECT_EQ(SaveData::GetString("Park_Crown"), "Park_Crown");
}

TEST_F(SaveStore, SetsEveryDamagedFileAside) {
  // In turn: an empty file, one cut off, a wrong root, missing arrays, a number where text
  // belongs, and brackets nested 100,000 deep.
  const std::vector<std::string> damaged = {
      "",   R"({"keys":["Attic"],"val)",      "[]",
      "{}", R"({"keys":["a"],"values":[1]})", std::string(100'000, '[')};
  for (const std::string& bytes : damaged) {
    RestartWithSave(bytes);
    ExpectError("is damaged");
    EXPECT_THAT(SaveData::Keys(), ElementsAre());
  }

  std::vector<std::string> onDisk;
  // Looks by the start of the name and gathers contents. Six damaged files in a row must all still
  // be there, so a later one may not overwrite an earlier one.
  for (const std::string& name : disk.Names(TheWorld().DataFolder())) {
    if (name.starts_with("Latchkey"))
      onDisk.push_back(*disk.Read(TheWorld().DataFolder() + "/" + name));
  }
  EXPECT_THAT(onDisk, testing::IsSupersetOf(damaged));
}

TEST_F(SaveStore, RefusesWhatIsTooLargeToBeOneOfOurs) {
  // The quotes are escaped because this list sits inside a value string. With the loop it holds
  // 1,000,001 numbers.
  std::string numbers = R"({\"target\":[0)";
  for (int i = 0; i < 1'000'000; ++i) numbers += ",0";
  RestartWithSave(R"({"keys":["order","time"],"values":[")" + numbers + R"(]}","133"]})");
  EXPECT_THAT(SaveData::GetList<int>("order"), ElementsAre());
  ExpectError("\"order\" is damaged: the document holds too many values");
  // The limit on values struck while "order" was being read, so its neighbour is still readable.
  EXPECT_EQ(SaveData::GetInt("time"), 133);

  // 17 << 20 is 17,825,792, and the JSON around it adds 31 bytes, which gives the 17825823 in the
  // message. Here the whole file is refused, not one entry.
  RestartWithSave(R"({"keys":["long"],"values":[")" + std::string(17 << 20, 'a') + R"("]})");
  ExpectError("is damaged (the document is 17825823 bytes long, more than the 16777216");
  EXPECT_THAT(SaveData::Keys(), ElementsAre());
}

TEST_F(SaveStore, TakesInOnlyEntriesThatCanBeReadBack) {
  // Keys and values pair up by position, and what has no partner is left out: three keys with one
  // value keep just "a". An empty key is dropped together with its value.
  const struct {
    const char* bytes;
    std::vector<std::string> keys;
    const char* logged;
  } cases[] = {
      {R"({"keys":["At-tic","","time"],"values":["{\"t","ec7a4000","133"]})",
       {"At-tic", "time"},
       "a value without a key"},
      {R"({"keys":["a","b","c"],"values":["1"]})", {"a"}, "3 keys and 1 values; the 2 without"},
      {R"({"keys":["a"],"values":["1","2"]})", {"a"}, "1 keys and 2 values; the 1 without"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    // The count runs on across the cases, so each is measured against its own start.
    const int logged = TimesLogged(c.logged);
    RestartWithSave(c.bytes);
    EXPECT_THAT(SaveData::Keys(), testing::ElementsAreArray(c.keys));
    for (const std::string& key : SaveData::Keys()) EXPECT_NO_THROW(SaveData::GetInt(key));
    EXPECT_EQ(TimesLogged(c.logged), logged + 1);
  }
}

TEST_F(SaveStore, LeavesOutItemsThatTheStageDoesNotHave) {
  // Names 1 and 2 are the key and the handle. 29 and -3 belong to no item here and are logged once
  // each.
  RestartWithSave(R"({"keys":["Attic_ItemData"],"values":[)"
                  R"("{\"target\":[{\"name\":1},{\"name\":29},{\"name\":-3},{\"name\":2}]}"]})");
  EXPECT_THAT(Items(), ElementsAre("key", "handle"));
  EXPECT_EQ(TimesLogged("is not one of this stage's"), 2);
  EXPECT_EQ(ItemBox::instance->slots.Count(), 2) << "no empty slots";
}

TEST_F(SaveStore, ADamagedEntryCostsOnlyItself) {
  // "Attic" holds a number where a list belongs, and "surplus" has no value. The item entry is
  // intact, so the handle is back while the key can be taken anew.
  RestartWithSave(R"({"keys":["Attic","Attic_ItemData","surplus"],)"
                  R"("values":["{\"newFlags\":7}","{\"target\":[{\"name\":2}]}"]})");
  ExpectError("\"Attic\" is damaged");

  EXPECT_FALSE(SaveData::ContainsKey("surplus"));
  Play("tap key; expect done takeKey; expect items handle key");
}

TEST_F(SaveStore, TakesOverAnOlderSave) {
  // The items lie under a key without the underscore, the first flag has no "enable", and one item
  // carries a "sprite".
  RestartWithSave(R"({"keys":["Attic","AtticItemData"],"values":[)"
                  R"("{\"newFlags\":[{\"flagID\":0},{\"flagID\":1,\"enable\":true}]}",)"
                  R"("{\"target\":[{\"name\":29},{\"name\":1,\"sprite\":{}},{\"name\":2}]}"]})");

  EXPECT_EQ(Flags().newFlags.newFlags.size(), 10u) << "the stage's table, with the saved flag";
  EXPECT_TRUE(Flags().CheckEnableFlag(kTakeKey));
  EXPECT_FALSE(SaveData::ContainsKey("AtticItemData"));
  Play("tap 12; use key lock");
  EXPECT_TRUE(Flags().CheckEnableFlag(kUnlockChest));
  // The key went into the lock and 29 was dropped, so the handle alone is written, under the new
  // key.
  EXPECT_EQ(SaveData::GetString("Attic_ItemData"), R"({"target":[{"name":2}]})");
}

/// A save from another version of the stage: what of it still fits is carried over to the stage's
/// own table, which keeps its flags and their order.
TEST_F(SaveStore, CarriesASavedTableOverToTheStagesOwn) {
  std::vector<float> stageIds;
  for (const NewFlag& flag : Flags().newFlags) stageIds.push_back(flag.flagID);
  ASSERT_THAT(stageIds, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));

  // An empty `logged` stands for a table that must load without a message.
  const struct {
    const char* kind;
    NewFlags saved;
    std::vector<float> done;
    const char* logged;
  } cases[] = {
      {"the same", {{{0}, {1, true}, {2, true}, {3}, {4}, {5}, {6}, {7}, {8}, {9}}}, {1, 2}, ""},
      {"steps added", {{{0}, {1, true}, {3, true}, {4}}}, {1, 3}, "did not have: 2, 5, 6, 7, 8, 9"},
      {"a step removed", {{{0}, {1, true}, {42, true}, {2, true}}}, {1, 2}, "dropped: 42 (done)"},
      {"reordered",
       {{{0}, {3, true}, {2}, {1, true}, {9}, {8}, {7}, {6}, {5}, {4}}},
       {1, 3},
       "another version"},
      {"cut short", {{{0}, {1, true}}}, {1}, "did not have: 2, 3, 4, 5"},
      {"foreign ids",
       {{{0, true}, {-1, true}, {2.5f}, {1, true}}},
       {1},
       "dropped: -1 (done), 2.5 (not done)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // For the silent case this counts the general message instead, and expects no new one.
    const std::string logged = *c.logged ? c.logged : "another version";
    const int before = TimesLogged(logged);
    SaveData::SetClass("Attic", c.saved);
    SaveData::Save();
    Restart();

    std::vector<float> ids, done;
    for (const NewFlag& flag : Flags().newFlags) {
      ids.push_back(flag.flagID);
      if (flag.enable) done.push_back(flag.flagID);
    }
    EXPECT_EQ(ids, stageIds);
    // In the "foreign ids" case flag 0 is saved as done and yet comes back not done; of that table
    // only 1 is carried over.
    EXPECT_EQ(done, c.done);
    EXPECT_EQ(TimesLogged(logged) - before, *c.logged ? 1 : 0) << logged;
  }
}

}  // namespace
}  // namespace game
