#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/record_json.h"

namespace game {

/// Everything that outlives the app: texts by key in one file, and switches in the preferences.
/// Setters change memory only, until Save. An empty key is a std::invalid_argument.
class SaveData {
 public:
  static std::string GetString(std::string_view key, std::string fallback = {});
  static void SetString(std::string_view key, std::string value);
  /// An entry that is no number reads as 0 through GetInt and GetFloat, as `fallback` through
  /// GetLong.
  static int GetInt(std::string_view key, int fallback = 0);
  static void SetInt(std::string_view key, int value);
  static std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0);
  static void SetLong(std::string_view key, std::int64_t value);
  static float GetFloat(std::string_view key, float fallback = 0);
  static void SetFloat(std::string_view key, float value);

  /// These two live in the preferences, which the caller flushes if it must.
  static bool GetBool(std::string_view key, bool fallback = false);
  static void SetBool(std::string_view key, bool value);

  /// A record is a struct with a Describe. An entry that cannot be read as one is logged as an
  /// error and answers `fallback`.
  template <class Record>
  static Record GetClass(std::string_view key, Record fallback = {}) {
    Record record;
    return ReadEntry(key, FieldsOf(record)) ? record : fallback;
  }
  template <class Record>
  static void SetClass(std::string_view key, Record record) {
    SetString(key, WriteJson(FieldsOf(record)));
  }
  template <class T>
  static List<T> GetList(std::string_view key, List<T> fallback = {}) {
    return GetClass(key, Serialization<T>{std::move(fallback)}).target;
  }
  template <class T>
  static void SetList(std::string_view key, List<T> list) {
    SetClass(key, Serialization<T>{std::move(list)});
  }

  static bool ContainsKey(std::string_view key);
  static bool ContainsKeyWithSubstring(std::string_view substring);
  static List<std::string> Keys();
  static void Remove(std::string_view key);
  static void Clear();
  /// Crowns are spared.
  static void RemoveKeysContaining(std::string_view substring);
  static void RenameKey(std::string_view oldKey, std::string_view newKey);

  /// Replaces the file with all that is in memory; within a SaveStep, when that ends. A write that
  /// fails is logged and play goes on: the next Save makes up for it.
  static void Save();
  /// False while a Save has failed or is waiting for its step to end.
  static bool IsOnDisk();

 private:
  template <class T>
  struct Serialization {
    List<T> target;
    void Describe(Fields& fields) { fields("target", target); }
  };

  static bool ReadEntry(std::string_view key, const RecordFields& record);
};

/// One step of play. Whatever is saved while it lives reaches the disk in a single write as it
/// ends, so a crash cannot part a flag from its items. Steps nest. Never keep one across a wait.
///
///     const SaveStep step;
class SaveStep {
 public:
  SaveStep();
  ~SaveStep();
  SaveStep(const SaveStep&) = delete;
  SaveStep& operator=(const SaveStep&) = delete;
};

}  // namespace game
