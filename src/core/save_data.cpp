/*
 * Keeps the saved texts in one map in memory, loaded from the save file when the shared state is
 * built. Numbers and records are turned into text on the way in and parsed on the way out, so they
 * all pass through SetString and Lookup. Switches bypass the map and go to the preferences. Save
 * writes the whole map, or just marks a write as due while a SaveStep is open.
 */
#include "core/save_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/number_text.h"
#include "core/save_file.h"
#include "engine/storage/preferences.h"

namespace game {
namespace {

struct SaveDataBase {
  SaveFile file;
  // Members are initialised in the order of declaration, so file has to stay above this one, which
  // loads from it.
  SaveEntries saveDictionary = file.Load();
  int openSteps = 0;
  bool saveIsDue = false;
  bool isOnDisk = true;
};

Static<SaveDataBase> savedatabase;

SaveEntries& Entries() { return savedatabase->saveDictionary; }

void Require(std::string_view text, const char* complaint) {
  if (text.empty()) throw std::invalid_argument(complaint);
}

void CheckKey(std::string_view key) { Require(key, "invalid key!!"); }
// An empty text is found in any string, so without this check RemoveKeysContaining would delete
// all entries but the crowns.
void CheckSearchText(std::string_view text) { Require(text, "検索文字列は空であってはなりません"); }

bool Holds(std::string_view key, std::string_view part) {
  return key.find(part) != std::string_view::npos;
}

const std::string* Lookup(std::string_view key) {
  CheckKey(key);
  const auto entry = Entries().find(key);
  return entry == Entries().end() ? nullptr : &entry->second;
}

// Tells a missing entry from one that does not parse. GetInt with a fallback of 5 answers 5 for no
// entry, 0 for "abc" and 12 for "12".
template <class Number>
Number GetNumber(std::string_view key, Number whenAbsent, Number whenNoNumber) {
  const std::string* text = Lookup(key);
  return text ? ParseNumber<Number>(*text).value_or(whenNoNumber) : whenAbsent;
}

}  // namespace

std::string SaveData::GetString(std::string_view key, std::string fallback) {
  const std::string* text = Lookup(key);
  return text ? *text : std::move(fallback);
}

void SaveData::SetString(std::string_view key, std::string value) {
  CheckKey(key);
  Entries().insert_or_assign(std::string(key), std::move(value));
}

int SaveData::GetInt(std::string_view key, int fallback) { return GetNumber(key, fallback, 0); }
void SaveData::SetInt(std::string_view key, int value) { SetLong(key, value); }

std::int64_t SaveData::GetLong(std::string_view key, std::int64_t fallback) {
  return GetNumber(key, fallback, fallback);
}
void SaveData::SetLong(std::string_view key, std::int64_t value) {
  SetString(key, std::to_string(value));
}

float SaveData::GetFloat(std::string_view key, float fallback) {
  return GetNumber(key, fallback, 0.f);
}
void SaveData::SetFloat(std::string_view key, float value) {
  // fmt writes the shortest text that reads back as the same float, such as "0.1", where
  // std::to_string would give "0.100000".
  SetString(key, fmt::to_string(value));
}

bool SaveData::GetBool(std::string_view key, bool fallback) {
  return TheWorld().Prefs().Number(key, fallback ? 1 : 0) == 1;
}
void SaveData::SetBool(std::string_view key, bool value) {
  TheWorld().Prefs().Set(key, value ? 1 : 0);
}

// A missing entry is no error and is not logged. After a failure the record may be half filled, so
// the caller must drop it, as GetClass does by answering its fallback.
bool SaveData::ReadEntry(std::string_view key, const RecordFields& record) {
  const std::string* json = Lookup(key);
  if (!json) return false;
  try {
    ReadJson(*json, record);
    return true;
  } catch (const Fault& damage) {
    LogError("The saved entry \"{}\" is damaged: {}", key, damage.what());
    return false;
  }
}

bool SaveData::ContainsKey(std::string_view key) { return Entries().contains(key); }

bool SaveData::ContainsKeyWithSubstring(std::string_view substring) {
  CheckSearchText(substring);
  return std::ranges::any_of(Keys(), [&](const auto& key) { return Holds(key, substring); });
}

List<std::string> SaveData::Keys() {
  List<std::string> keys;
  for (const auto& entry : Entries()) keys.push_back(entry.first);
  return keys;
}

void SaveData::Remove(std::string_view key) {
  CheckKey(key);
  Entries().erase(std::string(key));
}

void SaveData::Clear() { Entries().clear(); }

void SaveData::RemoveKeysContaining(std::string_view substring) {
  CheckSearchText(substring);
  List<std::string> doomed = Keys();
  // What is left is what will be deleted. For "Stage1", the keys "Stage1" and "Stage1_ItemData"
  // stay in the list, while "Stage2" and "Stage1_Crown" are taken out of it.
  std::erase_if(doomed,
                [&](const auto& key) { return !Holds(key, substring) || Holds(key, "_Crown"); });

  if (doomed.empty()) {
    LogInfo("削除対象のキーは見つかりませんでした。");
  } else {
    LogInfo("削除されるキー: {}", fmt::join(doomed, ", "));
  }
  for (const auto& key : doomed) Entries().erase(key);
}

// An existing new key is never overwritten. That branch also catches a key renamed to itself,
// which the Remove after SetString would otherwise delete.
void SaveData::RenameKey(std::string_view oldKey, std::string_view newKey) {
  for (const auto key : {oldKey, newKey}) Require(key, "キーは空であってはなりません");

  if (!ContainsKey(oldKey)) {
    LogWarning("指定されたキー '{}' は存在しません。リネーム処理をスキップします。", oldKey);
  } else if (ContainsKey(newKey)) {
    LogWarning("指定された新しいキー '{}' は既に存在しています。リネーム処理をスキップします。",
               newKey);
  } else {
    SetString(newKey, GetString(oldKey));
    Remove(oldKey);
    LogInfo("キーをリネームしました: '{}' -> '{}'", oldKey, newKey);
  }
}

void SaveData::Save() {
  savedatabase->saveIsDue = savedatabase->openSteps > 0;
  savedatabase->isOnDisk = !savedatabase->saveIsDue && savedatabase->file.Store(Entries());
}

bool SaveData::IsOnDisk() { return savedatabase->isOnDisk; }

SaveStep::SaveStep() { ++savedatabase->openSteps; }

SaveStep::~SaveStep() {
  // The count has to drop before Save looks at it. With two steps open, the end of the inner one
  // leaves 1, so Save marks the write as due again; the outer one leaves 0, and Save writes.
  --savedatabase->openSteps;
  if (savedatabase->saveIsDue) SaveData::Save();
}

}  // namespace game
