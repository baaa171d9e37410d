/*
 * Writes a save of the requested size in memory, then times only reading it back, which parses
 * twice because the flag table is JSON kept as a string inside the outer JSON.
 */
#include "save_parse.h"

#include "clock.h"
#include "core/record_json.h"
#include "core/save_manager.h"

namespace bench {
namespace {

struct SaveColumns {
  game::List<std::string> keys;
  game::List<std::string> values;

  void Describe(game::Fields& fields) { fields("keys", keys)("values", values); }
};

}  // namespace

double SaveParseMs(int flags) {
  game::NewFlags table;
  for (int id = 0; id < flags; ++id)
    table.newFlags.push_back({static_cast<float>(id), id % 2 == 0});
  SaveColumns written{{"Park", "CoinCount"}, {game::WriteJson(game::FieldsOf(table)), "12"}};
  const std::string file = game::WriteJson(game::FieldsOf(written));

  const auto start = Clock::now();
  try {
    SaveColumns read;
    game::ReadJson(file, game::FieldsOf(read));
    game::NewFlags flagsRead;
    // The table was written first, beside the key "Park", so front() is its text and not the "12"
    // of "CoinCount".
    game::ReadJson(read.values.front(), game::FieldsOf(flagsRead));
  } catch (const std::exception&) {
  }
  return MsSince(start);
}

}  // namespace bench
