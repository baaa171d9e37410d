/*
 * Keeps settings in memory as integers or text, and stores them as one JSON object. The
 * constructor loads the file once; after that, reads and edits touch only `entries`. Edits that
 * alter something set `changed`, and Flush then rewrites the whole file through Replace.
 */
#include "engine/storage/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/storage/file_system.h"

namespace engine {

Preferences::Preferences(FileSystem& files, std::string path)
    : files(files), path(std::move(path)) {
  try {
    Load();
  } catch (const FileError& error) {
    // Also catches a failure to set a damaged file aside, so the store can still be used.
    LogError("preferences: {}", error.what());
  }
}

void Preferences::Load() {
  const auto text = files.Read(path);
  if (!text) return;

  const auto document = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  // Text that does not parse gives a discarded value, which is not an object, so this one test
  // covers both broken JSON and a valid `[1]`.
  if (!document.is_object()) {
    LogError("the preferences are damaged; they were kept as {}", files.SetAside(path));
    return;
  }
  for (const auto& [key, value] : document.items()) {
    // Values of other kinds are skipped: `{"level": 3, "on": true}` loads only `level`, and the
    // next write drops `on`.
    if (value.is_number_integer()) entries[key] = value.get<int>();
    if (value.is_string()) entries[key] = value.get<std::string>();
  }
}

int Preferences::Number(std::string_view key, int fallback) const {
  const auto entry = entries.find(key);
  // A key that holds text counts as missing here, and gives the fallback.
  const int* number = entry == entries.end() ? nullptr : std::get_if<int>(&entry->second);
  return number ? *number : fallback;
}

std::string Preferences::Text(std::string_view key, std::string fallback) const {
  const auto entry = entries.find(key);
  const auto* text = entry == entries.end() ? nullptr : std::get_if<std::string>(&entry->second);
  return text ? *text : std::move(fallback);
}

void Preferences::Store(std::string_view key, Value value) {
  const auto [entry, added] = entries.try_emplace(std::string(key), value);
  // Storing an equal value does not set `changed`, so it causes no write.
  if (!added && entry->second == value) return;
  entry->second = std::move(value);
  changed = true;
}

void Preferences::Remove(std::string_view key) {
  if (entries.erase(std::string(key)) > 0) changed = true;
}

void Preferences::Flush() {
  if (!changed) return;

  auto document = nlohmann::json::object();
  for (const auto& [key, value] : entries) {
    std::visit([&, &name = key](const auto& held) { document[name] = held; }, value);
  }
  try {
    // Invalid UTF-8 is replaced, because dump would otherwise throw an exception that the catch
    // below does not handle.
    files.Replace(path, document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    // Reached only after a successful write; otherwise `changed` stays set and the next Flush
    // tries again.
    changed = false;
  } catch (const FileError& error) {
    LogError("preferences: {}", error.what());
    failedToWrite = true;
  }
}

}  // namespace engine
